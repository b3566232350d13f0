// Start, finish and dummy platforms: the finish fitting, the dummies' looks, triggers and
// surfaces, and what each bake writes into the level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/math/Quat.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "src/authoring/LevelController.h"
#include "src/authoring/items/LevelDummyPlatform.h"
#include "src/authoring/items/LevelFinish.h"
#include "src/authoring/items/LevelStart.h"
#include "src/level/FinishPlatform.h"
#include "src/level/Level.h"
#include "tests/authoring/ItemScene.h"

namespace game {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Quat;
using engine::Vector2;
using engine::Vector3;

// Vertices at the given xs, one triangle per three; sub-mesh 1 (when asked) lists the last three.
std::shared_ptr<engine::Mesh> MeshAt(const std::vector<float>& xs, bool secondSubMesh) {
  // The indices below are fixed, so xs needs at least three values, or six with the second
  // sub-mesh. The two sub-meshes share no vertex, so a change meant for one can't show up in the
  // other.
  auto mesh = std::make_shared<engine::Mesh>("source");
  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;
  for (size_t i = 0; i < xs.size(); ++i) {
    vertices.emplace_back(xs[i], 0.1f * static_cast<float>(i), 1);
    // u starts at 9, a value that none of the rewritten coordinates take, so a test can tell a
    // coordinate that was rewritten from one left alone.
    uvs.emplace_back(9, 0.5f);
  }
  mesh->SetVertices(vertices);
  mesh->SetUVs(0, uvs);
  if (secondSubMesh) {
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles(std::vector<uint32_t>{0, 1, 2}, 0);
    mesh->SetTriangles(std::vector<uint32_t>{3, 4, 5}, 1);
  } else {
    mesh->SetTriangles(std::vector<uint32_t>{0, 1, 2}, 0);
  }
  return mesh;
}

std::vector<Vector2> Uvs(const engine::Mesh& mesh) {
  std::vector<Vector2> uvs;
  mesh.GetUVs(0, uvs);
  return uvs;
}

class StartFinishItemsTest : public testing::ItemScene {
 protected:
  StartFinishItemsTest() { BeginAuthoring(); }

  static GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* child = GameObject::Create(name);
    // Passing false keeps the child's local pose rather than its world pose, so it starts at the
    // parent's origin wherever the parent stands, and positions set later are offsets from it.
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
  }

  // A finish whose template child is named "FinishPlatform" (as older templates have it).
  // Set up before its creation hook, as an instance of its template would be.
  LevelFinish* Finish(bool withSources = true) {
    GameObject* go = GameObject::Create("Finish");
    go->SetActive(false);
    go->GetTransform()->SetParent(root->GetTransform());
    auto* item = go->AddComponent<LevelFinish>();
    GameObject* object = Child(item->GetGameObject(), "FinishPlatform");
    auto* part = object->AddComponent<FinishPlatform>();
    // The bodies start at (7, 7, 7), far from the end positions expected later, so a match on
    // ±1.41 shows that Refresh moved the ends.
    for (auto* body : {&part->bobyMiddle, &part->bobyEndLeft, &part->bobyEndRight}) {
      *body = Child(object, "Body");
      (*body)->AddComponent<engine::MeshFilter>();
      (*body)->GetTransform()->SetLocalPosition(Vector3(7, 7, 7));
    }
    part->triggerCollider = Child(object, "Trigger")->AddComponent<engine::BoxCollider>();
    if (withSources) {
      // The xs cover both sides of the rule for the middle: 0 is the boundary and counts as
      // positive, −0.2 goes to the left edge, and 3 is pulled in to the right edge.
      item->originalMeshMiddle = MeshAt({0, -0.2f, 3}, false);
      item->originalMeshSide = MeshAt({0, -0.5f, 0.3f, 0, -0.5f, 0.3f}, true);
    }
    // Taken before activation, because the hook may destroy the object and leave the raw pointer
    // dangling; the reference then reads as null, which is what lookupChild passes on to the
    // tests.
    const engine::Ref<GameObject> child(object);
    // Activation runs the creation hook, which refreshes the item; without source meshes that
    // already destroys the template child before this call returns.
    go->SetActive(true);
    lookupChild = child.Get();
    return item;
  }

