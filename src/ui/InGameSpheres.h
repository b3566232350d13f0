#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "src/ui/UIButton.h"

namespace game {

// The strip of life balls, itself a button (a tap asks for a respawn). It draws only the strip
// and a cross over every empty slot; the balls are views the play state places on the slots.
class InGameSpheres : public UIButton {
 public:
  static constexpr std::string_view TYPE_NAME = "InGameSpheres";
  // Shorter delays than this change the crosses at once.
  static constexpr float MIN_DELAY = 0.001f;

  std::vector<engine::Ref<engine::Image>> slotsX;
  // The pending delayed change, on unscaled time.
  engine::Tween tween;

  // Slots below count lose their cross, the rest show it; only the latest request takes effect.
  void SetOccupiedSlots(int count, float delay);
  using UIButton::Show;
  void Hide(bool instant) override;

  static constexpr auto Fields() {
    return std::tuple_cat(UIButton::Fields(),
                          std::make_tuple(engine::Field("slotsX", &InGameSpheres::slotsX)));
  }

 private:
  void ApplyOccupiedSlots(int count);
};

}  // namespace game
