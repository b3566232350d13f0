/*
 * Runs the stations a ball can roll into on a level: the ticket pickup, the coin pot and the slot
 * machine. Register plugs it into the campaign's hooks; Activate then sets the stations out at
 * entry and on every reset, and the hub's enter and exit events drive them. The pot and the
 * machine share one pattern: entering shows a popup, its button stops the ball and asks for a
 * ticket or an ad, and the grant pays out. One shared instance serves every play state, so the
 * station in use and its claiming flag live here and are cleared at each entry.
 */
#include "src/states/CampaignStations.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tweens.h"
#include "src/ball/Gameplay.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/economy/Economy.h"
#include "src/economy/EconomySettings.h"
#include "src/economy/UserPrefs.h"
#include "src/events/RewardedHandshake.h"
#include "src/foundation/OrientedPoint.h"
#include "src/foundation/RunReport.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/Single.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/level/CoinPot.h"
#include "src/level/Level.h"
#include "src/level/RVTicket.h"
#include "src/level/SlotMachine.h"
#include "src/rewards/MediatorSlotMachine.h"
#include "src/rewards/SlotsBehaviour.h"
#include "src/services/HapticFeedback.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/states/CampaignCheckpoints.h"
#include "src/states/CampaignHooks.h"
#include "src/states/CampaignLives.h"
#include "src/states/StateGame.h"
#include "src/ui/CoinParticles.h"
#include "src/ui/InGameCoinPotPopup.h"
#include "src/ui/InGameNotificationLabel.h"
#include "src/ui/InGameSlotMachinePopup.h"
#include "src/ui/InGameSpheres.h"
#include "src/ui/LevelProgressDisplay.h"
#include "src/ui/TicketsDisplay.h"
#include "src/ui/UI.h"
#include "src/ui/UIButton.h"

namespace game {
namespace {

constexpr const char* TAG = "[CampaignStations] ";

void Notify(const SharedData& shared, const std::string& text) {
  if (!shared.UI || !shared.UI->inGameNotificationLabel) return;
  shared.UI->inGameNotificationLabel->SetLabel(text, engine::Color::WHITE);
  shared.UI->inGameNotificationLabel->Show(false);
}

void HapticMedium() { HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactMedium); }

void LogFeature(const StateGame& state, IGFeature feature, IGFeatureAction action) {
  const SharedData& shared = state.Shared();
  if (!shared.gameAnalyticsController) return;
  const int level = shared.economy ? shared.economy->GetLastUnlockedLevel() : 0;
  shared.gameAnalyticsController->LogIngameFeaturesAction(feature, action, level);
}

engine::Transform* GameCameraTransform(const StateGame& state) {
  const Gameplay* hub = state.Shared().gameplay;
  if (!hub || !hub->cameraOperator || !hub->cameraOperator->theCamera) return nullptr;
  return hub->cameraOperator->theCamera->GetTransform();
}

// The active unit is preferred, with the plain one as fallback. Null means the machine has nothing
// to spin, and callers treat that as no machine.
SlotsBehaviour* ReelsOf(const SlotMachine* machine) {
  if (!machine) return nullptr;
  const engine::Transform* unit =
      machine->activeSlots ? machine->activeSlots.Get() : machine->slots.Get();
  return unit ? unit->GetGameObject()->GetComponent<SlotsBehaviour>() : nullptr;
}

// Each key remembers a single level: after a pickup on level 7, one made earlier on level 5 no
// longer counts as taken. A key never written reads -1.
bool TakenHere(const char* key, int32_t levelID) { return UserPrefs::GetInt(key, -1) == levelID; }

// The play buttons and the life balls, hidden while a side game plays over the level.
void ShowPlayDisplays(StateGame& state, bool shown, bool withTickets) {
  if (UI* ui = state.Shared().UI) {
    if (ui->buttonGamePause) ui->buttonGamePause->GetGameObject()->SetActive(shown);
    if (ui->buttonGameSpheres) ui->buttonGameSpheres->GetGameObject()->SetActive(shown);
    if (ui->levelProgressDisplay) ui->levelProgressDisplay->GetGameObject()->SetActive(shown);
    if (withTickets && ui->ingameTickets) ui->ingameTickets->GetGameObject()->SetActive(shown);
  }
  state.Lives().SetVisibleLives(shown);
}

}  // namespace

