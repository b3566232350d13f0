// The shared context's operations that reach the rewarded-ad buttons: storing the analytics
// controller also subscribes the buttons' reports, so this lives at the interface's rank. The
// app-activated report, which also reads the sound controller's volumes, is defined with the
// sound controller.

#include "src/economy/Economy.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/Single.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/ui/RewardedAdButton.h"

namespace game {
namespace {

// One subscription per run: a shared context made again (tests) replaces the earlier one's.
struct Subscription {
  engine::EventToken token;
};

}  // namespace

void SharedData::SetGameAnalyticsController(GameAnalyticsController* controller) {
  gameAnalyticsController = controller;
  auto& actions = RewardedAdButton::OnRVButtonAction();
  Subscription& subscription = Single<Subscription>::State();
  actions.Remove(subscription.token);
  subscription.token = actions.Add([this](AdPlacement placement, RVButtonAction action) {
    if (!gameAnalyticsController) return;
    const int level = economy ? economy->GetLastUnlockedLevel() : 0;
    gameAnalyticsController->LogSkarvelRV(placement, action, level);
  });
  // The handler reads this context, and the buttons' event outlives it.
  dropRVButtonReports = [token = subscription.token] {
    RewardedAdButton::OnRVButtonAction().Remove(token);
  };
}

}  // namespace game
