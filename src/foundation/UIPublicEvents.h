#pragma once

#include "engine/core/Event.h"
#include "src/foundation/WindowType.h"

namespace engine {
class AudioSource;
}

namespace game {

// Moments of the interface that have a sound: a click, a window opening or closing, a count-up
// step, a countdown beat, a gift, a slot reel. Raisers call the Fire operations and never learn
// who listens (the sound controller does); a raise without listeners does nothing, and listeners
// run in the order they were added. The slot events carry the machine's or reel's own source,
// which the listener drives.
class UIPublicEvents {
 public:
  UIPublicEvents() = delete;

  static engine::OwnedEvent<UIPublicEvents>& OnUIButtonClicked();
  static engine::OwnedEvent<UIPublicEvents, WindowType>& OnUIWindowOpen();
  static engine::OwnedEvent<UIPublicEvents, WindowType>& OnUIWindowClose();
  static engine::OwnedEvent<UIPublicEvents>& OnUIWOFSpinClick();
  static engine::OwnedEvent<UIPublicEvents>& OnUIStarAppeared();
  static engine::OwnedEvent<UIPublicEvents>& OnUIUpgradeSphere();
  static engine::OwnedEvent<UIPublicEvents>& OnUICoinsAdded();
  static engine::OwnedEvent<UIPublicEvents>& OnUITicketsAdded();
  static engine::OwnedEvent<UIPublicEvents>& OnUISphereUnlocked();
  static engine::OwnedEvent<UIPublicEvents>& OnUIStarCountNo();
  static engine::OwnedEvent<UIPublicEvents>& OnUIStarCountGo();
  static engine::OwnedEvent<UIPublicEvents>& OnUIButtonHighlight();
  static engine::OwnedEvent<UIPublicEvents>& OnUIGiftOpenNormal();
  static engine::OwnedEvent<UIPublicEvents>& OnUIGiftOpenSpecial();
  static engine::OwnedEvent<UIPublicEvents>& OnUICardsShuffle();
  static engine::OwnedEvent<UIPublicEvents>& OnUICardDeal();
  static engine::OwnedEvent<UIPublicEvents>& OnMiniGameFinish();
  static engine::OwnedEvent<UIPublicEvents, engine::AudioSource*>& OnSlotsEnter();
  static engine::OwnedEvent<UIPublicEvents, engine::AudioSource*>& OnSlotsExit();
  static engine::OwnedEvent<UIPublicEvents, engine::AudioSource*>& OnSlotsSpinStart();
  static engine::OwnedEvent<UIPublicEvents, engine::AudioSource*>& OnSlotsSpinFinish();

  static void FireOnUIButtonClicked();
  static void FireOnUIWindowOpen(WindowType type);
  static void FireOnUIWindowClose(WindowType type);
  static void FireOnUIWOFSpinClick();
  static void FireUIStarAppeared();
  static void FireUIUpgradeSphere();
  static void FireUICoinsAdded();
  static void FireUITicketsAdded();
  static void FireUISphereUnlocked();
  static void FireUIStarCountNo();
  static void FireUIStarCountGo();
  static void FireUIButtonHighlight();
  static void FireUIGiftOpenNormal();
  static void FireUIGiftOpenSpecial();
  static void FireOnUICardsShuffle();
  static void FireOnUICardDeal();
  static void FireOnMiniGameFinish();
  static void FireOnSlotsEnter(engine::AudioSource* source);
  static void FireOnSlotsExit(engine::AudioSource* source);
  static void FireOnSlotsSpinStart(engine::AudioSource* source);
  static void FireOnSlotsSpinFinish(engine::AudioSource* source);
};

}  // namespace game