CampaignStations& CampaignStations::Get() { return Single<CampaignStations>::State(); }

// Draws between 1% and 10% of the owned value, rounds it to tens and returns a tenth of it, since
// the popup shows ten times the result. Owning 50000 with a draw of 2344 gives 2340, so 234 is
// returned and 2340 shown. Anything under 1000 returns 100, the same as exactly 1000, so an empty
// inventory still gets a pot worth 1000 on screen. A negative value counts as 0.
int32_t CampaignStations::CoinPotCoinsCount(int32_t ownedValue) {
  const float v = static_cast<float>(std::max(0, ownedValue));
  const float r = engine::Random::Range(0.01f * v, 0.1f * v);
  // The ceiling is drawn too, so large inventories do not all end on the same figure: a draw of
  // 60000 with a cap of 27000 returns 2700.
  const int cap = engine::Random::Range(25000, 30000);
  const int d = 10 * static_cast<int>(engine::Mathf::RoundToEven(r / 10));
  return d < 1000 ? 100 : std::min(cap, d) / 10;
}

void CampaignStations::Register() {
  RunReport::Add("stationKeys", []() -> RunReport::Value {
    // The report can be asked for before the storage is open; it then gets null instead of a read.
    if (!engine::Prefs::IsOpen()) return nullptr;
    return {{KEY_RV_TICKET, UserPrefs::GetInt(KEY_RV_TICKET, -1)},
            {KEY_SLOT_MACHINE, UserPrefs::GetInt(KEY_SLOT_MACHINE, -1)},
            {KEY_PICK_GAME_CARDS, UserPrefs::GetInt(KEY_PICK_GAME_CARDS, -1)},
            {KEY_SEASON_ITEMS_PACK, UserPrefs::GetInt(KEY_SEASON_ITEMS_PACK, -1)}};
  });
  CampaignHooks& hooks = CampaignHooks::Get();
  hooks.activateStations = [](StateGame& state, bool first) { Get().Activate(state, first); };
  hooks.setActiveStationListeners = [](StateGame& state, bool active) {
    // Only subscribing needs work here: the listeners are registered through the state, which ends
    // its subscriptions together.
    if (active) Get().SetActiveListeners(state);
  };
  hooks.slotMachineWindowShowing = [](const StateGame&) {
    return Get().SlotMachineWindowShowing();
  };
  hooks.onStationRewarded = [](StateGame& state, AdPlacement placement) {
    Get().OnRewarded(state, static_cast<int>(placement));
  };
}

// The entry draws the contents and logs what is available; a reset only sets the stations out
// again. The pot's coins and the machine's prize therefore stay the same for all tries within one
// entry.
void CampaignStations::Activate(StateGame& state, bool firstActivation) {
  Level* level = state.currentLevel.Get();
  if (!level) return;
  const int32_t id = level->id;
  // This object outlives the play state, so a station or claim left from an earlier entry has to
  // be dropped here.
  if (firstActivation) {
    activeCoinPot = nullptr;
    activeCoinPotClaiming = false;
    activeSlotMachine = nullptr;
    activeSlotMachineClaiming = false;
    slotMachineShowing = false;
  }

  // The pickup writes its key at once, so a reset right after it already leaves the ticket out.
  level->SetActiveRVTicket(EconomySettings::isActiveRVTickets && !TakenHere(KEY_RV_TICKET, id));
  if (firstActivation && level->HaveActiveRVTicket()) {
    LogFeature(state, IGFeature::RVTicket, IGFeatureAction::Available);
  }

  if (firstActivation) {
    const Economy* economy = state.Shared().economy;
    // Drawn only here, so restarting cannot be used to draw a better amount.
    state.coinPotCoins = CoinPotCoinsCount(economy ? economy->GetAllInventoryValue(false) : 0);
  }
  level->SetActiveCoinPot(true);
  // A pot taken earlier in the run is offered again, with the content drawn at entry.
  if (CoinPot* pot = level->coinPot.Get()) pot->SetCollected(false);
  if (firstActivation && level->HaveActiveCoinPot()) {
    LogFeature(state, IGFeature::CoinPot, IGFeatureAction::Available);
  }

  // A machine whose unit carries no reels has nothing to spin: it stays out.
  level->SetActiveSlotMachines(!TakenHere(KEY_SLOT_MACHINE, id) && id >= SLOT_MACHINE_FIRST_LEVEL &&
                               ReelsOf(level->slotMachine.Get()));
  // Asked for after the machines were switched on or off above, so a machine that is taken, below
  // the first level or without reels gives null and is neither aimed at the camera nor logged.
  if (SlotMachine* machine = level->GetActiveSlotMachine()) {
    machine->SetLookAt(GameCameraTransform(state));
    if (firstActivation) {
      if (SlotsBehaviour* reels = ReelsOf(machine); reels && state.Shared().economy) {
        reels->SetPrize(state.Shared().economy->GetSlotsPrize());
      }
      LogFeature(state, IGFeature::SlotMachine, IGFeatureAction::Available);
    }
  }
}