  // A dummy with its two looks, the normal one of length normalLength.
  template <class T>
  T* Dummy(float normalLength, float racesLength) {
    auto* item = Make<T>("Dummy");
    GameObject* object = Child(item->GetGameObject(), "LevelObject");
    // The z scale is the length the items work from: surfaces and triggers are expected at half of
    // it, so 10 gives 5 and 8 gives 4.
    Child(object, "Normal")->GetTransform()->SetLocalScale(Vector3(4, 1, normalLength));
    Child(object, "Races")->GetTransform()->SetLocalScale(Vector3(2, 1, racesLength));
    Child(object, "Arrow")->GetTransform()->SetLocalPosition(Vector3(0, 1, 2));
    return item;
  }

  GameObject* lookupChild = nullptr;

  // Runs the level's preparation with authoring mode off, then turns it on again so that a test
  // can go on making items, as the start's test does in its loop. Returns the problems as text; an
  // empty string means there were none.
  std::string Bake() {
    engine::Application::SetAuthoringMode(false);
    const std::string problems = LevelController::parentLevel()->PrepareForGame();
    engine::Application::SetAuthoringMode(true);
    return problems;
  }

  // Being a member, the capture exists before the constructor's body runs, so error counts cover
  // the whole test, BeginAuthoring and the creation hooks included.
  engine::LogCapture log;
};

TEST_F(StartFinishItemsTest, FinishFitsItsMeshesToTheFixedWidth) {
  LevelFinish* finish = Finish();
  GameObject* object = finish->levelObject();
  EXPECT_EQ(object, lookupChild);
  EXPECT_EQ(object->GetName(), "LevelObject") << "renamed on first lookup";
  // Drops the cached reference, so the next call has to search the children again; the old name is
  // gone by now, and the search must accept the new one.
  finish->_levelObject.Reset();
  EXPECT_EQ(finish->levelObject(), object) << "found again under the new name";
  finish->Refresh();

  const GateMeshes& meshes = finish->generatedMeshes();
  ASSERT_TRUE(meshes.middle && meshes.left && meshes.right);
  EXPECT_EQ(meshes.middle->GetName(), "Finish_middle");
  EXPECT_EQ(meshes.left->GetName(), "Finish_left");
  EXPECT_EQ(meshes.right->GetName(), "Finish_right");
  // x >= 0 goes to +1.41, anything else to −1.41; u is twice the new x, v stays.
  const std::vector<Vector3> middle = meshes.middle->GetVertices();
  const std::vector<Vector2> middleUv = Uvs(*meshes.middle);
  // The sources 0, −0.2 and 3 become 1.41, −1.41 and 1.41, which makes u 2.82, −2.82 and 2.82.
  const float xs[] = {1.41f, -1.41f, 1.41f};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(middle[i].x, xs[i], 1e-5f);
    EXPECT_NEAR(middleUv[i].x, 2 * xs[i], 1e-5f);
    EXPECT_FLOAT_EQ(middleUv[i].y, 0.5f);
  }
  // Sides: only sub-mesh 1's vertices take the tiling u, 2 (h − x) on the left and
  // 2 (x − h) on the right; positions stay.
  const std::vector<Vector2> left = Uvs(*meshes.left);
  const std::vector<Vector2> right = Uvs(*meshes.right);
  const float sideXs[] = {0, -0.5f, 0.3f};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(left[i].x, 9) << "sub-mesh 0 untouched";
    // For x = −0.5 the left side gets 2 × (1.41 + 0.5) = 3.82 and the right 2 × (−0.5 − 1.41) =
    // −3.82. The two formulas differ in sign alone, so swapped meshes would fail here.
    EXPECT_NEAR(left[i + 3].x, 2 * (1.41f - sideXs[i]), 1e-5f);
    EXPECT_NEAR(right[i + 3].x, 2 * (sideXs[i] - 1.41f), 1e-5f);
    EXPECT_FLOAT_EQ(meshes.left->GetVertices()[i + 3].x, sideXs[i]);
  }
  FinishPlatform* part = finish->finishPlatform();
  EXPECT_EQ(part->bobyMiddle->GetComponent<engine::MeshFilter>()->GetSharedMesh(), meshes.middle);
  EXPECT_EQ(part->bobyEndLeft->GetComponent<engine::MeshFilter>()->GetSharedMesh(), meshes.left);
  EXPECT_EQ(part->bobyEndRight->GetComponent<engine::MeshFilter>()->GetSharedMesh(), meshes.right);
  EXPECT_TRUE(Near(part->bobyEndLeft->GetTransform()->GetLocalPosition(), Vector3(-1.41f, 0, 0)));
  EXPECT_TRUE(Near(part->bobyEndRight->GetTransform()->GetLocalPosition(), Vector3(1.41f, 0, 0)));
  EXPECT_TRUE(Near(part->triggerCollider->GetTransform()->GetLocalScale(), Vector3(4.3f, 1, 1)));

  // Holding the first mesh keeps it alive during the second Refresh, so a replacement couldn't
  // land on the same address and pass as the old one.
  const std::shared_ptr<engine::Mesh> made = meshes.middle;
  finish->Refresh();
  EXPECT_EQ(finish->generatedMeshes().middle, made) << "made once, rebuilt in place";
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(StartFinishItemsTest, FinishWithoutASourceMeshLosesItsLevelObjectAndSaysSo) {
  // Its creation hook refreshes it.
  LevelFinish* finish = Finish(false);
  EXPECT_EQ(finish->levelObject(), nullptr);
  EXPECT_EQ(lookupChild, nullptr) << "destroyed";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Finish  LevelObject not created"));
  EXPECT_FALSE(finish->generatedMeshes().middle);
}

