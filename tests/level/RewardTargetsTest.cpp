// The reward targets and the level's station controls: the init hiding every station, the
// lookups by trigger, the pot's colour variant by level number, the pot's and the chest target's
// collected states, the chest's delayed effects, the bonus portal shown once however often it is
// asked for, and the portal's sky set up only when asked and only once the hub is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Skybox.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/UiCoreComponents.h"
#include "src/ball/Gameplay.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/RunReport.h"
#include "src/foundation/Single.h"
#include "src/level/BonusLevelPortal.h"
#include "src/level/CoinChest.h"
#include "src/level/CoinChestTarget.h"
#include "src/level/CoinPot.h"
#include "src/level/LevelRun.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

using engine::Vector3;

class RewardTargetsTest : public LevelScene {
 public:
  RewardTargetsTest() { engine::UiCoreComponents::Register(); }

  // A shipped template's object tree as a part of a level, under another name.
  static Json Shipped(const std::string& templateName, const std::string& name,
                      const Vector3& position) {
    // Reads from the shipped content directory, so a change to the real template reaches these
    // tests. If the file can't be opened, parsing the empty stream throws and the test fails
    // there.
    std::ifstream file(std::filesystem::path(VANTU_CONTENT_DIR) / "Prefabs/_Level" /
                       (templateName + ".object.json"));
    // The prefix ends in a slash because Reroot joins it directly to each path: with the name
    // "Pot" a reference to "Trigger" becomes "Pot/Trigger".
    Json root = Reroot(Json::parse(file)["root"], name + "/");
    root["name"] = name;
    root["position"] = {position.x, position.y, position.z};
    // Set after Reroot on purpose: "." has to mean the level's root here, and Reroot would turn it
    // into the copy's own name. The link goes to component 0, so the template's level part has to
    // be its first component.
    root["components"][0]["level"] = Ref(".");
    return root;
  }

  // A template's references name objects below its own root; copied into a level they must
  // name them below the copy.
  static Json Reroot(const Json& value, const std::string& prefix) {
    // Walks the whole tree by recursion and returns a changed copy, leaving the input as it was.
    // An object with a string "ref" is a reference and ends the descent; other objects and arrays
    // are rebuilt entry by entry.
    if (value.is_object()) {
      if (value.contains("ref") && value["ref"].is_string()) {
        Json out = value;
        const std::string path = value["ref"].get<std::string>();
        // An empty path or "." names the template's own root, so it becomes the prefix without its
        // closing slash: "Pot/" gives "Pot". Any other path is appended, so "Lid" would give
        // "Pot/Lid". The prefix must therefore end in a slash.
        out["ref"] =
            path.empty() || path == "." ? prefix.substr(0, prefix.size() - 1) : prefix + path;
        return out;
      }
      // Starting from an explicit empty object keeps {} an object; a default Json would come back
      // as null when there is nothing to copy. The array branch does the same for [].
      Json out = Json::object();
      for (const auto& [key, item] : value.items()) out[key] = Reroot(item, prefix);
      return out;
    }
    if (value.is_array()) {
      Json out = Json::array();
      for (const Json& item : value) out.push_back(Reroot(item, prefix));
      return out;
    }
    // Numbers, booleans and plain strings pass through unchanged, so a name or tag that happens to
    // look like a path is not rewritten.
    return value;
  }

