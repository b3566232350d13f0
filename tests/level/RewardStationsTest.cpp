// The reward stations on their shipped templates: set-up once, each kind's collected switch, the
// reels and board put back after a reward window borrowed them, facing about the vertical, the
// skip ticket's flight, the roulette wheel's turning and reset jumps, its slots' lit colours and
// highlight timeline, and what the templates must carry.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/resources/Resources.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/Utils.h"
#include "src/level/PachinkoMachine.h"
#include "src/level/PickGameCards.h"
#include "src/level/RVTicket.h"
#include "src/level/Roullete.h"
#include "src/level/SlotMachine.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

using engine::Color;
using engine::Vector3;

// Counts the fixed steps the engine runs, so the wheel's turn can be checked step for step.
class StepCounter : public engine::Component {
 public:
  // Public so that a test can zero it at the moment the wheel starts and then count the same steps
  // as the wheel.
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

// The heading in degrees of the forward axis laid on the ground: 0 along +z, 90 along +x, -90
// along -x. Straight back may come out as 180 or -180, so headings are to be compared through the
// helpers below and not by plain subtraction.
float Yaw(const engine::Transform& transform) {
  const Vector3 forward = transform.Forward();
  return std::atan2(forward.x, forward.z) * 57.29578f;
}

// The turn from one heading to the next, in [0, 360).
float TurnBetween(float from, float to) {
  // The remainder from fmod keeps the sign of the difference, hence the correction. From 350 to 20
  // the difference is -330, which becomes a turn of 30.
  float turn = std::fmod(to - from, 360.0f);
  if (turn < 0) turn += 360.0f;
  return turn;
}

// The signed difference of two headings, in (-180, 180].
float HeadingError(float expected, float actual) {
  // A turn of more than half a circle is read as a shorter one the other way: expected 10 and
  // actual 350 give 340, then -20. An expected 180 against an actual -179.99 gives just 0.01.
  float error = TurnBetween(expected, actual);
  if (error > 180) error -= 360;
  return error;
}

// Walks the tree depth first and gives up at the first object on another layer. The root must not
// be null.
bool AllOnLayer(engine::Transform* root, int layer) {
  if (root->GetGameObject()->GetLayer() != layer) return false;
  for (int i = 0; i < root->GetChildCount(); ++i) {
    if (!AllOnLayer(root->GetChild(i), layer)) return false;
  }
  return true;
}

class RewardStationsTest : public LevelScene {
 public:
  Level* level = nullptr;

  // The level is loaded but not started, so a test that needs the wheel turning calls StartLevel
  // itself. A failed assertion here keeps the test body from running with a null level.
  void SetUp() override {
    WriteLevel("stations", {{"pointStart", Pose({0, 0, 0})}, {"pointFinish", Pose({0, 0, 40})}},
               Json::array());
    level = LoadAndInit("stations");
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(RunUntilLoaded(*level));
  }

  // An instance of a shipped station template, bound to the level.
  template <class T>
  T* Load(const std::string& name, const Vector3& position = {0, 0, 0}) {
    T* station = ResourceHandler::InstantiateWith<T>("Prefabs/_Level/" + name, name);
    if (!station) return nullptr;
    // The station is parented first and placed afterwards, so the position given is its final
    // world position whatever the parenting did to it.
    station->GetGameObject()->GetTransform()->SetParent(level->GetGameObject()->GetTransform());
    station->GetGameObject()->GetTransform()->SetPosition(position);
    station->SetLevel(level);
    return station;
  }