TEST_F(StartFinishItemsTest, FinishBakesIntoTheLevelsFinishPlatform) {
  LevelFinish* finish = Finish();
  finish->Refresh();
  // Both pointers are fetched before the bake and compared after it: the bake hands over this very
  // object, renamed and moved under the level root, rather than a copy.
  GameObject* object = finish->levelObject();
  FinishPlatform* part = finish->finishPlatform();
  EXPECT_EQ(Bake(), "");
  EXPECT_EQ(object->GetName(), "FinishPlatform");
  EXPECT_EQ(object->GetTransform()->GetParent(), root->GetTransform());
  EXPECT_EQ(part->GetLevel(), level);
  EXPECT_EQ(level->finishPlatform.Get(), part);
}

TEST_F(StartFinishItemsTest, DummyStartLooksTriggersAndSurfacesFollowTheMode) {
  struct Case {
    bool racesMode;
    Vector3 centre, size;
    bool enabled;
  };
  // The trigger sits at half the length of the mode's look: 10 / 2 = 5 for the normal one, 6 / 2 =
  // 3 for the races one. It is enabled in races mode alone, but is marked as a trigger in both.
  const Case cases[] = {
      {false, Vector3(0, 0, 5), Vector3(4.5f, 1, 0.5f), false},
      {true, Vector3(0, 0, 3), Vector3(0.1f, 0.5f, 1), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.racesMode ? "races" : "normal");
    auto* dummy = Dummy<LevelDummyStart>(10, 6);
    dummy->racesMode = c.racesMode;
    dummy->Refresh();
    EXPECT_EQ(dummy->GetTransform()->GetSiblingIndex(), 0) << "first child of its parent";
    EXPECT_EQ(dummy->platformNormal()->IsActiveSelf(), !c.racesMode);
    EXPECT_EQ(dummy->platformRaces()->IsActiveSelf(), c.racesMode);
    engine::BoxCollider* trigger = dummy->triggerCollider();
    ASSERT_NE(trigger, nullptr) << "added when the template has none";
    EXPECT_TRUE(trigger->IsTrigger());
    EXPECT_EQ(trigger->IsEnabled(), c.enabled);
    EXPECT_TRUE(Near(trigger->GetCenter(), c.centre));
    EXPECT_TRUE(Near(trigger->GetSize(), c.size));

    const float half = c.centre.z;
    EXPECT_EQ(dummy->GetSurfacesCount(), 2);
    const OrientedPoint back = dummy->GetSurfacePoint(0, {0.5f, 0.5f}, engine::Space::Self);
    const OrientedPoint front = dummy->GetSurfacePoint(1, {0.5f, 0.5f}, engine::Space::Self);
    const OrientedPoint other = dummy->GetSurfacePoint(2, {0.5f, 0.5f}, engine::Space::Self);
    EXPECT_TRUE(Near(back.position, Vector3(0, 0, -half)));
    EXPECT_TRUE(Same(back.rotation, Quat::IDENTITY));
    EXPECT_TRUE(Near(front.position, Vector3(0, 0, half)));
    EXPECT_TRUE(Same(front.rotation, Quat::AngleAxis(180, Vector3(0, 1, 0))));
    EXPECT_TRUE(Near(other.position, Vector3(0, 0, 0)));
    engine::DestroyImmediate(dummy->GetGameObject());
  }
}

