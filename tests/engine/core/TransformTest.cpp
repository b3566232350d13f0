/*
 * Checks transforms as a hierarchy: poses composed through parents, reparenting, sibling order and
 * the list of watched transforms that moved. The objects are made in the live scene of the
 * fixture's engine, where those without a parent are the scene's roots. Changes are made through
 * one transform and read back through others, since a parent's pose shows in its children and a
 * move among siblings shifts their indices. Refused operations return false or null, log an error
 * and leave the hierarchy as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Quat.h"

namespace engine {
namespace {

// Compares by component with a tolerance, because poses pass through rotations in float and seldom
// come out exact.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class Transforms : public ::testing::Test {
 protected:
  // Has to be declared before the transforms, as their initialisers create objects in it.
  Engine engine;
  Transform* parent = GameObject::Create("parent")->GetTransform();
  Transform* child = GameObject::Create("child")->GetTransform();
};

TEST_F(Transforms, WorldPoseComposesThroughParents) {
  parent->SetPosition({10, 0, 0});
  parent->SetEulerAngles({0, 90, 0});
  parent->SetLocalScale({2, 2, 2});
  child->SetParent(parent, false);
  child->SetLocalPosition({0, 0, 1});
  // A positive turn about y takes +z to +x; scale 2 doubles the offset.
  ExpectNear(child->GetPosition(), {12, 0, 0});
  ExpectNear(child->Forward(), {1, 0, 0});
  ExpectNear(child->GetLossyScale(), {2, 2, 2});
  ExpectNear(parent->TransformPoint({0, 0, 1}), {12, 0, 0});
  ExpectNear(parent->InverseTransformPoint({12, 0, 0}), {0, 0, 1});
  // A direction is only turned and keeps its length, a vector is turned and scaled, and a point is
  // moved as well: the same (0, 0, 1) gives (1, 0, 0), (2, 0, 0) and (12, 0, 0).
  ExpectNear(parent->TransformDirection({0, 0, 1}), {1, 0, 0});
  ExpectNear(parent->TransformVector({0, 0, 1}), {2, 0, 0});
  ExpectNear(parent->InverseTransformVector({2, 0, 0}), {0, 0, 1});
  ExpectNear(parent->InverseTransformDirection({1, 0, 0}), {0, 0, 1});

  child->SetPosition({0, 0, 0});
  ExpectNear(child->GetPosition(), {0, 0, 0});
  // The way back in reverse order: taking off the parent's position leaves (-10, 0, 0), turning
  // back gives (0, 0, -10), and dividing by the scale gives (0, 0, -5).
  ExpectNear(child->GetLocalPosition(), {0, 0, -5});
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseUnlessAsked) {
  parent->SetPosition({5, 0, 0});
  parent->SetEulerAngles({0, 45, 0});
  child->SetPosition({1, 2, 3});
  child->SetEulerAngles({10, 20, 30});
  Quaternion worldRotation = child->GetRotation();
  // With true the local pose is recomputed so that the world pose stays; with false the local
  // values stay and the world pose follows the new parent.
  child->SetParent(parent, true);
  ExpectNear(child->GetPosition(), {1, 2, 3});
  EXPECT_TRUE(Quat::Equal(child->GetRotation(), worldRotation));
  child->SetParent(nullptr, false);
  EXPECT_EQ(child->GetParent(), nullptr);
  Transform* other = GameObject::Create("other")->GetTransform();
  other->SetLocalPosition({1, 1, 1});
  other->SetParent(parent, false);
  ExpectNear(other->GetLocalPosition(), {1, 1, 1});
}

TEST_F(Transforms, EulerAnglesAreReadBackInZeroTo360) {
  // Angles are wrapped by whole turns: -10 reads back as 350 and 370 as 10.
  child->SetEulerAngles({-10, 370, 0});
  Vector3 e = child->GetEulerAngles();
  EXPECT_NEAR(e.x, 350, 1e-3);
  EXPECT_NEAR(e.y, 10, 1e-3);
  EXPECT_NEAR(e.z, 0, 1e-3);
  child->SetLocalEulerAngles({30, 0, 0});
  // Pitch is positive downward: +z tips towards -y.
  EXPECT_LT(child->Forward().y, 0);
}

TEST_F(Transforms, RefusesCyclesAndForeignScenes) {
  LogCapture log;
  child->SetParent(parent);
  // child already hangs below parent, so this would close a loop with no root.
  EXPECT_FALSE(parent->SetParent(child));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "own subtree"));
  Transform* dormant = GameObject::Create("t", &engine.GetDormantScene())->GetTransform();
  EXPECT_FALSE(child->SetParent(dormant));
  EXPECT_EQ(child->GetParent(), parent);
}

TEST_F(Transforms, SiblingOrderAndLookups) {
  Transform* a = GameObject::Create("a")->GetTransform();
  Transform* b = GameObject::Create("b")->GetTransform();
  a->SetParent(parent);
  b->SetParent(parent);
  child->SetParent(parent);
  EXPECT_EQ(parent->GetChildCount(), 3);
  EXPECT_EQ(child->GetSiblingIndex(), 2);
  child->SetAsFirstSibling();
  EXPECT_EQ(parent->GetChild(0), child);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  // The order goes from a, b, child to child, a, b by the line above, and to child, b, a by this
  // one.
  b->SetSiblingIndex(1);
  EXPECT_EQ(parent->GetChild(1), b);
  EXPECT_TRUE(b->IsChildOf(parent));
  EXPECT_FALSE(parent->IsChildOf(b));
  EXPECT_EQ(b->GetRoot(), parent);
  parent->DetachChildren();
  EXPECT_EQ(parent->GetChildCount(), 0);
  LogCapture log;
  EXPECT_EQ(parent->GetChild(0), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "out of range"));
}

TEST_F(Transforms, SiblingIndicesHoldThroughRemovalsMovesAndCopies) {
  // Lookups remember indices; every change to a list of children or of roots must show.
  auto expectIndices = [&](const char* after) {
    // Asking for the indices also makes the transforms remember them, so the next change has to
    // outdate what this check has just stored.
    for (int i = 0; i < parent->GetChildCount(); ++i) {
      EXPECT_EQ(parent->GetChild(i)->GetSiblingIndex(), i) << after;
    }
    const auto& roots = engine.GetLiveScene().GetRootObjects();
    for (size_t i = 0; i < roots.size(); ++i) {
      EXPECT_EQ(roots[i]->GetTransform()->GetSiblingIndex(), static_cast<int>(i)) << after;
    }
  };
  std::vector<Transform*> kids;
  for (int i = 0; i < 6; ++i) {
    kids.push_back(GameObject::Create("kid")->GetTransform());
    kids.back()->SetParent(parent);
  }
  expectIndices("building");
  DestroyImmediate(kids[1]->GetGameObject());
  expectIndices("a destroyed child");
  // The children were 0, 2, 3, 4, 5 after the removal and are now 4, 0, 2, 3, 5, so three that
  // were not touched themselves have a new index.
  kids[4]->SetSiblingIndex(0);
  expectIndices("a sibling move");
  kids[5]->SetParent(nullptr);
  expectIndices("a child made a root");
  // The first copy joins parent's children and the second joins the roots, so both lists grow.
  Instantiate(kids[2]->GetGameObject(), parent);
  Instantiate(kids[2]->GetGameObject());
  expectIndices("copies");
  DestroyImmediate(child->GetGameObject());
  kids[3]->SetAsLastSibling();
  expectIndices("a destroyed root and a move to the end");
}

TEST_F(Transforms, RotateTranslateAndLookAt) {
  child->Translate({0, 0, 1});
  ExpectNear(child->GetPosition(), {0, 0, 1});
  child->Rotate({0, 90, 0});
  child->Translate({0, 0, 1});  // along its own forward, now +x
  ExpectNear(child->GetPosition(), {1, 0, 1});
  child->Translate({0, 1, 0}, Space::World);
  ExpectNear(child->GetPosition(), {1, 1, 1});
  child->LookAt(Vector3(1, 1, 5));
  ExpectNear(child->Forward(), {0, 0, 1});
  // Seen from the pivot, child is at (1, 0, 0). As +z turns to +x, +x turns to -z, so it ends at
  // (0, 0, -1) from the pivot, which is (0, 1, 0) in the world.
  child->RotateAround({0, 1, 1}, {0, 1, 0}, 90);
  ExpectNear(child->GetPosition(), {0, 1, 0});
}

TEST_F(Transforms, WatchedTransformsAreListedOnceWhenTheyMove) {
  std::vector<Ref<Transform>> moved;
  auto taken = [&](const Engine& from) {
    // Taking also empties the engine's list, so each call reports only what has moved since the
    // one before.
    Transform::TakeMoved(from, moved);
    std::vector<std::string> names;
    for (const Ref<Transform>& t : moved) names.push_back(t->GetGameObject()->GetName());
    return names;
  };
  using Names = std::vector<std::string>;
  Transform* other = GameObject::Create("other")->GetTransform();
  child->SetParent(parent, false);
  child->Watch();
  EXPECT_TRUE(parent->IsWatched()) << "its ancestors with it";
  EXPECT_FALSE(other->IsWatched());
  EXPECT_EQ(taken(engine), Names{}) << "moves before watching";
  // One entry for each way a pose can change. The lambdas capture nothing, so they convert to
  // plain function pointers. Reparenting comes last because it leaves child without a parent, and
  // the step after the loop puts it back.
  const std::pair<const char*, void (*)(Transform*)> changes[] = {
      {"position",
       [](Transform* t) {
         t->SetLocalPosition({1, 0, 0});
       }},
      {"rotation",
       [](Transform* t) {
         t->SetLocalEulerAngles({0, 10, 0});
       }},
      {"scale",
       [](Transform* t) {
         t->SetLocalScale({2, 2, 2});
       }},
      {"parent", [](Transform* t) { t->SetParent(nullptr); }},
  };
  for (const auto& [what, change] : changes) {
    change(child);
    EXPECT_EQ(taken(engine), Names{"child"}) << what;
  }
  // Once however often it moves; a parent's move lists the parent, not what moved with it.
  child->SetParent(parent);
  child->SetPosition({0, 1, 0});
  parent->SetPosition({0, 3, 0});
  // Listed in the order of their first move; child was reparented and moved but appears once.
  EXPECT_EQ(taken(engine), (Names{"child", "parent"}));
  other->SetPosition({1, 1, 1});
  EXPECT_EQ(taken(engine), Names{}) << "not watched";
  child->SetParent(other);
  EXPECT_TRUE(other->IsWatched()) << "reparenting watches the new ancestors";
  EXPECT_EQ(taken(engine), Names{"child"});
  {
    // Moves are left out of the list for as long as this object lives, so the braces mark where
    // normal listing resumes.
    Transform::QuietMoves quiet;
    child->SetPosition({5, 0, 0});
  }
  EXPECT_EQ(taken(engine), Names{}) << "moved quietly";
  // The move puts child on the list before it is destroyed, so the empty result shows that
  // destroyed transforms drop out.
  child->SetPosition({6, 0, 0});
  DestroyImmediate(child->GetGameObject());
  EXPECT_EQ(taken(engine), Names{}) << "destroyed";
  {
    Engine second;
    Transform* elsewhere = GameObject::Create("elsewhere")->GetTransform();
    elsewhere->Watch();
    elsewhere->SetPosition({1, 0, 0});
    // parent belongs to the first engine although the second is now the newer one; its move must
    // wait in the first engine's list until that is taken.
    parent->SetPosition({0, 4, 0});
    EXPECT_EQ(taken(second), Names{"elsewhere"}) << "each engine takes its own";
  }
  EXPECT_EQ(taken(engine), Names{"parent"});
}

}  // namespace
}  // namespace engine
