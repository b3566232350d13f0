// The pickup items: the collectable's preview following the root's group settings and the
// theme's coin look; the bakes of collectables, keys, the reward stations (one slot per kind),
// the coin chest, the roulette (its size and two surfaces) and the season markers; templates that
// lack what an item needs; and the ids the containers and keys get, within a level, between two
// levels of one run and on a rebake (where the camera path's name, made of an object id, stays
// the same too).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/render/Renderer.h"
#include "src/authoring/LevelBaker.h"
#include "src/authoring/LevelController.h"
#include "src/authoring/LevelFile.h"
#include "src/authoring/items/LevelCoinChestTarget.h"
#include "src/authoring/items/LevelCoinPot.h"
#include "src/authoring/items/LevelCollectable.h"
#include "src/authoring/items/LevelCollectableKey.h"
#include "src/authoring/items/LevelPickGameCards.h"
#include "src/authoring/items/LevelRVTicket.h"
#include "src/authoring/items/LevelRoullete.h"
#include "src/authoring/items/LevelSeasonCollectItem.h"
#include "src/authoring/items/LevelSeasonCollectPack.h"
#include "src/authoring/items/LevelSlotMachine.h"
#include "src/foundation/LevelTheme.h"
#include "src/level/Collectable.h"
#include "src/level/Level.h"
#include "src/level/Roullete.h"
#include "tests/authoring/items/PickupItemScene.h"

namespace game {
namespace {

using engine::Vector3;
using testing::PickupItemScene;

// Places pickup, station and marker items from their templates, sets them up, bakes the root and
// then looks at what the level holds. Most tests take pointers to the level parts before baking,
// because the bake destroys authoring items while the parts live on under the root. The fixture
// has already started the authoring pass, and Bake returns the warning and error lines, so an
// empty string means nothing was reported. The last test leaves the fixture's root alone and bakes
// whole level files from text, comparing the ids and bytes that come out.
class PickupItemsTest : public PickupItemScene {};

// The renderer materials of every renderer under an object.
std::vector<std::shared_ptr<engine::Material>> MaterialsUnder(engine::GameObject* object) {
  std::vector<std::shared_ptr<engine::Material>> all;
  for (engine::Renderer* r : object->GetComponentsInChildren<engine::Renderer>(true)) {
    // A material used by several renderers is listed once for each use, which does not matter to
    // Holds.
    for (const auto& m : r->GetSharedMaterials()) all.push_back(m);
  }
  return all;
}

// Compares pointers, so only the very same material object counts; an equal-looking copy of the
// theme's coin material would not match.
bool Holds(const std::vector<std::shared_ptr<engine::Material>>& list,
           const std::shared_ptr<engine::Material>& material) {
  for (const auto& m : list) {
    if (m == material) return true;
  }
  return false;
}

TEST_F(PickupItemsTest, ThePreviewFollowsTheGroupsTypeAndVisibility) {
  LevelController* controller = LevelController::parentLevel();
  LevelCollectable* item = Place<LevelCollectable>("LevelCollectable");
  // Group2 is governed by index 2 of the controller's per-group arrays, which is why the steps
  // below write to that index.
  item->collectableGroup = CollectableGroups::Group2;
  item->Refresh();
  CollectableContainer* container = item->collectableContainer();
  Collectable* coin = container->collectable.Get();
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->type, CollectableTypes::coin);
  const std::shared_ptr<LevelTheme> theme = LevelController::theme();
  ASSERT_TRUE(theme && theme->coin && theme->coin->main);
  EXPECT_TRUE(Holds(MaterialsUnder(coin->GetGameObject()), theme->coin->main))
      << "a coin preview wears the theme's coin";

  // Hiding the group only hides the preview.
  controller->collectableGroupsEnabledStates[2] = false;
  item->Refresh();
  // The same pointer as before: a hidden group keeps its preview object and only deactivates it,
  // so showing the group again needs no new one.
  EXPECT_EQ(container->collectable.Get(), coin);
  EXPECT_FALSE(coin->GetGameObject()->IsActiveSelf());
  controller->collectableGroupsEnabledStates[2] = true;
  item->Refresh();
  EXPECT_TRUE(coin->GetGameObject()->IsActiveSelf());

