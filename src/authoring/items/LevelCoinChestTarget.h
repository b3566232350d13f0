/*
 * Declares a placed item whose only own data is a reference to the chest part on its level object.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "src/authoring/items/PlacedItem.h"
#include "src/level/CoinChestTarget.h"

namespace game {

// The chest at the end of a hardcore detour: bound to the level, listed nowhere.
class LevelCoinChestTarget : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelCoinChestTarget";
  static constexpr std::string_view BAKED_NAME = "CoinChestTarget";

  // The same reference serves three users: the accessor below looks the part up through it, Fields
  // lists it for serialization, and the bake passes it to BeginBake.
  engine::Ref<CoinChestTarget> _coinChestTarget;

  CoinChestTarget* coinChestTarget() { return LevelObjectPart(_coinChestTarget); }

  void Init() override;
  void Refresh() override;
  void PrepareForGame() override;

  static constexpr auto Fields() {
    // The base fields come first, then this class's own; a new member must be added here to be
    // listed.
    return std::tuple_cat(PlacedItem::Fields(),
                          std::make_tuple(engine::Field("_coinChestTarget",
                                                        &LevelCoinChestTarget::_coinChestTarget)));
  }

 protected:
  std::string MissingPiece() override;
};

}  // namespace game
