/*
 * Connects the world browser's buttons to callbacks and switches its action area. Init binds each
 * button to a method that runs the matching callback, and SetActions supplies those callbacks.
 * Show fills in the localized captions. ShowSelect and ShowUnlock only add to the action area, so
 * HideButtons has to run before them when the world changes.
 */
#include "src/ui/ScreenWorlds.h"

#include <string>
#include <utility>

#include "engine/ui/LayoutRebuilder.h"
#include "src/foundation/Localization.h"
#include "src/ui/RequiredWidgets.h"

namespace game {
namespace {

// Calling an empty std::function throws, so a press before SetActions, or on a fresh copy, does
// nothing instead.
void RunIfSet(const std::function<void()>& callback) {
  if (callback) callback();
}

}  // namespace

// The six callbacks are left out on purpose: they stay empty, so a copy's buttons do nothing until
// SetActions is called on the copy. A new widget field has to be added to this list by hand, or
// copies will hold it empty.
ScreenWorlds::ScreenWorlds(const ScreenWorlds& other)
    : UIItem(other),
      buttonPrev(other.buttonPrev),
      buttonNext(other.buttonNext),
      buttonExit(other.buttonExit),
      buttonExitLabel(other.buttonExitLabel),
      buttonSelect(other.buttonSelect),
      buttonSelectLabel(other.buttonSelectLabel),
      buttonUnlock(other.buttonUnlock),
      buttonUnlockLabel(other.buttonUnlockLabel),
      buttonUnlockPrice(other.buttonUnlockPrice),
      buttonTry(other.buttonTry),
      buttonTryLabel(other.buttonTryLabel),
      uiSeasonShopDetailsContainer(other.uiSeasonShopDetailsContainer) {}

void ScreenWorlds::Init() {
  RequiredWidgets("ScreenWorlds", *this)
      .Need("buttonUnlock", buttonUnlock)
      .Need("buttonUnlockPrice", buttonUnlockPrice)
      .Need("buttonTry", buttonTry)
      .Need("buttonExitLabel", buttonExitLabel)
      .Need("buttonSelectLabel", buttonSelectLabel)
      .Need("buttonUnlockLabel", buttonUnlockLabel)
      .Need("buttonTryLabel", buttonTryLabel);
  // The listeners are methods that look up the callback at the moment of the press, so SetActions
  // may run before or after Init and may be called again later.
  if (buttonNext) buttonNext->AddListener(this, &ScreenWorlds::OnButtonNext);
  if (buttonPrev) buttonPrev->AddListener(this, &ScreenWorlds::OnButtonPrev);
  if (buttonExit) buttonExit->AddListener(this, &ScreenWorlds::OnButtonExit);
  if (buttonSelect) buttonSelect->AddListener(this, &ScreenWorlds::OnButtonSelect);
  if (buttonUnlock) buttonUnlock->AddListener(this, &ScreenWorlds::OnButtonUnlock);
  if (buttonTry) buttonTry->AddListener(this, &ScreenWorlds::OnButtonTry);
  UIItem::Init();
}

void ScreenWorlds::Show(bool instant) {
  UIItem::Show(instant);
  const Localization* texts = Localization::instance();
  // The item is already shown by now; without localization the labels just keep the text they
  // have.
  if (!texts) return;
  if (buttonExitLabel) buttonExitLabel->SetText(texts->txtBack);
  if (buttonSelectLabel) buttonSelectLabel->SetText(texts->txtSelect);
  if (buttonUnlockLabel) buttonUnlockLabel->SetText(texts->txtUnlock);
  if (buttonTryLabel) buttonTryLabel->SetText(texts->txtTryIt);
}

void ScreenWorlds::SetActions(std::function<void()> onPrev, std::function<void()> onNext,
                              std::function<void()> onExit, std::function<void()> onSelect,
                              std::function<void()> onUnlock, std::function<void()> onTry) {
  OnPrev = std::move(onPrev);
  OnNext = std::move(onNext);
  OnExit = std::move(onExit);
  OnSelect = std::move(onSelect);
  OnUnlock = std::move(onUnlock);
  OnTry = std::move(onTry);
}

void ScreenWorlds::OnButtonNext() { RunIfSet(OnNext); }
void ScreenWorlds::OnButtonPrev() { RunIfSet(OnPrev); }
void ScreenWorlds::OnButtonExit() { RunIfSet(OnExit); }
void ScreenWorlds::OnButtonSelect() { RunIfSet(OnSelect); }
void ScreenWorlds::OnButtonUnlock() { RunIfSet(OnUnlock); }
void ScreenWorlds::OnButtonTry() { RunIfSet(OnTry); }

// Previous, next and exit stay, so the player can keep browsing while the action area is empty.
// The panel's own buttons are hidden along with the panel.
void ScreenWorlds::HideButtons() {
  if (buttonSelect) buttonSelect->Hide(false);
  if (buttonUnlock) buttonUnlock->Hide(false);
  if (buttonTry) buttonTry->Hide(false);
  if (uiSeasonShopDetailsContainer) {
    uiSeasonShopDetailsContainer->HideButtons();
    uiSeasonShopDetailsContainer->Hide(false);
  }
}

void ScreenWorlds::ShowSelect() {
  if (buttonSelect) buttonSelect->Show(false);
}

// Too few coins don't hide the button: with price 500 and haveCoins false it appears with "500"
// but can't be pressed, and try is still offered. Interactability is set before the button shows,
// so it doesn't appear in its previous state.
void ScreenWorlds::ShowUnlock(int price, bool haveCoins) {
  if (buttonUnlock) {
    buttonUnlock->SetInteractable(haveCoins);
    buttonUnlock->Show(false);
  }
  if (buttonTry) buttonTry->Show(false);
  if (!buttonUnlockPrice) return;
  buttonUnlockPrice->SetText(std::to_string(price));
  // The coin icon beside the price moves with its width now, not a frame later.
  if (auto* parent = buttonUnlockPrice->GetTransform()->GetParent()) {
    // A parent without a RectTransform has no layout to rebuild and is skipped.
    if (auto* rect = parent->GetGameObject()->GetComponent<engine::RectTransform>()) {
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
  }
}

}  // namespace game