// The handlers hold a plain pointer to the state. That works because ListenTo ties the
// subscriptions to the same state.
void CampaignStations::SetActiveListeners(StateGame& state) {
  Gameplay* hub = state.Shared().gameplay;
  if (!hub) return;
  StateGame* owner = &state;
  state.ListenTo(hub, hub->OnRVTicketReached,
                 [owner](engine::Collider* c) { Get().Gameplay_OnRVTicketReached(*owner, c); });
  state.ListenTo(hub, hub->OnCoinPotEnter,
                 [owner](engine::Collider* c) { Get().Gameplay_OnCoinPotEnter(*owner, c); });
  state.ListenTo(hub, hub->OnCoinPotExit,
                 [owner](engine::Collider* c) { Get().Gameplay_OnCoinPotExit(*owner, c); });
  state.ListenTo(hub, hub->OnSlotMachineEnter,
                 [owner](engine::Collider* c) { Get().Gameplay_OnSlotMachineEnter(*owner, c); });
  state.ListenTo(hub, hub->OnSlotMachineExit,
                 [owner](engine::Collider* c) { Get().Gameplay_OnSlotMachineExit(*owner, c); });
}

bool CampaignStations::SlotMachineWindowShowing() const { return slotMachineShowing; }

// The second way to a grant, besides the callbacks given to the handshake. Placements other than
// these two are ignored.
void CampaignStations::OnRewarded(StateGame& state, int placement) {
  switch (static_cast<AdPlacement>(placement)) {
    case AdPlacement::GoldPot:
      OnRewardedSuccess_CoinPotClaim(state);
      break;
    case AdPlacement::InGameSlotMachine:
      OnRewardedSuccess_SlotMachineClaim(state);
      break;
    default:
      break;
  }
}

void CampaignStations::Gameplay_OnRVTicketReached(StateGame& state, engine::Collider* collider) {
  Level* level = state.currentLevel.Get();
  SharedData& shared = state.Shared();
  // A collider that is not a ticket of this level stops here, before anything is written or
  // credited.
  if (!level || !level->GetRVTicket(collider)) return;
  // From here the level counts as taken, and Activate leaves the ticket out until the key names
  // another level.
  UserPrefs::SetInt(KEY_RV_TICKET, level->id);
  if (shared.economy) shared.economy->AddRVTickets(1);
  level->CollectRVTicket(collider);
  Notify(shared, "+1 SKIP'IT");
  HapticMedium();
  LogFeature(state, IGFeature::RVTicket, IGFeatureAction::Claim);
  GameAnalyticsController::LogRVTicket_Earned(1, RVTicketSource::Play);
  if (shared.gameAnalyticsController) {
    shared.gameAnalyticsController->LogResources(
        ResCurrency::RVTicket, ResAction::Earn, "InLevelCollectable", 1,
        shared.economy ? shared.economy->GetLastUnlockedLevel() : 0);
  }
}

void CampaignStations::Gameplay_OnCoinPotEnter(StateGame& state, engine::Collider* collider) {
  Level* level = state.currentLevel.Get();
  CoinPot* pot = level ? level->GetCoinPot(collider) : nullptr;
  if (!pot) return;
  activeCoinPot = pot;
  UI* ui = state.Shared().UI;
  if (InGameCoinPotPopup* popup = ui ? ui->coinPotPopup.Get() : nullptr) {
    popup->Show(false);
    // The amount is held in tenths: 234 coins read as 2340.
    popup->SetDetails(state.coinPotCoins * 10);
    StateGame* owner = &state;
    popup->SetAction([owner] { Get().OnCoinPotClaim(*owner); });
  }
}