  engine::Transform* Target(const Vector3& position) {
    engine::GameObject* target = engine::GameObject::Create("Camera");
    target->GetTransform()->SetPosition(position);
    return target->GetTransform();
  }
};

TEST_F(RewardStationsTest, EachKindHidesAndSwitchesItsTriggerWhenCollected) {
  struct Case {
    const char* name;
    // The four stations are reached through function objects because the table needs one type for
    // all of them. The lambdas capture the local pointers by reference, so the table must not
    // outlive this test.
    std::function<void(bool)> setCollected;
    std::function<bool()> isCollected;
    engine::Collider* trigger;
    // What collecting hides: the station itself, or only the ticket.
    engine::GameObject* shown;
  };
  SlotMachine* slots = Load<SlotMachine>("SlotMachine");
  PachinkoMachine* pachinko = Load<PachinkoMachine>("PachinkoMachine");
  PickGameCards* cards = Load<PickGameCards>("PickGameCards");
  RVTicket* ticket = Load<RVTicket>("RVTicket");
  ASSERT_TRUE(slots && pachinko && cards && ticket);
  const Case cases[] = {
      {"slot machine", [&](bool s) { slots->SetCollected(s); }, [&] { return slots->isCollected; },
       slots->triggerCollider.Get(), slots->GetGameObject()},
      {"pachinko", [&](bool s) { pachinko->SetCollected(s); },
       [&] { return pachinko->isCollected; }, pachinko->triggerCollider.Get(),
       pachinko->GetGameObject()},
      {"cards", [&](bool s) { cards->SetCollected(s); }, [&] { return cards->isCollected; },
       cards->triggerCollider.Get(), cards->GetGameObject()},
      {"ticket", [&](bool s) { ticket->SetCollected(s); }, [&] { return ticket->isCollected; },
       ticket->triggerCollider.Get(), ticket->ticket.Get()},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.trigger, nullptr) << c.name;
    // Going round twice shows that hiding and showing can be repeated, not just done once from the
    // fresh state.
    for (bool state : {true, false, true, false}) {
      c.setCollected(state);
      EXPECT_EQ(c.isCollected(), state) << c.name;
      EXPECT_EQ(c.trigger->IsEnabled(), !state) << c.name;
      // The object's own switch is read, so the state of its parents does not affect the result.
      EXPECT_EQ(c.shown->IsActiveSelf(), !state) << c.name;
    }
  }
  // The ticket hides only its ticket: the station stays for the level to show or hide.
  ticket->SetCollected(true);
  EXPECT_TRUE(ticket->GetGameObject()->IsActiveSelf());
}

TEST_F(RewardStationsTest, TheReelsSoundFlatWhileCollectedAndInTheWorldOtherwise) {
  SlotMachine* machine = Load<SlotMachine>("SlotMachine");
  ASSERT_NE(machine, nullptr);
  ASSERT_NE(machine->audioSourceSlots.Get(), nullptr);
  machine->SetCollected(true);
  EXPECT_EQ(machine->audioSourceSlots->spatialBlend, 0.0f);
  machine->SetCollected(false);
  EXPECT_EQ(machine->audioSourceSlots->spatialBlend, 1.0f);
}

