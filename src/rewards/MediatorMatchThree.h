#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/events/RewardedHandshake.h"
#include "src/foundation/BaseMediator.h"
#include "src/foundation/VantuSphereModels.h"
#include "src/rewards/MatchThreeUserData.h"
#include "src/services/AdPlacement.h"
#include "src/services/upper/AnalyticsEnums.h"

namespace game {

class SharedData;
class UIMatchThree;
struct AdViewInfo;

// One visit to the match-three lockers: three keys, each opening a locker whose item is the next
// entry of the game's row (not the tapped locker's); the third item of a kind wins its prize. A
// rewarded claim gives three fresh keys. Leaving hands what was won to the continuation; the flow
// never saves the record, the caller does after granting.
class MediatorMatchThree : public BaseMediator {
 public:
  static constexpr int KEYS = 3;
  static constexpr int KINDS = 3;
  static constexpr int ROWS = 11;
  static constexpr int PRIZE_SEED_OFFSET = 27;
  static constexpr float IDLE_RESTART_DELAY = 2;

  using Done = std::function<void(VantuSphereModels, int, int, int)>;

  // The rows of kinds (1 to 3) shown by the 1st to 12th locker opened.
  static const std::vector<std::vector<int>>& Progressions();
  // Row 0 for the first game only; later games cycle through rows 1 to 10.
  static int RowFor(int gamesPlayed);

  // Needs shared.mediatorManager and a window; the record outlives the flow.
  static MediatorMatchThree* Create(SharedData& shared, UIMatchThree& window,
                                    MatchThreeUserData& userData, Done onContinue);

  // Draws the amounts still 0 under the game's seed (the global generator restored after) and
  // reserves a prize ball; then lists the three prizes. ownedValue is what the player's balls
  // are worth.
  static void DrawPrizes(MatchThreeUserData& data, int ownedValue,
                         const std::function<VantuSphereModels()>& pickSphere);
  static std::array<MatchThreeUserData::PrizeType, KINDS> PrizeTypes(
      const MatchThreeUserData& data);
  static std::array<int, KINDS> PrizeAmounts(const MatchThreeUserData& data);

  Done OnContinue;
  SharedData* shared = nullptr;
  engine::Ref<UIMatchThree> window;
  MatchThreeUserData* userData = nullptr;
  AdPlacement currentAdPlacement = AdPlacement::None;
  bool waitingForMatchThreeClaim = false;
  std::array<MatchThreeUserData::PrizeType, KINDS> currentPrizes{};
  std::array<int, KINDS> currentPrizesAmounts{};
  std::vector<int> currentProgression;
  int keysCount = KEYS;
  VantuSphereModels earnedSphere = VantuSphereModels::none;
  int earnedCoins = 0;
  int earnedTickets = 0;
  int earnedRVTickets = 0;

  int GetMatchedThreeCount() const;
  int GetMatchesFoundForItem(int kind) const;

  void UIMatchThree_OnItemSelected(int index);
  void UIMatchThree_OnClaim();
  void OnRewardedAdResult(const AdViewInfo& info);
  void OnRewardedSuccess_Claim();
  void UIMatchThree_OnExit();

 protected:
  void OnDestroyMediator() override;

 private:
  void Init(SharedData& sharedData, UIMatchThree& screen, MatchThreeUserData& data, Done done);
  void LogAction(MatchThreeAction action) const;

  std::optional<RewardedHandshake> handshake;
  engine::EventToken rewardedResultToken{};
  bool leaving = false;
  // After a win the keys left are not used: only a claim goes on.
  bool awaitingClaim = false;
};

}  // namespace game
