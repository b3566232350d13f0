/*
 * Lights stars up to the one tapped and hands the count to the owner once, on submit or close.
 * Show resets the rating, a tap sets it and enables submit, and Report hides the window before
 * passing the number on.
 */
#include "src/ui/ScreenRateUs.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "src/foundation/Localization.h"

namespace game {

// OnSubmit and starKeys are left out; Init sizes the keys again for the copy.
ScreenRateUs::ScreenRateUs(const ScreenRateUs& other)
    : UIWindow(other),
      buttonClose(other.buttonClose),
      buttonSubmit(other.buttonSubmit),
      buttonStars(other.buttonStars),
      labelTitle(other.labelTitle),
      labelDescription(other.labelDescription),
      labelThankYou(other.labelThankYou),
      labelContinue(other.labelContinue),
      ratedStars(other.ratedStars) {}

void ScreenRateUs::Init() {
  if (buttonSubmit) buttonSubmit->AddListener(this, &ScreenRateUs::OnButtonSubmit);
  if (buttonClose) buttonClose->AddListener(this, &ScreenRateUs::OnButtonClose);
  // Sized before the loop because the elements' addresses serve as listener keys, and a later
  // resize could move them.
  starKeys.assign(buttonStars.size(), 0);
  for (size_t i = 0; i < buttonStars.size(); ++i) {
    // A missing star is skipped but keeps its number: without the second, the third still reports
    // 3.
    if (!buttonStars[i]) continue;
    const int star = static_cast<int>(i) + 1;
    buttonStars[i]->AddListener(
        &starKeys[i], [this, star] { OnButtonStar(star); }, this);
  }
  UIWindow::Init();
}

void ScreenRateUs::Show(bool instant) {
  UIWindow::Show(instant);
  if (const Localization* texts = Localization::instance()) {
    if (labelTitle) labelTitle->SetText(texts->txtHavingFunAsk);
    if (labelDescription) labelDescription->SetText(texts->txtTapStarToRateUs);
    if (labelThankYou) labelThankYou->SetText(texts->txtThankYou);
    if (labelContinue) labelContinue->SetText(texts->txtRate);
  }
  // Clears the rating of an earlier showing, so closing without a tap reports 0.
  SetRatedStars(0);
  if (buttonSubmit) buttonSubmit->SetInteractable(false);
  if (labelThankYou) labelThankYou->GetGameObject()->SetActive(false);
}

void ScreenRateUs::SetActions(std::function<void(int stars)> onSubmit) {
  OnSubmit = std::move(onSubmit);
}

void ScreenRateUs::OnButtonStar(int star) {
  SetRatedStars(star);
  if (buttonSubmit) buttonSubmit->SetInteractable(true);
  if (labelThankYou) labelThankYou->GetGameObject()->SetActive(true);
}

void ScreenRateUs::SetRatedStars(int count) {
  ratedStars = count;
  for (size_t i = 0; i < buttonStars.size(); ++i) {
    // A count of 3 lights indexes 0, 1 and 2 and turns the rest off.
    if (buttonStars[i]) buttonStars[i]->SetToggle(static_cast<int>(i) < count);
  }
}

void ScreenRateUs::Report() {
  Hide(false);
  if (OnSubmit) OnSubmit(ratedStars);
}

void ScreenRateUs::OnButtonSubmit() { Report(); }
void ScreenRateUs::OnButtonClose() { Report(); }

}  // namespace game
