#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "src/economy/DeepLinkingHandler.h"
#include "src/economy/GameSessionStatus.h"
#include "src/foundation/BaseState.h"
#include "src/services/AdPlacement.h"
#include "src/states/MenuHooks.h"

namespace game {

struct AdViewInfo;
class AdController;
class GameAnalyticsController;
class Gameplay;
class UI;
class VisualSphereView;

// The home-screen state. The ball rests at the start of the window's current level with its
// physics off, the loaded levels run their moving parts behind the home screen, and the start
// button opens an economy session for the level and changes to the campaign's play state.
//
// The machine holds one instance for the whole run, so visitedGarage and shownShopWindow keep
// their values from one visit to the next; each entry resets the waiting flags and the banner
// flag. Every handler runs on the main thread. A run whose start target plays a course of its
// own has no window of levels: the menu then has nothing to stand in front of and leaves the
// scene to the target.
class StateMenu : public BaseState {
 public:
  static constexpr const char* TAG = "[StateMenu] ";
  static constexpr float RESPAWN_CAMERA_OFFSET = 5;
  static constexpr float UNLOAD_ASSETS_DELAY = 0.2f;
  static constexpr float CROSS_PROMO_DELAY = 0.2f;
  static constexpr float TRANSITION_FADE_OUT = 0.3f;
  static constexpr float NO_THANKS_DELAY = 2;
  static constexpr int32_t RACES_UNLOCK_LEVEL = 15;
  static constexpr int32_t SPHERE_NOTIFICATION_LEVEL = 5;
  // Both rewarded buttons slide in to this one place; at most one of them shows.
  static constexpr float REWARDED_BUTTON_X = 42;
  static constexpr float REWARDED_BUTTON_Y = -210;
  static constexpr float LEVELS_GROUP_Y = -290;
  // The worlds bar fills by eighths over eight levels.
  static constexpr int32_t WORLD_LEVELS = 8;
  static constexpr float WORLD_BAR_DELAY = 0.666f;

  // Set by the garage's tournament button and the tournament race's finish: the next entry opens
  // the tournament window instead of the popup chain and the interstitials.
  static inline bool autoOpenTournaments = false;

  StateMenu(StateMachine& stateMachine, SharedData* shared, MenuHooks hooks = {});
  ~StateMenu() override;
  StateMenu(const StateMenu&) = delete;
  StateMenu& operator=(const StateMenu&) = delete;

  // The entry stands the home screen in front of the window's current level: ball, camera and
  // world set up, the home screen and its listeners, the popup chain (MenuHooks::runPopupChain)
  // unless the tournament or a pro mission opens, the home features, then a pending launch link
  // or the interstitial of the return, and the banner. Under the developer multipass switch it
  // presses start once the ball is placed and goes no further.
  void Enter() override;
  void Exit() override;
  void Update() override;

  // The start button: a session for the current level, then the campaign's play state.
  void OnButtonStart();
  // The worlds side button.
  void ScreenHome_OnEnvironments();
  // Lets go of the home screen for a run that plays without the menu: listeners off, the home
  // screen and its displays hidden, the cross-promotion disarmed. The state stays current.
  void StepAside();

  // The cross-promotion view shows only while the home screen is idle: armed by CanShowCrossPromo
  // (the continuation most popups and flows of the menu end with), shown CROSS_PROMO_DELAY
  // unscaled seconds later by Update, taken away by DontShowCrossPromo.
  void CanShowCrossPromo();
  void DontShowCrossPromo();
  // The worlds side button's ring: L's place among the eight levels of its world.
  void ShowButtonEnvironmentsProgress();
  void TryShowInterstitialAd(AdPlacement placement, bool ignorePlayTime);

  // Where the menu was entered from, by the machine's previous state.
  bool CameFromPlay() const;
  bool CameFromGarage() const;
  bool CameFromShopScreen() const;
  bool CameFromLoading() const;
  bool CameFromRaces() const;

  // The worlds bar's fill for last unlocked level L: {from, to}, remainders with the dividend's
  // sign, from dropped to 0 when it is beyond to.
  struct WorldsBarFill {
    float from = 0;
    float to = 0;
  };
  static WorldsBarFill WorldsBarFor(int32_t lastUnlockedLevel);

  Gameplay* gameplay() const;
  VisualSphereView* currentSphereView() const;
  const MenuHooks& Hooks() const { return hooks; }
  // The listeners are on: from the home screen's set-up at entry until Exit.
  bool Listening() const { return listening; }

  // The placement of the menu's last rewarded or interstitial request; results are matched to it.
  AdPlacement currentAdPlacement = AdPlacement::None;
  bool waitingForRewardedCoins = false;
  bool waitingForRewardedRVTicket = false;
  bool waitingForEnvironmentTry = false;
  bool waitingForSpinAgain = false;
  bool waitingForRacesNoTickets = false;
  bool waitingForShopCoins = false;
  bool waitingForShopRVTicket = false;
  bool waitingForOfferRVTicket = false;
  bool canShowCrossPromo = false;
  // Unscaled seconds; the largest float while disarmed.
  float canShowCrossPromoTime = std::numeric_limits<float>::max();
  bool canShowBannerOnEnter = true;
  // Entered from the garage once: the new-ball badge stays off for the rest of the run.
  bool visitedGarage = false;
  // The world the environment-try popup offers (not the world on trial).
  int32_t tryEnvironmentID = -1;
  bool shownShopWindow = false;

  // Preference keys of the menu's popups.
  std::string ppKeyShowEnvTry;
  std::string ppKeyShowRVTicketOffer;
  std::string ppKeyRateUs;
  std::string ppKeyRoadTripDetailsLastOpened;
  std::string ppKeySeasonDetailsLastOpened;
  std::string ppKeyMissionsCompleteLevel;
  std::string ppKeySocialShownCount;

 private:
  // At entry: the level current, its world, the ball and camera at its start, the levels behind.
  void PlaceBallAndLevels();
  void SetUpWorld();
  // At entry, before the listeners go on (StateMenuHome.cpp).
  void SetUpHomeScreen();
  void ShowHomeSideButtons();
  // At entry, once the listeners are on (StateMenuHome.cpp).
  void ShowRewardedButton();
  void HideHome();

  void AddOrRemoveListeners(bool add);
  void OnInterstitialAdResult(const AdViewInfo& info);
  void SessionManager_OnApplicationEnteredBackground(GameSessionStatus status);
  void SessionManager_OnApplicationResumed(GameSessionStatus status);
  void NoNetManager_OnScreenLocked();
  void NoNetManager_OnScreenUnlocked();
  void DeepLinkingHandler_OnDeepLinkActivated(DeepLinkingHandler::Param param);
  void OnOfflineEarningsFinish();
  void Call(const MenuHooks::MenuCall& hook);
  int32_t LastUnlockedLevel() const;
  GameAnalyticsController* analytics() const;
  bool PreviousIs(const char* className) const;

  MenuHooks hooks;
  bool listening = false;
  // What the listeners were bound on: either may be gone when the menu is destroyed with its scene.
  engine::Ref<UI> boundUI;
  engine::Ref<AdController> boundAds;
  engine::EventToken backgroundToken;
  engine::EventToken resumedToken;
  engine::EventToken interstitialToken;
  engine::EventToken rewardedToken;
  engine::EventToken lockedToken;
  engine::EventToken unlockedToken;
  engine::EventToken deepLinkToken;
  engine::Tween unloadAssetsCall;
};

}  // namespace game