TEST_F(RewardStationsTest, ABorrowedReelUnitComesBackToItsRecordedPoseAndTheDefaultLayer) {
  SlotMachine* machine = Load<SlotMachine>("SlotMachine");
  ASSERT_NE(machine, nullptr);
  engine::Transform* reels = machine->slots.Get();
  engine::Transform* container = machine->slotsContainer.Get();
  ASSERT_TRUE(reels && container);
  EXPECT_EQ(machine->activeSlots.Get(), reels);
  // The shipped pose is read before anything is moved; it is what the put-back is measured against
  // at the end.
  const Vector3 position = reels->GetLocalPosition();
  const engine::Quaternion rotation = reels->GetLocalRotation();
  const Vector3 scale = reels->GetLocalScale();

  // A jackpot unit beside the reels, recorded by a fresh set-up.
  engine::GameObject* jackpot = engine::GameObject::Create("Jackpot");
  jackpot->GetTransform()->SetParent(container, false);
  jackpot->GetTransform()->SetLocalPosition({0, 3, 0.5f});
  jackpot->GetTransform()->SetLocalScale({0.5f, 0.5f, 0.5f});
  machine->slotsJackpot = jackpot->GetTransform();
  // Set-up runs once per station, so the flag has to be cleared for Init to take in the jackpot
  // unit that was added after loading.
  machine->initialized = false;
  machine->Init();

  // A second set-up after the reels moved keeps the first record.
  reels->SetLocalPosition({9, 9, 9});
  machine->Init();
  machine->OnLevelInit();

  // The reward window takes both units: new parent, pose, scale and layer.
  engine::GameObject* window = engine::GameObject::Create("Window");
  window->GetTransform()->SetPosition({100, 50, -20});
  // Parent, position, rotation, scale and layer are all changed, so leaving out any one of them in
  // the put-back shows. A scale of zero is the hard case: the old size cannot be worked out from
  // it and has to come from the record.
  for (engine::Transform* unit : {reels, jackpot->GetTransform()}) {
    unit->SetParent(window->GetTransform(), true);
    unit->SetLocalPosition({1, 2, 3});
    unit->SetLocalRotation(engine::Quat::Euler(10, 20, 30));
    unit->SetLocalScale({0, 0, 0});
    Utils::SetLayerWithChildren(unit, Layers::UI3D);
  }
  // The units are checked after both calls, so the test does not say which of the two puts them
  // back.
  machine->SetCollected(true);
  machine->SetCollected(false);

  EXPECT_EQ(reels->GetParent(), container);
  // Exact equality is right here, because the recorded local values are written back and not
  // recomputed from world ones.
  EXPECT_EQ(reels->GetLocalPosition(), position);
  EXPECT_EQ(reels->GetLocalRotation(), rotation);
  EXPECT_EQ(reels->GetLocalScale(), scale);
  EXPECT_TRUE(AllOnLayer(reels, Layers::Default));
  EXPECT_EQ(jackpot->GetTransform()->GetParent(), container);
  EXPECT_EQ(jackpot->GetTransform()->GetLocalPosition(), Vector3(0, 3, 0.5f));
  EXPECT_EQ(jackpot->GetTransform()->GetLocalScale(), Vector3(0.5f, 0.5f, 0.5f));
  EXPECT_TRUE(AllOnLayer(jackpot->GetTransform(), Layers::Default));
}

TEST_F(RewardStationsTest, ABorrowedBoardComesBackUnderItsContainer) {
  PachinkoMachine* machine = Load<PachinkoMachine>("PachinkoMachine");
  ASSERT_NE(machine, nullptr);
  engine::Transform* board = machine->pachinko.Get();
  ASSERT_NE(board, nullptr);
  const Vector3 position = board->GetLocalPosition();
  const Vector3 scale = board->GetLocalScale();
  // The board is cut loose from every parent, so the put-back has to know its container without
  // help from the hierarchy.
  board->SetParent(nullptr, true);
  board->SetPosition({5, 5, 5});
  board->SetLocalScale({0, 0, 0});
  Utils::SetLayerWithChildren(board, Layers::UI);
  // Called directly, without a change of the collected state, so the put-back is tested by itself.
  machine->ResetSlotsLocation();
  EXPECT_EQ(board->GetParent(), machine->container.Get());
  EXPECT_EQ(board->GetLocalPosition(), position);
  EXPECT_EQ(board->GetLocalScale(), scale);
  EXPECT_TRUE(AllOnLayer(board, Layers::Default));
}