  // Another type for the group replaces it, without the coin's look.
  controller->collectableGroupsTypes[2] = CollectableTypes::banana;
  item->Refresh();
  Collectable* banana = container->collectable.Get();
  ASSERT_NE(banana, nullptr);
  // Asked through the pointer taken earlier, since the container already refers to the banana by
  // now.
  EXPECT_FALSE(coin->IsAlive()) << "the coin preview is destroyed at once";
  EXPECT_EQ(banana->type, CollectableTypes::banana);
  // The item also records which type its placeholder shows, and this has to move along with the
  // preview.
  EXPECT_EQ(item->collectablePlaceholderType, CollectableTypes::banana);
  EXPECT_FALSE(Holds(MaterialsUnder(banana->GetGameObject()), theme->coin->main));

  // An emptied container is filled again on the next refresh.
  container->DestroyCollectable(true);
  item->Refresh();
  ASSERT_NE(container->collectable.Get(), nullptr);
  EXPECT_EQ(container->collectable->type, CollectableTypes::banana);

  // Another group's settings leave it alone.
  controller->collectableGroupsTypes[0] = CollectableTypes::bomb;
  item->Refresh();
  EXPECT_EQ(container->collectable->type, CollectableTypes::banana);
}

TEST_F(PickupItemsTest, ACollectableBakesIntoItsContainerWithAFreshId) {
  LevelCollectable* item = Place<LevelCollectable>("LevelCollectable");
  item->collectableGroup = CollectableGroups::Group3;
  item->SetPosition(Vector3(2, 0, 5), EditSpace::World);
  // The setup chosen on the item decides which of the level's lists receives the baked object;
  // Setup_2 ends up in setup2, checked at the end.
  item->levelSetup = LevelSetup::Setup_2;
  item->Refresh();
  CollectableContainer* container = item->collectableContainer();
  Collectable* preview = container->collectable.Get();
  // Read before the bake, because the item that gives access to the level object is destroyed by
  // it.
  const Vector3 where = item->levelObject()->GetTransform()->GetPosition();
  ASSERT_TRUE(Near(where, Vector3(2, 0, 5)));
  // Also shows that a level with no keys at all bakes without a line about missing ones.
  EXPECT_EQ(Bake(), "");

  EXPECT_FALSE(item->IsAlive());
  EXPECT_FALSE(preview->IsAlive()) << "the preview never survives the bake";
  ASSERT_EQ(level->collectableContainers.size(), 1u);
  // The container is not rebuilt: the object that sat inside the item is itself moved under the
  // root, renamed and listed, so the pointer taken before the bake stays good.
  EXPECT_EQ(level->collectableContainers[0].Get(), container);
  engine::GameObject* baked = container->GetGameObject();
  EXPECT_EQ(baked->GetName(), "CollectableContainer");
  EXPECT_EQ(baked->GetTransform()->GetParent(), root->GetTransform());
  EXPECT_TRUE(Near(baked->GetTransform()->GetPosition(), where));
  EXPECT_EQ(container->level.Get(), level);
  EXPECT_EQ(container->collectableGroup, CollectableGroups::Group3);
  EXPECT_GT(container->uniqueID, 0);
  ASSERT_EQ(level->setup2.size(), 1u);
  EXPECT_EQ(level->setup2[0].Get(), baked) << "it may belong to an alternative setup";
}

TEST_F(PickupItemsTest, KeysBakeWithDifficultiesAndTheRootChecksThem) {
  std::vector<CollectableKey*> parts;
  // Difficulty 1 occurs twice and 2 not at all, which gives both reports below: 2 is missing and 1
  // is a duplicate.
  for (int difficulty : {0, 1, 1}) {
    LevelCollectableKey* key = Place<LevelCollectableKey>("LevelCollectableKey");
    key->difficulty = difficulty;
    parts.push_back(key->collectableKey());
  }
  const std::string problems = Bake();
  EXPECT_NE(problems.find("Missing keys: 2"), std::string::npos) << problems;
  EXPECT_NE(problems.find("Duplicate keys: 1"), std::string::npos) << problems;
  // The reports do not keep keys out: all three are listed, the duplicate included, in the order
  // they were placed.
  ASSERT_EQ(level->collectableKeys.size(), 3u);
  std::set<int64_t> ids;
  for (size_t i = 0; i < parts.size(); ++i) {
    EXPECT_EQ(level->collectableKeys[i].Get(), parts[i]);
    EXPECT_EQ(parts[i]->GetGameObject()->GetName(), "CollectableKey");
    EXPECT_EQ(parts[i]->GetLevel(), level);
    ids.insert(parts[i]->uniqueID);
  }
  EXPECT_EQ(parts[2]->difficulty, 1);
  // The set drops repeated values, so a size of 3 means no two keys share an id, not even the two
  // of equal difficulty.
  EXPECT_EQ(ids.size(), 3u) << "every key has an id of its own";
}

TEST_F(PickupItemsTest, AKeyTemplateOfTheOlderNameIsRenamedOnFirstLookup) {
  LevelCollectableKey* key = Place<LevelCollectableKey>("LevelCollectableKey");
  engine::GameObject* child = key->levelObject();
  // As older templates named it; the held reference forgotten, as after a reload.
  child->SetName("CollectableKey");
  key->_levelObject = nullptr;
  EXPECT_EQ(key->levelObject(), child);
  EXPECT_EQ(child->GetName(), "LevelObject");
  // Cleared a second time so that the next call has to search again; otherwise the reference kept
  // by the first lookup could answer and the new name would go untested.
  key->_levelObject = nullptr;
  EXPECT_EQ(key->levelObject(), child) << "found again under its new name";
}

// Each station fills the level's one slot of its kind with its part, bound to the level.
struct StationCase {
  // The template's name under "Prefabs/_Authoring/", also used to label failures.
  std::string item;
  std::string bakedName;
  // The three functions hide the station's own types behind LevelItem and LevelPart, so that one
  // table and one loop can cover every kind.
  std::function<LevelItem*(PickupItemScene&)> place;
  std::function<LevelPart*(LevelItem*)> part;
  std::function<LevelPart*(Level&)> slot;
};

// Builds a case from a station's types, the member function that returns its part and the Level
// field that holds it. The compiler deduces Item and Part from those two pointers and rejects an
// accessor and a slot of different part types.
template <class Item, class Part>
StationCase Station(const std::string& name, const std::string& bakedName,
                    Part* (Item::*accessor)(), engine::Ref<Part> Level::*slot) {
  // The lambdas capture by copy because they outlive the arguments. The cast to Item in the second
  // one is unchecked: it is valid only for an item made by the same case's place function.
  return {
      name, bakedName, [name](PickupItemScene& scene) { return scene.Place<Item>(name); },
      [accessor](LevelItem* item) -> LevelPart* { return (static_cast<Item*>(item)->*accessor)(); },
      [slot](Level& level) -> LevelPart* { return (level.*slot).Get(); }};
}

TEST_F(PickupItemsTest, EachStationTakesItsSlotAndALaterOneReplacesAnEarlier) {
  const std::vector<StationCase> cases = {
      Station("LevelCoinPot", "CoinPot", &LevelCoinPot::coinpot, &Level::coinPot),
      Station("LevelSlotMachine", "SlotMachine", &LevelSlotMachine::slotMachine,
              &Level::slotMachine),
      Station("LevelPickGameCards", "PickGameCards", &LevelPickGameCards::pickGameCards,
              &Level::pickGameCards),
      Station("LevelRVTicket", "RVTicket", &LevelRVTicket::rvTicket, &Level::rvTicket),
  };
  // What has to be remembered from before the bake, since the accessors need a living item to
  // reach the part.
  struct Placed {
    LevelItem* first;
    LevelItem* second;
    LevelPart* firstPart;
    LevelPart* secondPart;
  };
  std::vector<Placed> placed;
  for (const StationCase& c : cases) {
    LevelItem* first = c.place(*this);
    LevelItem* second = c.place(*this);
    // Moved away from the first so that the position check after the bake can tell the two
    // stations apart.
    second->SetPosition(Vector3(0, 0, 20), EditSpace::World);
    second->Refresh();
    ASSERT_TRUE(c.part(first) && c.part(second)) << c.item;
    placed.push_back({first, second, c.part(first), c.part(second)});
  }
  // One bake handles two stations of every kind together, and a station losing its slot to a later
  // one is not reported as a problem.
  EXPECT_EQ(Bake(), "");
  for (size_t i = 0; i < cases.size(); ++i) {
    const StationCase& c = cases[i];
    const Placed& p = placed[i];
    EXPECT_FALSE(p.first->IsAlive()) << c.item;
    // Items are baked in the order they were placed, so the second station overwrites the
    // reference left by the first.
    EXPECT_EQ(c.slot(*level), p.secondPart) << c.item << ": the one baked last holds the slot";
    // Only the level's reference is replaced. The earlier station is still renamed, moved under
    // the root and bound to the level like the later one.
    for (LevelPart* part : {p.firstPart, p.secondPart}) {
      ASSERT_TRUE(part->IsAlive()) << c.item << ": both stations stay in the scene";
      EXPECT_EQ(part->GetGameObject()->GetName(), c.bakedName) << c.item;
      EXPECT_EQ(part->GetTransform()->GetParent(), root->GetTransform()) << c.item;
      EXPECT_EQ(part->GetLevel(), level) << c.item;
    }
    EXPECT_TRUE(Near(p.secondPart->GetTransform()->GetPosition(), Vector3(0, 0, 20))) << c.item;
  }
}

TEST_F(PickupItemsTest, TheSlotMachinesReelsStandInThePreview) {
  LevelSlotMachine* item = Place<LevelSlotMachine>("LevelSlotMachine");
  engine::Transform* reels = item->slotMachine()->slotsContainer.Get();
  ASSERT_NE(reels, nullptr);
  // Any turn other than identity will do; the refresh has to undo it, so a tilt left on the reels
  // does not last.
  reels->SetLocalRotation(engine::Quat::Euler(30, 40, 0));
  item->Refresh();
  EXPECT_TRUE(Same(reels->GetLocalRotation(), engine::Quat::IDENTITY));
}

// Markers that belong to the whole course give up alternative setups when created; pickups,
// stations, groups and obstacles keep them, so their objects can join a setup at the bake.
TEST_F(PickupItemsTest, OnlyPickupsStationsGroupsAndObstaclesMayJoinASetup) {
  const std::pair<const char*, bool> cases[] = {
      {"LevelStart", false},
      {"LevelFinish", false},
      {"LevelDummyStart", false},
      {"LevelDummyFinish", false},
      {"LevelSpawnpoint", false},
      {"LevelCheckpoint", false},
      {"LevelCheckpointV2", false},
      {"LevelCoinChestTarget", false},
      {"LevelRoullete", false},
      {"LevelSeasonCollectItem", false},
      {"LevelSeasonCollectPack", false},
      {"LevelBonusLevelPortal", false},
      {"LevelBonusLevelHardcorePortal", false},
      {"LevelPortalLocation", false},
      {"LevelCameraPath", false},
      {"LevelTutorialZone", false},
      {"LevelTutorialTarget", false},
      {"LevelDebugSpawn", false},
      {"LevelCollectable", true},
      {"LevelCollectableKey", true},
      {"LevelCoinPot", true},
      {"LevelSlotMachine", true},
      {"LevelPickGameCards", true},
      {"LevelRVTicket", true},
      {"LevelCustomizableItem", true},
      {"LevelSkinableBox", true},
      {"LevelSkinableCrate", true},
      {"LevelSkinableWall", true},
      {"LevelSkinableBarrier", true},
      {"LevelSkinableHammer", true},
      {"LevelSkinablePropeller", true},
      {"LevelSkinableSlider", true},
      {"LevelSkinableSpike", true},
  };
  for (const auto& [templateName, allowed] : cases) {
    // Asking for the base class finds whichever item component the template carries, so a single
    // loop can cover them all.
    LevelItem* item = Place<LevelItem>(templateName);
    ASSERT_NE(item, nullptr) << templateName;
    // The permission is withdrawn during initialisation, so the flag below only tells something
    // once that has run.
    EXPECT_TRUE(item->levelItemInitialized) << templateName;
    EXPECT_EQ(item->canHaveLevelSetup, allowed) << templateName;
  }
}

TEST_F(PickupItemsTest, TheCoinChestAndTheRouletteAreBoundButListedNowhere) {
  LevelCoinChestTarget* chest = Place<LevelCoinChestTarget>("LevelCoinChestTarget");
  LevelRoullete* wheel = Place<LevelRoullete>("LevelRoullete");
  EXPECT_FALSE(chest->canHaveLevelSetup);
  EXPECT_FALSE(wheel->canHaveLevelSetup);
  // Both parts are fetched while their items still exist; the checks after the bake go through
  // these pointers because no list or slot of the level is expected to lead to them.
  CoinChestTarget* chestPart = chest->coinChestTarget();
  Roullete* wheelPart = wheel->levelObject()->GetComponent<Roullete>();
  EXPECT_EQ(Bake(), "");
  EXPECT_EQ(chestPart->GetGameObject()->GetName(), "CoinChestTarget");
  EXPECT_EQ(chestPart->GetLevel(), level);
  EXPECT_EQ(wheelPart->GetGameObject()->GetName(), "Roullete");
  EXPECT_EQ(wheelPart->GetLevel(), level);
  EXPECT_EQ(wheelPart->GetTransform()->GetParent(), root->GetTransform());
}

TEST_F(PickupItemsTest, TheRouletteScalesToItsSizeAndOffersBothEdges) {
  LevelRoullete* wheel = Place<LevelRoullete>("LevelRoullete");
  EXPECT_TRUE(Near(wheel->levelObject()->GetTransform()->GetLocalScale(), Vector3(1, 1, 1)))
      << "the template is the default 8 m by 0.5 m";
  // Twice the default in both directions: 16 / 8 = 2 and 1 / 0.5 = 2, hence a scale of 2 on every
  // axis after the refresh.
  wheel->width = 16;
  wheel->height = 1;
  wheel->GetTransform()->SetPositionAndRotation(Vector3(10, 2, 0), engine::Quat::Euler(0, 90, 0));
  wheel->offsetPosition = Vector3(10, 2, 0);
  wheel->offsetRotation = engine::Quat::Euler(0, 90, 0) * LevelItem::R180();
  wheel->Refresh();
  EXPECT_TRUE(Near(wheel->levelObject()->GetTransform()->GetLocalScale(), Vector3(2, 2, 2)));
  EXPECT_EQ(wheel->GetSurfacesCount(), 2);

  struct Case {
    int surface;
    Vector3 self;
    Vector3 forward;
  };
  // The edges lie half the width from the centre, 16 / 2 = 8, at the full height of 1, and each
  // faces inwards: the point at z -8 looks along +z and the one at z 8 along -z. Index 5 is beyond
  // the two surfaces and yields the origin with an unturned rotation instead of failing.
  const Case cases[] = {
      {0, {0, 1, -8}, {0, 0, 1}}, {1, {0, 1, 8}, {0, 0, -1}}, {5, {0, 0, 0}, {0, 0, 1}}};
  const engine::Transform* frame = wheel->levelObject()->GetTransform();
  for (const Case& c : cases) {
    // The pair 0.5, 0.5 asks for the middle of the surface, which is why x is 0 in the expected
    // points.
    const OrientedPoint self = wheel->GetSurfacePoint(c.surface, {0.5f, 0.5f}, engine::Space::Self);
    EXPECT_TRUE(Near(self.position, c.self)) << c.surface;
    EXPECT_TRUE(Near(self.rotation * Vector3(0, 0, 1), c.forward)) << c.surface;
    EXPECT_TRUE(Near(self.rotation * Vector3(0, 1, 0), Vector3(0, 1, 0))) << c.surface;
    // In the world: by the level object's position and turn, never its scale.
    const OrientedPoint world =
        wheel->GetSurfacePoint(c.surface, {0.5f, 0.5f}, engine::Space::World);
    // Points in Self space are already in metres at the wheel's current size. Applying the scale
    // of 2 again would move surface 0 from z -8 to z -16.
    EXPECT_TRUE(Near(world.position, frame->GetPosition() + frame->GetRotation() * c.self))
        << c.surface;
    EXPECT_TRUE(Same(world.rotation, frame->GetRotation() * self.rotation)) << c.surface;
  }
}

TEST_F(PickupItemsTest, TheSeasonMarkersLeaveOnlyTheirPoses) {
  LevelSeasonCollectItem* item = Place<LevelSeasonCollectItem>("LevelSeasonCollectItem");
  LevelSeasonCollectPack* pack = Place<LevelSeasonCollectPack>("LevelSeasonCollectPack");
  const engine::Quaternion turn = engine::Quat::Euler(0, 30, 0);
  // The pose is set on the item's own transform, and the level is expected to store exactly that
  // position and rotation.
  item->GetTransform()->SetPositionAndRotation(Vector3(1, 2, 3), turn);
  pack->GetTransform()->SetPositionAndRotation(Vector3(-4, 0, 9), engine::Quat::IDENTITY);
  // Kept so that its destruction can be checked; after the bake the item can no longer be asked
  // for it.
  engine::GameObject* preview = item->levelObject();
  EXPECT_EQ(Bake(), "");
  // The level keeps a flag beside each pose, and the bake has to set both.
  EXPECT_TRUE(level->hasSeasonCollectItem);
  EXPECT_TRUE(Near(level->seasonCollectItemLocation.position, Vector3(1, 2, 3)));
  EXPECT_TRUE(Same(level->seasonCollectItemLocation.rotation, turn));
  EXPECT_TRUE(level->hasSeasonCollectPack);
  EXPECT_TRUE(Near(level->seasonCollectPackLocation.position, Vector3(-4, 0, 9)));
  EXPECT_FALSE(item->IsAlive());
  EXPECT_FALSE(preview->IsAlive()) << "the preview goes with the item";
}

// A template without the piece an item looks up: one error naming the item and the piece; the
// bake's lines carry it and nothing of the item reaches the level.
TEST_F(PickupItemsTest, ATemplateWithoutItsPiecesIsReportedAndLeftOut) {
  struct Case {
    std::string item;
    std::string strip;  // a component type to remove from the level object; empty: the object
    // Text expected both in the logged error and in the bake's lines.
    std::string piece;
  };
  const Case cases[] = {
      {"LevelCoinPot", "", "level object \"LevelObject\""},
      {"LevelCoinPot", "CoinPot", "CoinPot part"},
      {"LevelCollectableKey", "CollectableKey", "CollectableKey part"},
      {"LevelRoullete", "Roullete", "Roullete part"},
      {"LevelSeasonCollectItem", "", "level object \"LevelObject\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item + " without " + c.piece);
    engine::GameObject* original = engine::Resources::LoadTemplate("Prefabs/_Authoring/" + c.item);
    ASSERT_NE(original, nullptr);
    // Instantiated by hand rather than through Place, because the level object or its part has to
    // be removed between creation and the first explicit refresh.
    engine::GameObject* copy = engine::Instantiate(original, root->GetTransform());
    // The bake quotes the object's name in its report, and the search for 'item' below depends on
    // this one.
    copy->SetName("item");
    engine::GameObject* object = copy->GetTransform()->Find("LevelObject")->GetGameObject();
    if (c.strip.empty()) {
      // Removed immediately, so the refresh that follows already finds the object gone.
      engine::DestroyImmediate(object);
    } else {
      for (engine::Component* component : object->GetComponents<engine::Component>()) {
        // Components are matched by their registered type name, which lets the table name the part
        // to strip as plain text.
        if (component->GetType().name == c.strip) engine::DestroyImmediate(component);
      }
    }
    LevelItem* item = copy->GetComponent<LevelItem>();
    // Capturing starts after the template has been loaded and stripped, so the count covers only
    // the two refreshes.
    engine::LogCapture log;
    item->Refresh();
    item->Refresh();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "one error, however often refreshed";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.piece));
    // A refresh that has already logged its error must not silence the bake: the problem has to
    // appear in these lines again.
    const std::string problems = Bake();
    EXPECT_NE(problems.find("'item'"), std::string::npos) << problems;
    EXPECT_NE(problems.find(c.piece), std::string::npos) << problems;
    EXPECT_FALSE(copy->IsAlive());
    // All cases run against the same level, so anything an earlier one left in these fields would
    // make a later one fail too.
    EXPECT_FALSE(level->coinPot);
    EXPECT_TRUE(level->collectableKeys.empty());
    EXPECT_FALSE(level->hasSeasonCollectItem);
  }
}

