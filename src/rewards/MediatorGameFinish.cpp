/*
 * Runs the steps after a finished level as a chain of callbacks and delayed calls: the run is
 * paused and finished, the match-three opens if enough keys are there, the finish window collects
 * or multiplies the reward, and the pachinko step leads to Continue. Winnings gather in the flow's
 * fields and reach the economy only in Continue, which then calls the caller back and destroys the
 * flow. Callbacks that may arrive late hold a reference to the flow and do nothing once it is
 * gone. Where the economy or the interface is absent, the chain still moves on to its end.
 */
#include "src/rewards/MediatorGameFinish.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/math/Color.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/ball/Gameplay.h"
#include "src/ball/views/SphereManager.h"
#include "src/economy/Economy.h"
#include "src/economy/EconomySettings.h"
#include "src/economy/SessionManager.h"
#include "src/foundation/DeveloperFlags.h"
#include "src/foundation/Localization.h"
#include "src/foundation/MediatorManager.h"
#include "src/foundation/SharedData.h"
#include "src/level/Level.h"
#include "src/level/LevelManager.h"
#include "src/rewards/FinishMiniGames.h"
#include "src/services/AdViewInfo.h"
#include "src/services/HalvaneController.h"
#include "src/services/sound/SoundController.h"
#include "src/services/sound/SphereSoundController.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/AnalyticsEnums.h"
#include "src/services/upper/FirebaseRemoteConfigAdapter.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/ui/CoinParticles.h"
#include "src/ui/CoinsDisplay.h"
#include "src/ui/Overlay.h"
#include "src/ui/ScreenFinish.h"
#include "src/ui/StarsDisplay.h"
#include "src/ui/UI.h"

