// The hammer item: its generated preview at the swing's start, the three capsules, meshes named
// by size so equal hammers share them, and the bake into a kinematic Hammer part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/Rigidbody.h"
#include "src/authoring/LevelController.h"
#include "src/authoring/SelectParent.h"
#include "src/authoring/items/LevelHammer.h"
#include "src/foundation/Layers.h"
#include "src/level/Hammer.h"
#include "src/level/Level.h"
#include "tests/authoring/ItemScene.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Quat;
using engine::Vector3;

// The sizes with three decimals, an underscore for the decimal point and a double underscore
// between them. The first four are the handle diameter 0.25, the hammer length 5, the head
// diameter 1 and the head length 2. Both generated meshes add a suffix to this name.
constexpr const char* DEFAULT_NAME = "0_250__5_000__1_000__2_000__0_666__0_400";

// Hammers are created bare, since the item generates its own level object, and are then checked as
// a preview or baked through the parent level. BakedHammers reads the results from the level root,
// because a successful bake destroys the item and leaves its hammer object behind.
class LevelHammerTest : public testing::ItemScene {
 protected:
  LevelHammerTest() { BeginAuthoring(); }

  std::string Bake() {
    // Authoring mode is off just for the bake and comes back on before the result is returned. An
    // empty string means that nothing was refused.
    engine::Application::SetAuthoringMode(false);
    const std::string problems = LevelController::parentLevel()->PrepareForGame();
    engine::Application::SetAuthoringMode(true);
    return problems;
  }

  std::vector<GameObject*> BakedHammers() const {
    std::vector<GameObject*> found;
    engine::Transform* t = root->GetTransform();
    for (int i = 0; i < t->GetChildCount(); ++i) {
      GameObject* child = t->GetChild(i)->GetGameObject();
      // The match is exact: items are called "Hammer" plus their instance id and are passed over.
      // The result keeps the root's child order, which the test on shared meshes uses to tell its
      // hammers apart.
      if (child->GetName() == "Hammer") found.push_back(child);
    }
    return found;
  }
};

TEST_F(LevelHammerTest, PreviewIsGeneratedAndNamedBySize) {
  auto* hammer = Make<LevelHammer>();
  GameObject* object = hammer->levelObject();
  EXPECT_EQ(object->GetName(), "LevelObject");
  EXPECT_EQ(object->GetLayer(), Layers::Obstacle);
  EXPECT_NE(object->GetComponent<SelectParent>(), nullptr);
  GameObject* head = hammer->hammerTransform();
  EXPECT_EQ(head->GetName(), "Hammer");
  EXPECT_EQ(head->GetTransform()->GetParent(), object->GetTransform());
  EXPECT_EQ(hammer->GetName(), "Hammer " + std::to_string(hammer->instanceId));

  EXPECT_EQ(hammer->meshStats, (MeshStats{784, 1008}));
  EXPECT_EQ(hammer->colliderStats, (MeshStats{240, 288}));
  ASSERT_NE(hammer->rendererMesh(), nullptr);
  EXPECT_EQ(hammer->rendererMesh()->GetName(), std::string(DEFAULT_NAME) + "_renderer");
  EXPECT_EQ(hammer->colliderMesh()->GetName(), std::string(DEFAULT_NAME) + "_collider");
  EXPECT_EQ(hammer->meshFilter()->GetSharedMesh(), hammer->rendererMesh());
  EXPECT_EQ(hammer->colliderCylinder()->GetSharedMesh(), hammer->colliderMesh());
  ASSERT_NE(hammer->colliderCylinder()->GetSharedMaterial(), nullptr);

  engine::MeshRenderer* renderer = hammer->meshRenderer();
  ASSERT_EQ(renderer->GetSharedMaterials().size(), 6u);
  // The preview has six slots but no materials in them. The bake fills them, as the bake test
  // below checks.
  for (const auto& slot : renderer->GetSharedMaterials()) EXPECT_EQ(slot, nullptr);
  EXPECT_TRUE(renderer->castShadows);
  EXPECT_FALSE(renderer->receiveShadows);

  // The swing does not change the shape: the names stay.
  hammer->rotationAngle = 40;
  hammer->Refresh();
  EXPECT_EQ(hammer->rendererMesh()->GetName(), std::string(DEFAULT_NAME) + "_renderer");
  hammer->headLength = 3;
  hammer->Refresh();
  EXPECT_EQ(hammer->rendererMesh()->GetName(),
            std::string("0_250__5_000__1_000__3_000__0_666__0_400_renderer"));
}