TEST_F(StartFinishItemsTest, DummyFinishCentresBackwardsAndLeavesTheTriggerStates) {
  auto* dummy = Dummy<LevelDummyFinish>(8, 4);
  // Both flags are set against what the dummy start does in normal mode, enabled instead of
  // disabled and solid instead of trigger, so a Refresh that touched them would show.
  dummy->triggerCollider()->SetEnabled(true);
  dummy->triggerCollider()->SetIsTrigger(false);
  dummy->Refresh();
  EXPECT_TRUE(Near(dummy->triggerCollider()->GetCenter(), Vector3(0, 0, -4)));
  EXPECT_TRUE(Near(dummy->triggerCollider()->GetSize(), Vector3(4.5f, 1, 0.5f)));
  EXPECT_TRUE(dummy->triggerCollider()->IsEnabled());
  EXPECT_FALSE(dummy->triggerCollider()->IsTrigger());
  EXPECT_EQ(dummy->GetSurfacesCount(), 1);
  EXPECT_TRUE(Near(dummy->GetSurfacePoint(0, {0.5f, 0.5f}, engine::Space::Self).position,
                   Vector3(0, 0, -4)));
  EXPECT_TRUE(Near(dummy->GetSurfacePoint(1, {0.5f, 0.5f}, engine::Space::Self).position,
                   Vector3(0, 0, 0)));
}

TEST_F(StartFinishItemsTest, DummiesBakeTheLevelsStartAndFinish) {
  auto* start = Dummy<LevelDummyStart>(10, 6);
  start->GetTransform()->SetPositionAndRotation(Vector3(1, 0, 0), Quat::Euler(Vector3(0, 90, 0)));
  // The point ahead is taken through the item's whole transform, its scale included.
  start->GetTransform()->SetLocalScale(Vector3(1, 1, 2));
  GameObject* startObject = start->levelObject();
  // Read before the bake, which removes the arrow. The local (0, 1, 2) is stretched to z = 4 by
  // the item's scale and turned onto +x, giving (5, 1, 0).
  const Vector3 arrowPosition = startObject->GetTransform()->Find("Arrow")->GetPosition();
  // Surfaces in world space: by the level object's position and rotation, not its scale.
  const OrientedPoint front = start->GetSurfacePoint(1, {0.5f, 0.5f}, engine::Space::World);
  // Half of the length 10 from x = 1 gives 6; with the item's z scale of 2 it would be 11. The
  // front's own half turn adds to the item's 90 degrees, hence 270 below.
  EXPECT_TRUE(Near(front.position, Vector3(6, 0, 0)));
  EXPECT_TRUE(Same(front.rotation, Quat::Euler(Vector3(0, 270, 0))));
  auto* finish = Dummy<LevelDummyFinish>(8, 4);
  finish->GetTransform()->SetPositionAndRotation(Vector3(0, 2, 50), Quat::IDENTITY);
  GameObject* finishObject = finish->levelObject();

  EXPECT_EQ(Bake(), "");
  // 2 × 10 m ahead of the item along its forward (+x once turned).
  EXPECT_TRUE(Near(level->pointStart.position, Vector3(21, 0, 0)));
  EXPECT_TRUE(Same(level->pointStart.rotation, Quat::Euler(Vector3(0, 90, 0))));
  EXPECT_EQ(level->platformStart.Get(), startObject);
  EXPECT_EQ(startObject->GetName(), "Dummy Start");
  EXPECT_EQ(startObject->GetTransform()->GetParent(), root->GetTransform());
  EXPECT_TRUE(level->hasSpawnPointStart);
  EXPECT_TRUE(Near(level->spawnPointStart.position, arrowPosition));
  EXPECT_EQ(startObject->GetTransform()->Find("Arrow"), nullptr);

  // Unlike the start, the finish takes the item's own position, with nothing added ahead of it.
  EXPECT_TRUE(Near(level->pointFinish.position, Vector3(0, 2, 50)));
  EXPECT_EQ(level->platformFinish.Get(), finishObject);
  EXPECT_EQ(finishObject->GetName(), "Dummy Finish");
}

