/*
 * Runs a window whose restart button arrives late: each show fills the captions, hides that button
 * and starts a delayed call that brings it back, while a hide cancels the call. Presses go to the
 * owner's callbacks, and the window does not close itself on either of them.
 */
#include "src/ui/ScreenNoSpheres.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/foundation/GameConfig.h"
#include "src/foundation/Localization.h"

namespace game {

void ScreenNoSpheres::Init() {
  if (buttonRefill) buttonRefill->AddListener(this, &ScreenNoSpheres::OnButtonRefill);
  if (buttonRestart) buttonRestart->AddListener(this, &ScreenNoSpheres::OnButtonRestart);
  UIWindow::Init();
}

void ScreenNoSpheres::Show(bool instant) {
  UIWindow::Show(instant);
  // Without a localisation table the labels keep whatever text they already have.
  if (const Localization* texts = Localization::instance()) {
    if (noBallsLabel) noBallsLabel->SetText(texts->txtYouHaveNoBalls);
    if (continueLabel) continueLabel->SetText(texts->txtContinueAsk);
    if (buttonRefillLabel) buttonRefillLabel->SetText(texts->txtRefillNow);
    if (buttonRestartLabel) buttonRestartLabel->SetText(texts->txtRestartLevel);
  }
  // An earlier show may have left the button visible, so it is hidden again before the wait
  // starts.
  if (buttonRestart) buttonRestart->Hide(true);
  // Showing the window again during the wait restarts the delay instead of leaving two calls
  // pending.
  tweenShowRestart.Kill();
  tweenShowRestart = engine::Tweens::DelayedCall(
                         GameConfig::NOTHANKSDELAY, [this] { ShowButtonRestart(); }, true)
                         .SetLink(GetGameObject());
}

void ScreenNoSpheres::Hide(bool instant) {
  tweenShowRestart.Kill();
  UIWindow::Hide(instant);
}

void ScreenNoSpheres::SetActions(std::function<void()> onRefill, std::function<void()> onRestart) {
  OnRefill = std::move(onRefill);
  OnRestart = std::move(onRestart);
}

void ScreenNoSpheres::ShowButtonRestart() {
  if (buttonRestart) buttonRestart->Show(false);
}

void ScreenNoSpheres::OnButtonRefill() {
  // An owner that set no callback makes the press a no-op.
  if (OnRefill) OnRefill();
}

void ScreenNoSpheres::OnButtonRestart() {
  if (OnRestart) OnRestart();
}

}  // namespace game
