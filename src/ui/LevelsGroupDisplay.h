#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/LevelsGroupLevel.h"
#include "src/ui/UIItem.h"

namespace game {

// The level title over the four cells of the current group of four levels (1-4, 5-8, ...); the
// fourth cell is the group's bonus level and keeps its coin background until it is passed. The
// current cell may pulse; the pulse runs on game time.
class LevelsGroupDisplay : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelsGroupDisplay";
  static constexpr int GROUP_SIZE = 4;
  static constexpr float PULSE_IN = 0.3f;
  static constexpr float PULSE_OUT = 0.6f;
  static constexpr float PULSE_GROWTH = 0.2f;

  // One per cell, left to right; a layout with another count is logged and fills what it has.
  std::vector<engine::Ref<LevelsGroupLevel>> levels;
  // May be none: the cells are filled anyway.
  engine::Ref<engine::Label> label;
  engine::Sequence tween;
  engine::Ref<engine::RectTransform> tweenTarget;

  LevelsGroupDisplay() = default;
  LevelsGroupDisplay(const LevelsGroupDisplay& other)
      : UIItem(other), levels(other.levels), label(other.label) {}

  void Init() override;
  void OnDisable() override;

  void SetCurrentLevel(int currentLevelID, bool isFinished, bool isBonus, bool animate);
  void StartAnimation(engine::RectTransform* target);
  void StopAnimation();
  // v in 0..1 grows the pulsed cell to 1 + PULSE_GROWTH * v.
  void SetTransitionValue(float value);
  void SetActiveLevelsProgression(bool state);

  // The first level of the group that holds `level`; level 0 belongs to the first group.
  static int FirstLevelOfGroup(int level);

  static constexpr auto Fields() {
    return std::tuple_cat(UIItem::Fields(),
                          std::make_tuple(engine::Field("levels", &LevelsGroupDisplay::levels),
                                          engine::Field("label", &LevelsGroupDisplay::label)));
  }
};

}  // namespace game