  // Builds the smallest object that works as a station: one part linked to the level and to a
  // trigger child with the given tag. Each station gets a Ticket child, but only an RVTicket part
  // refers to it.
  static Json Station(const std::string& name, const std::string& type, const std::string& tag,
                      const Vector3& position) {
    // These references are written from the level's root already, hence the station's name in
    // front, so the result must not go through Reroot.
    Json part = {{"type", type}, {"level", Ref(".")}, {"triggerCollider", Ref(name + "/Trigger")}};
    if (type == "RVTicket") part["ticket"] = Ref(name + "/Ticket");
    // The JSON library turns a braced list into an object only when each entry is a pair starting
    // with a string. The three position numbers, the single part and the two children therefore
    // stay arrays; an edit to the nesting can silently change one kind into the other.
    return Json{{"name", name},
                {"position", {position.x, position.y, position.z}},
                {"components", {part}},
                {"children",
                 {{{"name", "Trigger"},
                   {"tag", tag},
                   {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}}}}},
                  {{"name", "Ticket"}}}}};
  }

  // Every station, a portal platform and a portal place.
  Level* StationsLevel(const Json& extraFields = Json::object()) {
    // The references must match the names of the children given to WriteLevel below. Level number
    // 50 and the portal place at z 20 are the starting values that the pot and portal tests count
    // on.
    Json fields = {{"id", 50},
                   {"pointStart", Pose({0, 0, 0})},
                   {"pointFinish", Pose({0, 0, 60})},
                   {"coinPot", Ref("Pot")},
                   {"slotMachine", Ref("Slots")},
                   {"pickGameCards", Ref("Cards")},
                   {"rvTicket", Ref("Ticket")},
                   {"bonusLevelPortalPlatform", {Ref("PortalPlatform")}},
                   {"hasBonusLevelPortalLocation", true},
                   {"bonusLevelPortalLocation", Pose({0, 0, 20})}};
    // Extra fields are laid over the defaults key by key, so a test can switch off a single one,
    // such as hasBonusLevelPortalLocation, and keep the rest.
    for (const auto& [key, value] : extraFields.items()) fields[key] = value;
    // The chest target has no field of its own in the level; its test finds it by searching the
    // children for the component.
    WriteLevel("stations", fields,
               {Shipped("CoinPot", "Pot", {0, 0, 5}),
                Station("Slots", "SlotMachine", "SlotMachine", {4, 0, 10}),
                Station("Cards", "PickGameCards", "PickGameCards", {-4, 0, 10}),
                Station("Ticket", "RVTicket", "RVTicket", {0, 0, 15}),
                Shipped("CoinChestTarget", "ChestTarget", {0, 0, 40}),
                {{"name", "PortalPlatform"}}});
    Level* level = LoadAndInit("stations");
    // EXPECT is used because the ASSERT macros return without a value and don't compile in a
    // function that returns a pointer. A failed load therefore gives null, and callers have to
    // check for it before going on.
    EXPECT_NE(level, nullptr);
    if (!level || !RunUntilLoaded(*level)) return nullptr;
    return level;
  }

  // The argument true includes inactive objects, which is needed because the level's init has
  // hidden the stations. It takes the first collider found in the part's tree.
  static engine::Collider* TriggerOf(const engine::Component* part) {
    return part->GetGameObject()->GetComponentInChildren<engine::Collider>(true);
  }

  // Counts inactive portals as well, so a second portal that was merely hidden would still be
  // noticed.
  size_t PortalsInScene() const {
    return engine::GameObject::FindObjectsOfType<BonusLevelPortal>(true).size();
  }
};

// Goes through the station controls in order: hidden after init, shown by the setters, found by
// trigger, then collected. Each step starts from the state the one before it left, so the blocks
// can't be reordered freely.
TEST_F(RewardTargetsTest, InitHidesEveryStationAndTheControlsFindThemByTrigger) {
  Level* level = StationsLevel();
  ASSERT_NE(level, nullptr);
  CoinPot* pot = level->coinPot.Get();
  SlotMachine* slots = level->slotMachine.Get();
  PickGameCards* cards = level->pickGameCards.Get();
  RVTicket* ticket = level->rvTicket.Get();
  // Has to be an ASSERT, since the lines below dereference all four pointers.
  ASSERT_TRUE(pot && slots && cards && ticket);
  EXPECT_FALSE(level->HaveActiveCoinPot());
  EXPECT_EQ(level->GetActiveSlotMachine(), nullptr);
  EXPECT_FALSE(level->HaveActivePickGameCards());
  EXPECT_FALSE(level->HaveActiveRVTicket());
  EXPECT_FALSE(level->bonusLevelPortalPlatform[0]->IsActiveSelf());

  engine::Transform* camera = engine::GameObject::Create("Camera")->GetTransform();
  level->SetActiveCoinPot(true);
  // Marked as collected first, so that the isCollected check after SetActiveSlotMachines shows a
  // real change and not just the initial value.
  slots->SetCollected(true);
  level->SetActiveSlotMachines(true);
  level->SetActivePickGameCards(true, camera);
  level->SetActiveRVTicket(true);
  EXPECT_TRUE(level->HaveActiveCoinPot());
  EXPECT_EQ(level->GetActiveSlotMachine(), slots);
  EXPECT_FALSE(slots->isCollected) << "showing the machine uncollects it";
  EXPECT_TRUE(level->HaveActivePickGameCards());
  EXPECT_EQ(cards->lookAt.Get(), camera);
  EXPECT_TRUE(level->HaveActiveRVTicket());

  // A station is active in the scene only with its parents.
  level->GetGameObject()->SetActive(false);
  EXPECT_FALSE(level->HaveActiveCoinPot());
  EXPECT_EQ(level->GetActiveSlotMachine(), nullptr);
  // The stations kept their own active flags while the parent was off, so switching the level back
  // on shows them again without new setter calls. The collecting checks below rely on that.
  level->GetGameObject()->SetActive(true);

  // The ticket's trigger is a real trigger of the same level, which makes it a stricter wrong
  // answer than null for the pot, the machine and the cards. For the ticket itself the roles are
  // swapped and the pot's trigger is the stranger.
  engine::Collider* stranger = TriggerOf(ticket);
  EXPECT_EQ(level->GetCoinPot(TriggerOf(pot)), pot);
  EXPECT_EQ(level->GetCoinPot(stranger), nullptr);
  EXPECT_EQ(level->GetCoinPot(nullptr), nullptr);
  EXPECT_EQ(level->GetSlotMachine(TriggerOf(slots)), slots);
  EXPECT_EQ(level->GetSlotMachine(stranger), nullptr);
  EXPECT_EQ(level->GetPickGameCards(TriggerOf(cards)), cards);
  EXPECT_EQ(level->GetPickGameCards(stranger), nullptr);
  EXPECT_EQ(level->GetRVTicket(stranger), ticket);
  EXPECT_EQ(level->GetRVTicket(TriggerOf(pot)), nullptr);

  // Collecting by a stranger's trigger does nothing; by the station's own it collects.
  level->SetCoinPotCollected(stranger);
  level->SetPickGameCardsCollected(stranger);
  level->CollectRVTicket(TriggerOf(pot));
  EXPECT_TRUE(level->HaveActiveCoinPot());
  EXPECT_TRUE(level->HaveActivePickGameCards());
  EXPECT_FALSE(ticket->isCollected);
  level->SetCoinPotCollected(TriggerOf(pot));
  level->SetPickGameCardsCollected(TriggerOf(cards));
  // For the ticket this is its own trigger, despite the variable's name, so this call does collect
  // it.
  level->CollectRVTicket(stranger);
  EXPECT_FALSE(level->HaveActiveCoinPot());
  EXPECT_TRUE(pot->isCollected);
  EXPECT_FALSE(level->HaveActivePickGameCards());
  EXPECT_TRUE(ticket->isCollected);
  EXPECT_FALSE(stranger->IsEnabled()) << "the ticket's trigger goes off as it starts to fly";
}

