#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "src/ui/UIItem.h"

namespace game {

// The level's progress bar: the play state writes the target and the slider eases towards it
// every frame, so jumps in the ball's progress never show as jumps on the bar.
class LevelProgressDisplay : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelProgressDisplay";
  // Share of the remaining gap closed per second of scaled time (clamped to the whole gap).
  static constexpr float EASE_RATE = 4;

  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Label> text;
  // The target value, 0..1.
  float progress = 0;

  // The share of a gap an ease at `rate` closes over a frame of dt seconds.
  static float EaseStep(float rate, float dt);

  void SetLabel(const std::string& label, const engine::Color& colour);
  // Slider and target both to 0 at once.
  void ResetProgress();
  void SetProgress(float value);

  void Update() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIItem::Fields(),
        std::make_tuple(engine::Field("slider", &LevelProgressDisplay::slider),
                        engine::Field("text", &LevelProgressDisplay::text),
                        engine::Field("progress", &LevelProgressDisplay::progress)));
  }
};

}  // namespace game
