/*
 * Runs the campaign's three stations, a skip ticket, a coin pot and a slot machine, through entry,
 * claim and payment on one level. Activate decides which of them are live; after that a touch on a
 * trigger takes the ticket or opens a popup, whose OnClaim starts the payment. The ticket and the
 * machine each have a key in the user prefs holding the level where they were last taken, and the
 * next Activate reads it. The pot has no key and comes back on a restart. The handlers are called
 * directly with the station's own trigger, always after an Activate.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/EffectComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Material.h"
#include "engine/resources/Resources.h"
#include "src/economy/UserPrefs.h"
#include "src/foundation/MediatorManager.h"
#include "src/foundation/RunReport.h"
#include "src/level/CoinPot.h"
#include "src/level/RVTicket.h"
#include "src/level/SlotMachine.h"
#include "src/rewards/MediatorSlotMachine.h"
#include "src/rewards/SlotsBehaviour.h"
#include "src/states/CampaignHooks.h"
#include "src/states/CampaignStations.h"
#include "src/ui/InGameCoinPotPopup.h"
#include "src/ui/InGameSlotMachinePopup.h"
#include "tests/states/CampaignFlowsFixture.h"

namespace game::testing {
namespace {

// Level 7 of the flows' fixture with a skip ticket, a coin pot and a slot machine from the
// level's own templates, the machine's reel unit carrying its reels.
class CampaignStationsTest : public CampaignFlowsTest {
 protected:
  void SetUp() override {
    CampaignFlowsTest::SetUp();
    // Hooks are cleared before Register and again in TearDown, so none set for one test reaches
    // the next.
    CampaignHooks::Reset();
    CampaignStations::Register();
    // What the stations' templates are made of.
    engine::Resources::RegisterComponent<engine::MeshRenderer>();
    engine::EffectComponents::Register();
    engine::PhysicsComponents::Register();
    shared.mediatorManager = MediatorManager::Create();
    level->rvTicket = Place<RVTicket>("Prefabs/_Level/RVTicket", 5);
    level->coinPot = Place<CoinPot>("Prefabs/_Level/CoinPot", 15);
    level->slotMachine = Place<SlotMachine>("Prefabs/_Level/SlotMachine", 25);
    // A missing template or component comes back from Place as null and is caught here. A fatal
    // failure in SetUp also keeps the test body from running on null stations.
    ASSERT_TRUE(level->rvTicket && level->coinPot && level->slotMachine);
    engine::Transform* unit = level->slotMachine->slots.Get();
    ASSERT_NE(unit, nullptr);
    // The reels sit on the object that the machine's slots field points to, which is where Reels()
    // looks for them. Without them the machine isn't offered at all.
    auto* reels = unit->GetGameObject()->AddComponent<SlotsBehaviour>();
    // The bound is inclusive so that Jackpot gets a material too, giving one for each prize value
    // from 0 up to it.
    for (int prize = 0; prize <= static_cast<int>(SlotsPrize::Jackpot); ++prize) {
      reels->prizeMaterials.push_back(std::make_shared<engine::Material>());
    }
    using P = SlotsPrize;
    // Eight faces, with Nothing and CoinsFew on two each. Jackpot has a material but no face.
    reels->wheelPrizes = {P::Nothing,  P::CoinsFew,    P::CoinsMany, P::TicketsFew,
                          P::CoinsFew, P::TicketsMany, P::RVTicket,  P::Nothing};
    Frames(2);
  }
  void TearDown() override {
    CampaignHooks::Reset();
    CampaignFlowsTest::TearDown();
  }

  template <class T>
  T* Place(const char* path, float z) {
    const engine::GameObject* blueprint = engine::Resources::LoadTemplate(path);
    if (!blueprint) return nullptr;
    engine::GameObject* object = engine::Instantiate(blueprint);
    object->GetTransform()->SetParent(level->GetTransform(), false);
    // The position is local, so the stations stand 5, 15 and 25 along the level's own axis however
    // the level is placed and turned.
    object->GetTransform()->SetLocalPosition({0, 0, z});
    return object->GetComponent<T>();
  }
  CampaignStations& stations() const { return CampaignStations::Get(); }
  // True means a fresh entry, which sends the Available messages. Tests pass false for a restart,
  // which is silent and keeps the pot's content and the reels' faces.
  void Enter() { stations().Activate(*state, true); }
  void RealSeconds(double seconds) {
    const double end = engine::Time::UnscaledTime() + seconds;
    // Measured on unscaled time, so it also works while the game's time is stopped. The cap of
    // 2000 frames ends the loop if the clock doesn't move, and the 1e-6 saves an extra frame when
    // rounding leaves the clock a hair short.
    for (int i = 0; i < 2000 && engine::Time::UnscaledTime() < end - 1e-6; ++i) Frames(1);
  }
  SlotsBehaviour* Reels() const {
    return level->slotMachine->slots->GetGameObject()->GetComponent<SlotsBehaviour>();
  }
  // Finds the flow by its type among the manager's mediators and gives null when none is listed,
  // so callers assert on it before use.
  MediatorSlotMachine* SlotFlow() const {
    for (const auto& listed : shared.mediatorManager->DebugGetMediators()) {
      if (auto* flow = dynamic_cast<MediatorSlotMachine*>(listed.Get())) return flow;
    }
    return nullptr;
  }
};

TEST_F(CampaignStationsTest, LiveRulesByKeyAndLevel) {
  struct Case {
    int levelID;
    int ticketKey;
    int machineKey;
    bool ticket;
    bool machine;
  };
  // A key hides its station only when it equals the level: on level 7, key 7 hides while 6 and 8
  // don't. The last two rows show the machine's extra rule: it is absent on level 1 even with no
  // key, and live on level 2 with key 1.
  const std::vector<Case> cases = {{7, -1, -1, true, true},
                                   {7, 7, 7, false, false},
                                   {7, 6, 8, true, true},
                                   {1, -1, -1, true, false},
                                   {2, -1, 1, true, true}};
  for (const Case& c : cases) {
    level->id = c.levelID;
    UserPrefs::SetInt(CampaignStations::KEY_RV_TICKET, c.ticketKey);
    UserPrefs::SetInt(CampaignStations::KEY_SLOT_MACHINE, c.machineKey);
    // The same level object is entered again for each row, so messages of the row before would
    // otherwise satisfy this one.
    ClearSent();
    Enter();
    const std::string at = "level " + std::to_string(c.levelID) + " keys " +
                           std::to_string(c.ticketKey) + "/" + std::to_string(c.machineKey);
    EXPECT_EQ(level->HaveActiveRVTicket(), c.ticket) << at;
    EXPECT_EQ(level->GetActiveSlotMachine() != nullptr, c.machine) << at;
    EXPECT_TRUE(level->HaveActiveCoinPot()) << at << ": the pot has no key";
    EXPECT_EQ(Sent("IngameFeatures:RVTicket:Action:Available"), c.ticket) << at;
    EXPECT_EQ(Sent("IngameFeatures:SlotMachine:Action:Available"), c.machine) << at;
    EXPECT_TRUE(Sent("IngameFeatures:CoinPot:Action:Available")) << at;
  }
}

TEST_F(CampaignStationsTest, PotContentAndAResetWithoutEventsOrANewDeal) {
  EXPECT_EQ(CampaignStations::CoinPotCoinsCount(0), 100) << "worthless balls still show 1000";
  // The cap is drawn at random, so one call proves little; fifty draws must all land in 2500 to
  // 2999, both ends included.
  for (int i = 0; i < 50; ++i) {
    const int content = CampaignStations::CoinPotCoinsCount(10'000'000);
    EXPECT_TRUE(content >= 2500 && content <= 2999) << "capped at the drawn cap: " << content;
  }
  Enter();
  // Content and faces are noted after the entry and compared after the restart; a new deal would
  // change them.
  const int content = state->coinPotCoins;
  const std::array<int, 3> starts{Reels()->StartFace(0), Reels()->StartFace(1),
                                  Reels()->StartFace(2)};
  EXPECT_EQ(Reels()->Prize(), economy.GetSlotsPrize()) << "the reels park for the coming spin";
  level->coinPot->SetCollected(true);
  // Wipes the entry's own messages, so the empty list at the end speaks for the restart alone.
  ClearSent();
  stations().Activate(*state, false);
  EXPECT_TRUE(level->HaveActiveCoinPot());
  EXPECT_FALSE(level->coinPot->isCollected) << "a taken pot shows again after a restart";
  EXPECT_EQ(state->coinPotCoins, content);
  EXPECT_EQ(starts, (std::array<int, 3>{Reels()->StartFace(0), Reels()->StartFace(1),
                                        Reels()->StartFace(2)}));
  EXPECT_TRUE(Ids().empty()) << ::testing::PrintToString(Ids());
}

TEST_F(CampaignStationsTest, TheSkipTicketIsTakenOncePerLevel) {
  Enter();
  stations().Gameplay_OnRVTicketReached(*state, level->rvTicket->triggerCollider.Get());
  EXPECT_EQ(economy.GetRVTickets(), 1);
  EXPECT_EQ(UserPrefs::GetInt(CampaignStations::KEY_RV_TICKET, -1), 7);
  EXPECT_TRUE(Sent("IngameFeatures:RVTicket:Action:Claim"));
  EXPECT_TRUE(SentStartingWith("Resources:RVTicket:Earn:InLevelCollectable"));
  const RunReport::Value keys = RunReport::Collect()["stationKeys"];
  EXPECT_EQ(keys["rvtickcoll"], 7);
  // Taking the ticket must leave the machine's key at -1, since the two stations are remembered
  // separately.
  EXPECT_EQ(keys["rvsltmcn"], -1);
  // The key now holds 7 and the level is 7, so this entry must leave the ticket out.
  Enter();
  EXPECT_FALSE(level->HaveActiveRVTicket()) << "the next entry of level 7 leaves it out";
}

TEST_F(CampaignStationsTest, ThePotByTicketFakeAdsAdOrNothing) {
  Enter();
  engine::Collider* trigger = level->coinPot->triggerCollider.Get();
  InGameCoinPotPopup* popup = registry->coinPotPopup.Get();
  ASSERT_NE(popup, nullptr);
  // Stays valid for the whole test, because the restarts further down don't deal a new content.
  const int content = state->coinPotCoins;

  // Nothing to pay with: the popup and its claim stay.
  ads->rewardedReady = false;
  stations().Gameplay_OnCoinPotEnter(*state, trigger);
  EXPECT_TRUE(popup->isVisible);
  ASSERT_TRUE(static_cast<bool>(popup->OnClaim));
  popup->OnClaim();
  // A claim that can't be paid must let go of the claiming flag and keep OnClaim, because the next
  // press goes through the same popup.
  EXPECT_FALSE(stations().activeCoinPotClaiming);
  EXPECT_TRUE(static_cast<bool>(popup->OnClaim));

  // An ad: leaving while it runs keeps the popup; its reward pays the pot half a second later.
  ads->rewardedReady = true;
  popup->OnClaim();
  EXPECT_TRUE(stations().activeCoinPotClaiming);
  EXPECT_TRUE(state->waitingForGoldPot);
  stations().Gameplay_OnCoinPotExit(*state, trigger);
  EXPECT_TRUE(popup->isVisible);
  // Read before the grant, so the two checks below can tell a payment made at once from one made
  // after the delay.
  const int before = state->runCollectedCoins;
  GrantRewarded();
  EXPECT_EQ(state->runCollectedCoins, before) << "paid after the stream";
  RealSeconds(CampaignStations::POT_LATER_DELAY + 0.05);
  EXPECT_EQ(state->runCollectedCoins, before + content);
  EXPECT_TRUE(level->coinPot->isCollected);
  EXPECT_FALSE(stations().activeCoinPotClaiming);
  EXPECT_TRUE(shared.resumeCollectables.empty()) << "the pot stays out of the resume record";

  // A held ticket, then the fake-ads switch, on a fresh entry.
  for (const bool ticket : {true, false}) {
    // The pot was collected just before; the silent restart makes it available again with the same
    // content.
    stations().Activate(*state, false);
    // Written straight into the inventory so that one pass has a ticket and the other none. The
    // fake-ads switch is its opposite, so the two never compete, and a balance of 0 is right for
    // both: spent in one, never held in the other.
    economy.Debug_GetUserInvetory().rvTickets = ticket ? 1 : 0;
    AdController::debugYESADS = !ticket;
    const int coins = state->runCollectedCoins;
    stations().Gameplay_OnCoinPotEnter(*state, trigger);
    popup->OnClaim();
    RealSeconds(1.5);
    EXPECT_EQ(state->runCollectedCoins, coins + content) << (ticket ? "ticket" : "fake ads");
    EXPECT_EQ(economy.GetRVTickets(), 0);
  }
}

TEST_F(CampaignStationsTest, TheMachineOpensTheSpinAndItsContinuationStoresTheKey) {
  Enter();
  SlotMachine* machine = level->GetActiveSlotMachine();
  ASSERT_NE(machine, nullptr);
  InGameSlotMachinePopup* popup = registry->slotMachinePopup.Get();
  ASSERT_NE(popup, nullptr);
  // Fake ads grant the claim inside the OnClaim call, so the flow can be looked up right after it.
  AdController::debugYESADS = true;
  stations().Gameplay_OnSlotMachineEnter(*state, machine->triggerCollider.Get());
  ASSERT_TRUE(static_cast<bool>(popup->OnClaim));
  popup->OnClaim();
  MediatorSlotMachine* flow = SlotFlow();
  ASSERT_NE(flow, nullptr);
  EXPECT_EQ(flow->Context(), "InLevel");
  EXPECT_TRUE(machine->isCollected);
  EXPECT_TRUE(CampaignHooks::Get().slotMachineWindowShowing(*state));
  EXPECT_FALSE(registry->buttonGamePause->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(UserPrefs::GetInt(CampaignStations::KEY_SLOT_MACHINE, -1), -1)
      << "the key waits for the flow's end";

  // The window takes the reels out of the hidden machine to play them.
  level->slotMachine->slots->SetParent(nullptr, true);
  const int spins = economy.GetSlotsSpins();
  flow->OnSpin();
  RealSeconds(3);
  // Fatal, because collecting makes sense only once the spin has reached its result.
  ASSERT_EQ(flow->CurrentPhase(), MediatorSlotMachine::Phase::Result);
  // Collecting ends the flow, and the rest hangs on it: the spin is counted, the key stored, the
  // pause button shown again, the claim released and the reels put back.
  flow->OnCollect();
  EXPECT_EQ(economy.GetSlotsSpins(), spins + 1);
  EXPECT_EQ(UserPrefs::GetInt(CampaignStations::KEY_SLOT_MACHINE, -1), 7);
  EXPECT_FALSE(CampaignHooks::Get().slotMachineWindowShowing(*state));
  EXPECT_TRUE(registry->buttonGamePause->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(stations().activeSlotMachineClaiming);
  EXPECT_EQ(level->slotMachine->slots->GetParent(), level->slotMachine->slotsContainer.Get())
      << "the reels are back in the machine";
  // With key 7 stored, entering level 7 again must offer no machine.
  Enter();
  EXPECT_EQ(level->GetActiveSlotMachine(), nullptr);
}

TEST_F(CampaignStationsTest, AMachineWithoutReelsIsNeverOffered) {
  // Destroyed at once, so the reels are gone before Enter looks for them. Level and keys would
  // allow the machine here, which leaves the missing reels as the reason it isn't offered.
  engine::DestroyImmediate(Reels());
  Enter();
  EXPECT_EQ(level->GetActiveSlotMachine(), nullptr);
  EXPECT_FALSE(Sent("IngameFeatures:SlotMachine:Action:Available"));
}

}  // namespace
}  // namespace game::testing
