#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace game {

// The progress ring beside a side button: two filled images over the arc from RING_START to
// RING_START + RING_SPAN of a full turn. The first shows the progress already made, the second
// the part being added while it grows; the button pops when it is done.
class SideButtonProgress : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "SideButtonProgress";
  static constexpr float RING_START = 0.209f;
  static constexpr float RING_SPAN = 0.583f;
  static constexpr float POP_SCALE = 1.1f;

  engine::Ref<engine::Image> imageProgress1;
  engine::Ref<engine::Image> imageProgress2;
  engine::Sequence sequence;

  SideButtonProgress() = default;
  SideButtonProgress(const SideButtonProgress& other);

  void OnDisable() override;

  // From `fromPercent` to `percent` (0..1): grown over `duration` after `delay` seconds of game
  // time, or at once when there is no duration.
  void SetFill(float percent, float fromPercent, float duration, float delay);
  void StopAnimation();
  void SetFill1(float percent);
  void SetFill2(float percent);
  void SetScale(float scale);

  // The ring's fill amount for a progress.
  static float RingFill(float percent);

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("imageProgress1", &SideButtonProgress::imageProgress1),
                           engine::Field("imageProgress2", &SideButtonProgress::imageProgress2));
  }
};

}  // namespace game
