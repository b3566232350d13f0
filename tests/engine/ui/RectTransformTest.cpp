/*
 * Checks how anchors, pivot, anchored position and size delta combine into world corners, and how
 * a rectangle stays in step with the Transform on the same object. Most tests hang children on a
 * 200 x 100 parent centred on the origin, change one side of the relation and read the result from
 * the other. The size is the span between the anchors plus the size delta. The anchored position
 * is measured from the anchors to the pivot, so parent changes alter the world corners without
 * touching a child's own settings.
 */
#include <string>

#include "UiCoreTestScene.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {
namespace {

class RectTransformTest : public UiCoreTestScene {
 protected:
  // A 200 x 100 parent centred on the world origin: it spans (-100, -50) to (100, 50).
  RectTransform* Parent() {
    return MakeRect("Parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                    {200, 100});
  }
};

// The first five values after the name go into the rectangle; the last two are the world corners
// expected from them.
struct LayoutCase {
  std::string name;
  Vector2 anchorMin;
  Vector2 anchorMax;
  Vector2 pivot;
  Vector2 position;
  Vector2 size;
  Vector2 lowerLeft;
  Vector2 upperRight;
};

TEST_F(RectTransformTest, AnchorsAndPivotsPlaceTheWorldCorners) {
  // In the last case the anchors span x = 0 to 100 and the pivot lies a quarter along, at 25. The
  // position moves it to 35, and with a width of 100 the left edge is 35 - 25 = 10 and the right
  // 110. In the inset case the pivot is the upper right corner, so it lands at (100 - 10, 50 - 10)
  // = (90, 40) and the size extends back to (60, 20).
  const LayoutCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 10}, {-10, -5}, {10, 5}},
      {"lower left", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {20, 10}, {-95, -45}, {-75, -35}},
      {"stretched with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-20, -10},
       {-90, -45},
       {90, 45}},
      {"upper right inset", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {30, 20}, {60, 20}, {90, 40}},
      {"top pivot on a horizontal stretch",
       {0, 0.5f},
       {1, 0.5f},
       {0.5f, 1},
       {0, 20},
       {-40, 30},
       {-80, -10},
       {80, 20}},
      {"stretched right half, pivot off centre",
       {0.5f, 0},
       {1, 1},
       {0.25f, 0},
       {10, 0},
       {0, 0},
       {10, -50},
       {110, 50}},
  };
  RectTransform* parent = Parent();
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* child =
        MakeRect(c.name, parent, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
    auto corners = child->GetWorldCorners();
    // Corners run clockwise from the lower left: lower left, upper left, upper right, lower right.
    ExpectNear(corners[0], Vector3(c.lowerLeft, 0));
    ExpectNear(corners[1], Vector3(c.lowerLeft.x, c.upperRight.y, 0));
    ExpectNear(corners[2], Vector3(c.upperRight, 0));
    ExpectNear(corners[3], Vector3(c.upperRight.x, c.lowerLeft.y, 0));
    Rect local = child->GetRect();
    EXPECT_NEAR(local.width, c.upperRight.x - c.lowerLeft.x, 1e-3f);
    EXPECT_NEAR(local.height, c.upperRight.y - c.lowerLeft.y, 1e-3f);
  }
}

TEST_F(RectTransformTest, RotationAndScaleComeFromTheTransform) {
  RectTransform* parent = Parent();
  RectTransform* child =
      MakeRect("Child", parent, {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 10});
  child->GetTransform()->SetLocalEulerAngles(Vector3(0, 0, 90));
  child->GetTransform()->SetLocalScale(Vector3(2, 2, 1));
  auto corners = child->GetWorldCorners();
  // Local (-10, -5) scaled to (-20, -10), turned a quarter anticlockwise, around (100, 0).
  ExpectNear(corners[0], Vector3(110, -20, 0));
  // The opposite corner (10, 5) scales to (20, 10) and turns to (-10, 20), which gives (90, 20)
  // around the same point.
  ExpectNear(corners[2], Vector3(90, 20, 0));

  // Only the depth changes, so the child's x and y must stay as they were.
  parent->GetTransform()->SetLocalPosition(Vector3(0, 0, 50));
  ExpectNear(child->GetWorldCorners()[0], Vector3(110, -20, 50));
}

