#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ReferenceMap.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "src/ui/UIButton.h"

namespace game {

// An attention effect that loops while its element is visible and asked to: a sequence built on
// the first frame, paused and rewound; Play runs it, Stop puts it back to its start (start delay
// included) and resets what it animates. Highlights are motion, so they run on game time.
class UIHighlightAnimation : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "UIHighlightAnimation";

  bool isPlaying = false;
  engine::Sequence animationSequence;

  void Start() override;
  void OnDestroy() override;
  // A copy made by instantiation builds its own sequence on its first frame.
  void RemapReferences(const engine::ReferenceMap& map) override;

  virtual void Play();
  virtual void Stop();
  // Builds the sequence; nothing in the base.
  virtual void Init() {}
  // Puts back what the sequence animates; nothing in the base.
  virtual void Reset() {}

  static constexpr auto Fields() { return std::make_tuple(); }

 protected:
  // Loops the built sequence forever and leaves it paused at its start.
  void FinishSequence(engine::Sequence sequence);
};

// Pulses a button: 0.2 s at rest, a jump to scaleTo, an out-cubic return over 0.5 s, 0.1 s at
// rest, over and over.
class UIHButton : public UIHighlightAnimation {
 public:
  static constexpr std::string_view TYPE_NAME = "UIHButton";
  static constexpr float REST_BEFORE = 0.2f;
  static constexpr float RETURN = 0.5f;
  static constexpr float REST_AFTER = 0.1f;

  engine::Ref<UIButton> button;
  engine::Vector3 scaleTo{1, 1, 1};
  // The button's scale when the pulse was built.
  engine::Vector3 initialScale{1, 1, 1};

  void Init() override;
  void Reset() override;
  void SetTransitionValue(float value);

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("button", &UIHButton::button),
                           engine::Field("scaleTo", &UIHButton::scaleTo));
  }

 private:
  engine::Transform* Target() const;
  float value = 0;
};

// Blinks an image: after `delay`, alpha 0 for 0.6 s, then alpha 1 for 0.6 s, over and over.
class UIHExclamation : public UIHighlightAnimation {
 public:
  static constexpr std::string_view TYPE_NAME = "UIHExclamation";
  static constexpr float BLINK_HALF = 0.6f;

  // The image on the highlight's own object when the template sets none.
  engine::Ref<engine::Image> image;
  float delay = 0;

  void Init() override;
  void Reset() override;
  void SetTransitionValue(float value);

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("image", &UIHExclamation::image),
                           engine::Field("delay", &UIHExclamation::delay));
  }
};

}  // namespace game