TEST_F(RewardStationsTest, StationsTurnOnlyAboutTheVerticalToFaceTheirTarget) {
  struct Case {
    Vector3 target;
    float yaw;
  };
  // The stations stand at (0, 0, 10).
  const Case cases[] = {
      {{0, 30, -10}, 180}, {{10, -20, 10}, 90}, {{-5, 2, 15}, -45}, {{0, 1, 30}, 0}};
  SlotMachine* slots = Load<SlotMachine>("SlotMachine", {0, 0, 10});
  PachinkoMachine* pachinko = Load<PachinkoMachine>("PachinkoMachine", {0, 0, 10});
  PickGameCards* cards = Load<PickGameCards>("PickGameCards", {0, 0, 10});
  ASSERT_TRUE(slots && pachinko && cards);
  const std::vector<engine::Transform*> containers = {
      slots->slotsContainer.Get(), pachinko->container.Get(), cards->cardsContainer.Get()};
  // The heading follows from the target's offset to (0, 0, 10) with the height dropped. (0, 30,
  // -10) lies 20 m behind, giving 180; (-5, 2, 15) is offset by -5 in x and 5 in z, giving -45.
  // The last case leaves the containers at heading 0, which the checks after the loop rely on.
  for (const Case& c : cases) {
    engine::Transform* target = Target(c.target);
    slots->SetLookAt(target);
    pachinko->SetLookAt(target);
    cards->SetLookAt(target);
    Step();
    for (engine::Transform* container : containers) {
      const Vector3 up = container->Up();
      // An up axis with y = 1 means neither pitch nor roll, although the targets stand as far as
      // 30 m above and 20 m below.
      EXPECT_NEAR(up.y, 1, 1e-5) << container->GetGameObject()->GetName();
      EXPECT_NEAR(HeadingError(c.yaw, Yaw(*container)), 0, 0.01f) << c.yaw;
    }
  }
  // Straight above gives no heading: the last one stays, upright.
  engine::Transform* above = Target({0, 20, 10});
  // The offset is purely vertical, so its ground part has zero length and no direction can be
  // taken from it.
  slots->SetLookAt(above);
  Step();
  EXPECT_NEAR(slots->slotsContainer->Up().y, 1, 1e-5);
  EXPECT_NEAR(Yaw(*slots->slotsContainer), 0, 0.01f);

  // Collected stations and stations without a target keep their heading.
  slots->SetLookAt(Target({10, 0, 10}));
  slots->SetCollected(true);
  // Collecting has just deactivated the station, and an inactive one would keep its heading
  // anyway. Switching it on again leaves the collected state as the one thing that can hold it
  // back.
  slots->GetGameObject()->SetActive(true);
  cards->SetLookAt(nullptr);
  Step();
  EXPECT_NEAR(Yaw(*slots->slotsContainer), 0, 0.01f);
  EXPECT_NEAR(Yaw(*cards->cardsContainer), 0, 0.01f);
}