namespace game {
namespace {

constexpr const char* TAG = "[MediatorGameFinish] ";

const engine::Color CLEAR(0, 0, 0, 0);

engine::RectTransform* RectOf(engine::Component* component) {
  if (!component) return nullptr;
  return component->GetGameObject()->GetComponent<engine::RectTransform>();
}

}  // namespace

// Empty until a finish gets past the multipass check in OnEconomyRunFinished. The value is static,
// so it stays readable after its flow is destroyed, until the next finish replaces it.
std::optional<MediatorGameFinish::Summary>& MediatorGameFinish::LastFinish() {
  static std::optional<Summary> last;
  return last;
}

// The flow ends by itself: Continue calls onContinue and then destroys the mediator.
MediatorGameFinish* MediatorGameFinish::Create(SharedData& shared, int runCollectedCoins,
                                               int runCollectedKeys,
                                               std::function<void()> onContinue) {
  auto* mediator = ManagedObject::Create<MediatorGameFinish>();
  mediator->Init(shared, runCollectedCoins, runCollectedKeys, std::move(onContinue));
  return mediator;
}

void MediatorGameFinish::Init(SharedData& sharedData, int coins, int keys,
                              std::function<void()> onContinue) {
  BaseMediator::Init(*sharedData.mediatorManager);
  SessionManager::SetSessionStatus(GameSessionStatus::LevelFinish);
  sharedData.ResetResumeGameData();
  // The window's current level; without a window (a level played alone) the one being played.
  const Level* level = sharedData.levelManager ? sharedData.levelManager->currentLevel() : nullptr;
  if (!level) level = sharedData.currentLevel.Get();
  levelID = level ? level->id : 0;

  OnContinue = std::move(onContinue);
  // Set before the run is paused, because OnEconomyRunPaused reads shared as soon as it is called.
  shared = &sharedData;
  runCollectedCoins = coins;
  runCollectedKeys = keys;
  autoContinueFinishScreen = false;
  waitingForEarningsMultiplier = false;
  earnedLives = 0;
  consumedKeys = false;
  earnedCoinsCollect = earnedCoinsRewarded = 0;
  matchThreeEarnedSphere = VantuSphereModels::none;
  matchThreeEarnedCoins = matchThreeEarnedTickets = matchThreeEarnedRVTickets = 0;
  // Must exist before the subscription to ad results below, since OnRewardedAdResult uses it
  // without a check.
  handshake.emplace(sharedData, currentAdPlacement);

  // Blocks every touch until a window takes over.
  if (shared->UI && shared->UI->overlay) shared->UI->overlay->Show(CLEAR, nullptr);

  const engine::Ref<MediatorGameFinish> self = this;
  if (shared->economy) {
    shared->economy->PauseRun(true, [self](bool paused) {
      if (MediatorGameFinish* flow = self.Get()) flow->OnEconomyRunPaused(paused);
    });
  } else {
    engine::Log::Warning(std::string(TAG) + "no economy: the run is not paused");
    OnEconomyRunPaused(true);
  }
  // The token is kept so that OnDestroyMediator can remove this handler again.
  rewardedResultToken =
      AdController::Instance()->RewardedResultEvent.Add(this, [self](const AdViewInfo& info) {
        if (MediatorGameFinish* flow = self.Get()) flow->OnRewardedAdResult(info);
      });
}

// The flag is not read: Init also calls this directly when there is no economy to pause, and the
// flow goes on the same way.
void MediatorGameFinish::OnEconomyRunPaused(bool) {
  if (shared->gameplay) shared->gameplay->SetInteractable(false);
  // The scale is static, so a value set during the run would otherwise outlast it.
  SphereSoundController::pitchScale = 1;
  if (shared->soundController) shared->soundController->OnFinishReached();
  resultsCall = After(RESULTS_DELAY, [](MediatorGameFinish& flow) { flow.ContinueFinish(); });
}

// Goes on to OnEconomyRunFinished either at once, without an economy, or when the economy reports
// that the run is finished.
void MediatorGameFinish::ContinueFinish() {
  if (!shared->economy) {
    OnEconomyRunFinished();
    return;
  }
  const engine::Ref<MediatorGameFinish> self = this;
  shared->economy->FinishRun([self] {
    if (MediatorGameFinish* flow = self.Get()) flow->OnEconomyRunFinished();
  });
}

void MediatorGameFinish::OnEconomyRunFinished() {
  // Skips the match-three, the finish window and the pachinko. The reward fields are still 0 at
  // this point, so Continue adds no coins from them but still handles the run's key and unlocks
  // the next level.
  if (DeveloperFlags::Get().multipass) {
    Continue();
    return;
  }
  Economy* economy = shared->economy;
  isBonusLevel = EconomySettings::IsBonusLevel(levelID);
  // A negative count is taken as 0, and a run without coins still earns REWARD_COINS_MIN, so the
  // finish window has an amount to show and multiply.
  rewardCoins = SaturatingProduct(REWARD_COINS_PER_COIN, std::max(runCollectedCoins, 0));
  if (rewardCoins == 0) rewardCoins = REWARD_COINS_MIN;
  rewardMultiplier = REWARD_MULTIPLIER;
  const int held = economy ? economy->GetKeys() : 0;
  // Capped at the threshold, so the equality test below also holds when the held and collected
  // keys add up to more.
  keysCount = std::clamp(held + runCollectedKeys, 0, KEYS_THRESHOLD);
  // The window shows neither ball, but the picks stay reserved so the other reward draws
  // exclude them.
  shared->GetRewardSphereChests(true);
  shared->GetRewardSphereGift(true);
  // Without an economy this comes to 0, and no lives are offered.
  rewardLives = LIVES_MAX - (economy ? economy->GetLives() : LIVES_MAX);
  // Written before either window opens, because ShowFinishScreen later fills in boxGame and the
  // claim replaces the multiplier.
  LastFinish() = Summary{levelID, isBonusLevel, rewardCoins, rewardMultiplier, keysCount, "none"};

  if (keysCount == KEYS_THRESHOLD) {
    // Only a mark for now: the window then shows 0 keys, and Continue takes the keys from the
    // economy instead of adding the run's key.
    consumedKeys = true;
    OpenMatchThree();
  } else {
    ShowFinishScreen();
  }
  if (shared->UI && shared->UI->levelCoinsDisplay) shared->UI->levelCoinsDisplay->Hide(false);

  // Read before Continue unlocks the next level, so the log carries the last unlocked level as it
  // stood before this finish's own unlock.
  const int lastUnlocked = economy ? economy->GetLastUnlockedLevel() : 0;
  if (shared->gameAnalyticsController) {
    shared->gameAnalyticsController->LogLevelFinish(
        levelID, "Normal", economy ? economy->GetGameTimeInSeconds() : 0, lastUnlocked);
  }
  if (shared->halvaneController) shared->halvaneController->NotifyLevelCompleted(levelID, nullptr);
  if (FirebaseRemoteConfigAdapter* remote = FirebaseRemoteConfigAdapter::Instance()) {
    remote->LogNormalLevelFinish(levelID);
  }
}

void MediatorGameFinish::OpenMatchThree() {
  if (shared->UI && shared->UI->overlay) shared->UI->overlay->Hide();
  const engine::Ref<MediatorGameFinish> self = this;
  // Held by the flow rather than as a local, so that Continue can save the record together with
  // the winnings. It stays empty when no match-three was played, and Continue then saves none.
  matchThreeData = MatchThreeUserData::GetInstance();
  FinishMiniGames::OpenMatchThree(
      *shared, *matchThreeData,
      [self](VantuSphereModels sphere, int coins, int tickets, int rvTickets) {
        if (MediatorGameFinish* flow = self.Get()) {
          flow->MatchThree_Continue(sphere, coins, tickets, rvTickets);
        }
      });
}

void MediatorGameFinish::MatchThree_Continue(VantuSphereModels sphere, int coins, int tickets,
                                             int rvTickets) {
  // Only noted here; the economy receives these prizes in Continue, after the finish window and
  // the pachinko.
  matchThreeEarnedSphere = sphere;
  matchThreeEarnedCoins = coins;
  matchThreeEarnedTickets = tickets;
  matchThreeEarnedRVTickets = rvTickets;
  ShowFinishScreen();
}

// Splits into two ways of collecting. On a bonus level the window stays open until the player
// claims or continues; on a normal level both buttons are hidden and a delayed call collects. With
// no interface or no window the reward is collected directly, so the flow cannot stall here.
void MediatorGameFinish::ShowFinishScreen() {
  UI* ui = shared->UI;
  Economy* economy = shared->economy;
  if (!ui) {
    // Nothing to show the reward on: it is collected as the normal window would.
    engine::Log::Warning(std::string(TAG) + "no interface: the reward is collected unseen");
    autoContinueFinishScreen = true;
    ScreenFinish_OnContinue();
    return;
  }
  if (ui->displayKeys) {
    // After a match-three the economy still holds the keys until Continue, so its count would show
    // keys that are already spent.
    const int shown = consumedKeys ? 0 : (economy ? economy->GetKeys() : 0) + runCollectedKeys;
    ui->displayKeys->SetNumberOfStars(shown);
    ui->displayKeys->Show(false);
  }
  if (ui->displayCoins) ui->displayCoins->Show(false);
  ui->SetActiveDisplayRVTickets(true, economy ? economy->GetRVTickets() : 0, false);

  screenFinish = isBonusLevel ? ui->screenFinishBonus : ui->screenFinishNormal;
  ScreenFinish* screen = screenFinish.Get();
  if (!screen) {
    engine::Log::Error(std::string(TAG) + "no finish window in the interface: collecting unseen");
    autoContinueFinishScreen = true;
    ScreenFinish_OnContinue();
    return;
  }
  if (const Localization* texts = Localization::instance(); texts && screen->titleLabel) {
    screen->titleLabel->SetText(isBonusLevel ? texts->txtBonusLevelCompleted
                                             : texts->txtLevelCompleted);
  }
  // The window belongs to the interface, not to this flow, so the flags are cleared before the
  // bonus branch turns on the one it needs.
  screen->isActiveRewardMultiplier = false;
  screen->isActiveMiniGameBonusBoxes = false;
  screen->isActiveMiniGameBonusBoxesWheel = false;
  const VantuSphereModels selected =
      economy ? economy->GetSelectedSphere() : VantuSphereModels::none;
  const engine::Ref<MediatorGameFinish> self = this;
  // Takes the locals by reference, which is fine because it is called only before this method
  // returns. The actions it hands to the window run later and so hold self by value.
  auto fill = [&] {
    screen->SetActions(
        [self] {
          if (MediatorGameFinish* flow = self.Get()) flow->ScreenFinish_OnClaim();
        },
        [self] {
          if (MediatorGameFinish* flow = self.Get()) flow->ScreenFinish_OnContinue();
        });
    screen->SetDetails(levelID, rewardCoins, rewardMultiplier);
    screen->SetRefillOfferDetails(rewardLives, selected);
  };

  if (isBonusLevel) {
    screen->isActiveMiniGameBonusBoxes = true;
    // The box game lives beside the canvas with its own camera; the window borrows it.
    if (!screen->miniGameBonusBoxes) screen->miniGameBonusBoxes = ui->miniGameBonusBoxes;
    if (screen->miniGameBonusBoxes && shared->sphereManager) {
      // The view is kept in a member because it has to go back to the sphere manager, either when
      // the window is done or when the flow is destroyed early.
      boxesSphereView = shared->sphereManager->GetSphereView(selected);
      VisualSphereBaseController* controller =
          boxesSphereView ? SphereManager::PrepareForMisc(boxesSphereView) : nullptr;
      if (controller) screen->miniGameBonusBoxes->SetSphere(controller);
    }
    if (LastFinish() && screen->miniGameBonusBoxes) LastFinish()->boxGame = "swing";
    screen->Show(false);
    fill();
    if (ui->overlay) ui->overlay->Hide();
    return;
  }

  // ScreenFinish_OnContinue reads this to choose the big coin stream and the automatic end wait.
  // On a bonus level it keeps the false set in Init, which marks a reward the player declined to
  // multiply.
  autoContinueFinishScreen = true;
  screen->Show(false);
  fill();
  screen->tweenShowContinue.Kill();
  if (screen->rewardContainer) {
    screen->rewardContainer->SetAnchoredPosition({AUTO_REWARD_POSITION_X, AUTO_REWARD_POSITION_Y});
  }
  // No claim can be made on a normal level, so the delayed call below is what moves the flow on.
  if (screen->buttonClaim) screen->buttonClaim->Hide(true);
  if (screen->buttonContinue) screen->buttonContinue->Hide(true);
  autoCollectCall =
      After(AUTO_COLLECT_DELAY, [](MediatorGameFinish& flow) { flow.ScreenFinish_OnContinue(); });
}

// Adds no coins itself. The same success handler is given to this request and to the ad results in
// OnRewardedAdResult, and the reward is added there, whichever of the two calls it.
void MediatorGameFinish::ScreenFinish_OnClaim() {
  const engine::Ref<MediatorGameFinish> self = this;
  const RewardedHandshake::Outcome outcome =
      handshake->Request(AdPlacement::Level_Complete, waitingForEarningsMultiplier, [self] {
        if (MediatorGameFinish* flow = self.Get()) flow->OnRewardedSuccess_EarningsMultiplier();
      });
  // Nothing pays: the box drop locked the window, so the player can try again or decline.
  if (outcome == RewardedHandshake::Outcome::Unavailable) {
    if (ScreenFinish* screen = screenFinish.Get()) screen->UnlockButtons();
  }
}

void MediatorGameFinish::OnRewardedAdResult(const AdViewInfo& info) {
  const engine::Ref<MediatorGameFinish> self = this;
  const bool granted =
      handshake->Result(info, GameSessionStatus::LevelFinish,
                        {{AdPlacement::Level_Complete, &waitingForEarningsMultiplier, [self] {
                            if (MediatorGameFinish* flow = self.Get())
                              flow->OnRewardedSuccess_EarningsMultiplier();
                          }}});
  // An ad that ended without the reward leaves the wait set (a late reward still counts); the
  // window's box drop may have locked it, so the player can claim again or decline.
  if (!granted && waitingForEarningsMultiplier &&
      AdController::RewardedAdResultClosed(info.result)) {
    if (ScreenFinish* screen = screenFinish.Get()) screen->UnlockButtons();
  }
}

void MediatorGameFinish::OnRewardedSuccess_EarningsMultiplier() {
  ScreenFinish* screen = screenFinish.Get();
  if (screen) screen->HideButtons();
  if (screen && screen->isActiveMiniGameBonusBoxes && screen->miniGameBonusBoxes) {
    // The box game decides the factor on a bonus level; otherwise the REWARD_MULTIPLIER set in
    // OnEconomyRunFinished stands.
    rewardMultiplier = screen->miniGameBonusBoxes->multiplier();
  }
  // The product is the whole reward, as earnedCoinsCollect is not raised on this path: 100 coins
  // with a factor of 3 add 300 here, not 300 on top of 100.
  earnedCoinsRewarded =
      SaturatingAdd(earnedCoinsRewarded, SaturatingProduct(rewardMultiplier, rewardCoins));
  // Lives come only with the multiplied reward; collecting without it gives none. Clearing
  // rewardLives keeps them from being earned twice.
  if (earnedLives == 0 && rewardLives > 0) {
    earnedLives = rewardLives;
    rewardLives = 0;
  }
  if (LastFinish()) LastFinish()->multiplier = rewardMultiplier;

  UI* ui = shared->UI;
  // Blocks touches while the sequence plays; ScreenFinishOver hides the overlay again.
  if (ui && ui->overlay) ui->overlay->Show(CLEAR, nullptr);
  const int target = SaturatingProduct(rewardCoins, rewardMultiplier);
  const engine::Ref<MediatorGameFinish> self = this;
  finishScreenSequence = NewSequence();
  finishScreenSequence.AppendInterval(CLAIM_WAIT);
  finishScreenSequence.AppendCallback([self, target] {
    MediatorGameFinish* flow = self.Get();
    if (!flow) return;
    if (ScreenFinish* window = flow->screenFinish.Get()) {
      window->ShowRewardIncrease(target, CLAIM_COUNT_UP);
    }
  });
  // The count-up runs beside the wait, not before it.
  finishScreenSequence.AppendInterval(CLAIM_STREAM_WAIT);
  finishScreenSequence.AppendCallback([self] {
    MediatorGameFinish* flow = self.Get();
    if (!flow || !flow->shared->UI) return;
    flow->StreamCoins(flow->shared->UI->coinParticlesBig.Get());
  });
  finishScreenSequence.AppendInterval(CLAIM_END);
  // A callback of its own, so the flow still ends when the window or the interface is gone and the
  // steps before it did nothing.
  finishScreenSequence.AppendCallback([self] {
    if (MediatorGameFinish* flow = self.Get()) flow->ScreenFinishOver();
  });
}

void MediatorGameFinish::ScreenFinish_OnContinue() {
  ScreenFinish* screen = screenFinish.Get();
  if (screen) {
    screen->HideButtons();
    if (screen->isActiveMiniGameBonusBoxes && screen->miniGameBonusBoxes) {
      screen->miniGameBonusBoxes->Hide();
    }
  }
  // A reward that arrives from now on grants nothing.
  waitingForEarningsMultiplier = false;
  // The plain reward, without the multiplier and without lives.
  earnedCoinsCollect = SaturatingAdd(earnedCoinsCollect, rewardCoins);

  UI* ui = shared->UI;
  if (ui && ui->overlay) ui->overlay->Show(CLEAR, nullptr);
  // Copied now and captured by value, so the stream and the end wait below follow the same choice.
  const bool automatic = autoContinueFinishScreen;
  const engine::Ref<MediatorGameFinish> self = this;
  finishScreenSequence = NewSequence();
  finishScreenSequence.AppendInterval(COLLECT_WAIT);
  finishScreenSequence.AppendCallback([self, automatic] {
    MediatorGameFinish* flow = self.Get();
    if (!flow || !flow->shared->UI) return;
    UI& interface = *flow->shared->UI;
    flow->StreamCoins(automatic ? interface.coinParticlesBig.Get()
                                : interface.coinParticlesSmall.Get());
  });
  finishScreenSequence.AppendInterval(automatic ? COLLECT_END_AUTO : COLLECT_END_DECLINED);
  finishScreenSequence.AppendCallback([self] {
    if (MediatorGameFinish* flow = self.Get()) flow->ScreenFinishOver();
  });
}

// Needs shared->UI, which both callers check first. Without a stream the coin counter still runs,
// and without a window the stream gets no source.
void MediatorGameFinish::StreamCoins(CoinParticles* stream) {
  UI& interface = *shared->UI;
  if (stream) {
    ScreenFinish* window = screenFinish.Get();
    stream->source = window ? RectOf(window->rewardIcon.Get()) : nullptr;
    stream->Show(STREAM_SECONDS, false, STREAM_AFFECT_LIFETIME);
  }
  if (interface.displayCoins && shared->economy) {
    // The coins are not granted yet, so the earned amount is added to the economy's count to show
    // where it will end up. Continue later sets the counter to the real total, which also holds
    // the match-three coins.
    interface.displayCoins->SetValueAnimated(shared->economy->GetCoins() + EarnedCoins(),
                                             COUNTER_DELAY);
  }
}

// The borrowed ball goes back before the window is hidden, and nothing is granted until the
// pachinko step calls Continue.
void MediatorGameFinish::ScreenFinishOver() {
  ReleaseBoxesSphere();
  if (shared->UI && shared->UI->overlay) shared->UI->overlay->Hide();
  if (ScreenFinish* screen = screenFinish.Get()) screen->Hide(false);
  const engine::Ref<MediatorGameFinish> self = this;
  FinishMiniGames::OpenPachinko(*shared, [self] {
    if (MediatorGameFinish* flow = self.Get()) flow->Continue();
  });
}

void MediatorGameFinish::Continue() {
  // Marked before anything is granted, so a repeated call, even one made from within the steps
  // below, cannot pay twice.
  if (continued) return;
  continued = true;
  if (Economy* economy = shared->economy) {
    economy->AddCoins(EarnedCoins());
    economy->AddCoins(matchThreeEarnedCoins);
    economy->AddTickets(matchThreeEarnedTickets, EconomySettings::GetMaxTickets());
    economy->AddRVTickets(matchThreeEarnedRVTickets);
    // The run's own key is not added in this case: it was already counted towards the threshold
    // that opened the match-three.
    if (consumedKeys) {
      economy->ConsumeKeys();
    } else if (runCollectedKeys >= 1) {
      // A run adds at most one key, whatever it collected.
      economy->AddKey();
    }
    if (matchThreeEarnedSphere != VantuSphereModels::none) {
      economy->AquireSphere(matchThreeEarnedSphere, 0);
    }
    if (earnedLives > 0) economy->AddLives(earnedLives);
    if (shared->UI && shared->UI->displayCoins) {
      shared->UI->displayCoins->SetValueAnimated(economy->GetCoins(), 0);
    }
    // Must stay inside this branch, since LogEarnings uses the economy without a check, and before
    // the unlock, so the entries carry the level reached before it.
    LogEarnings();
    economy->UnlockNextLevel();
    // The lockers' record goes with the winnings it paid.
    if (matchThreeData) matchThreeData->Save();
    // Comes after the grants and the unlock, so that one save covers them all.
    economy->Save();
  } else {
    engine::Log::Error(std::string(TAG) + "no economy: nothing granted, no level unlocked");
  }
  // Called before DestroyMediator because the callback is a field of this flow. It also runs
  // without an economy, so the caller is not left waiting.
  if (OnContinue) OnContinue();
  DestroyMediator();
}

void MediatorGameFinish::LogEarnings() const {
  GameAnalyticsController* analytics = shared->gameAnalyticsController;
  if (!analytics) return;
  const int level = shared->economy->GetLastUnlockedLevel();
  auto log = [&](ResCurrency currency, const char* context, int amount) {
    // Amounts of 0 are left out, so a finish logs only the sources that paid, with multiplied and
    // plainly collected coins under separate contexts.
    if (amount > 0) analytics->LogResources(currency, ResAction::Earn, context, amount, level);
  };
  log(ResCurrency::Coin, "LevelFinish_RVMultiplied", earnedCoinsRewarded);
  log(ResCurrency::Coin, "LevelFinish_Collect", earnedCoinsCollect);
  log(ResCurrency::Coin, "LevelFinish_MatchThree", matchThreeEarnedCoins);
  log(ResCurrency::Ticket, "LevelFinish_MatchThree", matchThreeEarnedTickets);
  log(ResCurrency::RVTicket, "LevelFinish_MatchThree", matchThreeEarnedRVTickets);
}

void MediatorGameFinish::ReleaseBoxesSphere() {
  // The pointer is cleared after the release, so ScreenFinishOver and OnDestroyMediator can both
  // call this and the view goes back once.
  if (!boxesSphereView) return;
  if (shared->sphereManager) shared->sphereManager->ReleaseSphereView(boxesSphereView);
  boxesSphereView = nullptr;
}

// The call is skipped if the flow is gone by then. Callers keep the returned tween so that
// OnDestroyMediator can kill it.
engine::Tween MediatorGameFinish::After(float delay,
                                        std::function<void(MediatorGameFinish&)> call) {
  const engine::Ref<MediatorGameFinish> self = this;
  return engine::Tweens::DelayedCall(
      delay,
      [self, call = std::move(call)] {
        if (MediatorGameFinish* flow = self.Get()) call(*flow);
      },
      true);
}

engine::Sequence MediatorGameFinish::NewSequence() {
  // The claim and the collect share one sequence, so starting either drops the other's remaining
  // steps, including its call to ScreenFinishOver.
  finishScreenSequence.Kill();
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  sequence.SetUpdate(true);
  sequence.SetTimeScale(1);
  return sequence;
}

// May come while a window is still open, so it unsubscribes from ad results, stops each pending
// call and returns the borrowed ball before the base class finishes.
void MediatorGameFinish::OnDestroyMediator() {
  if (AdController* ads = AdController::Instance())
    ads->RewardedResultEvent.Remove(rewardedResultToken);
  finishScreenSequence.Kill();
  finishScreenSequence = {};
  resultsCall.Kill();
  autoCollectCall.Kill();
  ReleaseBoxesSphere();
  BaseMediator::OnDestroyMediator();
}

}  // namespace game
