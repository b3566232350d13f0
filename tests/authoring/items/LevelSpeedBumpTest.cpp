// The speed-bump item in the level tools' pass: a new bump's level object, mesh, renderer and
// capsule; a refresh that follows the settings and one whose settings give no bump; the surface;
// and the bake into a static "Speed Bump" (tagged and refused ones included).
#include <gtest/gtest.h>

#include <string>

#include "engine/base/LogCapture.h"
#include "engine/base/Text.h"
#include "engine/math/Quat.h"
#include "engine/resources/Resources.h"
#include "src/authoring/SelectParent.h"
#include "src/authoring/generators/GeneratorSpeedBump.h"
#include "src/authoring/items/LevelSpeedBump.h"
#include "src/foundation/Layers.h"
#include "src/level/Terrain.h"
#include "tests/authoring/ItemScene.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;

// Each test builds a LevelSpeedBump through the ItemScene fixture, reads the level object it keeps
// beneath itself, then changes settings or bakes it. Refresh reshapes that object in place, while
// PrepareForGame either hands it over to the level root or destroys it together with the item.
// BeginAuthoring comes first in each test, before Make. Since the bake ends the item's life,
// whatever a test needs from the item afterwards is fetched before PrepareForGame.
class LevelSpeedBumpTest : public ItemScene {};

TEST_F(LevelSpeedBumpTest, ANewBumpIsPreviewed) {
  BeginAuthoring();
  auto* bump = Make<LevelSpeedBump>();
  EXPECT_EQ(bump->GetName(), "Speed Bump " + engine::Text::ToString(bump->instanceId));
  EXPECT_EQ(bump->meshStats, (MeshStats{160, 180}));
  GameObject* object = bump->levelObject();
  EXPECT_EQ(object->GetName(), "LevelObject");
  EXPECT_EQ(object->GetTransform()->GetParent(), bump->GetTransform());
  EXPECT_EQ(object->GetLayer(), Layers::Obstacle);
  EXPECT_NE(object->GetComponent<SelectParent>(), nullptr);

  const auto* filter = object->GetComponent<engine::MeshFilter>();
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->GetSharedMesh(), bump->meshForRenderer);
  EXPECT_EQ(bump->meshForRenderer->GetName(), bump->GetName() + "_renderer");
  const auto* renderer = object->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  // The preview has one slot and leaves it empty; the bake is what puts a material there.
  ASSERT_EQ(renderer->GetSharedMaterials().size(), 1u);
  EXPECT_EQ(renderer->GetSharedMaterials()[0], nullptr);
  EXPECT_FALSE(renderer->castShadows);
  EXPECT_TRUE(renderer->receiveShadows);

  const auto* capsule = object->GetComponent<engine::CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  // The centre sits at height minus radius, so the capsule's top meets the crest of the bump:
  // -0.25 + 0.5 = 0.25.
  EXPECT_TRUE(Near(capsule->GetCenter(), {0.0f, 0.0f, -0.25f}));
  EXPECT_FLOAT_EQ(capsule->GetRadius(), 0.5f);
  EXPECT_FLOAT_EQ(capsule->GetHeight(), 4.0f);
  EXPECT_EQ(capsule->GetDirection(), 0) << "along the bump's x";
  // Without this check the comparison below would also pass if the collider had no material and
  // the load gave null.
  ASSERT_NE(capsule->GetSharedMaterial(), nullptr);
  EXPECT_EQ(capsule->GetSharedMaterial(),
            engine::Resources::LoadPhysicsMaterial("PhysicsMaterials/SpeedBump"));
}

