#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "src/authoring/items/PlacedItem.h"
#include "src/level/CoinPot.h"

namespace game {

// The coin pot station. The level has one slot for it: a later item of the kind takes it from an
// earlier one, whose object stays in the scene.
class LevelCoinPot : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelCoinPot";
  static constexpr std::string_view BAKED_NAME = "CoinPot";

  engine::Ref<CoinPot> _coinpot;

  CoinPot* coinpot() { return LevelObjectPart(_coinpot); }

  void Refresh() override;
  void PrepareForGame() override;

  static constexpr auto Fields() {
    return std::tuple_cat(PlacedItem::Fields(),
                          std::make_tuple(engine::Field("_coinpot", &LevelCoinPot::_coinpot)));
  }

 protected:
  std::string MissingPiece() override;
};

}  // namespace game
