/*
 * Fades a full-screen image and reports back once the fade has settled. FadeIn and FadeOut set tap
 * blocking at once, then share FadeBlackScreen, which tweens the alpha or, for a zero duration,
 * sets it directly. Each of its paths ends in Settle, which switches the image on or off and
 * starts the delayed callback.
 */
#include "src/ui/BlackScreen.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void BlackScreen::Awake() {
  blackScreen = GetComponent<engine::Image>();
  if (!blackScreen)
    engine::Log::Error("[BlackScreen] no image on '" + GetGameObject()->GetName() + "'");
}

void BlackScreen::FadeIn(float fadeTime, std::function<void()> onComplete) {
  // Taps are blocked from the first frame of the fade, not only once the screen is dark.
  if (blackScreen) blackScreen->raycastTarget = true;
  FadeBlackScreen(1, fadeTime, std::move(onComplete));
}

void BlackScreen::FadeOut(float fadeTime, std::function<void()> onComplete) {
  if (blackScreen) blackScreen->raycastTarget = false;
  FadeBlackScreen(0, fadeTime, std::move(onComplete));
}

void BlackScreen::SetFaded() {
  // A fade still running would overwrite the alpha set below on its next step.
  StopFadeBlackScreen();
  if (!blackScreen) return;
  blackScreen->raycastTarget = true;
  engine::Color colour = blackScreen->GetColor();
  colour.a = 1;
  blackScreen->SetColor(colour);
  blackScreen->SetEnabled(true);
}

void BlackScreen::StopFadeBlackScreen() { tweenFadeBlackScreen.Kill(); }

void BlackScreen::FadeBlackScreen(float alpha, float duration, std::function<void()> onComplete) {
  StopFadeBlackScreen();
  if (!blackScreen) {
    // Without its image the screen still keeps its promise to the caller.
    Settle(alpha, std::move(onComplete));
    return;
  }
  // No tween is needed here, but the callback still waits its frames, so callers never get it from
  // inside their own call.
  if (duration <= 0) {
    engine::Color colour = blackScreen->GetColor();
    colour.a = alpha;
    blackScreen->SetColor(colour);
    Settle(alpha, std::move(onComplete));
    return;
  }
  // An earlier fade to clear left the image disabled; without this the new fade would not be seen.
  blackScreen->SetEnabled(true);
  engine::Image* image = blackScreen.Get();
  engine::Color target = image->GetColor();
  target.a = alpha;
  tweenFadeBlackScreen =
      engine::Tweens::To([image] { return image->GetColor(); },
                         [image](const engine::Color& c) { image->SetColor(c); }, target, duration)
          .SetEase(engine::EaseType::Linear)
          .SetTarget(image)
          .SetLink(GetGameObject())
          .OnComplete([this, alpha, onComplete = std::move(onComplete)]() mutable {
            Settle(alpha, std::move(onComplete));
          });
}

void BlackScreen::Settle(float alpha, std::function<void()> onComplete) {
  // Only an alpha of exactly 0 disables the image; a partly clear one stays drawn.
  if (blackScreen) blackScreen->SetEnabled(alpha != 0);
  if (onComplete) StartRoutine(CompleteAfterFrames(std::move(onComplete)));
}

engine::Routine BlackScreen::CompleteAfterFrames(std::function<void()> onComplete) {
  for (int i = 0; i < COMPLETION_FRAMES; ++i) co_await engine::NextFrame{};
  onComplete();
}

}  // namespace game
