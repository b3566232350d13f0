// Interface rectangle helpers: one-axis anchored moves and a pivot change that keeps the corners.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/foundation/RectTransformExtensions.h"
#include "src/foundation/RectTransformUtils.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

// A 100 by 40 button inside a 400 by 300 panel. The engine member is built before the constructor
// body creates the two objects.
class RectTransformHelpers : public ::testing::Test {
 protected:
  RectTransformHelpers() {
    parent = engine::GameObject::Create("panel")->AddComponent<engine::RectTransform>();
    parent->SetSizeDelta(Vector2(400, 300));
    rect = engine::GameObject::Create("button")->AddComponent<engine::RectTransform>();
    // Parented before its size and anchored position are set, so both values are given relative to
    // the panel.
    rect->GetTransform()->SetParent(parent->GetTransform(), false);
    rect->SetSizeDelta(Vector2(100, 40));
    rect->SetAnchoredPosition(Vector2(30, -20));
  }
  engine::Engine engine;
  engine::RectTransform* parent = nullptr;
  engine::RectTransform* rect = nullptr;
};

// Starting from (30, -20), the first call changes x alone to (75, -20) and the second y alone to
// (75, 5).
TEST_F(RectTransformHelpers, OneAxisAnchoredMovesKeepTheOtherAxis) {
  RectTransformExtensions::SetAnchoredPositionX_(*rect, 75);
  EXPECT_EQ(rect->GetAnchoredPosition(), Vector2(75, -20));
  RectTransformExtensions::SetAnchoredPositionY_(*rect, 5);
  EXPECT_EQ(rect->GetAnchoredPosition(), Vector2(75, 5));
}

TEST_F(RectTransformHelpers, PivotChangeKeepsTheRectangleInPlace) {
  // An uneven scale makes the correction visible: going from pivot (0, 0) to (1, 1) moves the
  // pivot by 100 by 40 in the button's own units but by 200 by 20 in the panel's.
  rect->GetTransform()->SetLocalScale(Vector3(2, 0.5f, 1));
  struct Case {
    Vector2 pivot;
  };
  // The pivot is not reset between cases, so each change starts from the previous case's pivot.
  for (Case c : {Case{Vector2(0, 0)}, Case{Vector2(1, 1)}, Case{Vector2(0.25f, 0.8f)},
                 Case{Vector2(0.5f, 0.5f)}}) {
    auto before = rect->GetWorldCorners();
    float z = rect->GetTransform()->GetLocalPosition().z;
    RectTransformUtils::SetPivot(*rect, c.pivot);
    EXPECT_EQ(rect->GetPivot(), c.pivot);
    auto after = rect->GetWorldCorners();
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(after[i].x, before[i].x, 1e-3f) << i;
      EXPECT_NEAR(after[i].y, before[i].y, 1e-3f) << i;
    }
    // Compared exactly, since a pivot change works in the plane and has no reason to touch depth.
    EXPECT_EQ(rect->GetTransform()->GetLocalPosition().z, z);
  }
}

}  // namespace
}  // namespace game
