#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "src/authoring/items/PlacedItem.h"
#include "src/level/PickGameCards.h"

namespace game {

// The pick-a-card station. The level has one slot for it: a later item of the kind takes it from an
// earlier one, whose object stays in the scene.
class LevelPickGameCards : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelPickGameCards";
  static constexpr std::string_view BAKED_NAME = "PickGameCards";

  engine::Ref<PickGameCards> _pickGameCards;

  PickGameCards* pickGameCards() { return LevelObjectPart(_pickGameCards); }

  void Refresh() override;
  void PrepareForGame() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        PlacedItem::Fields(),
        std::make_tuple(engine::Field("_pickGameCards", &LevelPickGameCards::_pickGameCards)));
  }

 protected:
  std::string MissingPiece() override;
};

}  // namespace game
