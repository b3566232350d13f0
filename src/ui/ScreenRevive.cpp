/*
 * Offers a revive against a countdown drawn as the button's fill. Show starts the countdown, and
 * its end takes the same path as a press on continue; Hide, StopFill and a revive press stop it.
 */
#include "src/ui/ScreenRevive.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/foundation/Localization.h"

namespace game {

void ScreenRevive::Init() {
  if (buttonRevive) buttonRevive->AddListener(this, &ScreenRevive::OnButtonRevive);
  if (buttonContinue) buttonContinue->AddListener(this, &ScreenRevive::OnButtonContinue);
  UIWindow::Init();
}

void ScreenRevive::Show(bool instant) {
  UIWindow::Show(instant);
  if (const Localization* texts = Localization::instance()) {
    if (buttonReviveLabel) buttonReviveLabel->SetText(texts->txtRevive);
    if (buttonContinueLabel) buttonContinueLabel->SetText(texts->txtSkip);
  }
  // Ends the countdown of an earlier Show, so that two do not run at once.
  tweenFillButton.Kill();
  // Runs linearly from 1 to 0 over FILL_SECONDS, so the fill at half time is 0.5. It still runs
  // out and continues when the layout has no fill image.
  tweenFillButton =
      engine::Tweens::To(
          [this] { return buttonReviveFill ? buttonReviveFill->GetFillAmount() : 0.0f; },
          [this](const float& value) { SetFill(value); }, 0.0f, FILL_SECONDS)
          .From(1.0f)
          .SetEase(engine::EaseType::Linear)
          .SetLink(GetGameObject())
          .OnComplete([this] { OnButtonContinue(); });
}

void ScreenRevive::Hide(bool instant) {
  // Stopped before hiding, or a hidden window could still call OnContinue.
  tweenFillButton.Kill();
  UIWindow::Hide(instant);
}

void ScreenRevive::Update() {
  if (!buttonReviveFill) return;
  // A missing revive button counts as disabled.
  const bool usable = buttonRevive && buttonRevive->interactable();
  buttonReviveFill->SetColor(usable ? buttonReviveFillColorEnabled : buttonReviveFillColorDisabled);
}

void ScreenRevive::SetActions(std::function<void()> onRevive, std::function<void()> onContinue) {
  OnRevive = std::move(onRevive);
  OnContinue = std::move(onContinue);
}

void ScreenRevive::SetFill(float value) {
  if (buttonReviveFill) buttonReviveFill->SetFillAmount(value);
}

void ScreenRevive::StopFill() { tweenFillButton.Kill(); }

void ScreenRevive::ShowButton() {
  if (buttonContinue) buttonContinue->Show(false);
}

void ScreenRevive::OnButtonRevive() {
  // Stopped first, so the countdown cannot run out and continue after the player chose to revive.
  tweenFillButton.Kill();
  if (OnRevive) OnRevive();
}

void ScreenRevive::OnButtonContinue() {
  if (OnContinue) OnContinue();
}

}  // namespace game