TEST_F(LevelHammerTest, PreviewStandsAtTheClampedStartOfTheSwing) {
  struct Case {
    float startT;
    float yaw;
  };
  // The yaw runs from 15 at startT 0 to -15 at startT 1, so 0.25 gives 15 - 0.25 * 30 = 7.5.
  // Values outside the range are clamped: -2 counts as 0 and 1.4 as 1.
  const std::vector<Case> cases = {{0, 15},       {1, -15}, {0.5f, 0},
                                   {0.25f, 7.5f}, {-2, 15}, {1.4f, -15}};
  auto* hammer = Make<LevelHammer>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startT);
    hammer->startT = c.startT;
    hammer->Refresh();
    engine::Transform* t = hammer->hammerTransform()->GetTransform();
    EXPECT_TRUE(Same(t->GetLocalRotation(), Quat::Euler(0, c.yaw, 0)));
    EXPECT_TRUE(Near(t->GetLocalPosition(), Vector3(0, 0, 0)));
  }
}

TEST_F(LevelHammerTest, ThreeCapsulesForHeadHandleAndHinge) {
  struct Row {
    float handleDiameter, hammerLength, headDiameter, headLength;
    Vector3 centres[3];
    float radii[3];
    float heights[3];
  };
  // The hammer reaches along -z from its hinge at the origin. The head's centre is the length less
  // half the head diameter, 5 - 0.5 = 4.5. The handle's is half the length less 1.5 handle
  // diameters, 2.5 - 0.375 = 2.125, and in the second row 4 - 0.6 = 3.4. The hinge capsule uses
  // the handle diameter for both radius and height.
  const std::vector<Row> rows = {
      {0.25f,
       5,
       1,
       2,
       {{0, 0, -4.5f}, {0, 0, -2.125f}, {0, 0, 0}},
       {0.5f, 0.125f, 0.25f},
       {2, 5, 0.25f}},
      {0.4f, 8, 2, 3, {{0, 0, -7}, {0, 0, -3.4f}, {0, 0, 0}}, {1, 0.2f, 0.4f}, {3, 8, 0.4f}},
  };
  auto* hammer = Make<LevelHammer>();
  for (const Row& row : rows) {
    hammer->handleDiameter = row.handleDiameter;
    hammer->hammerLength = row.hammerLength;
    hammer->headDiameter = row.headDiameter;
    hammer->headLength = row.headLength;
    hammer->Refresh();
    const auto& capsules = hammer->collidersCapsule();
    ASSERT_EQ(capsules.size(), 3u);
    // Capsule directions count x, y, z as 0, 1, 2: the head lies across the swing, the handle
    // along its length and the hinge upright. The order of the list matters too, as the baked part
    // takes the first capsule as the head's.
    const int axes[3] = {0, 2, 1};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const engine::CapsuleCollider* c = capsules[static_cast<size_t>(i)].Get();
      EXPECT_TRUE(Near(c->GetCenter(), row.centres[i]));
      EXPECT_FLOAT_EQ(c->GetRadius(), row.radii[i]);
      EXPECT_FLOAT_EQ(c->GetHeight(), row.heights[i]);
      EXPECT_EQ(c->GetDirection(), axes[i]);
      EXPECT_TRUE(c->IsEnabled());
      EXPECT_NE(c->GetSharedMaterial(), nullptr);
    }
  }
}

