// The input lock and the black transition screen: input stays locked from a show until the
// hide's fade has finished and its completion has run.

#include <utility>

#include "engine/base/Log.h"
#include "src/ui/UI.h"

namespace game {

void UI::SetInteractable(bool state) {
  interactable = state;
  EnableEventSystem(state);
}

void UI::EnableEventSystem(bool state) {
  if (eventSystem) eventSystem->SetEnabled(state);
}

void UI::SetScreenLocked(bool state) {
  if (loadingDots) loadingDots->SetActive(state);
  if (lockScreenImage) lockScreenImage->SetActive(state);
}

void UI::ShowTransitionScreen(float fadeTime, std::function<void()> onComplete, bool showLoading) {
  SetInteractable(false);
  if (loadingText) loadingText->SetActive(showLoading);
  if (!blackScreen) {
    engine::Log::Error("[UI] no black screen: the transition goes on uncovered");
    if (onComplete) onComplete();
    return;
  }
  blackScreen->FadeIn(fadeTime, std::move(onComplete));
}

void UI::HideTransitionScreen(float fadeTime, std::function<void()> onComplete) {
  if (loadingText) loadingText->SetActive(false);
  auto finish = [this, onComplete = std::move(onComplete)] {
    SetInteractable(true);
    if (onComplete) onComplete();
  };
  if (!blackScreen) {
    engine::Log::Error("[UI] no black screen: input is unlocked at once");
    finish();
    return;
  }
  blackScreen->FadeOut(fadeTime, std::move(finish));
}

}  // namespace game