TEST_F(RewardStationsTest, ShowingTheCardsAgainPlaysTheirIdle) {
  PickGameCards* cards = Load<PickGameCards>("PickGameCards");
  ASSERT_NE(cards, nullptr);
  engine::Animator* animator = cards->cardsAnimator.Get();
  ASSERT_NE(animator, nullptr);
  cards->SetCollected(true);
  EXPECT_FALSE(animator->GetBool("playIdle"));
  cards->SetCollected(false);
  EXPECT_TRUE(animator->GetBool("playIdle"));
  // The parameter is set at once, but the animator needs steps to move into the state it asks for.
  Step(2);
  EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(RewardStationsTest, TheTicketFliesUpWithItsTriggerAlreadyOffThenHides) {
  RVTicket* station = Load<RVTicket>("RVTicket", {0, 0, 10});
  ASSERT_NE(station, nullptr);
  engine::GameObject* ticket = station->ticket.Get();
  // Heights are measured from here in world space, so the station's own position drops out of
  // them.
  const float restY = ticket->GetTransform()->GetPosition().y;
  station->Collect(false);
  EXPECT_TRUE(station->isCollected);
  EXPECT_FALSE(station->triggerCollider->IsEnabled()) << "a second contact claims nothing";
  Step(6);  // 0.1 s: half-way in time, less than half-way up on the in-sine ease
  EXPECT_TRUE(ticket->IsActiveSelf());
  const float risen = ticket->GetTransform()->GetPosition().y - restY;
  // An in-sine ease is at 1 - cos(45 degrees) = 0.29 of the way at half time, so about 2.9 m of
  // the 10. A linear flight would be near 5 m, and one that had not begun would be at 0.
  EXPECT_GT(risen, 0.5f);
  EXPECT_LT(risen, 5.0f);
  EXPECT_FALSE(station->triggerCollider->IsEnabled());
  // Together 13 steps, or 0.217 s, just past the end of a flight of 0.2 s.
  Step(7);
  EXPECT_FALSE(ticket->IsActiveSelf());
  EXPECT_NEAR(ticket->GetTransform()->GetPosition().y - restY, 10, 1e-3);
  EXPECT_FALSE(station->triggerCollider->IsEnabled());

  // Only SetCollected(false) brings it back, at rest.
  Step(30);
  EXPECT_FALSE(ticket->IsActiveSelf());
  station->SetCollected(false);
  EXPECT_TRUE(ticket->IsActiveSelf());
  // Rest is the local origin under the station, whatever height the flight had reached.
  EXPECT_EQ(ticket->GetTransform()->GetLocalPosition(), Vector3(0, 0, 0));
  EXPECT_TRUE(station->triggerCollider->IsEnabled());
}

TEST_F(RewardStationsTest, ATicketShownAgainMidFlightStaysAtRest) {
  RVTicket* station = Load<RVTicket>("RVTicket");
  ASSERT_NE(station, nullptr);
  station->Collect(false);
  // Five steps are 0.083 s, so the ticket is in the air when it is shown again. A flight left
  // running would lift and hide it within the 30 steps that follow.
  Step(5);
  station->SetCollected(false);
  Step(30);
  EXPECT_TRUE(station->ticket->IsActiveSelf());
  EXPECT_EQ(station->ticket->GetTransform()->GetLocalPosition(), Vector3(0, 0, 0));
  EXPECT_FALSE(station->isCollected);

  station->Collect(true);
  // Checked without a step in between, so the instant way cannot be a short flight.
  EXPECT_FALSE(station->ticket->IsActiveSelf()) << "an instant collect hides at once";
}

TEST_F(RewardStationsTest, TheWheelTurnsEveryPhysicsStepFromTheLevelStart) {
  Roullete* wheel = Load<Roullete>("Roullete");
  ASSERT_NE(wheel, nullptr);
  auto* counter = engine::GameObject::Create("Steps")->AddComponent<StepCounter>();
  Step(10);
  EXPECT_FALSE(wheel->isActive);
  const float before = Yaw(*wheel->wheel);
  EXPECT_NEAR(HeadingError(before, Yaw(*wheel->wheel)), 0, 1e-3) << "still before the start";

  level->StartLevel();
  EXPECT_TRUE(wheel->isActive);
  // Frames and fixed steps need not match one to one, so the expected turn is built from the steps
  // counted after the start and not from the 40 frames.
  counter->steps = 0;
  Step(40);
  const float expected = wheel->rotateSpeed * engine::Time::FixedDeltaTime() * counter->steps;
  EXPECT_GT(counter->steps, 0);
  // TurnBetween gives less than 360, so this comparison holds as long as the wheel turns less than
  // a full circle in the run. A longer run or a faster wheel would need the expected value wrapped
  // as well.
  EXPECT_NEAR(TurnBetween(before, Yaw(*wheel->wheel)), expected, 0.01f);
  // The slots ride on the wheel.
  EXPECT_EQ(wheel->GetGameObject()
                ->GetComponentsInChildren<RoulleteCollider>()
                .front()
                ->GetGameObject()
                ->GetTransform()
                ->GetParent()
                ->GetParent(),
            wheel->wheel.Get());
}

TEST_F(RewardStationsTest, EachResetStopsTheWheelAndTurnsItByAWholeAngleFrom90To269) {
  Roullete* wheel = Load<Roullete>("Roullete");
  ASSERT_NE(wheel, nullptr);
  // The wheel is set turning first, so the first reset has a running wheel to stop. The later ones
  // meet a wheel at rest.
  level->StartLevel();
  Step(3);
  // Both start beyond the far end of the range, so the first draw replaces them.
  int lowest = 360;
  int highest = 0;
  // A fixed seed makes the 2000 draws the same on every run, so finding both ends of the range
  // cannot depend on luck. There are 180 possible angles, which makes about 11 draws for each on
  // average.
  engine::Random::InitState(24);
  for (int reset = 0; reset < 2000; ++reset) {
    // The heading is read afresh before each reset, so small rounding errors do not add up over
    // the rounds.
    const float before = Yaw(*wheel->wheel);
    level->ResetLevel();
    EXPECT_FALSE(wheel->isActive);
    const float turn = TurnBetween(before, Yaw(*wheel->wheel));
    const int whole = static_cast<int>(std::lround(turn));
    ASSERT_NEAR(turn, whole, 0.05f) << reset;
    ASSERT_GE(whole, 90) << reset;
    ASSERT_LE(whole, 269) << reset;
    lowest = std::min(lowest, whole);
    highest = std::max(highest, whole);
  }
  EXPECT_EQ(lowest, 90);
  EXPECT_EQ(highest, 269);

  // The turn comes from the global generator: the same seed turns it the same way.
  const float start = Yaw(*wheel->wheel);
  engine::Random::InitState(7);
  // Turns are compared and not headings, because the second reset starts from where the first one
  // ended.
  level->ResetLevel();
  const float first = TurnBetween(start, Yaw(*wheel->wheel));
  const float secondStart = Yaw(*wheel->wheel);
  engine::Random::InitState(7);
  level->ResetLevel();
  EXPECT_NEAR(TurnBetween(secondStart, Yaw(*wheel->wheel)), first, 0.05f);

  // Inactive between resets, it keeps its angle.
  const float kept = Yaw(*wheel->wheel);
  Step(30);
  EXPECT_NEAR(HeadingError(kept, Yaw(*wheel->wheel)), 0, 1e-3);
}

// LitColor is static and works on plain colours, so this test needs no level or scene.
TEST(RoulleteColliderColour, ALitSlotHasHalfTheSaturationAndTwiceTheValue) {
  struct Case {
    Color off;
    Color on;
  };
  // Halving the saturation while doubling the value comes to adding the largest channel to all
  // three. (0.2, 0.6, 0.4) has the largest channel 0.6 and becomes (0.8, 1.2, 1.0). Results above
  // 1 are kept and not clamped, greys stay grey, and black stays black although its saturation has
  // no value to divide by.
  const Case cases[] = {
      {{1, 0, 0, 1}, {2, 1, 1, 1}},
      {{0.5f, 0.25f, 0.25f, 1}, {1, 0.75f, 0.75f, 1}},
      {{0.2f, 0.6f, 0.4f, 1}, {0.8f, 1.2f, 1.0f, 1}},
      {{0.4f, 0.4f, 0.4f, 1}, {0.8f, 0.8f, 0.8f, 1}},
      {{0, 0, 0, 1}, {0, 0, 0, 1}},
      {{0.3f, 0.1f, 0.5f, 1}, {0.8f, 0.6f, 1.0f, 1}},
  };
  for (const Case& c : cases) {
    const Color lit = RoulleteCollider::LitColor(c.off);
    EXPECT_NEAR(lit.r, c.on.r, 1e-4) << Color::ToHexRGB(c.off);
    EXPECT_NEAR(lit.g, c.on.g, 1e-4) << Color::ToHexRGB(c.off);
    EXPECT_NEAR(lit.b, c.on.b, 1e-4) << Color::ToHexRGB(c.off);
  }
}

TEST_F(RewardStationsTest, SlotsLightTheirOwnMaterialSlotOfTheirWheelOnly) {
  Roullete* wheel = Load<Roullete>("Roullete");
  // A second wheel from the same template shows whether the wheels share materials: lighting the
  // first must not change this one.
  Roullete* other = Load<Roullete>("Roullete", {0, 0, 20});
  ASSERT_TRUE(wheel && other);
  const std::vector<RoulleteCollider*> slots =
      wheel->GetGameObject()->GetComponentsInChildren<RoulleteCollider>();
  ASSERT_EQ(slots.size(), wheel->wheelRenderer->GetSharedMaterials().size());
  const auto shipped = engine::Resources::LoadMaterial("Prefabs/_Level/Materials/RoulleteSlot0");
  // The shipped colour is kept before any slot is lit, so a change made to the shared asset and
  // not to a copy would be noticed at the end.
  const Color shippedColor = shipped->GetColor("_Color");

  for (RoulleteCollider* slot : slots) {
    const std::string name = slot->GetGameObject()->GetName();
    EXPECT_EQ(slot->roullete.Get(), wheel) << name;
    EXPECT_EQ(slot->snapPoint.Get(), slot->GetGameObject()->GetTransform()->GetChild(0)) << name;
    ASSERT_TRUE(slot->materialOff && slot->materialOn) << name;
    EXPECT_NE(slot->materialOff, slot->materialOn);
    // A search from the end limited to position 0 is a test for a prefix: it gives 0 when the name
    // starts with the text and npos otherwise.
    EXPECT_EQ(slot->materialOff->name.rfind("off - RoulleteSlot", 0), 0u)
        << slot->materialOff->name;
    EXPECT_EQ(slot->materialOn->name.rfind("on - RoulleteSlot", 0), 0u) << slot->materialOn->name;
    EXPECT_EQ(slot->materialOn->GetColor("_Color"), RoulleteCollider::LitColor(slot->colorOff));
    const auto& drawn = wheel->wheelRenderer->GetSharedMaterials();
    EXPECT_EQ(drawn[static_cast<size_t>(slot->materialIndex)], slot->materialOff) << name;
    slot->SetOn(true);
    // The list is asked for again after SetOn, because the switch swaps the material drawn in this
    // slot.
    EXPECT_EQ(wheel->wheelRenderer->GetSharedMaterials()[static_cast<size_t>(slot->materialIndex)],
              slot->materialOn)
        << name;
  }
  // The other wheel and the shipped material are untouched.
  for (const auto& material : other->wheelRenderer->GetSharedMaterials()) {
    EXPECT_EQ(material->name.rfind("off - ", 0), 0u) << material->name;
  }
  EXPECT_EQ(shipped->GetColor("_Color"), shippedColor);
  EXPECT_EQ(shipped->name, "RoulleteSlot0");
}

TEST_F(RewardStationsTest, TheHighlightBlinksThreeTimesWhileTheLabelBouncesToOneAndAHalf) {
  Roullete* wheel = Load<Roullete>("Roullete");
  ASSERT_NE(wheel, nullptr);
  RoulleteCollider* slot = wheel->GetGameObject()->GetComponentsInChildren<RoulleteCollider>()[2];
  const Vector3 rest = slot->labelScale;
  // Whether a slot is lit is read from the material its wheel draws, by identity and not by
  // colour.
  auto lit = [&] {
    return wheel->wheelRenderer->GetSharedMaterials()[static_cast<size_t>(slot->materialIndex)] ==
           slot->materialOn;
  };
  // The label's size relative to its rest scale, so 1 is normal and 1.5 fully grown whatever scale
  // the template gives it.
  auto labelFactor = [&] { return slot->label->GetLocalScale().x / rest.x; };

  // Sampled in the middle of each 0.15 s step (frame 4 is 0.067 s, 13 is 0.217 s ...).
  slot->ShowHighlight();
  const bool expectedLit[] = {true, false, true, false, true, false};
  int frame = 0;
  for (int stepIndex = 0; stepIndex < 6; ++stepIndex) {
    // At 60 frames a second a blink step lasts 9 frames, so the samples fall on frames 4, 13, 22,
    // 31, 40 and 49. The middle is at least four frames from either switch, so a frame of rounding
    // cannot change the result.
    const int middle = stepIndex * 9 + 4;
    Step(middle - frame);
    frame = middle;
    EXPECT_EQ(lit(), expectedLit[stepIndex]) << "step " << stepIndex;
  }
  // The six steps end at 0.9 s, or frame 54; this goes on to frame 109, well after the end.
  Step(60);
  EXPECT_FALSE(lit());
  EXPECT_FALSE(slot->highlightSeq.IsActive());
  EXPECT_NEAR(labelFactor(), 1.5f, 1e-4) << "the label stays grown";

  // Restarted in its second step, it begins again from the first: lit, label back near 1.
  slot->SetLabelScale(1);
  slot->ShowHighlight();
  // Frame 13 is 0.217 s, in the dark second step. Two frames after the restart the slot can be lit
  // just if the sequence went back to its beginning and did not carry on.
  Step(13);
  EXPECT_FALSE(lit());
  slot->ShowHighlight();
  Step(2);
  EXPECT_TRUE(lit());
  EXPECT_LT(labelFactor(), 1.1f);
  slot->StopHighlight();
  // Half a second would have held several more blinks, so an unchanged slot shows that the
  // sequence is really stopped. Stopping does not switch the light off; whoever stops it has to
  // set the state wanted.
  Step(30);
  EXPECT_TRUE(lit()) << "a stopped highlight leaves the slot as it was";
}

TEST_F(RewardStationsTest, TheTemplatesCarryWhatTheStationsAndTheirFlowsNeed) {
  SlotMachine* slots = ResourceHandler::LoadSlotMachine();
  ASSERT_NE(slots, nullptr);
  EXPECT_EQ(slots->GetGameObject()->GetName(), "SlotMachine");
  EXPECT_TRUE(slots->particles && slots->slotsContainer && slots->slots);
  EXPECT_TRUE(slots->slots->IsChildOf(slots->slotsContainer.Get()));
  // The sound sits on the reel unit itself, so it goes along when a reward window borrows the
  // reels.
  EXPECT_EQ(slots->audioSourceSlots->GetGameObject(), slots->slots->GetGameObject());
  PachinkoMachine* pachinko = Load<PachinkoMachine>("PachinkoMachine");
  ASSERT_NE(pachinko, nullptr);
  EXPECT_TRUE(pachinko->particles && pachinko->pachinko &&
              pachinko->pachinko->IsChildOf(pachinko->container.Get()));
  PickGameCards* cards = Load<PickGameCards>("PickGameCards");
  ASSERT_NE(cards, nullptr);
  RVTicket* ticket = Load<RVTicket>("RVTicket");
  ASSERT_NE(ticket, nullptr);
  EXPECT_EQ(ticket->ticket->GetTransform()->GetLocalPosition(), Vector3(0, 0, 0))
      << "the ticket rests where a reset puts it";

  const std::pair<engine::Collider*, const char*> triggers[] = {
      {slots->triggerCollider.Get(), "SlotMachine"},
      {cards->triggerCollider.Get(), "PickGameCards"},
      {ticket->triggerCollider.Get(), "RVTicket"}};
  for (const auto& [trigger, tag] : triggers) {
    ASSERT_NE(trigger, nullptr) << tag;
    EXPECT_TRUE(trigger->IsTrigger()) << tag;
    // The tag is asked of the object that holds the trigger, which need not be the root of the
    // station.
    EXPECT_TRUE(trigger->GetGameObject()->CompareTag(tag)) << tag;
  }

  // The wheel: 8 m across and 0.5 m high, a slot per sub-mesh on the "Terrain Dynamic" layer.
  Roullete* wheel = Load<Roullete>("Roullete");
  ASSERT_NE(wheel, nullptr);
  const auto* filter = wheel->wheelRenderer->GetGameObject()->GetComponent<engine::MeshFilter>();
  ASSERT_TRUE(filter && filter->GetSharedMesh());
  // These are the bounds of the mesh itself, so a scale on the wheel's objects would not show in
  // them.
  const Vector3 size = filter->GetSharedMesh()->GetBounds().Size();
  EXPECT_NEAR(size.x, 8, 1e-3);
  EXPECT_NEAR(size.z, 8, 1e-3);
  EXPECT_NEAR(size.y, 0.5f, 1e-3);
  const std::vector<RoulleteCollider*> slotList =
      wheel->GetGameObject()->GetComponentsInChildren<RoulleteCollider>();
  EXPECT_EQ(static_cast<int>(slotList.size()), filter->GetSharedMesh()->GetSubMeshCount());
  // The counts are equal, and below each index must be in range and unused. Together this means
  // that the slots cover every sub-mesh exactly once.
  std::vector<bool> used(slotList.size(), false);
  for (RoulleteCollider* slot : slotList) {
    engine::GameObject* object = slot->GetGameObject();
    EXPECT_TRUE(object->CompareTag("Roullete")) << object->GetName();
    EXPECT_EQ(object->GetLayer(), Layers::TerrainDynamic) << object->GetName();
    EXPECT_NE(object->GetComponent<engine::Collider>(), nullptr) << object->GetName();
    EXPECT_GE(slot->value, 1) << object->GetName();
    EXPECT_TRUE(slot->label && slot->snapPoint) << object->GetName();
    // The range is asserted before the index is used, so a bad template ends the test here and
    // does not read outside the vector.
    ASSERT_GE(slot->materialIndex, 0);
    ASSERT_LT(slot->materialIndex, static_cast<int>(used.size()));
    EXPECT_FALSE(used[static_cast<size_t>(slot->materialIndex)]) << "one slot per material";
    used[static_cast<size_t>(slot->materialIndex)] = true;
  }
}

}  // namespace
}  // namespace game::testing
