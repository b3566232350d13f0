#pragma once

#include <functional>

#include "src/services/AdPlacement.h"

namespace game {

class StateGame;

// What the campaign's play state calls in features built later: one hook per call. A hook left
// unset means its feature does not exist yet and the state goes on without it. The features set
// them from their own registration; tests set their own and Reset() them.
struct CampaignHooks {
  // At entry once the lives are checked, and in every reset once the skip button is refreshed
  // (the reward stations: skip-ticket pickup, coin pot, slot machine, pick-a-card stand, in this
  // order). The entry logs each one's availability and deals
  // the slot machine's prizes; a reset (firstActivation false) does neither.
  std::function<void(StateGame&, bool firstActivation)> activateStations;
  // At entry, right after the stations: the open season's or the road trip's pickups, when the
  // player takes part.
  std::function<void(StateGame&)> setupEventPickups;
  // At entry, after the level's title and sound, when it has a bonus-level portal: the portal's
  // availability logged.
  std::function<void(StateGame&)> logBonusPortal;
  // The entry's last step: the hard section's two run-time triggers, when the level has an active
  // one.
  std::function<void(StateGame&)> createHardSectionTriggers;
  // The stations', pickups' and hard section's listeners, with the state's own
  // (StateGame::SetActiveListeners).
  std::function<void(StateGame&, bool active)> setActiveStationListeners;
  // The slot-machine window is showing (going to the background and back then does nothing).
  std::function<bool(const StateGame&)> slotMachineWindowShowing;
  // Every frame: the popups of the station the ball is in follow it on screen.
  std::function<void(StateGame&)> updateStationPopups;
  // The run's start: ghost playback from the first frame.
  std::function<void(StateGame&)> startGhostPlayback;
  // A granted rewarded result of a station placement (GoldPot, InGameSlotMachine,
  // SeasonItemsPack, RoadTripItemsPack) whose waiting flag the state has cleared.
  std::function<void(StateGame&, AdPlacement placement)> onStationRewarded;

  static CampaignHooks& Get();
  // Every hook unset (tests).
  static void Reset();
};

}  // namespace game
