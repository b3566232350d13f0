#pragma once

#include "src/economy/GameSessionStatus.h"

namespace game {

class StateGame;

// The campaign going to the background and back. While a reward station's rewarded ad or the
// slot-machine window shows, the screen belongs to that station: no pause window, no play-time
// log, and coming back leaves the play-time timer as it was. The inventory is still saved: an
// application killed in the background must not lose what the run earned so far. Otherwise both
// are the play-state base's. StateGame's two handlers call these.
class CampaignBackground {
 public:
  CampaignBackground() = delete;

  // A station's rewarded ad is awaited or the slot-machine window shows.
  static bool StationShowing(const StateGame& state);
  // Through the hook the slot machine's feature sets (CampaignHooks); never before it exists.
  static bool SlotMachineWindowShowing(const StateGame& state);
  static void EnteredBackground(StateGame& state, GameSessionStatus status);
  static void Resumed(StateGame& state, GameSessionStatus status);
};

}  // namespace game
