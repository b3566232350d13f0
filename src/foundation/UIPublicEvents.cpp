/*
 * Holds the process-wide interface events and raises them. Each event lives as a static inside its
 * accessor, and listeners and the matching Fire method both reach it through that accessor, so
 * they share one object. A Fire method checks for listeners and then raises the event with the
 * arguments it was given. Nothing is queued: a moment fired before a listener is added is lost to
 * that listener.
 */
#include "src/foundation/UIPublicEvents.h"

namespace game {

// The static is built on the first call, whether that comes from a listener or from the Fire
// method, so code running during static initialization can already use it. It is returned by
// reference, since a listener added to a copy would not be heard from here.
engine::OwnedEvent<UIPublicEvents>& UIPublicEvents::OnUIButtonClicked() {
  static engine::OwnedEvent<UIPublicEvents> event;
  return event;
}
void UIPublicEvents::FireOnUIButtonClicked() {
  // Without listeners Raise is not called at all, and the moment leaves no trace.
  if (OnUIButtonClicked().HasListeners()) OnUIButtonClicked().Raise();
}

// Opening and closing have the same event type but separate statics, so a listener that needs both
// must be added to both.
engine::OwnedEvent<UIPublicEvents, WindowType>& UIPublicEvents::OnUIWindowOpen() {
  static engine::OwnedEvent<UIPublicEvents, WindowType> event;
  return event;
}
// One event serves every window; listeners tell them apart by the type passed on here.
void UIPublicEvents::FireOnUIWindowOpen(WindowType type) {
  if (OnUIWindowOpen().HasListeners()) OnUIWindowOpen().Raise(type);
}

engine::OwnedEvent<UIPublicEvents, WindowType>& UIPublicEvents::OnUIWindowClose() {
  static engine::OwnedEvent<UIPublicEvents, WindowType> event;
  return event;
}
void UIPublicEvents::FireOnUIWindowClose(WindowType type) {
  if (OnUIWindowClose().HasListeners()) OnUIWindowClose().Raise(type);
}

engine::OwnedEvent<UIPublicEvents>& UIPublicEvents::OnUIWOFSpinClick() {
  static engine::OwnedEvent<UIPublicEvents> event;
  return event;
}
void UIPublicEvents::FireOnUIWOFSpinClick() {
  if (OnUIWOFSpinClick().HasListeners()) OnUIWOFSpinClick().Raise();
}

// The static has the same local name in every accessor, yet each one is a separate object. A new
// event therefore needs its own accessor as well as its own Fire method.
engine::OwnedEvent<UIPublicEvents>& UIPublicEvents::OnUIStarAppeared() {
  static engine::OwnedEvent<UIPublicEvents> event;
  return event;
}
void UIPublicEvents::FireUIStarAppeared() {
  if (OnUIStarAppeared().HasListeners()) OnUIStarAppeared().Raise();
}

engine::OwnedEvent<UIPublicEvents>& UIPublicEvents::OnUIUpgradeSphere() {
  static engine::OwnedEvent<UIPublicEvents> event;
  return event;
}
void UIPublicEvents::FireUIUpgradeSphere() {
  if (OnUIUpgradeSphere().HasListeners()) OnUIUpgradeSphere().Raise();
}

engine::OwnedEvent<UIPublicEvents>& UIPublicEvents::OnUICoinsAdded() {
  static engine::OwnedEvent<UIPublicEvents> event;
  return event;
}
void UIPublicEvents::FireUICoinsAdded() {
  if (OnUICoinsAdded().HasListeners()) OnUICoinsAdded().Raise();
}

engine::OwnedEvent<UIPublicEvents>& UIPublicEvents::OnUITicketsAdded() {
  static engine::OwnedEvent<UIPublicEvents> event;
  return event;
}
void UIPublicEvents::FireUITicketsAdded() {
  if (OnUITicketsAdded().HasListeners()) OnUITicketsAdded().Raise();
}

engine::OwnedEvent<UIPublicEvents>& UIPublicEvents::OnUISphereUnlocked() {
  static engine::OwnedEvent<UIPublicEvents> event;
  return event;
}
void UIPublicEvents::FireUISphereUnlocked() {
  if (OnUISphereUnlocked().HasListeners()) OnUISphereUnlocked().Raise();
}

// Kept apart from the event below because neither carries an argument: a listener can tell the two
// moments apart only by which event it was added to.
engine::OwnedEvent<UIPublicEvents>& UIPublicEvents::OnUIStarCountNo() {
  static engine::OwnedEvent<UIPublicEvents> event;
  return event;
}
void UIPublicEvents::FireUIStarCountNo() {
  if (OnUIStarCountNo().HasListeners()) OnUIStarCountNo().Raise();
}

engine::OwnedEvent<UIPublicEvents>& UIPublicEvents::OnUIStarCountGo() {
  static engine::OwnedEvent<UIPublicEvents> event;
  return event;
}
void UIPublicEvents::FireUIStarCountGo() {
  if (OnUIStarCountGo().HasListeners()) OnUIStarCountGo().Raise();
}

engine::OwnedEvent<UIPublicEvents>& UIPublicEvents::OnUIButtonHighlight() {
  static engine::OwnedEvent<UIPublicEvents> event;
  return event;
}
void UIPublicEvents::FireUIButtonHighlight() {
  if (OnUIButtonHighlight().HasListeners()) OnUIButtonHighlight().Raise();
}

// Normal and special gifts are likewise two events, not one with a flag.
engine::OwnedEvent<UIPublicEvents>& UIPublicEvents::OnUIGiftOpenNormal() {
  static engine::OwnedEvent<UIPublicEvents> event;
  return event;
}
void UIPublicEvents::FireUIGiftOpenNormal() {
  if (OnUIGiftOpenNormal().HasListeners()) OnUIGiftOpenNormal().Raise();
}

engine::OwnedEvent<UIPublicEvents>& UIPublicEvents::OnUIGiftOpenSpecial() {
  static engine::OwnedEvent<UIPublicEvents> event;
  return event;
}
void UIPublicEvents::FireUIGiftOpenSpecial() {
  if (OnUIGiftOpenSpecial().HasListeners()) OnUIGiftOpenSpecial().Raise();
}

engine::OwnedEvent<UIPublicEvents>& UIPublicEvents::OnUICardsShuffle() {
  static engine::OwnedEvent<UIPublicEvents> event;
  return event;
}
void UIPublicEvents::FireOnUICardsShuffle() {
  if (OnUICardsShuffle().HasListeners()) OnUICardsShuffle().Raise();
}

engine::OwnedEvent<UIPublicEvents>& UIPublicEvents::OnUICardDeal() {
  static engine::OwnedEvent<UIPublicEvents> event;
  return event;
}
void UIPublicEvents::FireOnUICardDeal() {
  if (OnUICardDeal().HasListeners()) OnUICardDeal().Raise();
}

// Carries no argument, so a listener learns that a mini game finished but not which one or with
// what result.
engine::OwnedEvent<UIPublicEvents>& UIPublicEvents::OnMiniGameFinish() {
  static engine::OwnedEvent<UIPublicEvents> event;
  return event;
}
void UIPublicEvents::FireOnMiniGameFinish() {
  if (OnMiniGameFinish().HasListeners()) OnMiniGameFinish().Raise();
}

// The payload is a raw pointer: the event takes no ownership, and the source has to stay alive
// while the listeners run.
engine::OwnedEvent<UIPublicEvents, engine::AudioSource*>& UIPublicEvents::OnSlotsEnter() {
  static engine::OwnedEvent<UIPublicEvents, engine::AudioSource*> event;
  return event;
}
// The source is passed on unchecked, so a null given here is what the listeners receive.
void UIPublicEvents::FireOnSlotsEnter(engine::AudioSource* source) {
  if (OnSlotsEnter().HasListeners()) OnSlotsEnter().Raise(source);
}

engine::OwnedEvent<UIPublicEvents, engine::AudioSource*>& UIPublicEvents::OnSlotsExit() {
  static engine::OwnedEvent<UIPublicEvents, engine::AudioSource*> event;
  return event;
}
void UIPublicEvents::FireOnSlotsExit(engine::AudioSource* source) {
  if (OnSlotsExit().HasListeners()) OnSlotsExit().Raise(source);
}

// Start and finish are not paired here: nothing checks that a finish follows a start or names the
// same source. A caller that needs them matched must fire both with the same pointer.
engine::OwnedEvent<UIPublicEvents, engine::AudioSource*>& UIPublicEvents::OnSlotsSpinStart() {
  static engine::OwnedEvent<UIPublicEvents, engine::AudioSource*> event;
  return event;
}
void UIPublicEvents::FireOnSlotsSpinStart(engine::AudioSource* source) {
  if (OnSlotsSpinStart().HasListeners()) OnSlotsSpinStart().Raise(source);
}

engine::OwnedEvent<UIPublicEvents, engine::AudioSource*>& UIPublicEvents::OnSlotsSpinFinish() {
  static engine::OwnedEvent<UIPublicEvents, engine::AudioSource*> event;
  return event;
}
// Fires only the finish event; leaving the slots is reported separately through FireOnSlotsExit.
void UIPublicEvents::FireOnSlotsSpinFinish(engine::AudioSource* source) {
  if (OnSlotsSpinFinish().HasListeners()) OnSlotsSpinFinish().Raise(source);
}

}  // namespace game
