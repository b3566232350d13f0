#pragma once

#include <functional>

namespace game {

struct AdViewInfo;
class StateMachine;
class StateMenu;

// What the menu hands to the flows of its home screen that are built elsewhere: the popup
// chain, the feature buttons, the tournament, garage, wheel, worlds, settings, shop and rolling
// offer, the rewarded buttons and the offline-earnings reward. A hook left unset means its flow
// does not exist yet: the part of the entry it belongs to goes on without it, and a button whose
// hook is unset stays unbound, so no press ever changes to a state the machine does not hold. Each
// flow sets its hooks where the game's states are made (GameStates::Setup).
struct MenuHooks {
  using MenuCall = std::function<void(StateMenu&)>;

  // At entry, once the rewarded button is shown: the popup chain; continuation is the menu's
  // CanShowCrossPromo.
  std::function<void(StateMenu&, std::function<void()> continuation)> runPopupChain;
  // At entry, right after the popup chain starts: the timed chest button, the missions button
  // with its pro-mission auto-open, the season widget and the road-trip button.
  MenuCall showHomeFeatures;
  // Home-screen set-up: the wheel button's idle animation and the rolling-offer buttons.
  MenuCall startWheelIdle;
  MenuCall updateRollingOfferButton;

  // The home screen's buttons. The worlds hook changes to the worlds browser; the menu logs the
  // press after it.
  MenuCall onRaces;
  MenuCall onGarage;
  std::function<void(StateMachine&)> changeToWorlds;
  MenuCall onWheel;
  MenuCall onSettings;
  MenuCall onShop;
  MenuCall onRollingOffer;
  // The rewarded coins and skip-ticket buttons and the ad manager's rewarded result.
  MenuCall onRewardedCoins;
  MenuCall onRewardedRVTicket;
  std::function<void(StateMenu&, const AdViewInfo&)> onRewardedAdResult;
  // On resume: the offline-earnings reward flow, whose finish calls the continuation.
  std::function<void(StateMenu&, std::function<void()> onFinish)> showOfflineEarningsReward;
};

}  // namespace game