TEST_F(LevelSpeedBumpTest, RefreshFollowsTheSettingsAndKeepsTheLastShapeWhenTheyGiveNone) {
  BeginAuthoring();
  auto* bump = Make<LevelSpeedBump>();
  GameObject* object = bump->levelObject();
  // A stray child left under the level object goes with the next refresh.
  GameObject* stray = GameObject::Create("stray");
  stray->GetTransform()->SetParent(object->GetTransform());
  // A refresh has to reset this scale, otherwise the dimensions in the settings would come out
  // doubled.
  object->GetTransform()->SetLocalScale({2.0f, 2.0f, 2.0f});
  // Kept so that the later check can tell an edited mesh from a replaced one; the renderer's
  // filter shares this mesh.
  const auto mesh = bump->meshForRenderer;
  bump->length = 6.0f;
  bump->height = 0.3f;
  bump->radius = 0.8f;
  bump->Refresh();
  EXPECT_FALSE(stray->IsAlive());
  EXPECT_TRUE(Near(object->GetTransform()->GetLocalScale(), {1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(bump->meshForRenderer, mesh) << "regenerated in place";
  // x runs along the bump and is centred on the origin, so a length of 6 ends at x = 3. z is the
  // rise, and its maximum is the height of 0.3.
  float maxX = 0.0f, maxZ = -1.0f;
  for (const Vector3& v : mesh->GetVertices()) {
    maxX = std::max(maxX, v.x);
    maxZ = std::max(maxZ, v.z);
  }
  EXPECT_NEAR(maxX, 3.0f, 1e-5f);
  EXPECT_NEAR(maxZ, 0.3f, 1e-5f);
  const auto* capsule = object->GetComponent<engine::CapsuleCollider>();
  EXPECT_TRUE(Near(capsule->GetCenter(), {0.0f, 0.0f, 0.3f - 0.8f}));
  EXPECT_FLOAT_EQ(capsule->GetRadius(), 0.8f);
  EXPECT_FLOAT_EQ(capsule->GetHeight(), 6.0f);

  // Taller than its cylinder: no arc. Mesh, stats and capsule stay as they were.
  const std::vector<Vector3> before = mesh->GetVertices();
  // The radius is still 0.8, so the cylinder is only 1.6 across and a height of 2.0 cannot be cut
  // from it.
  bump->height = 2.0f;
  LogCapture log;
  bump->Refresh();
  // A refusal logs twice: the generator states the reason, and the item adds its own name so the
  // bump can be found in the level.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "GeneratorSpeedBump: height"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[LevelSpeedBump] '" + bump->GetName() + "'"));
  // Exact equality, with no tolerance, because a refused refresh must not touch the vertices at
  // all.
  EXPECT_EQ(mesh->GetVertices(), before);
  EXPECT_EQ(bump->meshStats, (MeshStats{160, 180}));
  // The capsule still matches the mesh on show: had it taken the refused height, its centre would
  // be at 2.0 - 0.8 = 1.2.
  EXPECT_FLOAT_EQ(capsule->GetRadius(), 0.8f);
  EXPECT_TRUE(Near(capsule->GetCenter(), {0.0f, 0.0f, 0.3f - 0.8f}));
}

TEST_F(LevelSpeedBumpTest, TheSurfaceIsTheLevelObjectsOrigin) {
  BeginAuthoring();
  auto* bump = Make<LevelSpeedBump>();
  const engine::Quaternion turn = engine::Quat::Euler(-90.0f, 30.0f, 0.0f);
  bump->GetTransform()->SetPosition({3.0f, 1.0f, -2.0f});
  bump->GetTransform()->SetRotation(turn);
  // The scale on the level object must not leak into the reported position or rotation.
  bump->levelObject()->GetTransform()->SetLocalScale({2.0f, 2.0f, 2.0f});
  EXPECT_EQ(bump->GetSurfacesCount(), 1);
  // The count is 1, so 3 is out of range, yet it gets the same answer as 0. The off-centre
  // coordinates are ignored too: both calls return the origin.
  for (int surface : {0, 3}) {
    SCOPED_TRACE(surface);
    const OrientedPoint local = bump->GetSurfacePoint(surface, {0.9f, 0.1f}, engine::Space::Self);
    EXPECT_TRUE(Near(local.position, {0.0f, 0.0f, 0.0f}));
    const OrientedPoint world = bump->GetSurfacePoint(surface, {0.9f, 0.1f}, engine::Space::World);
    EXPECT_TRUE(Near(world.position, {3.0f, 1.0f, -2.0f}));
    EXPECT_TRUE(Same(world.rotation, turn));
  }
}

TEST_F(LevelSpeedBumpTest, TheBakeLeavesAStaticBumpBesideTheItem) {
  BeginAuthoring();
  // An empty string stands for the untagged case, where the object keeps its default tag and no
  // section entry is expected.
  for (const std::string tag : {"", "HardcoreSection"}) {
    SCOPED_TRACE(tag);
    auto* bump = Make<LevelSpeedBump>();
    if (!tag.empty()) bump->GetGameObject()->SetTag(tag);
    bump->GetTransform()->SetPosition({0.0f, 2.0f, 5.0f});
    // Fetched while the item is alive; after the bake this object outlives it.
    GameObject* object = bump->levelObject();
    GameObject* itemObject = bump->GetGameObject();
    const auto mesh = bump->meshForRenderer;
    // Both passes share one level, so the entry check is relative to the count before this bake.
    const size_t entries = level->hardcoreSectionEntry.size();
    LogCapture log;
    bump->PrepareForGame();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_FALSE(itemObject->IsAlive());
    ASSERT_TRUE(object->IsAlive());
    EXPECT_EQ(object->GetName(), "Speed Bump");
    EXPECT_TRUE(object->IsStatic());
    // The object moves from the item to the root and keeps its world position, so destroying the
    // item does not take it along.
    EXPECT_EQ(object->GetTransform()->GetParent(), root->GetTransform());
    EXPECT_TRUE(Near(object->GetTransform()->GetPosition(), {0.0f, 2.0f, 5.0f}));
    EXPECT_EQ(object->GetComponent<engine::MeshFilter>()->GetSharedMesh(), mesh);
    const auto* part = object->GetComponent<SpeedBump>();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->level.Get(), level);
    EXPECT_EQ(part->theRenderer.Get(), object->GetComponent<engine::MeshRenderer>());
    // Nothing in play fills the slot: the bake gives it the bump's own look.
    const auto& slots = object->GetComponent<engine::MeshRenderer>()->GetSharedMaterials();
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0], engine::Resources::LoadMaterial("Prefabs/_Level/Materials/SpeedBump"));
    // Rules out the comparison above passing merely because the load returned null and the slot
    // was empty.
    EXPECT_NE(slots[0], nullptr);
    EXPECT_NE(object->GetComponent<engine::CapsuleCollider>(), nullptr);
    const bool entry = !tag.empty();
    ASSERT_EQ(level->hardcoreSectionEntry.size(), entries + (entry ? 1 : 0));
    if (entry) {
      EXPECT_EQ(level->hardcoreSectionEntry.back().Get(), object);
    }
  }
}

