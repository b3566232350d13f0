/*
 * Chooses between the play-state base's handling of background and resume and a reduced one, by
 * asking StationShowing at each event. The answer comes from the state's waiting flags and an
 * optional hook.
 */
#include "src/states/CampaignBackground.h"

#include "engine/base/Log.h"
#include "src/economy/Economy.h"
#include "src/states/CampaignHooks.h"
#include "src/states/StateGame.h"

namespace game {
bool CampaignBackground::SlotMachineWindowShowing(const StateGame& state) {
  const CampaignHooks& hooks = CampaignHooks::Get();
  // An unset hook counts as no window showing.
  return hooks.slotMachineWindowShowing && hooks.slotMachineWindowShowing(state);
}

bool CampaignBackground::StationShowing(const StateGame& state) {
  return state.waitingForGoldPot || state.waitingForPickGameCards ||
         state.waitingForSeasonItemsPack || state.waitingForRoadTripItemsPack ||
         state.waitingForSlotMachine || SlotMachineWindowShowing(state);
}

void CampaignBackground::EnteredBackground(StateGame& state, GameSessionStatus status) {
  if (!StationShowing(state)) {
    // Named with its class to run the base's version; a plain call would reach StateGame's own
    // handler, which leads back here.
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
