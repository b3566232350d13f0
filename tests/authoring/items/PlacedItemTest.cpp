// The pattern every placed item shares: level-object lookup, the single surface and the bake
// order, shown on the spawnpoint and first-style checkpoint items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/math/Quat.h"
#include "src/authoring/LevelController.h"
#include "src/authoring/items/LevelCheckpoint.h"
#include "src/authoring/items/LevelSpawnpoint.h"
#include "src/level/Level.h"
#include "tests/authoring/ItemScene.h"

namespace game {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Quat;
using engine::Vector3;

// Starts each test in authoring mode with an error log already capturing, so a test builds its
// items by hand with Make and Child. A test that bakes first takes what it will need afterwards,
// then switches authoring mode off and calls PrepareForGame on the parent level. That call returns
// its problems as text, empty when there are none. The baked results are read from the level and
// root that the base scene shares with the test.
class PlacedItemTest : public testing::ItemScene {
 protected:
  PlacedItemTest() { BeginAuthoring(); }

  // Returns the attached child, so a caller can go on to set its local pose or add the runtime
  // part that the bake binds.
  static GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* child = GameObject::Create(name);
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
  }

  // Constructed before the constructor body runs, so it also holds lines logged while authoring
  // begins and by earlier cases. A test that counts entries calls Clear first.
  engine::LogCapture log;
};