TEST_F(StartFinishItemsTest, DummyWithoutItsModesPlatformIsOneErrorAndNoPreview) {
  auto* dummy = Make<LevelDummyStart>("Dummy");
  GameObject* object = Child(dummy->GetGameObject(), "LevelObject");
  Child(object, "Normal");
  dummy->racesMode = true;
  // The second Refresh meets the same missing child, and the count of one below shows that it
  // isn't reported again.
  dummy->Refresh();
  dummy->Refresh();
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "[LevelDummyStart] 'Dummy': the template has no child \"Races\" of the "
                           "level object (its races look); no preview"));
  EXPECT_TRUE(object->GetTransform()->Find("Normal")->GetGameObject()->IsActiveSelf());
  // The bake reports the problem too, through its returned text, and leaves the level's start
  // platform unset.
  EXPECT_NE(Bake().find("[LevelDummyStart] 'Dummy': the template has no child \"Races\""),
            std::string::npos);
  EXPECT_FALSE(level->platformStart);
}

TEST_F(StartFinishItemsTest, StartBakeLeavesThePlatformAndTakesTheArrowsPose) {
  for (const bool withArrow : {true, false}) {
    SCOPED_TRACE(withArrow ? "arrow" : "no arrow");
    // The level outlives both passes, so the flag from the arrow's pass has to be cleared, or the
    // pass without an arrow would read it as its own result.
    level->hasSpawnPointStart = false;
    auto* start = Make<LevelStart>("Start");
    start->GetTransform()->SetPositionAndRotation(Vector3(0, 0, -3), Quat::IDENTITY);
    GameObject* object = Child(start->GetGameObject(), "LevelObject");
    GameObject* platform = Child(object, "StartPlatform");
    platform->GetTransform()->SetLocalPosition(Vector3(0, -0.2f, 0));
    if (withArrow) Child(object, "Arrow")->GetTransform()->SetLocalPosition(Vector3(0, 0.5f, 1));
    EXPECT_EQ(Bake(), "");
    EXPECT_EQ(platform->GetTransform()->GetParent(), root->GetTransform());
    // The platform keeps its world position when it moves to the root: z = −3 comes from the item
    // and y = −0.2 from its own local offset.
    EXPECT_TRUE(Near(platform->GetTransform()->GetPosition(), Vector3(0, -0.2f, -3)));
    EXPECT_EQ(platform->GetName(), "StartPlatform");
    EXPECT_EQ(root->GetTransform()->Find("Start"), nullptr) << "the item is gone";
    EXPECT_EQ(level->hasSpawnPointStart, withArrow);
    if (withArrow) {
      EXPECT_TRUE(Near(level->spawnPointStart.position, Vector3(0, 0.5f, -2)));
    }
    // The baked platform now hangs under the root and no longer goes with its item, so it is
    // removed by hand before the next pass.
    engine::DestroyImmediate(platform);
  }
  // No arrow anywhere in the scene.
  EXPECT_EQ(GameObject::Find("Arrow"), nullptr);
}

}  // namespace
}  // namespace game
