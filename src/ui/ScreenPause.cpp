/*
 * Connects the pause window's buttons to callbacks that its owner supplies. Init hooks the
 * handlers, Show writes the captions, and a press runs through its handler into Call, which skips
 * an action that was not given.
 */
#include "src/ui/ScreenPause.h"

#include <utility>

#include "src/foundation/Localization.h"

namespace game {
namespace {

// Calling an empty std::function would throw std::bad_function_call, so an unset action does
// nothing instead.
void Call(const std::function<void()>& callback) {
  if (callback) callback();
}

}  // namespace

void ScreenPause::Init() {
  if (buttonResume) buttonResume->AddListener(this, &ScreenPause::OnButtonResume);
  if (buttonQuit) buttonQuit->AddListener(this, &ScreenPause::OnButtonQuit);
  if (buttonRestart) buttonRestart->AddListener(this, &ScreenPause::OnButtonRestart);
  if (buttonMusic) buttonMusic->AddListener(this, &ScreenPause::OnButtonMusic);
  if (buttonSound) buttonSound->AddListener(this, &ScreenPause::OnButtonSound);
  UIWindow::Init();
}

void ScreenPause::Show(bool instant) {
  UIWindow::Show(instant);
  const Localization* texts = Localization::instance();
  // Without a Localization instance the window is still shown and the labels keep their present
  // text.
  if (!texts) return;
  if (buttonResumeLabel) buttonResumeLabel->SetText(texts->txtContinue);
  if (buttonQuitLabel) buttonQuitLabel->SetText(texts->txtExit);
  if (buttonRestartLabel) buttonRestartLabel->SetText(texts->txtRestartLevel);
}

void ScreenPause::SetActions(std::function<void()> onResume, std::function<void()> onQuit,
                             std::function<void()> onMusic, std::function<void()> onSound,
                             std::function<void()> onRestart) {
  OnResume = std::move(onResume);
  OnQuit = std::move(onQuit);
  OnMusic = std::move(onMusic);
  OnSound = std::move(onSound);
  OnRestart = std::move(onRestart);
  // Tests the member, not the parameter, which has been moved from by now. With no onRestart, for
  // example, the next line passes false and the restart button is not offered.
  if (buttonQuit) buttonQuit->Show(static_cast<bool>(OnQuit), true);
  if (buttonRestart) buttonRestart->Show(static_cast<bool>(OnRestart), true);
}

void ScreenPause::OnButtonResume() { Call(OnResume); }
void ScreenPause::OnButtonQuit() { Call(OnQuit); }
void ScreenPause::OnButtonRestart() { Call(OnRestart); }
void ScreenPause::OnButtonMusic() { Call(OnMusic); }
void ScreenPause::OnButtonSound() { Call(OnSound); }

}  // namespace game