// Calls the station controls on a level with no station fields, with null for the triggers and the
// camera. Beyond not crashing, the lookups must answer none and no error may be logged.
TEST_F(RewardTargetsTest, ALevelWithoutStationsAnswersNoneAndChangesNothing) {
  WriteLevel("bare", {{"pointStart", Pose({0, 0, 0})}, {"pointFinish", Pose({0, 0, 10})}},
             Json::array());
  Level* level = LoadAndInit("bare");
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(RunUntilLoaded(*level));
  level->SetActiveCoinPot(true);
  level->SetActiveSlotMachines(true);
  level->SetActivePickGameCards(true, nullptr);
  level->SetActiveRVTicket(true);
  level->SetCoinPotCollected(nullptr);
  level->SetPickGameCardsCollected(nullptr);
  level->CollectRVTicket(nullptr);
  EXPECT_FALSE(level->HaveActiveCoinPot());
  EXPECT_EQ(level->GetActiveSlotMachine(), nullptr);
  EXPECT_FALSE(level->HaveActivePickGameCards());
  EXPECT_FALSE(level->HaveActiveRVTicket());
  EXPECT_FALSE(level->HasBonusLevelPortal());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// The expected indexes follow (id / 24) % variants in whole numbers. Level 50 with 3 variants
// gives 2 % 3 = 2, level 80 gives 3 % 3 = 0, and 23 and 24 lie on either side of the first change.
// With no variants, or with a negative level, the pot keeps the material it has.
TEST_F(RewardTargetsTest, ThePotsLookChangesEvery24LevelsCyclingThroughItsVariants) {
  Level* level = StationsLevel();
  ASSERT_NE(level, nullptr);
  CoinPot* pot = level->coinPot.Get();
  engine::Renderer* renderer = pot->potRenderer.Get();
  ASSERT_NE(renderer, nullptr);
  // A copy and not a reference, because the loop below assigns shortened lists to potMaterials and
  // needs an untouched source to take them from.
  const std::vector<std::shared_ptr<engine::Material>> four = pot->potMaterials;
  ASSERT_EQ(four.size(), 4u);
  // A new material that is none of the four variants, so a pot left alone can be told from one
  // that was given a variant.
  const auto authored = std::make_shared<engine::Material>();
  struct Case {
    int id;
    size_t variants;
    int expected;  // -1: the authored material stays
  };
  // Level -30 gives -30 / 24 = -1 and -1 % 3 = -1, as C++ rounds towards zero, so its index falls
  // outside the list. Zero variants must not lead to a division by zero.
  for (const Case& c : {Case{50, 3, 2}, Case{80, 3, 0}, Case{23, 3, 0}, Case{24, 3, 1},
                        Case{47, 4, 1}, Case{100, 4, 0}, Case{50, 0, -1}, Case{-30, 3, -1}}) {
    level->id = c.id;
    pot->potMaterials.assign(four.begin(), four.begin() + static_cast<long>(c.variants));
    // Put back before each case; otherwise the material left by the previous case could make this
    // one pass.
    renderer->SetSharedMaterial(authored);
    // The pot is already active from the second case on, so this also shows that the variant is
    // chosen at each call and from the level's current id.
    level->SetActiveCoinPot(true);
    const auto expected = c.expected < 0 ? authored : four[static_cast<size_t>(c.expected)];
    EXPECT_EQ(renderer->GetSharedMaterial(), expected)
        << "level " << c.id << " with " << c.variants << " variants";
  }
  pot->potMaterials = four;
  // The two indexes just outside the valid range of 0 to 3. SetPotMaterial has to ignore both and
  // not clamp them to a neighbour.
  for (int index : {-1, 4}) {
    renderer->SetSharedMaterial(authored);
    pot->SetPotMaterial(index);
    EXPECT_EQ(renderer->GetSharedMaterial(), authored) << "index " << index;
  }
  // Index 0 is valid here, so the missing renderer is the only reason for nothing to happen. The
  // local pointer still reaches the renderer that the pot has let go of.
  pot->potRenderer = nullptr;
  pot->SetPotMaterial(0);
  EXPECT_EQ(renderer->GetSharedMaterial(), authored) << "a pot without a renderer";
}

// A pot is switched off in two ways: collecting deactivates its object and disables the trigger
// collider, while physics touches the collider only.
TEST_F(RewardTargetsTest, ACollectedPotIsGoneButItsTriggerFollowsTheLevelsPhysics) {
  Level* level = StationsLevel();
  ASSERT_NE(level, nullptr);
  CoinPot* pot = level->coinPot.Get();
  engine::Collider* trigger = pot->triggerCollider.Get();
  level->SetActiveCoinPot(true);
  pot->SetCollected(true);
  EXPECT_FALSE(trigger->IsEnabled());
  EXPECT_FALSE(pot->GetGameObject()->IsActiveSelf());
  level->SetEnablePhysics(true);
  EXPECT_TRUE(trigger->IsEnabled()) << "physics switches the trigger whatever the pot holds";
  // Taking the collected state back shows the object again, so the same pot can be reused without
  // loading the level anew.
  pot->SetCollected(false);
  EXPECT_TRUE(pot->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(trigger->IsEnabled());
  EXPECT_FALSE(pot->isCollected);
  pot->EnablePhysics(false);
  EXPECT_FALSE(trigger->IsEnabled());
}

// Runs the shipped chest on its own, without a level, so that its delay can be counted in frames.
// The helpers read the chest member, so MakeChest has to succeed before any of them is called.
class CoinChestTest : public RewardTargetsTest {
 public:
  CoinChest* MakeChest() {
    engine::GameObject* shipped = engine::Resources::LoadTemplate("Prefabs/_Level/CoinChest");
    EXPECT_NE(shipped, nullptr);
    if (!shipped) return nullptr;
    // The template itself is not used directly; the test works on an instance of it. The one frame
    // stepped afterwards is over before any test starts counting.
    chest = engine::Instantiate(shipped)->GetComponent<CoinChest>();
    Step();
    return chest;
  }
  bool IsOpen() const { return chest->chestAnimator->GetBool(CoinChest::IS_OPEN); }
  // On means both particle systems have an active object and are playing. This is not the opposite
  // of EffectsOff: with only one of the two running, both helpers answer false.
  bool EffectsOn() const {
    return chest->shineParticles->GetGameObject()->IsActiveSelf() &&
           chest->shineParticles->IsPlaying() &&
           chest->coinParticles->GetGameObject()->IsActiveSelf() &&
           chest->coinParticles->IsPlaying();
  }
  bool EffectsOff() const {
    return !chest->shineParticles->GetGameObject()->IsActiveSelf() &&
           !chest->coinParticles->GetGameObject()->IsActiveSelf();
  }

  CoinChest* chest = nullptr;
};

TEST_F(CoinChestTest, TheLidOpensAtOnceAndTheEffectsFollowATenthOfASecondLater) {
  ASSERT_NE(MakeChest(), nullptr);
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(EffectsOff());
  chest->Open();
  EXPECT_TRUE(IsOpen());
  // At 60 frames a second the tenth of a second falls at frame 6. The checks stand at 5 and 7
  // frames, one on either side, so rounding in the summed frame times can't tip them.
  Step(5);  // 0.083 s
  EXPECT_TRUE(EffectsOff());
  Step(2);  // 0.117 s
  EXPECT_TRUE(EffectsOn());
  chest->Close();
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(EffectsOff());
  // Checked apart from EffectsOff, which looks only at the objects' active flags: closing has to
  // stop the emission too.
  EXPECT_FALSE(chest->shineParticles->IsEmitting());
}

TEST_F(CoinChestTest, AReopenStartsTheDelayOverAndACloseOrDisableWithinItKeepsTheEffectsOff) {
  ASSERT_NE(MakeChest(), nullptr);
  chest->Open();
  Step(4);  // 0.067 s
  // If the first opening's delay were still running, the effects would appear about 6 frames after
  // it, inside the next 4 frames. They must wait for the second opening instead, and they are on 7
  // frames after it.
  chest->Open();
  Step(4);  // 0.133 s after the first opening, 0.067 s after the second
  EXPECT_TRUE(EffectsOff());
  Step(3);
  EXPECT_TRUE(EffectsOn());

  chest->Close();
  chest->Open();
  Step(3);
  chest->Close();
  // Ten frames are 0.167 s, well past the tenth of a second, so an effect still pending from the
  // opening would have shown by now.
  Step(10);
  EXPECT_TRUE(EffectsOff());
  EXPECT_FALSE(IsOpen());

  chest->Open();
  Step(3);
  // Disables the component while its object stays active. A delay still pending must end with it,
  // just as it does on Close.
  chest->SetEnabled(false);
  Step(10);
  EXPECT_TRUE(EffectsOff());
}

// Follows the target from reached to reset, then checks that physics works on it separately.
// Reaching it opens the chest and hides the trigger's object, and ResetLevel has to undo both.
TEST_F(RewardTargetsTest, AReachedChestTargetOpensAndEveryResetClosesItWithItsTriggerBack) {
  Level* level = StationsLevel();
  ASSERT_NE(level, nullptr);
  auto* target = level->GetGameObject()->GetComponentInChildren<CoinChestTarget>(true);
  ASSERT_NE(target, nullptr);
  engine::Collider* trigger = target->trigger.Get();
  ASSERT_NE(trigger, nullptr);
  EXPECT_EQ(trigger->GetTransform()->GetParent(), target->GetTransform())
      << "the play state finds the target on the trigger's parent";
  CoinChest* chest = target->coinChest.Get();
  ASSERT_NE(chest, nullptr);

  target->SetCollected(true);
  EXPECT_TRUE(target->isCollected);
  EXPECT_TRUE(chest->chestAnimator->GetBool(CoinChest::IS_OPEN));
  // Being collected is told by the trigger object's active flag, while SetEnablePhysics below
  // switches the collider's enabled flag. The two are independent, so each is checked on its own.
  EXPECT_FALSE(trigger->GetGameObject()->IsActiveSelf());
  level->ResetLevel();
  EXPECT_FALSE(target->isCollected);
  EXPECT_FALSE(chest->chestAnimator->GetBool(CoinChest::IS_OPEN));
  EXPECT_TRUE(trigger->GetGameObject()->IsActiveSelf());
  level->SetEnablePhysics(false);
  EXPECT_FALSE(trigger->IsEnabled());
  level->SetEnablePhysics(true);
  EXPECT_TRUE(trigger->IsEnabled());
}

TEST_F(RewardTargetsTest, TheBonusPortalIsShownOnceHoweverOftenItIsAskedFor) {
  Level* level = StationsLevel();
  ASSERT_NE(level, nullptr);
  // The level stands turned and moved: the portal goes on its place mapped to the world.
  level->GetTransform()->SetPositionAndRotation({10, 0, 5}, engine::Quat::Euler({0, 90, 0}));
  // Two separate sprites, compared by pointer below, so the test can tell which picture the portal
  // is showing.
  const auto first = engine::Sprite::Whole(std::make_shared<engine::Texture2D>(4, 4), "first");
  const auto second = engine::Sprite::Whole(std::make_shared<engine::Texture2D>(4, 4), "second");

  level->ShowBonusLevelPortal(true, first);
  BonusLevelPortal* portal = level->bonusLevelPortal.Get();
  ASSERT_NE(portal, nullptr);
  EXPECT_TRUE(level->HasBonusLevelPortal());
  EXPECT_EQ(portal->GetGameObject()->GetName(), "BonusLevelPortal");
  EXPECT_EQ(portal->GetLevel(), level);
  EXPECT_EQ(portal->GetTransform()->GetParent(), level->GetTransform());
  // The place is (0, 0, 20) in the level. A quarter turn about y carries z onto x, giving (20, 0,
  // 0), and the level's position (10, 0, 5) is then added: (30, 0, 5).
  EXPECT_NEAR(glm::distance(portal->GetTransform()->GetPosition(), Vector3(30, 0, 5)), 0, 1e-4f);
  EXPECT_EQ(portal->image->GetSprite(), first);
  EXPECT_TRUE(portal->GetGameObject()->IsActiveSelf());

  // Shown again as the window reloads: the same portal, moved and repictured.
  level->GetTransform()->SetPosition({0, 0, 0});
  level->ShowBonusLevelPortal(true, second);
  level->ShowBonusLevelPortal(true, nullptr);
  // A frame passes before the portals are counted, so the count is taken from a settled scene.
  Step();
  EXPECT_EQ(level->bonusLevelPortal.Get(), portal);
  EXPECT_EQ(PortalsInScene(), 1u);
  // Only the level's position was reset and its quarter turn remains, so the place now maps to
  // (20, 0, 0) and not to (0, 0, 20).
  EXPECT_NEAR(glm::distance(portal->GetTransform()->GetPosition(), Vector3(20, 0, 0)), 0, 1e-4f);
  EXPECT_EQ(portal->image->GetSprite(), second) << "no picture keeps the one it shows";

  // Hiding removes the portal altogether and doesn't just deactivate it: the level's link becomes
  // empty and even the search that includes inactive objects finds none. The next request has to
  // make a new one.
  level->ShowBonusLevelPortal(false, nullptr);
  Step();
  EXPECT_EQ(level->bonusLevelPortal.Get(), nullptr);
  EXPECT_EQ(PortalsInScene(), 0u);
  level->ShowBonusLevelPortal(true, nullptr);
  EXPECT_NE(level->bonusLevelPortal.Get(), nullptr);
  Step();
  EXPECT_EQ(PortalsInScene(), 1u);

  // The older kinds show nothing.
  level->ShowBonusLevelPortal_Particles_obsolete(true, nullptr);
  level->ShowBonusLevelHardcorePortal_obsolete(true, first);
  level->ShowBonusLevelHardcorePortal_Particles_obsolete(true, nullptr);
  level->ShowBonusLevelPortalGate_obsolete(true, nullptr, true);
  Step();
  // The one portal counted is the ordinary one shown just before, so the four calls neither added
  // a portal nor removed it.
  EXPECT_EQ(PortalsInScene(), 1u);
  EXPECT_FALSE(level->IsRVBonusLevelPortal());
}

// Takes away the two things a portal needs one at a time: first the place in the level, then the
// template. Without the place no portal is made; without the template an error is logged as well.
TEST_F(RewardTargetsTest, NoPortalWithoutItsPlaceOrItsTemplate) {
  Level* level = StationsLevel({{"hasBonusLevelPortalLocation", false}});
  ASSERT_NE(level, nullptr);
  level->ShowBonusLevelPortal(true, nullptr);
  EXPECT_EQ(level->bonusLevelPortal.Get(), nullptr);
  EXPECT_FALSE(level->HasBonusLevelPortal());

  // Gives the place back, so that the missing template is the only thing left to stop the portal.
  level->hasBonusLevelPortalLocation = true;
  std::filesystem::remove(folder.Path() / "Prefabs/_Level/BonusLevelPortal.object.json");
  // Without this, a template loaded earlier could still be served from memory although its file is
  // gone.
  engine::Resources::ClearCache();
  level->ShowBonusLevelPortal(true, nullptr);
  EXPECT_EQ(level->bonusLevelPortal.Get(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "BonusLevelPortal NOT FOUND in Resources/Prefabs/_Level/   !!!!"));
  Step();
  EXPECT_EQ(PortalsInScene(), 0u);
}

// Loads each catalogue entry through its own function and checks the authored parts that play
// relies on: name, type, tag, trigger flag, and a sky that starts hidden. The particles portal
// counts as an ordinary Portal; only the gate has its own type.
TEST_F(RewardTargetsTest, TheCataloguesPortalsAndPotAreNamedAfterTheirTemplates) {
  struct Case {
    BonusLevelPortal* (*load)();
    const char* name;
    BonusLevelPortal::PortalType type;
  };
  for (const Case& c : {Case{ResourceHandler::LoadBonusLevelPortal, "BonusLevelPortal",
                             BonusLevelPortal::PortalType::Portal},
                        Case{ResourceHandler::LoadBonusLevelParticlesPortal,
                             "BonusLevelParticlesPortal", BonusLevelPortal::PortalType::Portal},
                        Case{ResourceHandler::LoadBonusLevelPortalGate, "BonusLevelPortalGate",
                             BonusLevelPortal::PortalType::PortalGate}}) {
    BonusLevelPortal* portal = c.load();
    ASSERT_NE(portal, nullptr) << c.name;
    EXPECT_EQ(portal->GetGameObject()->GetName(), c.name);
    EXPECT_EQ(portal->portalType, c.type) << c.name;
    EXPECT_EQ(portal->theCollider->GetGameObject()->GetTag(), "BonusLevel") << c.name;
    EXPECT_TRUE(portal->theCollider->IsTrigger()) << c.name;
    EXPECT_FALSE(portal->skyboxPortalParent->GetGameObject()->IsActiveSelf()) << c.name;
  }
  CoinPot* pot = ResourceHandler::LoadCoinPot();
  ASSERT_NE(pot, nullptr);
  EXPECT_EQ(pot->GetGameObject()->GetName(), "CoinPot");
  EXPECT_EQ(pot->triggerCollider->GetGameObject()->GetTag(), "CoinPot");
  // With fewer than two variants the pot could never change its look from one level range to the
  // next.
  EXPECT_GE(pot->potMaterials.size(), 2u);
}

// Setting up the sky takes two things, a request through ActivateCameraSky and a hub with a game
// camera. The test supplies them one after the other and steps frames in between to show that one
// alone is not enough.
TEST_F(RewardTargetsTest, ThePortalSkyIsSetUpOnlyOnRequestAndOnceTheHubIsThere) {
  BonusLevelPortal* portal = ResourceHandler::LoadBonusLevelPortal();
  ASSERT_NE(portal, nullptr);
  const auto authoredFace = portal->portalRendererFront->GetSharedMaterial();
  Step(3);
  EXPECT_FALSE(portal->initializedCameraSkybox) << "the sky stays off unless asked for";
  EXPECT_EQ(portal->portalTexture, nullptr);

  auto world = std::make_shared<Environment>();
  world->skybox = std::make_shared<engine::Material>("Skybox/Gradient");
  // The request at once shows the sky's parent and hands over the world's skybox material. The
  // texture, the portal material and the camera settings wait for a later frame in which the hub
  // exists.
  portal->ActivateCameraSky(world);
  EXPECT_TRUE(portal->isCameraSkyboxActive);
  EXPECT_TRUE(portal->skyboxPortalParent->GetGameObject()->IsActiveSelf());
  ASSERT_NE(portal->cameraSkybox.Get(), nullptr);
  EXPECT_EQ(portal->cameraSkybox->material, world->skybox);
  Step(3);
  EXPECT_FALSE(portal->initializedCameraSkybox) << "no hub yet";
  EXPECT_EQ(portal->portalRendererFront->GetSharedMaterial(), authoredFace);

  auto* hub = engine::GameObject::Create("Game")->AddComponent<Gameplay>();
  hub->standAlone = false;
  engine::GameObject* rig = engine::GameObject::Create("Camera Rig");
  auto* game = rig->AddComponent<engine::Camera>();
  // A distinctive value, so the check on the sky camera shows that the field of view was taken
  // from the game camera.
  game->fieldOfView = 47;
  game->cullingMask = 0xFFFFFFFFu;
  rig->GetTransform()->SetPositionAndRotation({3, 4, 5}, engine::Quat::Euler({10, 20, 0}));
  auto* cameraOperator = engine::GameObject::Create("Operator")->AddComponent<CameraOperator>();
  cameraOperator->theCamera = game;
  hub->cameraOperator = cameraOperator;
  engine::Camera* sky = portal->cameraSky.Get();
  // Moved off zero so that the set-up's reset is visible. After the first frame the local position
  // must be zero, and only the frame after that moves the sky camera to the game camera's place.
  sky->GetTransform()->SetLocalPosition({1, 1, 1});

  Step();
  ASSERT_TRUE(portal->initializedCameraSkybox);
  ASSERT_NE(portal->portalTexture, nullptr);
  EXPECT_EQ(portal->portalTexture->Width(), engine::Screen::Width());
  EXPECT_EQ(portal->portalTexture->Height(), engine::Screen::Height());
  EXPECT_EQ(portal->portalTexture->DepthBits(), 24);
  ASSERT_NE(portal->portalMaterial, nullptr);
  EXPECT_EQ(portal->portalMaterial->ShaderName(), "Unlit/PortalShader");
  EXPECT_EQ(portal->portalMaterial->GetTexture("_MainTex"), portal->portalTexture->AsTexture());
  EXPECT_EQ(portal->portalRendererFront->GetSharedMaterial(), portal->portalMaterial);
  EXPECT_EQ(portal->portalRendererBack->GetSharedMaterial(), portal->portalMaterial);
  EXPECT_EQ(sky->fieldOfView, 47);
  // All layers but the one at bit 1: from the full mask 0xFFFFFFFF this leaves 0xFFFFFFFD.
  EXPECT_EQ(sky->cullingMask, ~(1u << 1));
  EXPECT_FLOAT_EQ(sky->nearClipPlane, 0.01f);
  EXPECT_EQ(sky->targetTexture, portal->portalTexture);
  EXPECT_EQ(sky->GetTransform()->GetLocalPosition(), Vector3(0, 0, 0))
      << "the set-up frame does nothing else";

  Step();
  EXPECT_NEAR(glm::distance(sky->GetTransform()->GetPosition(), Vector3(3, 4, 5)), 0, 1e-4f);
  // Holding the shared pointer keeps the old texture alive, so the later comparisons can't be
  // fooled by a new texture at the same address.
  const auto texture = portal->portalTexture;
  Step();
  EXPECT_EQ(portal->portalTexture, texture) << "set up once";

  // A resized window: a sky picture of the new size, shown by the faces and drawn by the camera.
  const int width = engine::Screen::Width();
  const int height = engine::Screen::Height();
  engine::Screen::SetSize(640, 360);
  Step();
  EXPECT_NE(portal->portalTexture, texture);
  EXPECT_EQ(portal->portalTexture->Width(), 640);
  EXPECT_EQ(portal->portalTexture->Height(), 360);
  EXPECT_EQ(portal->portalMaterial->GetTexture("_MainTex"), portal->portalTexture->AsTexture());
  EXPECT_EQ(sky->targetTexture, portal->portalTexture);
  engine::Screen::SetSize(width, height);

  // When set, the portal's own debug skybox wins over the one of the world passed in.
  portal->debug_Skybox = std::make_shared<engine::Material>("Skybox/Gradient");
  portal->ActivateCameraSky(world);
  EXPECT_EQ(portal->cameraSkybox->material, portal->debug_Skybox);
  portal->DeactivateCameraSky();
  EXPECT_FALSE(portal->isCameraSkyboxActive);
  EXPECT_FALSE(portal->skyboxPortalParent->GetGameObject()->IsActiveSelf());
}

TEST_F(RewardTargetsTest, TheReportTellsWhichStationsAreShownAtExit) {
  EXPECT_TRUE(RunReport::Collect()["stations"].is_null()) << "no level run yet";
  Level* level = StationsLevel();
  ASSERT_NE(level, nullptr);
  auto* run = engine::GameObject::Create("LevelRun")->AddComponent<LevelRun>();
  run->level = level;
  // The report finds the level through this registered run; before it, the stations entry is null
  // and not a set of false values.
  Single<LevelRun>::Set(run);
  const Json hidden = {
      {"coinPot", false}, {"slotMachine", false}, {"pickGameCards", false}, {"rvTicket", false}};
  EXPECT_EQ(RunReport::Collect()["stations"], hidden) << "the init hides them";

  level->SetActiveCoinPot(true);
  level->SetActiveSlotMachines(true);
  level->SetActivePickGameCards(true, nullptr);
  level->SetActiveRVTicket(true);
  // The extra parentheses around the Json value are needed because the preprocessor would
  // otherwise split the macro's arguments at the commas inside the braces.
  EXPECT_EQ(
      RunReport::Collect()["stations"],
      (Json{
          {"coinPot", true}, {"slotMachine", true}, {"pickGameCards", true}, {"rvTicket", true}}));
  // Only the pot and the ticket are collected, each by its own trigger, so the machine and the
  // cards have to stay reported as shown.
  level->SetCoinPotCollected(level->coinPot->triggerCollider.Get());
  level->CollectRVTicket(level->rvTicket->triggerCollider.Get());
  EXPECT_EQ(
      RunReport::Collect()["stations"],
      (Json{
          {"coinPot", false}, {"slotMachine", true}, {"pickGameCards", true}, {"rvTicket", false}}))
      << "a collected pot and a ticket on its way are not shown";
}

}  // namespace
}  // namespace game::testing
