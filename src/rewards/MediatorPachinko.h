#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/events/RewardedHandshake.h"
#include "src/foundation/BaseMediator.h"
#include "src/foundation/VantuSphereModels.h"
#include "src/rewards/PachinkoUserData.h"
#include "src/services/AdPlacement.h"
#include "src/services/upper/AnalyticsEnums.h"

namespace game {

class SharedData;
class UIPachinko;
class PachinkoBehaviour;
struct AdViewInfo;

// One visit to pachinko: a free ball, three more per rewarded claim, coins into the piggy bank
// from every target and prizes from 30 hits on a prize element; the game's tenth ball (or the
// last claimed one) shows the piggy bank, whose content a second claim and the hammer pay out.
// Saves its record after every landing, at the game's end and when it leaves.
class MediatorPachinko : public BaseMediator {
 public:
  static constexpr int BALLS_PER_GAME = 10;
  static constexpr int BALLS_ON_CLAIM = 3;
  static constexpr int PRIZE_HITS_TO_WIN = 30;
  static constexpr int PRIZE_TICKETS = 20;
  static constexpr float DROP_LATER_DELAY = 0.5f;
  static constexpr float BREAK_SOUND_DELAY = 1.9f;
  static constexpr float BREAK_END_DELAY = 5;

  using Draw = std::function<int(int, int)>;  // an integer in [min, max)

  // The five target values of a new game: low, mid, high, mid, low.
  static std::array<int, 5> TargetValues(int ownedValue, int lastUnlockedLevel, int ballsPerGame,
                                         const Draw& draw);
  // The types of a new prize pair for the games won so far, with or without a prize ball.
  static std::array<PachinkoPrize, 2> PrizeTypes(int allPrizesWonCount, bool withBall);

  // Needs shared.mediatorManager; the board and the window outlive the flow.
  static MediatorPachinko* Create(SharedData& shared, UIPachinko& window, PachinkoBehaviour& board,
                                  std::function<void()> onContinue);

  SharedData* shared = nullptr;
  std::function<void()> OnContinue;
  engine::Ref<UIPachinko> window;
  engine::Ref<PachinkoBehaviour> board;
  int ballsDropPerGame = BALLS_PER_GAME;
  int ballsToDrop = 1;
  int ballsOnClaim = BALLS_ON_CLAIM;
  int prizeHitsToWin = PRIZE_HITS_TO_WIN;
  int ballsToDropMax = BALLS_PER_GAME;
  PachinkoUserData userData;
  AdPlacement currentAdPlacement = AdPlacement::None;
  bool waitingForPachinkoClaimBalls = false;
  bool waitingForPachinkoClaimPiggy = false;
  int piggyRewardCoins = 0;
  int piggyRewardTickets = 0;
  int piggyRewardRVTickets = 0;
  VantuSphereModels piggyRewardSphereModel = VantuSphereModels::none;

  void NewGame();
  void CheckPrizes();
  void OnDrop();
  void OnDropLater();
  void OnTargetReached(int target);
  // A ball given up by the board: no pay, the landing's tests all the same.
  void OnBallLost();
  void OnPrizeHit(int prize);
  void OnClaim();
  void OnClaimBreak();
  void OnBreak();
  void OnExit();
  void OnRewardedAdResult(const AdViewInfo& info);
  void OnRewardedSuccess_ClaimBalls();
  void OnRewardedSuccess_ClaimPiggy();

 protected:
  void OnDestroyMediator() override;

 private:
  void Init(SharedData& sharedData, UIPachinko& screen, PachinkoBehaviour& toy,
            std::function<void()> done);
  void AfterLanding();
  float Progress() const;
  int PiggyPrizesCount() const { return static_cast<int>(userData.piggyPrizes.size()); }
  void ShowPrize(int index, bool animated);
  void LogAction(PachinkoAction action) const;
  int LastUnlockedLevel() const;
  void After(float delay, std::function<void(MediatorPachinko&)> call);

  std::optional<RewardedHandshake> handshake;
  engine::EventToken rewardedResultToken{};
  engine::EventToken targetToken{}, prizeToken{}, lostToken{};
  bool ended = false;
};

}  // namespace game