TEST_F(LevelHammerTest, AnyOtherNumberOfCapsulesIsReplacedByThree) {
  auto* hammer = Make<LevelHammer>();
  GameObject* object = hammer->hammerTransform();
  const std::vector<engine::CapsuleCollider*> kept =
      object->GetComponents<engine::CapsuleCollider>();
  ASSERT_EQ(kept.size(), 3u);
  hammer->Refresh();
  // Comparing the pointers shows that a refresh reuses the same three components and does not
  // replace them with equal ones.
  EXPECT_EQ(object->GetComponents<engine::CapsuleCollider>(), kept) << "three are kept";

  // A hammer object saved with a fourth capsule, found by a new item as it is created.
  GameObject* go = GameObject::Create("saved");
  // Kept inactive until the saved children are in place, so that the creation hook finds them and
  // does not generate a new hammer object.
  go->SetActive(false);
  go->GetTransform()->SetParent(root->GetTransform());
  auto* saved = go->AddComponent<LevelHammer>();
  GameObject* savedObject = GameObject::Create("LevelObject");
  savedObject->GetTransform()->SetParent(go->GetTransform(), false);
  GameObject* savedHammer = GameObject::Create("Hammer");
  savedHammer->GetTransform()->SetParent(savedObject->GetTransform(), false);
  // Radius 9 marks the saved capsules. None may survive below, which shows that the set is rebuilt
  // as a whole and not merely cut down from four to three.
  for (int i = 0; i < 4; ++i) savedHammer->AddComponent<engine::CapsuleCollider>()->SetRadius(9);
  go->SetActive(true);
  EXPECT_EQ(saved->hammerTransform(), savedHammer);
  const auto now = savedHammer->GetComponents<engine::CapsuleCollider>();
  ASSERT_EQ(now.size(), 3u);
  for (const auto* c : now) EXPECT_NE(c->GetRadius(), 9.0f);
}

