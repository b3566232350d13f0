// Transform, object and component helpers on a small scene.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "src/foundation/ComponentExtensions.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/foundation/TransformExtensions.h"
#include "src/foundation/TransformUtils.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Quat;
using engine::Vector3;

// Carries no data: the tests just count markers and ask which object holds them.
struct Marker : engine::Component {};

// The tolerance absorbs the rounding of rotations and of angles converted back from them.
void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// The initializers run in declaration order: the engine first, because the objects are created
// inside it, and then each parent before its child.
class SceneHelpers : public ::testing::Test {
 protected:
  engine::Engine engine;
  GameObject* root = GameObject::Create("root");
  GameObject* child = Child(root, "child");
  GameObject* grandchild = Child(child, "grandchild");

  static GameObject* Child(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    // Passing false keeps the local values instead of the world position, so a new child starts at
    // its parent's place.
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    return go;
  }
};

TEST_F(SceneHelpers, UnscaledPointsIgnoreEveryScale) {
  engine::Transform& t = *child->GetTransform();
  root->GetTransform()->SetLocalScale(Vector3(3, 3, 3));
  root->GetTransform()->SetPosition(Vector3(1, 0, 0));
  t.SetLocalPosition(Vector3(0, 0, 1));
  t.SetLocalRotation(Quat::Euler(0, 90, 0));
  t.SetLocalScale(Vector3(2, 5, 7));
  // The root's scale still places the child: its local z of 1 becomes 3, so its origin is (1, 0,
  // 3). The quarter turn takes (0, 0, 1) to (1, 0, 0), giving (2, 0, 3). With both scales applied,
  // the offset would be 7 * 3 = 21 and x would be 22.
  const Vector3 world = TransformExtensions::TransformPointUnscaled_(t, Vector3(0, 0, 1));
  ExpectNear(world, Vector3(2, 0, 3));
  ExpectNear(TransformExtensions::InverseTransformPointUnscaled_(t, world), Vector3(0, 0, 1));

  TransformExtensions::Reset_(t);
  EXPECT_EQ(t.GetLocalPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(t.GetLocalScale(), Vector3(1, 1, 1));
  EXPECT_TRUE(Quat::Equal(t.GetLocalRotation(), Quat::IDENTITY));
}

TEST_F(SceneHelpers, SingleComponentEditsKeepTheOthers) {
  engine::Transform& t = *child->GetTransform();
  root->GetTransform()->SetPosition(Vector3(10, 0, 0));
  t.SetLocalPosition(Vector3(1, 2, 3));
  // With the root at x = 10, the child's world position starts as (11, 2, 3). Setting one world
  // component has to write back a matching local position without disturbing the other two.
  TransformExtensions::SetPositionY_(t, -4);
  ExpectNear(t.GetPosition(), Vector3(11, -4, 3));
  TransformExtensions::SetLocalPositionX_(t, 0);
  ExpectNear(t.GetLocalPosition(), Vector3(0, -4, 3));
  TransformExtensions::SetLocalPositionZ_(t, 9);
  ExpectNear(t.GetLocalPosition(), Vector3(0, -4, 9));
  TransformExtensions::SetPositionX_(t, 0);
  TransformExtensions::SetPositionZ_(t, 1);
  ExpectNear(t.GetPosition(), Vector3(0, -4, 1));

  // Turning the root makes local and world angles differ, so a helper that used the wrong one
  // would fail below.
  root->GetTransform()->SetRotation(Quat::Euler(0, 30, 0));
  t.SetLocalEulerAngles(Vector3(10, 20, 0));
  TransformExtensions::SetLocalEulerAnglesZ_(t, 40);
  ExpectNear(t.GetLocalEulerAngles(), Vector3(10, 20, 40));
  TransformExtensions::SetLocalEulerAnglesX_(t, 0);
  TransformExtensions::SetLocalEulerAnglesY_(t, 0);
  ExpectNear(t.GetLocalEulerAngles(), Vector3(0, 0, 40));
  // The child's world angles are (0, 30, 40) here: the root's 30 about y and its own 40 about z.
  // Clearing z comes first, and y then goes from 30 to 100.
  TransformExtensions::SetEulerAnglesZ_(t, 0);
  TransformExtensions::SetEulerAnglesY_(t, 100);
  ExpectNear(t.GetEulerAngles(), Vector3(0, 100, 0));
  TransformExtensions::SetEulerAnglesX_(t, 15);
  ExpectNear(t.GetEulerAngles(), Vector3(15, 100, 0));

  TransformExtensions::SetLocalScaleX_(t, 2);
  TransformExtensions::SetLocalScaleY_(t, 3);
  TransformExtensions::SetLocalScaleZ_(t, 4);
  EXPECT_EQ(t.GetLocalScale(), Vector3(2, 3, 4));
}

TEST_F(SceneHelpers, DestroyingChildren) {
  Child(root, "second");
  Child(root, "third");
  TransformUtils::DestroyChildren(*root->GetTransform());
  // The fixture's child and the two added here are still attached, because this variant leaves the
  // removal to the frame below.
  EXPECT_EQ(root->GetTransform()->GetChildCount(), 3);
  engine.RunFrame();
  EXPECT_EQ(root->GetTransform()->GetChildCount(), 0);

  Child(root, "a");
  Child(root, "b");
  // The immediate variant empties the list at once, with no frame in between. The fixture's child
  // and grandchild are already gone here and must not be used.
  TransformUtils::DestroyImmediateChildren(*root->GetTransform());
  EXPECT_EQ(root->GetTransform()->GetChildCount(), 0);
}

TEST_F(SceneHelpers, LayersAndComponentQueries) {
  // An inactive child also takes the grandchild out of the active hierarchy, so the layer change
  // has to pass through inactive objects to reach it.
  child->SetActive(false);
  ObjectExtensions::ChangeLayerInChildren_(*root, 5);
  EXPECT_EQ(grandchild->GetLayer(), 5);
  // Layer 5 is bit 5 of the mask, the value 32; the mask for layer 4 is 16 and does not match.
  EXPECT_TRUE(ObjectExtensions::IsInLayerMask_(*grandchild, 1u << 5));
  EXPECT_FALSE(ObjectExtensions::IsInLayerMask_(*grandchild, 1u << 4));

  root->AddComponent<Marker>();
  grandchild->AddComponent<Marker>();
  // The first flag admits inactive objects and the second leaves out the object asked. Without the
  // first, the root's marker alone is found; with it, both are; with both flags, just the
  // grandchild's.
  EXPECT_EQ(ObjectExtensions::GetComponentsInChildren_<Marker>(*root, false, false).size(), 1u);
  EXPECT_EQ(ObjectExtensions::GetComponentsInChildren_<Marker>(*root, true, false).size(), 2u);
  const auto others = ObjectExtensions::GetComponentsInChildren_<Marker>(*root, true, true);
  ASSERT_EQ(others.size(), 1u);
  EXPECT_EQ(others[0]->GetGameObject(), grandchild);

  Marker* existing = root->GetComponent<Marker>();
  EXPECT_EQ(ObjectExtensions::GetOrAddComponent_<Marker>(*root), existing);
  // The child has no marker yet, so one is added to the object that owns the transform. The count
  // below shows it was added once.
  Marker* added = ComponentExtensions::GetOrAddComponent_<Marker>(*child->GetTransform());
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->GetGameObject(), child);
  EXPECT_EQ(child->GetComponents<Marker>().size(), 1u);
}

}  // namespace
}  // namespace game