// --- ids over whole levels, as the level tool bakes them ---

std::string PickupLevel(const std::string& name) {
  // The name is pasted into the JSON as it is, so it must not contain quotes or backslashes. Among
  // the five items, the two collectables and two keys supply the ids, while the camera path is
  // there for its generated name.
  return R"({"format": 1, "name": ")" + name + R"(", "level": {"prefix": "ids"}, "items": [
    {"id": 1, "type": "LevelCollectable", "name": "C1", "template": "Prefabs/_Authoring/LevelCollectable"},
    {"id": 2, "type": "LevelCollectable", "name": "C2", "template": "Prefabs/_Authoring/LevelCollectable",
     "offsetPosition": [0, 0, 4]},
    {"id": 3, "type": "LevelCollectableKey", "name": "K0", "template": "Prefabs/_Authoring/LevelCollectableKey",
     "offsetPosition": [0, 0, 8]},
    {"id": 4, "type": "LevelCollectableKey", "name": "K1", "template": "Prefabs/_Authoring/LevelCollectableKey",
     "offsetPosition": [0, 0, 12], "settings": {"difficulty": 1}},
    {"id": 5, "type": "LevelCameraPath", "name": "P", "template": "Prefabs/_Authoring/LevelCameraPath",
     "settings": {"curvePoints": [{"position": [0, 1, 0]}, {"position": [0, 1, 12]}]}}
  ]})";
}