TEST_F(LevelHammerTest, BakeResetsTheSwingAndHandsTheHammerToItsPart) {
  auto* hammer = Make<LevelHammer>();
  hammer->SetPosition(Vector3(3, 1, -2), EditSpace::World);
  hammer->SetRotation(Quat::Euler(0, 90, 0), EditSpace::World);
  // Starts the preview at one end of its swing, so the exact 90 degrees expected after the bake
  // prove that the hammer was put back to the middle.
  hammer->startT = 0;
  hammer->startBackwards = true;
  hammer->useCylinderCollider = true;
  hammer->rotationAngle = 30;
  hammer->startDelay = 0.5f;
  hammer->forwardDuration = 2;
  hammer->backwardsPause = 0.25f;
  hammer->backwardsCurve = CurveType::EaseInOutSine;
  hammer->loopType = MovingObject::LoopType::rewind;
  hammer->levelSetup = LevelSetup::Setup_2;
  hammer->Refresh();
  // The first capsule is the head's. It is held by Ref because the item's own list disappears with
  // the item, while the collider itself has to reach the part unchanged.
  const engine::Ref<engine::CapsuleCollider> head = hammer->collidersCapsule()[0];
  const engine::Ref<engine::MeshCollider> cylinder(hammer->colliderCylinder());
  const engine::Ref<LevelHammer> item(hammer);

  EXPECT_EQ(Bake(), "");
  EXPECT_EQ(item.Get(), nullptr) << "the item is gone";
  const std::vector<GameObject*> baked = BakedHammers();
  ASSERT_EQ(baked.size(), 1u);
  GameObject* object = baked[0];
  // The swing's middle, turned as the item was.
  EXPECT_TRUE(Same(object->GetTransform()->GetRotation(), Quat::Euler(0, 90, 0)));
  EXPECT_TRUE(Near(object->GetTransform()->GetPosition(), Vector3(3, 1, -2)));

  const auto* part = object->GetComponent<Hammer>();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->GetLevel(), level);
  // Both colliders are handed over even though useCylinderCollider is set, so the choice between
  // them is left to the part.
  EXPECT_EQ(part->colliderCapsule.Get(), head.Get());
  EXPECT_EQ(part->colliderCylinder.Get(), cylinder.Get());
  EXPECT_TRUE(part->useCylinderCollider);
  EXPECT_EQ(part->theRenderer.Get(), object->GetComponent<engine::MeshRenderer>());
  // The preview's empty slots get the hammer's look: nothing else would dress it.
  const auto& materials = part->theRenderer->GetSharedMaterials();
  ASSERT_EQ(materials.size(), 6u);
  for (const auto& m : materials) EXPECT_NE(m, nullptr);
  ASSERT_NE(part->rigidbody.Get(), nullptr);
  EXPECT_TRUE(part->rigidbody->IsKinematic());
  EXPECT_FLOAT_EQ(part->rotationAngle, 30);
  EXPECT_FLOAT_EQ(part->startT, 0);
  // startBackwards is baked as a direction of -1; startT keeps its 0.
  EXPECT_EQ(part->startDirection, -1);
  EXPECT_FLOAT_EQ(part->startDelay, 0.5f);
  EXPECT_FLOAT_EQ(part->forwardDuration, 2);
  EXPECT_FLOAT_EQ(part->backwardsPause, 0.25f);
  EXPECT_EQ(part->backwardsCurve, CurveType::EaseInOutSine);
  EXPECT_EQ(part->loopType, MovingObject::LoopType::rewind);
  // Every collider stays; the part picks the head's.
  EXPECT_EQ(object->GetComponents<engine::CapsuleCollider>().size(), 3u);
  EXPECT_NE(object->GetComponent<engine::MeshCollider>(), nullptr);

  const auto* setup = level->GetSetupList(LevelSetup::Setup_2);
  ASSERT_NE(setup, nullptr);
  ASSERT_EQ(setup->size(), 1u);
  EXPECT_EQ((*setup)[0].Get(), object);
}

TEST_F(LevelHammerTest, EqualHammersShareTheirMeshesOnceBaked) {
  // a and b differ in their swing alone, which does not enter the mesh name, while c is longer.
  // After the bake the first two must therefore point to the same meshes and the third to its own.
  auto* a = Make<LevelHammer>("a");
  auto* b = Make<LevelHammer>("b");
  b->rotationAngle = 50;
  b->startT = 0;
  b->Refresh();
  auto* c = Make<LevelHammer>("c");
  c->hammerLength = 6;
  c->Refresh();
  ASSERT_NE(a->rendererMesh(), b->rendererMesh()) << "each item builds its own";

  EXPECT_EQ(Bake(), "");
  const std::vector<GameObject*> baked = BakedHammers();
  ASSERT_EQ(baked.size(), 3u);
  const auto filterMesh = [](GameObject* o) {
    return o->GetComponent<engine::MeshFilter>()->GetSharedMesh();
  };
  const auto colliderMesh = [](GameObject* o) {
    return o->GetComponent<engine::MeshCollider>()->GetSharedMesh();
  };
  // Compares the mesh pointers, not their contents: equal but separate copies would fail. The
  // indices follow the order in which a, b and c were made.
  EXPECT_EQ(filterMesh(baked[0]), filterMesh(baked[1]));
  EXPECT_EQ(colliderMesh(baked[0]), colliderMesh(baked[1]));
  EXPECT_NE(filterMesh(baked[0]), filterMesh(baked[2]));
  EXPECT_NE(colliderMesh(baked[0]), colliderMesh(baked[2]));
  EXPECT_EQ(filterMesh(baked[2])->GetName(), "0_250__6_000__1_000__2_000__0_666__0_400_renderer");
}

}  // namespace
}  // namespace game
