#pragma once

#include <cstdint>

#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace game {

class CoinPot;
class Economy;
class SlotMachine;
class StateGame;

// The campaign level's reward stations, as the play state's hooks (CampaignHooks) run them: the
// skip-ticket pickup, the coin pot and the slot machine. Each is live by its rule at entry and
// at every reset; the ball entering its trigger shows its popup, a claim runs the rewarded
// handshake, the grant hides the station and, except for the pot, stores the level id under
// the station's key so the next entry of the same level leaves it out.
//
// The pot's coins are run coins (ten coins each at the finish) and stay out of the resume
// record. While a pot or machine claim runs, leaving its trigger changes nothing.
class CampaignStations {
 public:
  static constexpr const char* KEY_RV_TICKET = "rvtickcoll";
  static constexpr const char* KEY_SLOT_MACHINE = "rvsltmcn";
  static constexpr const char* KEY_PICK_GAME_CARDS = "rvpgcl";
  // The season's in-level item pack, taken by the season pickups; reported beside the others.
  static constexpr const char* KEY_SEASON_ITEMS_PACK = "SLCILevel";
  static constexpr float POT_LATER_DELAY = 0.5f;
  // The slot machine needs a second level: the first never offers it.
  static constexpr int32_t SLOT_MACHINE_FIRST_LEVEL = 2;

  // The hooks filled and the report key "stationKeys" (the four stored station keys, -1 unset);
  // the program's registration calls it.
  static void Register();
  // The state of the running campaign's stations (reset with Singles).
  static CampaignStations& Get();

  // The pot's content in run coins for a player whose balls are worth `ownedValue`; draws from
  // the global generator.
  static int32_t CoinPotCoinsCount(int32_t ownedValue);

  void Activate(StateGame& state, bool firstActivation);
  void SetActiveListeners(StateGame& state);
  void UpdatePopups(StateGame& state);
  bool SlotMachineWindowShowing() const;
  void OnRewarded(StateGame& state, int placement);

  void Gameplay_OnRVTicketReached(StateGame& state, engine::Collider* collider);
  void Gameplay_OnCoinPotEnter(StateGame& state, engine::Collider* collider);
  void Gameplay_OnCoinPotExit(StateGame& state, engine::Collider* collider);
  void OnCoinPotClaim(StateGame& state);
  void OnRewardedSuccess_CoinPotClaim(StateGame& state);
  void OnRewardedSuccess_CoinPotClaimLater(StateGame& state);
  void Gameplay_OnSlotMachineEnter(StateGame& state, engine::Collider* collider);
  void Gameplay_OnSlotMachineExit(StateGame& state, engine::Collider* collider);
  void OnSlotMachineClaim(StateGame& state);
  void OnRewardedSuccess_SlotMachineClaim(StateGame& state);
  void OnSlotMachineContinue(StateGame& state);

  engine::Ref<CoinPot> activeCoinPot;
  bool activeCoinPotClaiming = false;
  engine::Ref<SlotMachine> activeSlotMachine;
  bool activeSlotMachineClaiming = false;
  bool slotMachineShowing = false;
};

}  // namespace game
