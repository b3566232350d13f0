#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {

// The black transition screen: a full-screen image on its own object that fades linearly to an
// absolute alpha. It catches taps while fading in and lets them through while fading out; the
// image is switched off whenever it rests fully clear, so it costs nothing then.
class BlackScreen : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "BlackScreen";
  // A fade's callback runs this many frames after the fade ends, so whatever the fade revealed
  // has drawn once before the flow goes on.
  static constexpr int COMPLETION_FRAMES = 2;

  engine::Ref<engine::Image> blackScreen;
  engine::Tween tweenFadeBlackScreen;

  void Awake() override;

  void FadeIn(float fadeTime, std::function<void()> onComplete);
  void FadeOut(float fadeTime, std::function<void()> onComplete);
  // Covering at once.
  void SetFaded();
  void StopFadeBlackScreen();

  static constexpr auto Fields() { return std::make_tuple(); }

 private:
  void FadeBlackScreen(float alpha, float duration, std::function<void()> onComplete);
  void Settle(float alpha, std::function<void()> onComplete);
  engine::Routine CompleteAfterFrames(std::function<void()> onComplete);
};

}  // namespace game
