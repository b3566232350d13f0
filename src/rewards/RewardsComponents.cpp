/*
 * Connects the reward flows to the run report, the component registry and the flow start targets.
 * Register hands over plain functions, and each one reads the live state when it is called, so
 * nothing is gathered at registration. A report function returns null when its source does not
 * exist yet, which keeps "not available" apart from real zeros and empty lists.
 */
#include "src/rewards/RewardsComponents.h"

#include <typeinfo>

#include "engine/core/ComponentType.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "src/economy/Economy.h"
#include "src/foundation/FlowStartTargets.h"
#include "src/foundation/MainController.h"
#include "src/foundation/MediatorManager.h"
#include "src/foundation/RunReport.h"
#include "src/foundation/SharedData.h"
#include "src/rewards/MatchThreeUserData.h"
#include "src/rewards/MediatorGameFinish.h"
#include "src/rewards/MediatorGiftProgress.h"
#include "src/rewards/MediatorKeyChests.h"
#include "src/rewards/PachinkoUserData.h"
#include "src/rewards/PachinkoVisit.h"
#include "src/rewards/SlotsBehaviour.h"

namespace game {
namespace {

RunReport::Value LastFinish() {
  const std::optional<MediatorGameFinish::Summary>& last = MediatorGameFinish::LastFinish();
  if (!last) return nullptr;
  return {{"level", last->level},
          {"bonus", last->bonus},
          {"rewardCoins", last->rewardCoins},
          {"multiplier", last->multiplier},
          {"keysCount", last->keysCount},
          {"boxGame", last->boxGame}};
}

// The record is read only while Prefs is open; otherwise the entry is null. The prize sphere is
// written as the number of its enum value.
RunReport::Value MatchThree() {
  if (!engine::Prefs::IsOpen()) return nullptr;
  const MatchThreeUserData record = MatchThreeUserData::GetInstance();
  return {{"gamesPlayed", record.gamesPlayed},
          {"opened", record.currentUnlockedItems},
          {"amountCoins", record.amountCoins},
          {"amountTickets", record.amountTickets},
          {"amountRVTickets", record.amountRVTickets},
          {"amountCoinsBig", record.amountCoinsBig},
          {"prizeSphere", static_cast<int>(record.prizeSphere)}};
}

// Follows the same Prefs rule as MatchThree. The prize types are enum values, so they are
// converted to numbers one by one, while the other lists go in as they are.
RunReport::Value Pachinko() {
  if (!engine::Prefs::IsOpen()) return nullptr;
  const PachinkoUserData record = PachinkoUserData::GetInstance();
  RunReport::Value types = RunReport::Value::array();
  for (const PachinkoPrize type : record.prizesTypes) types.push_back(static_cast<int>(type));
  return {{"gamesPlayed", record.gamesPlayed}, {"ballsDropped", record.ballsDropped},
          {"piggyCoins", record.piggyCoins},   {"targetsCoins", record.targetsCoins},
          {"prizesHits", record.prizesHits},   {"prizesTypes", types}};
}

// Null means there is no controller, shared data or manager; a manager without live mediators
// gives an empty list instead.
RunReport::Value Mediators() {
  const MainController* controller = MainController::Running();
  const SharedData* shared = controller ? controller->GetShared() : nullptr;
  if (!shared || !shared->mediatorManager) return nullptr;
  RunReport::Value names = RunReport::Value::array();
  for (const auto& listed : shared->mediatorManager->DebugGetMediators()) {
    // Entries whose mediator is gone are skipped. Dereferencing inside typeid gives the class of
    // the actual object, not BaseMediator.
    if (const BaseMediator* mediator = listed.Get()) {
      names.push_back(engine::detail::ShortTypeName(typeid(*mediator)));
    }
  }
  return names;
}

// The count comes from the economy, so it is null until that exists.
RunReport::Value Slots() {
  const MainController* controller = MainController::Running();
  const SharedData* shared = controller ? controller->GetShared() : nullptr;
  if (!shared || !shared->economy) return nullptr;
  return {{"spins", shared->economy->GetSlotsSpins()}};
}

}  // namespace

// The keys and target names are what a report reader or a start request matches on, so renaming
// one here changes what they must use.
void RewardsComponents::Register() {
  engine::Resources::RegisterComponent<SlotsBehaviour>();
  RunReport::Add("slots", Slots);
  RunReport::Add("lastFinish", LastFinish);
  RunReport::Add("mediators", Mediators);
  RunReport::Add("matchThree", MatchThree);
  FlowStartTargets::Add("KeyChests", MediatorKeyChests::RunAsStart);
  FlowStartTargets::Add("GiftProgress", MediatorGiftProgress::RunAsStart);
  RunReport::Add("pachinko", Pachinko);
  PachinkoVisit::RegisterStartTarget();
}

}  // namespace game
