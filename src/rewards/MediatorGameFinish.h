#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "src/events/RewardedHandshake.h"
#include "src/foundation/BaseMediator.h"
#include "src/foundation/Counters.h"
#include "src/foundation/VantuSphereModels.h"
#include "src/rewards/MatchThreeUserData.h"
#include "src/services/AdPlacement.h"

namespace game {

class SharedData;
class ScreenFinish;
class CoinParticles;
class VisualSphereView;
struct AdViewInfo;

// The campaign level's finish, from the ball in the finish gate to the continuation: freezes the
// run, computes the coin reward, opens the match-three lockers when the keys reach three, shows
// the finish window (a normal level collects by itself; a bonus level offers the rewarded claim),
// opens pachinko, then grants everything in one step, unlocks the next level, saves and calls
// the continuation once. Every wait is on unscaled time.
class MediatorGameFinish : public BaseMediator {
 public:
  static constexpr int REWARD_COINS_PER_COIN = 10;
  // A run without a coin still earns this.
  static constexpr int REWARD_COINS_MIN = 10;
  static constexpr int REWARD_MULTIPLIER = 2;
  static constexpr int KEYS_THRESHOLD = 3;
  static constexpr int LIVES_MAX = 5;
  static constexpr float RESULTS_DELAY = 1.8f;
  static constexpr float AUTO_COLLECT_DELAY = 0.2f;
  // The normal window's reward sits here while it collects by itself.
  static constexpr float AUTO_REWARD_POSITION_X = 0;
  static constexpr float AUTO_REWARD_POSITION_Y = 580;
  // The collect sequence: the wait, the stream (the counter starts a second in), the end
  // (shorter after a decline).
  static constexpr float COLLECT_WAIT = 0.3f;
  static constexpr float COLLECT_END_AUTO = 1.2f;
  static constexpr float COLLECT_END_DECLINED = 1.0f;
  // The claim sequence: the wait, then the count-up beside the pause before the stream, the end
  // (0.5 + 1.3 + 1.2 s).
  static constexpr float CLAIM_WAIT = 0.5f;
  static constexpr float CLAIM_COUNT_UP = 1.0f;
  static constexpr float CLAIM_STREAM_WAIT = 1.3f;
  static constexpr float CLAIM_END = 1.2f;
  static constexpr float STREAM_SECONDS = 1.0f;
  static constexpr float STREAM_AFFECT_LIFETIME = 0.5f;
  static constexpr float COUNTER_DELAY = 1.0f;

  // What the last finish of this process computed, for the run report.
  struct Summary {
    int level = 0;
    bool bonus = false;
    int rewardCoins = 0;
    int multiplier = REWARD_MULTIPLIER;
    int keysCount = 0;
    // The window's multiplier game: "swing", "wheel" or "none".
    std::string boxGame = "none";
  };
  static std::optional<Summary>& LastFinish();

  // Needs shared.mediatorManager and a running engine; every other reference of the context may
  // be missing (its step is skipped). The caller keeps nothing but the continuation.
  static MediatorGameFinish* Create(SharedData& shared, int runCollectedCoins, int runCollectedKeys,
                                    std::function<void()> onContinue);

  std::function<void()> OnContinue;
  SharedData* shared = nullptr;
  int levelID = 0;
  int earnedCoinsRewarded = 0;
  int earnedCoinsCollect = 0;
  bool consumedKeys = false;
  int earnedLives = 0;
  bool isBonusLevel = false;
  int runCollectedCoins = 0;
  int runCollectedKeys = 0;
  int rewardCoins = 0;
  int rewardMultiplier = REWARD_MULTIPLIER;
  int rewardLives = 0;
  int keysCount = 0;
  VantuSphereModels matchThreeEarnedSphere = VantuSphereModels::none;
  int matchThreeEarnedCoins = 0;
  int matchThreeEarnedTickets = 0;
  int matchThreeEarnedRVTickets = 0;
  // Loaded when the lockers open; saved with the winnings in the end step.
  std::optional<MatchThreeUserData> matchThreeData;
  engine::Ref<ScreenFinish> screenFinish;
  AdPlacement currentAdPlacement = AdPlacement::None;
  bool waitingForEarningsMultiplier = false;
  engine::Sequence finishScreenSequence;
  bool autoContinueFinishScreen = false;

  // What the finish grants in coins: the collect and the multiplied claim.
  int EarnedCoins() const { return SaturatingAdd(earnedCoinsCollect, earnedCoinsRewarded); }

  // The flow's steps, in the order they run; each is the callback handed to whoever calls it.
  void OnEconomyRunPaused(bool paused);
  void ContinueFinish();
  void OnEconomyRunFinished();
  void MatchThree_Continue(VantuSphereModels sphere, int coins, int tickets, int rvTickets);
  void ShowFinishScreen();
  void ScreenFinish_OnClaim();
  void OnRewardedAdResult(const AdViewInfo& info);
  void OnRewardedSuccess_EarningsMultiplier();
  void ScreenFinish_OnContinue();
  void ScreenFinishOver();
  void Continue();

 protected:
  void OnDestroyMediator() override;

 private:
  void Init(SharedData& sharedData, int coins, int keys, std::function<void()> onContinue);
  void OpenMatchThree();
  // Runs the call after `delay` unscaled seconds while the flow lives.
  engine::Tween After(float delay, std::function<void(MediatorGameFinish&)> call);
  engine::Sequence NewSequence();
  // The selected ball shown by the bonus boxes, returned to the pool when the window ends.
  void ReleaseBoxesSphere();
  void LogEarnings() const;
  // The coins fly from the window's reward to the counter, which counts up to the balance after
  // the grant. Needs the interface.
  void StreamCoins(CoinParticles* stream);

  std::optional<RewardedHandshake> handshake;
  engine::EventToken rewardedResultToken{};
  engine::Tween resultsCall;
  engine::Tween autoCollectCall;
  VisualSphereView* boxesSphereView = nullptr;
  bool continued = false;
};

}  // namespace game