void CampaignStations::Gameplay_OnCoinPotExit(StateGame& state, engine::Collider* collider) {
  (void)collider;
  // During a claim the pot has to stay known until the payout marks it collected, so leaving it is
  // ignored and the payout does the clearing.
  if (activeCoinPotClaiming) return;
  activeCoinPot = nullptr;
  UI* ui = state.Shared().UI;
  if (InGameCoinPotPopup* popup = ui ? ui->coinPotPopup.Get() : nullptr) {
    popup->Hide(false);
    popup->SetAction(nullptr);
  }
}

// Needs a pot the ball is in and no claim under way, so a double press asks only once.
void CampaignStations::OnCoinPotClaim(StateGame& state) {
  if (!activeCoinPot || activeCoinPotClaiming) return;
  // Raised before the ball is stopped, so that an exit event from here on does not drop the pot.
  activeCoinPotClaiming = true;
  SharedData& shared = state.Shared();
  if (shared.gameplay) shared.gameplay->StopSphere(false, OrientedPoint::zero());
  StateGame* owner = &state;
  const RewardedHandshake::Outcome outcome =
      RewardedHandshake(shared, state.currentAdPlacement)
          .Request(AdPlacement::GoldPot, state.waitingForGoldPot,
                   [owner] { Get().OnRewardedSuccess_CoinPotClaim(*owner); });
  // The ticket has paid, so the popup's button must not start another claim while the payout is on
  // its way.
  if (outcome == RewardedHandshake::Outcome::TicketSpent && shared.UI && shared.UI->coinPotPopup) {
    shared.UI->coinPotPopup->SetAction(nullptr);
  }
  // Nothing was shown or spent, so the pot can be claimed again. In the other cases the flag stays
  // up; after a grant the payout lowers it.
  if (outcome == RewardedHandshake::Outcome::Unavailable) activeCoinPotClaiming = false;
}

// Only the visible part: the action goes, the coin stream starts and the popup hides. The coins
// themselves are credited by the delayed call.
void CampaignStations::OnRewardedSuccess_CoinPotClaim(StateGame& state) {
  UI* ui = state.Shared().UI;
  if (InGameCoinPotPopup* popup = ui ? ui->coinPotPopup.Get() : nullptr) {
    popup->SetAction(nullptr);
    if (CoinParticles* stream = ui->coinParticlesBig.Get()) {
      stream->Show(MediatorSlotMachine::STREAM_SECONDS, false,
                   MediatorSlotMachine::STREAM_AFFECT_LIFETIME);
    }
    popup->Hide(false);
  }
  StateGame* owner = &state;
  // Runs on unscaled time, so a paused game does not hold the payout back.
  engine::Tweens::DelayedCall(
      POT_LATER_DELAY, [owner] { Get().OnRewardedSuccess_CoinPotClaimLater(*owner); }, true);
}

// The run gets the stored amount while the label shows ten times that: 234 is added and "+2340"
// shown. A pot that has gone in the meantime does not cost the player the coins.
void CampaignStations::OnRewardedSuccess_CoinPotClaimLater(StateGame& state) {
  state.runCollectedCoins += state.coinPotCoins;
  Notify(state.Shared(), "+" + std::to_string(state.coinPotCoins * 10));
  HapticMedium();
  if (CoinPot* pot = activeCoinPot.Get()) pot->SetCollected(true);
  // Cleared last, ending the claim, so enter and exit events work normally again.
  activeCoinPot = nullptr;
  activeCoinPotClaiming = false;
  LogFeature(state, IGFeature::CoinPot, IGFeatureAction::Claim);
}

void CampaignStations::Gameplay_OnSlotMachineEnter(StateGame& state, engine::Collider* collider) {
  Level* level = state.currentLevel.Get();
  SlotMachine* machine = level ? level->GetSlotMachine(collider) : nullptr;
  if (!machine) return;
  activeSlotMachine = machine;
  UI* ui = state.Shared().UI;
  if (InGameSlotMachinePopup* popup = ui ? ui->slotMachinePopup.Get() : nullptr) {
    popup->Show(false);
    StateGame* owner = &state;
    popup->SetAction([owner] { Get().OnSlotMachineClaim(*owner); });
  }
  const SlotsBehaviour* reels = ReelsOf(machine);
  // Sent even when the machine has no reels, with a null audio source.
  UIPublicEvents::FireOnSlotsEnter(reels ? reels->audioSourceSlots.Get() : nullptr);
}