// Every "uniqueID" a baked template holds, in template order.
void CollectIds(const nlohmann::json& node, std::vector<int64_t>& ids) {
  // Numbers, strings and other plain values end the recursion; only objects and arrays have
  // children to visit.
  if (!node.is_structured()) return;
  // On an array, find returns end, so only objects can contribute an id.
  if (auto found = node.find("uniqueID"); found != node.end() && node.is_object()) {
    ids.push_back(found->get<int64_t>());
  }
  // The children are visited even when the node had an id itself, so nested objects are counted as
  // well. Parsed objects iterate in sorted key order and arrays in their own, so equal texts give
  // equal lists, as the rebake check needs.
  for (const nlohmann::json& value : node) CollectIds(value, ids);
}

TEST_F(PickupItemsTest, IdsDifferWithinALevelAndBetweenLevelsAndRepeatOnARebake) {
  // Declared ahead of the bakes, so it is destroyed only after everything they return.
  engine::Engine tool;  // the level tool's own engine, quit
  tool.RequestQuit();
  auto bake = [](const std::string& name) {
    LevelFile::ReadResult read = LevelFile::Read(PickupLevel(name), name + ".level.json");
    EXPECT_TRUE(read.document) << read.error;
    LevelBakeOutput output = LevelBaker::Bake(*read.document);
    EXPECT_TRUE(output.ok()) << (output.errors.empty() ? "" : output.errors[0]);
    std::vector<int64_t> ids;
    // Ids are read back from the written text, so what is checked is what a baked level really
    // contains.
    CollectIds(nlohmann::json::parse(output.templateText), ids);
    return std::make_pair(ids, output.templateText);
  };
  const auto [first, firstText] = bake("004_v01");
  const auto [other, otherText] = bake("005_v01");
  // The first level is baked again after another one in the same run. Ids from a counter that
  // simply kept running would pass the checks for distinct ids but differ here.
  const auto [again, againText] = bake("004_v01");
  ASSERT_EQ(first.size(), 4u) << "two containers and two keys";
  // Four distinct values in the set mean that containers and keys do not reuse each other's ids
  // either.
  EXPECT_EQ(std::set<int64_t>(first.begin(), first.end()).size(), 4u);
  for (int64_t id : other) {
    EXPECT_EQ(std::count(first.begin(), first.end(), id), 0) << "levels share no id";
  }
  // Compares the lists in order, so each object must get its own earlier id back, not merely one
  // from the same set.
  EXPECT_EQ(again, first);
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole templates.
  EXPECT_TRUE(againText == firstText)
      << "a rebake writes the same bytes, the camera path's name too";
  // Makes sure the camera path was written under its generated name; without it the equal bytes
  // above would say nothing about that name.
  EXPECT_NE(firstText.find("\"Camera Path "), std::string::npos);
}

}  // namespace
}  // namespace game