TEST_F(RectTransformTest, ParentChangesReachStretchedDescendants) {
  RectTransform* parent = Parent();
  RectTransform* child = MakeRect("Child", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  RectTransform* grandchild =
      MakeRect("Grandchild", child, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10});
  // The new size has to pass through the stretched child to the grandchild, which is pinned to the
  // child's upper right corner.
  parent->SetSizeDelta(Vector2(400, 200));
  ExpectNear(grandchild->GetWorldCorners()[2], Vector3(200, 100, 0));
  parent->SetPivot(Vector2(0, 0));
  // The pivot moved to the lower left corner, which stays at the anchored position.
  ExpectNear(grandchild->GetWorldCorners()[2], Vector3(400, 200, 0));
  // Moving the parent's pivot shifts the child but does not resize it: a zero size delta between
  // full anchors equals the parent's size.
  EXPECT_EQ(child->GetRect().Size(), Vector2(400, 200));
}

TEST_F(RectTransformTest, MovesMadeOnTheTransformBecomeTheAnchoredPosition) {
  RectTransform* parent = Parent();
  RectTransform* child = MakeRect("Child", parent, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {5, 5});
  // The local position is relative to the parent's pivot, here (-90, -30), whereas the anchored
  // position counts from the lower left anchor, (10, 20). The same offset applies to both, giving
  // (17, 17).
  Vector3 local = child->GetTransform()->GetLocalPosition();
  child->GetTransform()->SetLocalPosition(local + Vector3(7, -3, 4));
  ExpectNear(child->GetAnchoredPosition(), Vector2(17, 17));
  // A later parent change keeps the moved position.
  parent->SetSizeDelta(Vector2(300, 100));
  ExpectNear(child->GetWorldCorners()[0], Vector3(-150 + 17, -50 + 17, 4));
}

TEST_F(RectTransformTest, SizeAndEdgeHelpers) {
  RectTransform* parent = Parent();
  RectTransform* child = MakeRect("Child", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
  EXPECT_NEAR(child->GetRect().width, 50, 1e-4f);
  // The anchors span the parent's 200, so a width of 50 needs a delta of 50 - 200 = -150.
  EXPECT_NEAR(child->GetSizeDelta().x, -150, 1e-4f);

  // The parent's top is at 50, so an inset of 10 puts the top edge at 40 and a height of 30 the
  // bottom at 10.
  child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
  auto corners = child->GetWorldCorners();
  EXPECT_NEAR(corners[1].y, 40, 1e-4f);
  EXPECT_NEAR(corners[0].y, 10, 1e-4f);
  child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 20);
  // The corners are a copy taken at the time of the call, so they are read again after a change.
  corners = child->GetWorldCorners();
  EXPECT_NEAR(corners[0].x, -95, 1e-4f);
  EXPECT_NEAR(corners[2].x, -75, 1e-4f);

  // Offsets are the corners relative to the anchor corners.
  RectTransform* panel = MakeRect("Panel", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  panel->SetOffsetMin(Vector2(10, 20));
  panel->SetOffsetMax(Vector2(-30, -5));
  corners = panel->GetWorldCorners();
  ExpectNear(corners[0], Vector3(-90, -30, 0));
  ExpectNear(corners[2], Vector3(70, 45, 0));
  // Setting the maximum must leave the minimum set before it unchanged, so both are read back at
  // the end.
  ExpectNear(panel->GetOffsetMin(), Vector2(10, 20));
  ExpectNear(panel->GetOffsetMax(), Vector2(-30, -5));
}

TEST_F(RectTransformTest, SiblingOrderIsTheTransformOrder) {
  RectTransform* parent = Parent();
  RectTransform* a = Box("A", parent, 0, 0, 1, 1);
  RectTransform* b = Box("B", parent, 0, 0, 1, 1);
  // B was second; moving it to the front pushes A from index 0 to 1.
  b->GetTransform()->SetAsFirstSibling();
  EXPECT_EQ(parent->GetTransform()->GetChild(0), b->GetTransform());
  EXPECT_EQ(a->GetTransform()->GetSiblingIndex(), 1);
}

TEST_F(RectTransformTest, ARootStartsWhereItsObjectWasPut) {
  GameObject* go = GameObject::Create("Label");
  go->GetTransform()->SetLocalPosition(Vector3(3, 4, 5));
  auto* rect = go->AddComponent<RectTransform>();
  rect->SetSizeDelta(Vector2(2, 1));
  ExpectNear(rect->GetAnchoredPosition(), Vector2(3, 4));
  // The default pivot is the centre, so half of the 2 x 1 size comes off (3, 4), and the depth of
  // 5 is kept.
  ExpectNear(rect->GetWorldCorners()[0], Vector3(2, 3.5f, 5));
}

}  // namespace
}  // namespace engine::testing
