#include "src/states/CampaignBackground.h"

#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/core/ComponentType.h"
#include "src/economy/Economy.h"
#include "src/foundation/MediatorManager.h"
#include "src/foundation/SharedData.h"
#include "src/states/StateGame.h"

namespace game {
namespace {

bool SlotMachineShowing(const SharedData& shared) {
  if (!shared.mediatorManager) return false;
  for (const auto& listed : shared.mediatorManager->DebugGetMediators()) {
    const BaseMediator* mediator = listed.Get();
    if (mediator &&
        engine::detail::ShortTypeName(typeid(*mediator)) == CampaignBackground::SLOT_MACHINE_FLOW) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool CampaignBackground::StationShowing(const StateGame& state) {
  return state.waitingForGoldPot || state.waitingForPickGameCards ||
         state.waitingForSeasonItemsPack || state.waitingForRoadTripItemsPack ||
         state.waitingForSlotMachine || SlotMachineShowing(state.Shared());
}

void CampaignBackground::EnteredBackground(StateGame& state, GameSessionStatus status) {
  if (!StationShowing(state)) {
    state.StateGameBase::SessionManager_OnApplicationEnteredBackground(status);
    return;
  }
  if (Economy* economy = state.economy()) economy->Save();
  engine::Log::Info("[CampaignBackground] background while a station shows: saved, not paused");
}

void CampaignBackground::Resumed(StateGame& state, GameSessionStatus status) {
  if (StationShowing(state)) return;
  state.StateGameBase::SessionManager_OnApplicationResumed(status);
}

}  // namespace game
