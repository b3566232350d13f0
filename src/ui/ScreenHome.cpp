/*
 * Routes presses on the home screen's buttons to callbacks and runs its timed extras: a blinking
 * badge and two countdown buttons. Init wires the buttons to the handler methods, while SetActions
 * supplies or replaces what those handlers run, so the two can change independently. The badge and
 * both countdowns are restarted from a stopped state on every call that sets them. Parts are
 * checked before use, so a layout lacking some of them still works with the rest.
 */
#include "src/ui/ScreenHome.h"

#include <string>
#include <utility>

#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"
#include "src/foundation/Localization.h"

namespace game {
namespace {

// Calling an empty std::function throws, so this check lets a press do nothing before SetActions
// or after ResetActions.
void RunIfSet(const std::function<void()>& callback) {
  if (callback) callback();
}

}  // namespace

// The callbacks and the blink sequence are not in the list, so a copy starts with none of them and
// needs its own SetActions call.
ScreenHome::ScreenHome(const ScreenHome& other)
    : UIItem(other),
      buttonTimedChest(other.buttonTimedChest),
      buttonWOF(other.buttonWOF),
      buttonEnvironments(other.buttonEnvironments),
      buttonBalls(other.buttonBalls),
      buttonBallsNotification(other.buttonBallsNotification),
      buttonShop(other.buttonShop),
      sideButtons(other.sideButtons),
      labelSideButtonWorlds(other.labelSideButtonWorlds),
      labelSideButtonBalls(other.labelSideButtonBalls),
      buttonEnvironmentsProgress(other.buttonEnvironmentsProgress),
      buttonRaces(other.buttonRaces),
      buttonRacesLock(other.buttonRacesLock),
      buttonRacesTickets(other.buttonRacesTickets),
      topLeftContainer(other.topLeftContainer),
      buttonSettings(other.buttonSettings),
      callToActionContainer(other.callToActionContainer),
      callToActionLabel(other.callToActionLabel),
      uiSeasonHomeContainer(other.uiSeasonHomeContainer),
      roadTripHomeButton(other.roadTripHomeButton),
      buttonRollingOffer(other.buttonRollingOffer),
      buttonRollingOfferTimer(other.buttonRollingOfferTimer),
      buttonRollingOfferHeadsUp(other.buttonRollingOfferHeadsUp),
      buttonRollingOfferHeadsUpTimer(other.buttonRollingOfferHeadsUpTimer) {}

// The blink repeats without end, so it is stopped here rather than left toggling the badge of a
// disabled screen.
void ScreenHome::OnDisable() {
  StopTweenNotification();
  UIItem::OnDisable();
}

void ScreenHome::Init() {
  if (buttonRaces) buttonRaces->AddListener(this, &ScreenHome::OnButtonRaces);
  if (buttonBalls) buttonBalls->AddListener(this, &ScreenHome::OnButtonSpheres);
  if (buttonShop) buttonShop->AddListener(this, &ScreenHome::OnButtonShop);
  if (buttonEnvironments) buttonEnvironments->AddListener(this, &ScreenHome::OnButtonEnvironments);
  if (buttonWOF) buttonWOF->AddListener(this, &ScreenHome::OnButtonWOF);
  if (buttonSettings) buttonSettings->AddListener(this, &ScreenHome::OnButtonSettings);
  if (buttonRollingOffer) buttonRollingOffer->AddListener(this, &ScreenHome::OnButtonRollingOffer);
  // This button gets no listener and takes no input; it is only shown and hidden by
  // SetActiveRollingOfferHeadsUp.
  if (buttonRollingOfferHeadsUp) buttonRollingOfferHeadsUp->SetInteractable(false);
  if (buttonEnvironmentsProgress) buttonEnvironmentsProgress->GetGameObject()->SetActive(false);
  UIItem::Init();
}

void ScreenHome::Show(bool instant) {
  UIItem::Show(instant);
  // Texts are set again on each show; without a Localization instance the labels keep what they
  // had.
  if (const Localization* texts = Localization::instance()) {
    if (labelSideButtonBalls) labelSideButtonBalls->SetText(texts->txtBalls);
    if (labelSideButtonWorlds) labelSideButtonWorlds->SetText(texts->txtWorlds);
    if (callToActionLabel) callToActionLabel->SetText(texts->txtSwipeX3);
  }
  // The menu state turns the ring on again when it fills it.
  if (buttonEnvironmentsProgress) buttonEnvironmentsProgress->GetGameObject()->SetActive(false);
}

// Every call replaces all seven callbacks, so an argument passed as {} silences its button instead
// of keeping the earlier action.
void ScreenHome::SetActions(std::function<void()> onRaces, std::function<void()> onSpheres,
                            std::function<void()> onEnvironments, std::function<void()> onWOF,
                            std::function<void()> onSettings, std::function<void()> onShop,
                            std::function<void()> onRollingOffer) {
  OnRaces = std::move(onRaces);
  OnSpheres = std::move(onSpheres);
  OnEnvironments = std::move(onEnvironments);
  OnWOF = std::move(onWOF);
  OnSettings = std::move(onSettings);
  OnShop = std::move(onShop);
  OnRollingOffer = std::move(onRollingOffer);
}

void ScreenHome::ResetActions() { SetActions({}, {}, {}, {}, {}, {}, {}); }

void ScreenHome::OnButtonRaces() { RunIfSet(OnRaces); }
void ScreenHome::OnButtonSpheres() { RunIfSet(OnSpheres); }
void ScreenHome::OnButtonEnvironments() { RunIfSet(OnEnvironments); }
void ScreenHome::OnButtonWOF() { RunIfSet(OnWOF); }
void ScreenHome::OnButtonSettings() { RunIfSet(OnSettings); }
void ScreenHome::OnButtonShop() { RunIfSet(OnShop); }
void ScreenHome::OnButtonRollingOffer() { RunIfSet(OnRollingOffer); }

// The old blink is stopped before anything else, so repeated calls never leave two sequences
// toggling one badge, and a false state ends with the badge hidden.
void ScreenHome::SetActiveSphereNotification(bool state) {
  StopTweenNotification();
  if (!buttonBallsNotification) return;
  engine::GameObject* badge = buttonBallsNotification->GetGameObject();
  badge->SetActive(state);
  if (!state) return;
  // The callbacks hold their own reference to the badge and test it at each step, without going
  // through the screen.
  engine::Ref<engine::GameObject> target(badge);
  auto show = [target](bool on) {
    return [target, on] {
      if (target) target->SetActive(on);
    };
  };
  tweenNotification = engine::Tweens::CreateSequence();
  tweenNotification.SetLink(GetGameObject());
  // The badge starts visible, goes off after one step, on after two, off after three and on after
  // four; ending on "on" lets the restarted loop continue the same even rhythm.
  for (bool on : {false, true, false, true}) {
    tweenNotification.AppendInterval(BADGE_BLINK_STEP).AppendCallback(show(on));
  }
  tweenNotification.SetLoops(-1, engine::LoopType::Restart);
}

void ScreenHome::StopTweenNotification() {
  tweenNotification.Kill();
  tweenNotification = engine::Sequence();
}

// Button and timer are reset first even when state is true, so a second call restarts the
// countdown with the new endTime. With false, endTime is ignored.
void ScreenHome::SetActiveRollingOffer(bool state, engine::DateTime endTime) {
  if (buttonRollingOffer) buttonRollingOffer->Hide(true);
  if (buttonRollingOfferTimer) buttonRollingOfferTimer->StopTimer();
  if (!state) return;
  if (buttonRollingOffer) buttonRollingOffer->Show(false);
  if (!buttonRollingOfferTimer) return;
  buttonRollingOfferTimer->prefix = std::string(ROLLING_OFFER_PREFIX);
  engine::Ref<UIButton> button = buttonRollingOffer;
  buttonRollingOfferTimer->SetAction([button] {
    if (button) button->Hide(false);
  });
  buttonRollingOfferTimer->StartTimer(endTime);
}

void ScreenHome::SetActiveRollingOfferHeadsUp(bool state, engine::DateTime endTime,
                                              std::function<void()> OnComplete) {
  // Stored before the early return, so turning the notice off also replaces the previous callback,
  // without running it.
  RollingOfferHeadsUpTimerCompleteAction = std::move(OnComplete);
  if (buttonRollingOfferHeadsUp) buttonRollingOfferHeadsUp->Hide(true);
  if (buttonRollingOfferHeadsUpTimer) buttonRollingOfferHeadsUpTimer->StopTimer();
  if (!state) return;
  if (buttonRollingOfferHeadsUp) buttonRollingOfferHeadsUp->Show(false);
  if (!buttonRollingOfferHeadsUpTimer) return;
  // The action reads the stored member when the countdown ends, so it runs the latest callback,
  // after the button has begun to hide.
  buttonRollingOfferHeadsUpTimer->SetAction([this] {
    if (buttonRollingOfferHeadsUp) buttonRollingOfferHeadsUp->Hide(false);
    RunIfSet(RollingOfferHeadsUpTimerCompleteAction);
  });
  buttonRollingOfferHeadsUpTimer->StartTimer(endTime);
}

}  // namespace game