// Filing the bump in its setup looks its level object up again; that must not undo the baked
// name the root's mesh and collider steps look for.
TEST_F(LevelSpeedBumpTest, ABumpInASetupIsFiledUnderItsBakedName) {
  BeginAuthoring();
  auto* bump = Make<LevelSpeedBump>();
  // Set before the bake, since PrepareForGame is what files the object in the setup's list.
  bump->levelSetup = LevelSetup::Setup_2;
  GameObject* object = bump->levelObject();
  LogCapture log;
  bump->PrepareForGame();
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
  ASSERT_TRUE(object->IsAlive());
  EXPECT_EQ(object->GetName(), "Speed Bump");
  const auto* setup = level->GetSetupList(LevelSetup::Setup_2);
  ASSERT_NE(setup, nullptr);
  ASSERT_EQ(setup->size(), 1u);
  EXPECT_EQ((*setup)[0].Get(), object);
}

TEST_F(LevelSpeedBumpTest, ABumpWithoutAShapeIsLeftOutOfTheBake) {
  BeginAuthoring();
  struct Case {
    const char* name;
    float height;
    float radius;
    const char* problem;
  };
  // With a radius of 0.5 the cylinder is 1.0 across, so a height of 1.5 gives no arc. The second
  // case has a workable height but a radius of zero, which is reported as a radius problem.
  for (const Case& c :
       {Case{"no arc", 1.5f, 0.5f, "give no arc"}, Case{"no radius", 0.25f, 0.0f, "radius"}}) {
    SCOPED_TRACE(c.name);
    auto* bump = Make<LevelSpeedBump>();
    // No Refresh follows these changes, so the level object still has its earlier shape. The bake
    // has to notice the bad settings itself instead of shipping that old preview.
    bump->height = c.height;
    bump->radius = c.radius;
    // Copied because the item is destroyed by the time the log is checked.
    const std::string name = bump->GetName();
    GameObject* itemObject = bump->GetGameObject();
    GameObject* object = bump->levelObject();
    LogCapture log;
    bump->PrepareForGame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[LevelSpeedBump] '" + name + "': "));
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.problem));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "left out of the baked level"));
    EXPECT_FALSE(itemObject->IsAlive());
    // Unlike a refused refresh, which keeps the last shape, a refused bake keeps nothing: the
    // level object goes with its item.
    EXPECT_FALSE(object->IsAlive());
  }
}

}  // namespace
}  // namespace game::testing
