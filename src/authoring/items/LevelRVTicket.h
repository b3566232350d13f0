#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "src/authoring/items/PlacedItem.h"
#include "src/level/RVTicket.h"

namespace game {

// The skip-ticket pickup. The level has one slot for it: a later item of the kind takes it from an
// earlier one, whose object stays in the scene.
class LevelRVTicket : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelRVTicket";
  static constexpr std::string_view BAKED_NAME = "RVTicket";

  engine::Ref<RVTicket> _rvTicket;

  RVTicket* rvTicket() { return LevelObjectPart(_rvTicket); }

  void Refresh() override;
  void PrepareForGame() override;

  static constexpr auto Fields() {
    return std::tuple_cat(PlacedItem::Fields(),
                          std::make_tuple(engine::Field("_rvTicket", &LevelRVTicket::_rvTicket)));
  }

 protected:
  std::string MissingPiece() override;
};

}  // namespace game
