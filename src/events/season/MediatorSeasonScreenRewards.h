#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "src/foundation/BaseMediator.h"
#include "src/services/AdPlacement.h"

namespace game {

class SharedData;

// Pays what the season owes, one step at a time: each milestone reached but not collected (40,
// 70 and 100 items pay the prize coins, the prize skip tickets, then the prize world and ball),
// then the consolation coins of a season that ended short of 100 items. Each collect waits a
// moment of real time and checks again; the flow ends when nothing more is owed.
class MediatorSeasonScreenRewards : public BaseMediator {
 public:
  static constexpr float BAR_DURATION = 1.0f;
  static constexpr float END_COUNT_DELAY = 1.0f;
  static constexpr float END_COUNT_DURATION = 1.5f;
  static constexpr float NEXT_CHECK = 0.666f;
  static constexpr float NEXT_CHECK_SHORT = 0.1f;
  static constexpr float PARTICLES_SECONDS = 1.0f;
  static constexpr float COIN_HOMING = 0.5f;
  static constexpr float TICKET_HOMING = 0.6f;
  static constexpr float COIN_COUNT_DELAY = 1.0f;
  static constexpr float TICKET_COUNT_DELAY = 0.4f;

  // Needs shared.mediatorManager, shared.economy and a running engine.
  static MediatorSeasonScreenRewards* Create(SharedData& shared, std::function<void()> onContinue);

  // The consolation for a season that ended with `items` collected: 1000 to 9000 coins growing
  // with the items, in single precision, halves to even, then down to a multiple of 50.
  static int SeasonEndCoins(int items);

  std::function<void()> OnContinue;
  // Milestone window: the count the bar last animated to; season-end window: the items.
  int itemsAmount = 0;
  int coinsAmount = 0;
  bool rewardsCollected = false;

  void CheckForRewards();
  void ScreenRewards_OnCollect();
  void ScreenEnd_OnCollect();
  // One step of the season-end count: coins up from 0, items down to 0.
  void SetScreenEndRewardsTransition(float value);
  void StopAni();

 protected:
  void OnDestroyMediator() override;

 private:
  void Init(SharedData& shared, std::function<void()> onContinue);
  void GrantSeasonPrize();
  void CheckAfter(float seconds);

  SharedData* shared = nullptr;
  engine::Tween ani;
};

}  // namespace game
