#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "src/authoring/items/PlacedItem.h"
#include "src/level/SlotMachine.h"

namespace game {

// The slot machine station; its reels stand in the preview as play shows them. The level has one
// slot for it: a later item of the kind takes it from an earlier one, whose object stays in the
// scene.
class LevelSlotMachine : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelSlotMachine";
  static constexpr std::string_view BAKED_NAME = "SlotMachine";

  engine::Ref<SlotMachine> _slotMachine;

  SlotMachine* slotMachine() { return LevelObjectPart(_slotMachine); }

  void Refresh() override;
  void PrepareForGame() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        PlacedItem::Fields(),
        std::make_tuple(engine::Field("_slotMachine", &LevelSlotMachine::_slotMachine)));
  }

 protected:
  std::string MissingPiece() override;
};

}  // namespace game
