/*
 * Offers one world to try: SetEnvironment picks the world and its picture, Show writes the
 * captions, and the two buttons forward to the callbacks from SetActions.
 */
#include "src/ui/ScreenEnvironmentTry.h"

#include <utility>

#include "src/foundation/Localization.h"
#include "src/ui/EnvironmentSprites.h"

namespace game {

// The callbacks are left out of this list and so start empty; a new member is copied only if it is
// added here by hand.
ScreenEnvironmentTry::ScreenEnvironmentTry(const ScreenEnvironmentTry& other)
    : UIWindow(other),
      title(other.title),
      buttonTry(other.buttonTry),
      buttonTryLabel(other.buttonTryLabel),
      buttonExit(other.buttonExit),
      buttonExitLabel(other.buttonExitLabel),
      environment(other.environment),
      preview(other.preview) {}

void ScreenEnvironmentTry::Init() {
  if (buttonExit) buttonExit->AddListener(this, &ScreenEnvironmentTry::OnButtonExit);
  if (buttonTry) buttonTry->AddListener(this, &ScreenEnvironmentTry::OnButtonTry);
  UIWindow::Init();
}

void ScreenEnvironmentTry::Show(bool instant) {
  UIWindow::Show(instant);
  // Without a text table the labels keep the text they already had.
  const Localization* texts = Localization::instance();
  if (!texts) return;
  if (title) title->SetText(texts->txtNewWorld);
  if (buttonTryLabel) buttonTryLabel->SetText(texts->txtTryIt);
  if (buttonExitLabel) buttonExitLabel->SetText(texts->txtNoThanks);
}

void ScreenEnvironmentTry::SetActions(std::function<void()> onExit, std::function<void()> onTry) {
  OnExit = std::move(onExit);
  OnTry = std::move(onTry);
}

void ScreenEnvironmentTry::SetEnvironment(int environmentId) {
  // Stored before the preview check, so the id can be read back even when the layout has no
  // picture.
  environment = environmentId;
  if (preview) preview->SetSprite(EnvironmentSprites::GetSprite(environmentId));
}

void ScreenEnvironmentTry::OnButtonExit() {
  if (OnExit) OnExit();
}

void ScreenEnvironmentTry::OnButtonTry() {
  if (OnTry) OnTry();
}

}  // namespace game