TEST_F(PlacedItemTest, LevelObjectIsFoundByNamesInOrderAndRenamedOnce) {
  struct Case {
    const char* label;
    std::vector<std::string> children;
    int found;  // index into children, -1 for none
  };
  // The current name wins over an older one even when it comes later among the children: with
  // "Checkpoint" at 0 and "LevelObject" at 1 the answer is 1. A child with an unrelated name is
  // passed over, so "Other" at 0 leaves "Checkpoint" at 1 to be found.
  const Case cases[] = {
      {"the item's own older name", {"Checkpoint"}, 0},
      {"LevelObject before the older name", {"Checkpoint", "LevelObject"}, 1},
      {"first of the older names in child order", {"Other", "Checkpoint"}, 1},
      {"none of its names", {"Spawnpoint", "Body"}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto* item = Make<LevelCheckpoint>();
    std::vector<GameObject*> children;
    for (const std::string& name : c.children)
      children.push_back(Child(item->GetGameObject(), name));
    GameObject* found = item->levelObject();
    // This case has to end here, because -1 cast to size_t would index far outside children.
    if (c.found < 0) {
      EXPECT_EQ(found, nullptr);
      continue;
    }
    EXPECT_EQ(found, children[static_cast<size_t>(c.found)]);
    EXPECT_EQ(found->GetName(), "LevelObject");
    // Dropping the remembered reference forces a new search. The object no longer has its older
    // name, so this search can succeed only through the name that the first lookup gave it.
    item->_levelObject.Reset();
    EXPECT_EQ(item->levelObject(), found) << "found again under its new name";
  }
  // The spawnpoint knows no older name.
  auto* spawnpoint = Make<LevelSpawnpoint>();
  Child(spawnpoint->GetGameObject(), "Checkpoint");
  EXPECT_EQ(spawnpoint->levelObject(), nullptr);
}

TEST_F(PlacedItemTest, SingleSurfaceSitsAtTheLevelObjectsOriginWithoutItsScale) {
  auto* item = Make<LevelSpawnpoint>();
  // The quarter turn about y takes the level object's local (0, 1, 2) to (2, 1, 0), and adding the
  // item's (10, 0, 0) gives the (12, 1, 0) expected below. The item's rotation is the left factor
  // of the expected world rotation, since the child turns inside its parent.
  item->GetTransform()->SetPositionAndRotation(Vector3(10, 0, 0), Quat::Euler(Vector3(0, 90, 0)));
  GameObject* object = Child(item->GetGameObject(), "LevelObject");
  object->GetTransform()->SetLocalPosition(Vector3(0, 1, 2));
  object->GetTransform()->SetLocalRotation(Quat::Euler(Vector3(0, 0, 30)));
  object->GetTransform()->SetLocalScale(Vector3(3, 3, 3));

  EXPECT_EQ(item->GetSurfacesCount(), 1);
  // The item has one surface, yet indices 1 and 5 give the same pose as 0, and the off-centre
  // point (0.1, 0.9) does not move it. Self space is the level object's own frame, so its local
  // offset and 30 degree roll do not show there.
  for (const int index : {0, 1, 5}) {
    SCOPED_TRACE(index);
    const OrientedPoint self = item->GetSurfacePoint(index, {0.1f, 0.9f}, engine::Space::Self);
    EXPECT_TRUE(Near(self.position, Vector3(0, 0, 0)));
    EXPECT_TRUE(Same(self.rotation, Quat::IDENTITY));
    const OrientedPoint world = item->GetSurfacePoint(index, {0.1f, 0.9f}, engine::Space::World);
    EXPECT_TRUE(Near(world.position, Vector3(12, 1, 0)));
    EXPECT_TRUE(
        Same(world.rotation, Quat::Euler(Vector3(0, 90, 0)) * Quat::Euler(Vector3(0, 0, 30))));
  }
}

TEST_F(PlacedItemTest, BakeMovesTheLevelObjectBesideTheItemBoundAndRegistered) {
  auto* spawn = Make<LevelSpawnpoint>("spawn");
  spawn->spawnpointNumber = 3;
  spawn->GetTransform()->SetPositionAndRotation(Vector3(0, 0, 20), Quat::Euler(Vector3(0, 45, 0)));
  GameObject* spawnObject = Child(spawn->GetGameObject(), "LevelObject");
  spawnObject->GetTransform()->SetLocalPosition(Vector3(0, 0.5f, 0));
  auto* spawnPart = spawnObject->AddComponent<Spawnpoint>();
  GameObject* arrow = Child(spawnObject, "Arrow");
  arrow->GetTransform()->SetLocalPosition(Vector3(0, 1, 1));
  // Both world positions are read before the bake, which destroys the arrow. The arrow's offset
  // (0, 1, 1), turned 45 degrees about y, is about (0.707, 1, 0.707), which puts the arrow near
  // (0.707, 1.5, 20.707).
  const Vector3 arrowPosition = arrow->GetTransform()->GetPosition();
  const Vector3 objectPosition = spawnObject->GetTransform()->GetPosition();

  auto* gate = Make<LevelCheckpoint>("gate");
  gate->checkpointNumber = 2;
  GameObject* gateObject = Child(gate->GetGameObject(), "Checkpoint");
  auto* gatePart = gateObject->AddComponent<Checkpoint>();

  // These references turn false when their object is destroyed, so they can be tested after the
  // bake, when the raw item pointers must not be used.
  const engine::Ref<LevelItem> spawnRef(spawn), gateRef(gate);
  engine::Application::SetAuthoringMode(false);
  EXPECT_EQ(LevelController::parentLevel()->PrepareForGame(), "");

  EXPECT_FALSE(spawnRef) << "the item is gone";
  EXPECT_FALSE(gateRef);
  EXPECT_EQ(spawnObject->GetName(), "Spawnpoint");
  EXPECT_EQ(gateObject->GetName(), "Checkpoint");
  // Moving the level objects from their items to the root is what lets them outlive the items.
  for (GameObject* moved : {spawnObject, gateObject}) {
    EXPECT_EQ(moved->GetTransform()->GetParent(), root->GetTransform());
  }
  EXPECT_TRUE(Near(spawnObject->GetTransform()->GetPosition(), objectPosition))
      << "world pose kept";
  EXPECT_TRUE(Same(spawnObject->GetTransform()->GetRotation(), Quat::Euler(Vector3(0, 45, 0))));
  EXPECT_EQ(spawnPart->GetLevel(), level);
  EXPECT_EQ(gatePart->GetLevel(), level);
  // The numbers were set on the items, so finding them here shows that the bake copied them to the
  // parts.
  EXPECT_EQ(spawnPart->spawnpointNumber, 3);
  EXPECT_EQ(gatePart->checkpointNumber, 2);
  EXPECT_TRUE(Near(spawnPart->spawnPoint.position, arrowPosition));
  EXPECT_EQ(spawnObject->GetTransform()->Find("Arrow"), nullptr) << "the arrow is destroyed";
  ASSERT_EQ(level->spawnpoints.size(), 1u);
  EXPECT_EQ(level->spawnpoints[0].Get(), spawnPart);
  ASSERT_EQ(level->checkpoints.size(), 1u);
  EXPECT_EQ(level->checkpoints[0].Get(), gatePart);
}

// The arrow is optional: with none to read, the bake leaves the part's own spawnPoint alone and
// still registers the part with the level.
TEST_F(PlacedItemTest, SpawnpointWithoutArrowKeepsItsPartsPose) {
  auto* spawn = Make<LevelSpawnpoint>();
  auto* part = Child(spawn->GetGameObject(), "LevelObject")->AddComponent<Spawnpoint>();
  part->spawnPoint = OrientedPoint(Vector3(1, 2, 3), Quat::IDENTITY);
  engine::Application::SetAuthoringMode(false);
  EXPECT_EQ(LevelController::parentLevel()->PrepareForGame(), "");
  EXPECT_TRUE(Near(part->spawnPoint.position, Vector3(1, 2, 3)));
  EXPECT_EQ(level->spawnpoints.size(), 1u);
}

// A template without its level object or runtime part: one error naming the item and the piece
// for the preview, none more on later refreshes, and the bake's lines carry it.
TEST_F(PlacedItemTest, IncompleteTemplateIsOneErrorNoPreviewAndABakeProblem) {
  struct Case {
    const char* label;
    bool levelObject;
    std::string piece;
  };
  // The two cases stop at successive stages: the first has no object to search, the second has the
  // object but no Spawnpoint on it. The text in piece appears unchanged in both the preview's and
  // the bake's message.
  const Case cases[] = {
      {"no level object", false, "level object \"LevelObject\""},
      {"no runtime part", true, "Spawnpoint part on its level object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto* item = Make<LevelSpawnpoint>();
    if (c.levelObject) Child(item->GetGameObject(), "LevelObject");
    log.Clear();
    item->Refresh();
    item->Refresh();
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    const std::string preview = log.Entries()[0].message;
    EXPECT_EQ(preview, "[LevelSpawnpoint] 'SP 0': the template has no " + c.piece + "; no preview");

    const engine::Ref<LevelItem> ref(item);
    engine::Application::SetAuthoringMode(false);
    const std::string problems = LevelController::parentLevel()->PrepareForGame();
    // Authoring mode comes back on before the next case makes and refreshes its item.
    engine::Application::SetAuthoringMode(true);
    EXPECT_EQ(problems, "[LevelSpawnpoint] 'SP 0': the template has no " + c.piece +
                            "; the item is left out of the baked level");
    // A refused item is still destroyed, so it neither stays in the level nor adds its problem to
    // the next case's bake.
    EXPECT_FALSE(ref);
    EXPECT_TRUE(level->spawnpoints.empty());
  }
}

}  // namespace
}  // namespace game
