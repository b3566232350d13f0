/*
 * Exercises the slot machine at two levels: the reel component alone, and the mediator flow that
 * deals, spins and pays out through the economy. A shared fixture builds a bare reel unit in code,
 * and the tests drive it by advancing time by hand, so timings come out the same on each run. The
 * stored spin count ties the halves together: it selects the prize triple and seeds the amounts,
 * and it moves on only when a result is collected. Many checks also compare the global random
 * generator's state, because dealing must use a known number of draws or leave that state as it
 * was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Material.h"
#include "src/economy/UserInventory.h"
#include "src/foundation/GameEvents.h"
#include "src/foundation/MediatorManager.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/rewards/MediatorSlotMachine.h"
#include "src/rewards/SlotsBehaviour.h"
#include "tests/events/RewardedFixture.h"

namespace game::testing {
namespace {

using P = SlotsPrize;
// One frame at 60 per second. It doubles as the timing tolerance below, since a stepped clock can
// notice an event up to one frame late.
constexpr float STEP = 1.0f / 60.0f;

// Eight faces: every prize the progression deals, two of them twice, no jackpot face.
const std::vector<P> FACES = {P::Nothing,  P::CoinsFew,    P::CoinsMany, P::TicketsFew,
                              P::CoinsFew, P::TicketsMany, P::RVTicket,  P::Nothing};

// The fallback colour is -1, a value no expectation here uses, so a material that was never given
// a colour fails the comparison instead of passing as black.
float Grey(const std::shared_ptr<engine::Material>& material) {
  return material->GetColor("_Color", {-1, -1, -1, -1}).r;
}

// The angle folded into [0, 360).
float Folded(float degrees) {
  // fmod keeps the sign of its first argument, so -45 stays -45 and needs the extra turn to become
  // 315, while 1845 folds straight to 45.
  const float folded = std::fmod(degrees, 360.0f);
  return folded < 0 ? folded + 360 : folded;
}

// A reel unit as the machine's template builds it: three reels, a cabinet of two or three
// materials, two light strips, the top light line and one material per prize.
class SlotsFixture : public RewardedFixture {
 protected:
  // The base set-up runs first because the lines after it work on its shared state and economy.
  // Coins and tickets start at zero so a later balance equals the amount granted. Skip tickets are
  // not reset, which is why the collect test measures them as a difference.
  void SetUp() override {
    RewardedFixture::SetUp();
    shared.mediatorManager = MediatorManager::Create();
    economy.Debug_GetUserInvetory().coins = 0;
    economy.Debug_GetUserInvetory().tickets = 0;
  }

  // Builds a fresh unit on each call, so one test can hold two machines with different cabinets.
  // Two body materials mean no jackpot strip; passing 3 adds it.
  SlotsBehaviour* MakeReels(int bodyMaterials = 2) {
    engine::GameObject* root = engine::GameObject::Create("Slots");
    auto renderer = [root](const char* name, int materials) {
      engine::GameObject* child = engine::GameObject::Create(name);
      child->GetTransform()->SetParent(root->GetTransform(), false);
      auto* mesh = child->AddComponent<engine::MeshRenderer>();
      std::vector<std::shared_ptr<engine::Material>> list;
      for (int i = 0; i < materials; ++i) list.push_back(std::make_shared<engine::Material>());
      mesh->SetSharedMaterials(list);
      return mesh;
    };
    auto* slots = root->AddComponent<SlotsBehaviour>();
    // The reels start with no materials of their own, so the faces the tests inspect must be
    // derived from the prize list and face layout set further down.
    slots->cylinder1 = renderer("Reel1", 0);
    slots->cylinder2 = renderer("Reel2", 0);
    slots->cylinder3 = renderer("Reel3", 0);
    slots->body = renderer("Body", bodyMaterials);
    slots->ledsBlue = renderer("LedsBlue", 1);
    slots->ledsPink = renderer("LedsPink", 1);
    engine::GameObject* line = engine::GameObject::Create("TopLight");
    line->GetTransform()->SetParent(root->GetTransform(), false);
    slots->topLight = line->AddComponent<engine::LineRenderer>();
    // Materials are looked up by the prize's numeric value, so the list needs one entry per value
    // from zero up to and including the jackpot, in order. The numbered names let a test tell
    // which template a copy came from.
    for (int prize = 0; prize <= static_cast<int>(P::Jackpot); ++prize) {
      auto material = std::make_shared<engine::Material>();
      material->name = "prize" + std::to_string(prize);
      slots->prizeMaterials.push_back(material);
    }
    // The layout and templates go in before Init, so the face copies can be made from complete
    // data.
    slots->wheelPrizes = FACES;
    slots->Init();
    return slots;
  }

  int Spins() { return economy.GetSlotsSpins(); }
  // Writes the stored count directly, without playing spins. Tests set it before asking the
  // economy for a triple, because the triple is chosen from this count.
  void SetSpins(int spins) { economy.Debug_GetUserInvetory().slotsSpins = spins; }
};

// Googletest wants all tests of a suite to share one fixture class, so each suite name gets its
// own empty subclass of the common fixture.
class SlotsBehaviourTest : public SlotsFixture {};
class MediatorSlotMachineTest : public SlotsFixture {};

// Tinting changes a material in place, so faces sharing a template would darken together, even
// across reels. The test checks for separate copies by comparing pointers, then tints the machine
// and looks for traces on the templates.
TEST_F(SlotsBehaviourTest, FaceMaterialsAreCopiedOnceAndTheTemplatesStayUntouched) {
  SlotsBehaviour* slots = MakeReels();
  for (int reel = 0; reel < SlotsBehaviour::REELS; ++reel) {
    const auto& faces = slots->FaceMaterials(reel);
    ASSERT_EQ(faces.size(), FACES.size()) << "reel " << reel;
    for (size_t f = 0; f < faces.size(); ++f) {
      const auto& source = slots->prizeMaterials[static_cast<size_t>(FACES[f])];
      EXPECT_NE(faces[f], source) << "reel " << reel << " face " << f << " is its own copy";
      EXPECT_EQ(faces[f]->name, source->name) << "reel " << reel << " face " << f;
    }
  }
  // Holding the shared pointer keeps the first copy alive, so an equal address after the second
  // Init cannot be a new material placed in reused memory.
  const auto first = slots->FaceMaterials(0)[0];
  slots->Init();
  slots->SetPrize({P::CoinsFew, P::Nothing, P::RVTicket});
  EXPECT_EQ(slots->FaceMaterials(0)[0], first) << "a second Init makes no new copies";
  slots->SetDarken(1);
  for (const auto& material : slots->prizeMaterials) {
    EXPECT_FALSE(material->HasProperty("_Color")) << material->name << " is the template's";
  }
  EXPECT_EQ(slots->JackpotMaterial(), nullptr) << "a two-material body has no jackpot strip";
  // Advancing a machine without a jackpot strip must work too; the missing material is a normal
  // state, not an error.
  slots->Advance(2);
  EXPECT_NE(slots->BodyMaterial(), nullptr);

  SlotsBehaviour* withStrip = MakeReels(3);
  ASSERT_NE(withStrip->JackpotMaterial(), nullptr);
  withStrip->StartJackpotDisplayAni();
  withStrip->Advance(1.5f);
  EXPECT_NEAR(withStrip->JackpotMaterial()->GetTextureOffset("_MainTex").x, 0.5f, 1e-4f);
}

// Checks the geometry of a deal before anything moves: the target face, the parking face and the
// resting angle. It also pins how many random draws the choice costs.
TEST_F(SlotsBehaviourTest, TargetFacesShowThePrizeAndTheReelsParkThreeToFiveBefore) {
  SlotsBehaviour* slots = MakeReels();
  engine::Random::InitState(5);
  const std::array<std::array<P, 3>, 4> triples = {{{P::CoinsMany, P::Nothing, P::TicketsFew},
                                                    {P::CoinsFew, P::CoinsFew, P::CoinsFew},
                                                    {P::RVTicket, P::TicketsMany, P::Nothing},
                                                    {P::Nothing, P::RVTicket, P::CoinsMany}}};
  // Neighbouring triples differ, so each pass is a real new deal; repeating a triple is tested
  // separately inside the loop.
  for (const auto& triple : triples) {
    slots->SetPrize(triple);
    for (int reel = 0; reel < 3; ++reel) {
      const int finish = slots->FinishFace(reel);
      ASSERT_GE(finish, 0);
      // Compares the prize shown, not the face index, because a repeated prize has two valid
      // targets: CoinsFew sits on faces 1 and 4, Nothing on 0 and 7.
      EXPECT_EQ(FACES[static_cast<size_t>(finish)], triple[static_cast<size_t>(reel)]);
      // Adding 8 before the modulo keeps the distance positive across the seam. With finish 6 and
      // start 1 it is (1 - 6 + 8) % 8 = 3.
      const int ahead = (slots->StartFace(reel) - finish + 8) % 8;
      EXPECT_TRUE(ahead >= 3 && ahead <= 5) << "reel " << reel << " parks " << ahead << " ahead";
      // Eight faces make 45 degrees each, and a higher face index means a more negative angle:
      // parked on face 3, a reel stands at -135.
      EXPECT_FLOAT_EQ(slots->ReelAngle(reel), -45.0f * static_cast<float>(slots->StartFace(reel)));
    }
    const std::array<int, 3> starts{slots->StartFace(0), slots->StartFace(1), slots->StartFace(2)};
    // Taken after the first deal, so the comparison covers the repeated call alone. A redraw there
    // would move the parked reels and disturb whoever draws next.
    const engine::RandomState before = engine::Random::GetState();
    slots->SetPrize(triple);
    EXPECT_EQ(engine::Random::GetState(), before) << "the same triple draws nothing";
    EXPECT_EQ(starts,
              (std::array<int, 3>{slots->StartFace(0), slots->StartFace(1), slots->StartFace(2)}));
  }

  // A single candidate still takes its draw; a prize no face shows takes none.
  engine::Random::InitState(9);
  EXPECT_EQ(slots->GetFaceIndex(P::RVTicket), 6);
  // The state after the lookup is compared with a replay: same seed, one draw made by hand. Equal
  // states show that the lookup drew exactly once, even with a single face to choose from.
  const engine::RandomState afterOne = engine::Random::GetState();
  engine::Random::InitState(9);
  (void)engine::Random::Range(0, 1);
  EXPECT_EQ(afterOne, engine::Random::GetState());
  EXPECT_EQ(slots->GetFaceIndex(P::Jackpot), -1);
  EXPECT_EQ(engine::Random::GetState(), afterOne);

  // The capture has to exist before the lookup below, which uses a value past the end of the
  // material list. That lookup falls back to the first material and logs an error.
  engine::LogCapture log;
  EXPECT_EQ(slots->GetMaterial(static_cast<P>(9)), slots->prizeMaterials[0]);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Material not found for prize: "));
}

// Plays one whole spin frame by frame and records when each event fires. Reels start 0.333 s apart
// and each stops 1.666 s after its own start, so the last stops at 2.332; the completion callback
// follows 0.333 s later, at 2.665.
TEST_F(SlotsBehaviourTest, StaggeredSpinCallbackAndDarkeningOnASteppedClock) {
  SlotsBehaviour* slots = MakeReels();
  engine::Random::InitState(3);
  slots->SetPrize({P::CoinsMany, P::Nothing, P::TicketsFew});
  struct Mark {
    bool start;
    float at;
  };
  std::vector<Mark> marks;
  float clock = 0;
  // Negative until the callback runs, so a callback that never comes fails the timing check.
  float calledAt = -1;
  auto startToken = UIPublicEvents::OnSlotsSpinStart().Add([&](engine::AudioSource*) {
    marks.push_back({true, clock});
  });
  auto stopToken = UIPublicEvents::OnSlotsSpinFinish().Add([&](engine::AudioSource*) {
    marks.push_back({false, clock});
  });
  slots->OnSpinComplete = [&] { calledAt = clock; };
  slots->StartSpinAni();
  bool hiddenEarly = false;
  // Runs about 0.6 s past the completion callback, which leaves time for the darkening to reach
  // its full value.
  while (clock < 3.3f) {
    // The clock moves before the machine does, so events raised during this step carry the time at
    // the end of the frame.
    clock += STEP;
    slots->Advance(STEP);
    // The top light switches at half darkness: shown below 0.5, hidden above. A reading of exactly
    // 0.5 is not judged, as the switch may fall on either side.
    if (slots->Darken() < 0.5f && !slots->TopLightShown()) hiddenEarly = true;
    if (slots->Darken() > 0.5f) {
      EXPECT_FALSE(slots->TopLightShown()) << "at " << clock;
    }
  }
  // The handlers capture local variables by reference, so they must be unsubscribed before the
  // test returns.
  UIPublicEvents::OnSlotsSpinStart().Remove(startToken);
  UIPublicEvents::OnSlotsSpinFinish().Remove(stopToken);

  // Each event on the first frame at or past its moment.
  const std::vector<std::pair<bool, float>> expected = {
      {true, 0}, {true, 0.333f}, {true, 0.666f}, {false, 1.666f}, {false, 1.999f}, {false, 2.332f}};
  // Asserts instead of expecting, because the loop below indexes the recorded events by the
  // expected count.
  ASSERT_EQ(marks.size(), expected.size());
  std::vector<std::pair<bool, float>> sorted;
  for (const Mark& mark : marks) sorted.push_back({mark.start, mark.at});
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(sorted[i].first, expected[i].first) << "event " << i;
    // Together the two checks allow an event to be up to a frame late but not early. For 0.333 the
    // first frame that qualifies is the 20th, at 0.3333.
    EXPECT_NEAR(sorted[i].second, expected[i].second, STEP + 1e-4f) << "event " << i;
    EXPECT_GE(sorted[i].second, expected[i].second - 1e-4f) << "event " << i;
  }
  EXPECT_NEAR(calledAt, 2.665f, STEP + 1e-4f);
  EXPECT_FALSE(hiddenEarly);
  EXPECT_FLOAT_EQ(slots->Darken(), 1);
  EXPECT_FALSE(slots->IsSpinning());
  for (int reel = 0; reel < 3; ++reel) {
    const int finish = slots->FinishFace(reel);
    // The reel ends five full turns (1800 degrees) past its target's angle. CoinsMany is only on
    // face 2, so the first reel stops at -90 + 1800 = 1710.
    EXPECT_NEAR(slots->ReelAngle(reel), -45.0f * static_cast<float>(finish) + 1800, 1e-3f);
    const auto& faces = slots->FaceMaterials(reel);
    for (int f = 0; f < 8; ++f) {
      // Only the winning face keeps full brightness; the other seven drop to 0.2.
      EXPECT_NEAR(Grey(faces[static_cast<size_t>(f)]), f == finish ? 1.0f : 0.2f, 1e-5f)
          << "reel " << reel << " face " << f;
    }
  }
  EXPECT_NEAR(slots->BodyMaterial()->GetColor("_Color").r, 0.2f, 1e-5f);
  EXPECT_NEAR(slots->PinkMaterial()->GetColor("_Color").r, 0.0f, 1e-5f);

  slots->SetPrize({P::CoinsMany, P::CoinsMany, P::Nothing});
  EXPECT_FLOAT_EQ(slots->Darken(), 0);
  EXPECT_TRUE(slots->TopLightShown()) << "a new triple lights the machine again";
  // Face 0 shows Nothing and is not this reel's new target, so full brightness here means the
  // reset reached the losing faces as well.
  EXPECT_NEAR(Grey(slots->FaceMaterials(1)[0]), 1.0f, 1e-5f);
}

// A missing prize gives face -1, and the usual angle formula still holds: 45 + 1800 = 1845, which
// folds to 45. No face has index -1, so none is spared from the darkening.
TEST_F(SlotsBehaviourTest, APrizeNoFaceShowsLandsOneFaceBeforeTheFirstAndStaysDark) {
  SlotsBehaviour* slots = MakeReels();
  slots->SetPrize({P::Jackpot, P::CoinsFew, P::Jackpot});
  EXPECT_EQ(slots->FinishFace(0), -1);
  EXPECT_EQ(slots->FinishFace(2), -1);
  slots->StartSpinAni();
  // Four seconds of frames, well past the end of the spin and its darkening.
  for (int frame = 0; frame < 4 * 60; ++frame) slots->Advance(STEP);
  EXPECT_NEAR(Folded(slots->ReelAngle(0)), 45, 1e-3f);
  for (const auto& face : slots->FaceMaterials(0)) EXPECT_NEAR(Grey(face), 0.2f, 1e-5f);
}

// Samples each light at chosen moments. The top light climbs from 0.2 to 1.2 in 0.3 s and falls
// back the same way; halfway it has gained only 0.125, the cube of 0.5. The pink strip scrolls
// evenly to -15 at 7 s and is back at 0 at 14 s.
TEST_F(SlotsBehaviourTest, LightsLoopTheirStripsAndTheTopLight) {
  SlotsBehaviour* slots = MakeReels();
  enum Strip { Blue, Pink, Top };
  struct Case {
    Strip strip;
    float at;
    float value;  // texture offset y, or the top light's width
  };
  // Seconds since the lights started; the blue strip blinks on 0.3 s steps, then scrolls.
  const std::vector<Case> cases = {{Blue, 0.1f, 0},
                                   {Blue, 0.45f, 0.5f},
                                   {Blue, 3.5f, -2.5f},
                                   {Blue, 4.1f, 0},
                                   {Pink, 3.5f, -7.5f},
                                   {Pink, 7, -15},
                                   {Pink, 14, 0},
                                   {Top, 0.3f, 1.2f},
                                   {Top, 0.15f, 0.2f + 0.125f},
                                   {Top, 0.45f, 0.2f + 0.125f},
                                   {Top, 0.62f, 0.2f}};
  for (const Case& c : cases) {
    // Restarting for each case makes its time count from zero. The whole time is then passed in
    // one step, so the animation must cope with a step that crosses several stages.
    slots->StartLightsAni();
    slots->Advance(c.at);
    const float value = c.strip == Top    ? slots->topLight->widthMultiplier
                        : c.strip == Blue ? slots->BlueMaterial()->GetTextureOffset("_MainTex").y
                                          : slots->PinkMaterial()->GetTextureOffset("_MainTex").y;
    // The tolerance covers the top light at 0.62 s, which is already 0.02 s into its next rise and
    // a few ten-thousandths wider than 0.2.
    EXPECT_NEAR(value, c.value, 2e-3f) << "strip " << c.strip << " at " << c.at;
  }
  slots->StartLightsAni();
  slots->Advance(0.45f);
  slots->StopLightsAni();
  // Another 0.3 s would carry the blue strip out of its current blink step if it were still
  // running. The comparison is exact because a held value should not be written again.
  slots->Advance(0.3f);
  EXPECT_EQ(slots->BlueMaterial()->GetTextureOffset("_MainTex").y, 0.5f) << "stopped lights hold";
}

// Spin 41 must deal the same triple as spin 0, which fixes where the progression starts over; the
// other cases sample its beginning and middle.
TEST_F(MediatorSlotMachineTest, TriplesFollowTheSpinCountWithTheWrap) {
  struct Case {
    int spins;
    std::array<P, 3> triple;
  };
  const std::vector<Case> cases = {{0, {P::CoinsMany, P::Nothing, P::TicketsFew}},
                                   {1, {P::CoinsMany, P::CoinsMany, P::Nothing}},
                                   {13, {P::CoinsFew, P::TicketsFew, P::CoinsMany}},
                                   {41, {P::CoinsMany, P::Nothing, P::TicketsFew}}};
  for (const Case& c : cases) {
    SetSpins(c.spins);
    EXPECT_EQ(economy.GetSlotsPrize(), c.triple) << "spin " << c.spins;
  }
}

// Amounts must depend only on the triple and the spin count, so that a deal can be recomputed at
// any time. Borrowing the global generator for this is acceptable only if its state is put back.
TEST_F(MediatorSlotMachineTest, SeededAmountsRepeatStayInRangeAndRestoreTheGenerator) {
  engine::Random::InitState(77);
  const engine::RandomState before = engine::Random::GetState();
  // Covers counts 0 to 40, each one before the wrap.
  for (int spins = 0; spins < 41; ++spins) {
    SetSpins(spins);
    const auto triple = economy.GetSlotsPrize();
    const MediatorSlotMachine::Deal deal = MediatorSlotMachine::DealFor(triple, spins);
    EXPECT_EQ(deal, MediatorSlotMachine::DealFor(triple, spins)) << "spin " << spins;
    // Totals are rebuilt per kind from the reel amounts, since several reels can pay the same
    // kind: spin 1 deals CoinsMany twice, and both amounts add to the coins.
    int coins = 0, tickets = 0, rv = 0;
    for (size_t reel = 0; reel < 3; ++reel) {
      const int amount = deal.amounts[reel];
      switch (triple[reel]) {
        case P::Nothing:
          EXPECT_EQ(amount, 0);
          break;
        case P::CoinsFew:
          EXPECT_TRUE(amount >= 30 && amount <= 90 && amount % 10 == 0) << amount;
          coins += amount;
          break;
        case P::CoinsMany:
          EXPECT_TRUE(amount >= 300 && amount <= 990 && amount % 10 == 0) << amount;
          coins += amount;
          break;
        case P::TicketsFew:
          EXPECT_TRUE(amount >= 3 && amount <= 9) << amount;
          tickets += amount;
          break;
        case P::TicketsMany:
          EXPECT_TRUE(amount >= 20 && amount <= 50 && amount % 10 == 0) << amount;
          tickets += amount;
          break;
        case P::RVTicket:
          EXPECT_EQ(amount, 1);
          rv += amount;
          break;
        case P::Jackpot:
          ADD_FAILURE() << "the progression never deals the jackpot";
      }
    }
    EXPECT_EQ(deal.coins, coins) << "spin " << spins;
    EXPECT_EQ(deal.tickets, tickets) << "spin " << spins;
    EXPECT_EQ(deal.rvTickets, rv) << "spin " << spins;
  }
  EXPECT_EQ(engine::Random::GetState(), before);
  // A skip-ticket reel draws nothing, so the reel after it draws what it would after a blank.
  const auto withTicket = MediatorSlotMachine::DealFor({P::CoinsFew, P::RVTicket, P::CoinsMany}, 4);
  const auto withBlank = MediatorSlotMachine::DealFor({P::CoinsFew, P::Nothing, P::CoinsMany}, 4);
  EXPECT_EQ(withTicket.amounts[0], withBlank.amounts[0]);
  EXPECT_EQ(withTicket.amounts[2], withBlank.amounts[2]);
}

TEST_F(MediatorSlotMachineTest, PrizeLines) {
  // Includes amounts from the ends of their ranges, such as 990 and 3. Prizes without an amount
  // give an empty line, not "+0".
  const std::vector<std::tuple<P, int, std::string>> cases = {
      {P::CoinsFew, 60, "+60"},    {P::CoinsMany, 990, "+990"}, {P::TicketsFew, 3, "+3"},
      {P::TicketsMany, 50, "+50"}, {P::RVTicket, 1, "+1"},      {P::Nothing, 0, ""},
      {P::Jackpot, 0, ""}};
  for (const auto& [prize, amount, line] : cases) {
    EXPECT_EQ(MediatorSlotMachine::PrizeLine(prize, amount), line) << static_cast<int>(prize);
  }
}

// Follows one flow from creation to payout. Input that does not fit the phase is ignored:
// collecting before a spin does nothing, and a second spin press does not restart the reels.
TEST_F(MediatorSlotMachineTest, SpinThenCollectGrantsCountsTheSpinAndContinuesOnce) {
  SlotsBehaviour* slots = MakeReels();
  SetSpins(2);  // TicketsFew, RVTicket, CoinsFew: one grant of each kind
  const auto triple = economy.GetSlotsPrize();
  // Worked out before the flow exists, which is possible because the deal follows from the triple
  // and the count alone.
  const auto expected = MediatorSlotMachine::DealFor(triple, 2);
  int continued = 0;
  int spinEvents = 0;
  auto token = GameEvents::OnSpinSlots().Add([&] { ++spinEvents; });
  engine::Ref<MediatorSlotMachine> flow = MediatorSlotMachine::Create(
      shared, *slots, [&] { ++continued; }, "InLevel");
  EXPECT_EQ(flow->CurrentDeal(), expected);
  EXPECT_EQ(slots->Prize(), triple) << "the reels were dealt the spin's triple";

  flow->OnCollect();
  EXPECT_EQ(flow->CurrentPhase(), MediatorSlotMachine::Phase::Ready) << "no collect before a spin";
  flow->OnSpin();
  flow->OnSpin();
  EXPECT_EQ(flow->CurrentPhase(), MediatorSlotMachine::Phase::Spinning);
  // 2.6 s stops just short of the reels' completion at 2.665, and the further 0.2 s passes it, so
  // the two checks bracket the change to Result.
  RunFor(2.6);
  EXPECT_EQ(flow->CurrentPhase(), MediatorSlotMachine::Phase::Spinning);
  RunFor(0.2);
  EXPECT_EQ(flow->CurrentPhase(), MediatorSlotMachine::Phase::Result);
  EXPECT_EQ(Spins(), 2) << "the stopped reels alone count no spin";

  const int rvBefore = economy.GetRVTickets();
  flow->OnCollect();
  // Time has to run after the collect before the flow is gone. The reference then reads null, so
  // it does not keep the flow alive.
  RunFor(0.1);
  EXPECT_EQ(flow.Get(), nullptr) << "collect ends the flow";
  EXPECT_EQ(economy.GetCoins(), expected.coins);
  EXPECT_EQ(economy.GetTickets(), expected.tickets);
  EXPECT_EQ(economy.GetRVTickets(), rvBefore + expected.rvTickets);
  EXPECT_EQ(Spins(), 3);
  EXPECT_EQ(spinEvents, 1);
  EXPECT_EQ(continued, 1);
  const auto resources = Sent("Resources:");
  for (const std::string& id : resources) {
    // The placement name given at creation must appear in the event's source, here as
    // SlotMachine_InLevel.
    EXPECT_NE(id.find(":Earn:SlotMachine_InLevel:"), std::string::npos) << id;
  }
  EXPECT_EQ(resources.size(), 3u) << "one resource event per kind granted";
  GameEvents::OnSpinSlots().Remove(token);
}

// Rewards and the spin count move together at collect. A flow dropped in the Result phase
// therefore grants nothing and leaves the count at 7, and the next flow deals from the same count.
TEST_F(MediatorSlotMachineTest, ASpinCutShortBeforeCollectIsDealtAgainWithTheSameAmounts) {
  SlotsBehaviour* slots = MakeReels();
  SetSpins(7);
  engine::Ref<MediatorSlotMachine> first =
      MediatorSlotMachine::Create(shared, *slots, {}, "InLevel");
  const MediatorSlotMachine::Deal dealt = first->CurrentDeal();
  first->OnSpin();
  RunFor(3);
  ASSERT_EQ(first->CurrentPhase(), MediatorSlotMachine::Phase::Result);
  first->DestroyMediator();  // the game closed before collect
  RunFor(0.1);
  EXPECT_EQ(Spins(), 7);
  EXPECT_EQ(economy.GetCoins(), 0);

  // Moves the global generator somewhere unrelated; the repeated deal must match anyway, because
  // its amounts are seeded from the spin count.
  engine::Random::InitState(1234);  // whatever ran in between
  engine::Ref<MediatorSlotMachine> again =
      MediatorSlotMachine::Create(shared, *slots, {}, "InLevel");
  EXPECT_EQ(again->CurrentDeal(), dealt);
}

}  // namespace
}  // namespace game::testing
