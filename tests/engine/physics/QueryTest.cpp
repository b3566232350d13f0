/*
 * Checks the questions that can be put to the physics world: rays, sphere casts and sphere
 * overlaps, with their layer masks and trigger rules. The fixture lines up a trigger and two solid
 * boxes along +z above a triangle floor, and the tests compare hits with distances worked out from
 * that layout. No test here steps the world, so the answers must follow from where objects stand
 * at the moment of the query, including right after they are created, moved or given a new parent.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

class Queries : public testing::PhysicsScene {
 protected:
  // Along +z: a trigger at 2, a box on layer 3 at 5, a box on layer 0 at 8, a floor below.
  GameObject* trigger = Box({0, 0, 2}, {2, 2, 0.5f}, "trigger");
  GameObject* layered = Box({0, 0, 5}, {2, 2, 0.5f}, "layered");
  GameObject* plain = Box({0, 0, 8}, {2, 2, 0.5f}, "plain");
  // Spans -10 to 10 in x and z with cells of 1 m, so whole-number coordinates fall on vertices.
  // SetUp lowers it to y = -3.
  GameObject* floor = MeshFloor(Grid(20, 1));

  void SetUp() override {
    trigger->GetComponent<BoxCollider>()->SetIsTrigger(true);
    layered->SetLayer(3);
    floor->GetTransform()->SetPosition({0, -3, 0});
  }
};

TEST_F(Queries, RaycastRespectsMasksAndTriggerRules) {
  struct Case {
    uint32_t mask;
    QueryTriggerInteraction triggers;
    const char* expected;
    float distance;
  };
  // Distances are to the near face: each box is 0.5 deep, so the one centred at z = 5 is met at 5
  // - 0.25 = 4.75. The third mask leaves out layer 3 and lets the ray through to the plain box;
  // the fourth names a layer that no object here uses.
  const Case cases[] = {
      {Physics::ALL_LAYERS, QueryTriggerInteraction::UseGlobal, "layered", 4.75f},
      {Physics::ALL_LAYERS, QueryTriggerInteraction::Collide, "trigger", 1.75f},
      {~(1u << 3), QueryTriggerInteraction::Ignore, "plain", 7.75f},
      {1u << 5, QueryTriggerInteraction::Collide, nullptr, 0},
  };
  for (const Case& c : cases) {
    auto hit =
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::INFINITE_DISTANCE, c.mask, c.triggers);
    if (!c.expected) {
      EXPECT_FALSE(hit);
      continue;
    }
    ASSERT_TRUE(hit) << c.expected;
    EXPECT_EQ(hit->collider->GetGameObject()->GetName(), c.expected);
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    EXPECT_NEAR(hit->point.z, c.distance, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-4f);
    EXPECT_EQ(hit->rigidbody, nullptr);
  }
  // The ray ends at 4, short of the layered box's face at 4.75, and the trigger on the way is not
  // counted by default.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4));
  // Changes what UseGlobal means, so the same default ray now stops at the trigger. It comes last
  // because the checks above count on the default.
  Physics::SetQueriesHitTriggers(true);
  EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->collider->GetGameObject(), trigger);
}

TEST_F(Queries, RaycastAllListsHitsNearestFirst) {
  // The direction has length 2: it need not be a unit vector.
  auto hits = Physics::RaycastAll({0, 0, -1}, {0, 0, 2}, 100, Physics::ALL_LAYERS,
                                  QueryTriggerInteraction::Collide);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->GetGameObject(), trigger);
  EXPECT_EQ(hits[1].collider->GetGameObject(), layered);
  EXPECT_EQ(hits[2].collider->GetGameObject(), plain);
  // By default the trigger is left out, so only the two solid boxes remain.
  EXPECT_EQ(Physics::RaycastAll({0, 0, -1}, {0, 0, 1}).size(), 2u);
  // Down onto the triangle floor.
  auto down = Physics::RaycastAll({0.3f, 0, 0.2f}, {0, -1, 0});
  // At x = 0.3, z = 0.2 the ray lands inside a single triangle, clear of the cell's diagonal where
  // x equals z.
  ASSERT_EQ(down.size(), 1u);
  EXPECT_NEAR(down[0].point.y, -3, 1e-4f);
  EXPECT_NEAR(down[0].normal.y, 1, 1e-4f);
  // Through a vertex shared by six triangles, and along an edge shared by two: still one hit.
  for (Vector3 origin : {Vector3(1, 0, -1), Vector3(1.5f, 0, -1.5f)}) {
    // (1, -1) is a grid vertex, and (1.5, -1.5) is the middle of a cell's diagonal. A mesh
    // collider must count as one hit however many of its triangles the ray touches.
    auto through = Physics::RaycastAll(origin, {0, -1, 0});
    ASSERT_EQ(through.size(), 1u);
    EXPECT_EQ(through[0].collider->GetGameObject(), floor);
    EXPECT_NEAR(through[0].distance, 3, 1e-4f);
  }
}

TEST_F(Queries, SphereCastMeasuresTheCentresTravel) {
  auto hit = Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->GetGameObject(), layered);
  // The centre stops one radius before the face: 4.75 - 0.5 = 4.25. The hit point lies on the face
  // itself, at 4.75.
  EXPECT_NEAR(hit->distance, 4.25f, 0.01f);
  EXPECT_NEAR(hit->point.z, 4.75f, 0.01f);
  EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
  // Passing 0.6 beside the box's edge misses it with a small sphere and hits it with a big one.
  EXPECT_FALSE(Physics::SphereCast({1.6f, 0, 0}, 0.5f, {0, 0, 1}, 20, 1u << 3));
  // The box reaches to x = 1, so a centre at x = 1.6 passes 0.6 from it: more than 0.5, less than
  // 0.7.
  EXPECT_TRUE(Physics::SphereCast({1.6f, 0, 0}, 0.7f, {0, 0, 1}, 20, 1u << 3));
  // Starting inside the layered box, the cast reports the next one.
  EXPECT_EQ(Physics::SphereCast({0, 0, 5}, 0.5f, {0, 0, 1})->collider->GetGameObject(), plain);
  EXPECT_EQ(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 20, Physics::ALL_LAYERS,
                                QueryTriggerInteraction::Collide)
                ->collider->GetGameObject(),
            trigger);
}

TEST_F(Queries, OverlapSphereFindsWhatItTouches) {
  // Keeps the order in which the colliders were found, so the comparisons below check order as
  // well as content.
  auto names = [](const std::vector<Collider*>& found) {
    std::vector<std::string> result;
    for (Collider* c : found) result.push_back(c->GetGameObject()->GetName());
    return result;
  };
  using Names = std::vector<std::string>;
  // From z = 3.2 the trigger's face is 0.95 away and the layered box's 1.55.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 3.2f}, 1.2f)), Names{});
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 3.2f}, 1.2f, Physics::ALL_LAYERS,
                                         QueryTriggerInteraction::Collide)),
            Names{"trigger"});
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 3.2f}, 1.6f)), Names{"layered"});
  // The mask holds only layer 0, so the layered box on layer 3 is skipped although the sphere
  // reaches it.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 3.2f}, 1.6f, 1u << 0)), Names{});
  // Below the plain box: its bottom 0.5 away, the triangle floor 1.5.
  EXPECT_EQ(names(Physics::OverlapSphere({0, -1.5f, 8}, 1.6f)), (Names{"plain", "floor"}));
  // Queries see a teleport at once.
  plain->GetTransform()->SetPosition({0, 0, 50});
  EXPECT_EQ(names(Physics::OverlapSphere({0, -1.5f, 8}, 1.6f)), Names{"floor"});
}

TEST_F(Queries, CheckSphereAgreesWithOverlapSphere) {
  struct Case {
    Vector3 centre;
    float radius;
    uint32_t mask;
    QueryTriggerInteraction triggers;
  };
  const auto G = QueryTriggerInteraction::UseGlobal;
  const auto C = QueryTriggerInteraction::Collide;
  // Mostly the spheres of the overlap test, plus one far above everything and one of radius 0. The
  // two queries are compared with each other rather than with a fixed answer, so they must also
  // agree on these edge cases.
  for (Case c : {Case{{0, 0, 3.2f}, 1.2f, Physics::ALL_LAYERS, G},
                 Case{{0, 0, 3.2f}, 1.2f, Physics::ALL_LAYERS, C},
                 Case{{0, 0, 3.2f}, 1.6f, Physics::ALL_LAYERS, G}, Case{{0, 0, 3.2f}, 1.6f, 1u, G},
                 Case{{0, -1.5f, 8}, 1.6f, Physics::ALL_LAYERS, G},
                 Case{{0, 40, 0}, 1.0f, Physics::ALL_LAYERS, C},
                 Case{{0, -1.5f, 8}, 0.0f, Physics::ALL_LAYERS, G}}) {
    EXPECT_EQ(Physics::CheckSphere(c.centre, c.radius, c.mask, c.triggers),
              !Physics::OverlapSphere(c.centre, c.radius, c.mask, c.triggers).empty())
        << c.centre.x << " " << c.centre.y << " " << c.centre.z << " r " << c.radius;
  }
}

TEST_F(Queries, HitsNameTheBodyAndThePartOfACompound) {
  GameObject* root = GameObject::Create("body");
  root->GetTransform()->SetPosition({10, 0, 0});
  Rigidbody* body = root->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  GameObject* left = Box({9, 0, 0}, {1, 1, 1}, "left");
  GameObject* right = Box({11, 0, 0}, {1, 1, 1}, "right");
  // The boxes were placed in world space, and the rays below look for them at x = 9 and 11, so
  // taking a parent at x = 10 must not move them.
  left->GetTransform()->SetParent(root->GetTransform());
  right->GetTransform()->SetParent(root->GetTransform());
  right->SetLayer(4);
  for (auto [x, expected] : {std::pair{9.0f, left}, std::pair{11.0f, right}}) {
    auto hit = Physics::Raycast({x, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->GetGameObject(), expected);
    // The body sits on the root, which has no collider of its own: a hit names the child as the
    // collider's object and the root's body as the rigidbody.
    EXPECT_EQ(hit->rigidbody, body);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
  }
  // Layers count per part: masking out layer 4 hides the right box though its body is on another
  // layer. Nothing else lies below, as the floor ends at x = 10.
  EXPECT_FALSE(Physics::Raycast({11, 5, 0}, {0, -1, 0}, 20, ~(1u << 4)));
  Bounds bounds = right->GetComponent<BoxCollider>()->GetBounds();
  EXPECT_NEAR(bounds.center.x, 11, 1e-4f);
  // Extents are half sizes, so a box 1 m high gives 0.5; the centre is in world space, not
  // relative to the parent.
  EXPECT_NEAR(bounds.extents.y, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace engine