void CampaignStations::Gameplay_OnSlotMachineExit(StateGame& state, engine::Collider* collider) {
  (void)collider;
  if (activeSlotMachineClaiming) return;
  // Looked up before activeSlotMachine is cleared, because the exit event still needs the
  // machine's audio source.
  const SlotsBehaviour* reels = ReelsOf(activeSlotMachine.Get());
  UIPublicEvents::FireOnSlotsExit(reels ? reels->audioSourceSlots.Get() : nullptr);
  activeSlotMachine = nullptr;
  UI* ui = state.Shared().UI;
  if (InGameSlotMachinePopup* popup = ui ? ui->slotMachinePopup.Get() : nullptr) {
    popup->Hide(false);
    popup->SetAction(nullptr);
  }
}

// Same order as the pot's claim: the flag first, then the ball stopped, then the request. An
// unavailable ad lowers the flag again, while a grant keeps it up until the window's continue.
void CampaignStations::OnSlotMachineClaim(StateGame& state) {
  if (!activeSlotMachine || activeSlotMachineClaiming) return;
  activeSlotMachineClaiming = true;
  SharedData& shared = state.Shared();
  if (shared.gameplay) shared.gameplay->StopSphere(false, OrientedPoint::zero());
  StateGame* owner = &state;
  const RewardedHandshake::Outcome outcome =
      RewardedHandshake(shared, state.currentAdPlacement)
          .Request(AdPlacement::InGameSlotMachine, state.waitingForSlotMachine,
                   [owner] { Get().OnRewardedSuccess_SlotMachineClaim(*owner); });
  if (outcome == RewardedHandshake::Outcome::TicketSpent && shared.UI &&
      shared.UI->slotMachinePopup) {
    shared.UI->slotMachinePopup->SetAction(nullptr);
  }
  if (outcome == RewardedHandshake::Outcome::Unavailable) activeSlotMachineClaiming = false;
}

void CampaignStations::OnRewardedSuccess_SlotMachineClaim(StateGame& state) {
  SlotMachine* machine = activeSlotMachine.Get();
  SlotsBehaviour* reels = ReelsOf(machine);
  SharedData& shared = state.Shared();
  // Checked at the grant as well, since the machine may have gone while the ad played. The claim
  // flag is lowered, or exits would go on being ignored.
  if (!machine || !reels || !shared.mediatorManager) {
    engine::Log::Error(std::string(TAG) + "the slot machine's reels are gone: the claim ends");
    activeSlotMachineClaiming = false;
    return;
  }
  StateGame* owner = &state;
  // Raised before the window is created and lowered by its continue callback, so
  // SlotMachineWindowShowing answers true for the whole time between.
  slotMachineShowing = true;
  MediatorSlotMachine::Create(
      shared, *reels, [owner] { Get().OnSlotMachineContinue(*owner); }, "InLevel");
  machine->SetCollected(true);
  if (InGameSlotMachinePopup* popup = shared.UI ? shared.UI->slotMachinePopup.Get() : nullptr) {
    popup->Hide(false);
    popup->SetAction(nullptr);
  }
  ShowPlayDisplays(state, false, true);
  LogFeature(state, IGFeature::SlotMachine, IGFeatureAction::Claim);
}

// Ends the claim when the player leaves the window. The level's key is written only now, not at
// the grant, so the machine counts as taken once its window has been played through.
void CampaignStations::OnSlotMachineContinue(StateGame& state) {
  slotMachineShowing = false;
  if (const Level* level = state.currentLevel.Get()) {
    UserPrefs::SetInt(KEY_SLOT_MACHINE, level->id);
  }
  ShowPlayDisplays(state, true, false);
  // The displays are back at this point, and the checkpoint spheres are brought up to date with
  // them.
  state.Checkpoints().UpdateSpawnpointSpheresStates(true);
  // The reels go back to their place while the machine is still known; the reference and the flag
  // are cleared after that.
  if (SlotMachine* machine = activeSlotMachine.Get()) machine->ResetSlotsLocation();
  activeSlotMachine = nullptr;
  activeSlotMachineClaiming = false;
}

}  // namespace game
