/*
 * Builds ready-made shapes in a live Engine and measures their colliders by casting rays at them.
 * Most checks go through HitDistance, whose result is subtracted from the ray's start to give the
 * surface position. The shapes are created first, moved if needed, and a frame is run before the
 * rays are cast. Other checks compare mesh and material pointers, to tell what is shared between
 * objects from what a toy owns.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/primitives/Primitives.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// Gives nullopt when nothing lies within 100 m, so a miss cannot be mistaken for a hit at distance
// 0. Callers assert the value before they dereference it.
std::optional<float> HitDistance(const Vector3& from, const Vector3& direction) {
  auto hit = Physics::Raycast(from, direction, 100);
  if (!hit) return std::nullopt;
  return hit->distance;
}

TEST(Primitives, EachShapeComesWithAMatchingCollider) {
  struct Case {
    PrimitiveType type;
    const char* name;
    float top;   // surface height above the centre
    float side;  // surface distance along +x, 0.2 m above the centre
  };
  const Case cases[] = {
      {PrimitiveType::Cube, "Cube", 0.5f, 0.5f},
      {PrimitiveType::Sphere, "Sphere", 0.5f, 0.45826f},  // sqrt(0.5^2 - 0.2^2)
      {PrimitiveType::Capsule, "Capsule", 1, 0.5f},
      {PrimitiveType::Cylinder, "Cylinder", 1, 0.5f},
      {PrimitiveType::Plane, "Plane", 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine for each case: the shapes all stand at the origin, and one left over would stop
    // the next one's rays.
    Engine engine;
    GameObject* go = Primitives::CreatePrimitive(c.type);
    EXPECT_EQ(go->GetName(), c.name);
    auto* filter = go->GetComponent<MeshFilter>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->GetSharedMesh(), Primitives::GetSharedMesh(c.type));
    auto* renderer = go->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->GetSharedMaterial(), Primitives::GetDefaultMaterial());
    EXPECT_EQ(go->GetComponents<Collider>().size(), 1u);
    engine.RunFrame();

    const std::optional<float> down = HitDistance(Vector3(0, 5, 0), Vector3(0, -1, 0));
    ASSERT_TRUE(down);
    EXPECT_NEAR(5 - *down, c.top, 0.02f);
    // The ray runs 0.2 m above the centre to tell round from flat: a sphere is met at 0.458, a box
    // at 0.5, and the gap of 0.042 exceeds the tolerance of 0.02.
    const std::optional<float> across = HitDistance(Vector3(5, 0.2f, 0), Vector3(-1, 0, 0));
    // A negative side means the ray must miss. The plane is flat at height 0, so a ray at 0.2
    // passes over it.
    if (c.side < 0) {
      EXPECT_FALSE(across);
    } else {
      ASSERT_TRUE(across);
      EXPECT_NEAR(5 - *across, c.side, 0.02f);
    }
  }
}

// Distances alone cannot tell a box collider from a box-shaped mesh collider, so the component
// types are checked here.
TEST(Primitives, CollidersOfEachKind) {
  Engine engine;
  EXPECT_NE(Primitives::CreatePrimitive(PrimitiveType::Cube)->GetComponent<BoxCollider>(), nullptr);
  EXPECT_NE(Primitives::CreatePrimitive(PrimitiveType::Sphere)->GetComponent<SphereCollider>(),
            nullptr);
  EXPECT_NE(Primitives::CreatePrimitive(PrimitiveType::Capsule)->GetComponent<CapsuleCollider>(),
            nullptr);
  auto* cylinder =
      Primitives::CreatePrimitive(PrimitiveType::Cylinder)->GetComponent<MeshCollider>();
  ASSERT_NE(cylinder, nullptr);
  EXPECT_TRUE(cylinder->IsConvex());
}

TEST(Primitives, QuadFacesBackAndStopsAtItsEdge) {
  Engine engine;
  GameObject* quad = Primitives::CreatePrimitive(PrimitiveType::Quad);
  quad->GetTransform()->SetPosition(Vector3(0, 0, 3));
  engine.RunFrame();
  // Starts off centre but within the half width of 0.5, and meets the side facing -z after 3 m.
  const std::optional<float> hit = HitDistance(Vector3(0.2f, 0.3f, 0), Vector3(0, 0, 1));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(*hit, 3, 1e-3f);
  EXPECT_FALSE(HitDistance(Vector3(0.7f, 0, 0), Vector3(0, 0, 1)));  // past its 1 m edge
}

TEST(Primitives, ToyPrimitivesHaveTheirOwnFacetedMesh) {
  Engine engine;
  ToyLookOptions look;
  look.color = Color(0.2f, 0.6f, 0.3f, 1);
  GameObject* toy = Primitives::CreateToy(PrimitiveType::Cylinder, look);
  const std::shared_ptr<Mesh>& mesh = toy->GetComponent<MeshFilter>()->GetSharedMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_NE(mesh, Primitives::GetSharedMesh(PrimitiveType::Cylinder));
  EXPECT_EQ(mesh->GetColors().size(), static_cast<size_t>(mesh->GetVertexCount()));
  // Collider and filter hold the same mesh, so what is hit is what is seen.
  EXPECT_EQ(toy->GetComponent<MeshCollider>()->GetSharedMesh(), mesh);
  engine.RunFrame();
  const std::optional<float> down = HitDistance(Vector3(0, 5, 0), Vector3(0, -1, 0));
  ASSERT_TRUE(down);
  EXPECT_NEAR(*down, 4, 0.02f);
}

}  // namespace
}  // namespace engine
