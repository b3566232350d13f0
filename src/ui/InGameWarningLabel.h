#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "engine/ui/Outline.h"
#include "src/ui/UIItem.h"

namespace game {

// The red warning ("NO INTERNET ..."): it blinks three times between full and `fadeTo` alpha,
// then fades out and hides itself. A new show restarts the blinks with the new text.
class InGameWarningLabel : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "InGameWarningLabel";
  static constexpr int BLINKS = 3;

  engine::Ref<engine::Label> label;
  engine::Ref<engine::Outline> outline;
  engine::Sequence seqScale;
  engine::Sequence seqAlpha;
  engine::Sequence seqPosition;
  float scale = 0.8f;
  float posY = 250;
  float fadeTo = 0.2f;
  float durationFadeOut = 0.5f;
  float durationFadeIn = 0.5f;
  engine::EaseType easeFadeOut = engine::EaseType::Linear;
  engine::EaseType easeFadeIn = engine::EaseType::Linear;

  using UIItem::Show;
  void SetLabel(const std::string& text, const engine::Color& colour);
  void Show(bool instant) override;
  // The outline is never drawn: a blinking outline reads as noise.
  void SetAlpha(float value);

  static constexpr auto Fields() {
    using W = InGameWarningLabel;
    return std::tuple_cat(
        UIItem::Fields(),
        std::make_tuple(engine::Field("label", &W::label), engine::Field("outline", &W::outline),
                        engine::Field("scale", &W::scale), engine::Field("posY", &W::posY),
                        engine::Field("fadeTo", &W::fadeTo),
                        engine::Field("durationFadeOut", &W::durationFadeOut),
                        engine::Field("durationFadeIn", &W::durationFadeIn),
                        engine::Field("easeFadeOut", &W::easeFadeOut),
                        engine::Field("easeFadeIn", &W::easeFadeIn)));
  }

 private:
  engine::Tween Fade(float from, float to, float duration, engine::EaseType ease);
};

}  // namespace game
