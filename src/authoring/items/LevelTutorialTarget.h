#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "src/authoring/items/PlacedItem.h"
#include "src/level/TutorialTarget.h"

namespace game {

// A numbered target of a tutorial group. Its marker shows while the level is edited only when
// the designer wants the targets seen (one switch for all of them); play never shows it.
class LevelTutorialTarget : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelTutorialTarget";
  static constexpr std::string_view BAKED_NAME = "TutorialTarget";

  // Whether every target's marker is drawn while a level is edited.
  static inline bool visible = true;

  int32_t index = 0;
  int32_t group = 0;
  engine::Ref<TutorialTarget> _tutorialTarget;

  TutorialTarget* tutorialTarget() { return LevelObjectPart(_tutorialTarget); }

  // "Tutorial <group> Target <index>".
  void UpdateName();

  void Init() override;
  void Refresh() override;
  void PrepareForGame() override;

  static constexpr auto Fields() {
    using L = LevelTutorialTarget;
    return std::tuple_cat(
        PlacedItem::Fields(),
        std::make_tuple(engine::Field("index", &L::index), engine::Field("group", &L::group),
                        engine::Field("_tutorialTarget", &L::_tutorialTarget)));
  }

 protected:
  std::string MissingPiece() override;
};

}  // namespace game
