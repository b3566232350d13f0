/*
 * Tests derive from the fixture to get their own engine and build canvases and rectangles in code,
 * without templates. The helpers add objects to the running engine, and ExpectNear compares the
 * resulting positions axis by axis.
 */
#pragma once

// An engine with a 1280x720 screen and helpers that build interface rectangles directly.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

class UiCoreTestScene : public ::testing::Test {
 protected:
  // The screen is global and tests may resize it, so it is reset both before and after each one.
  UiCoreTestScene() { Screen::Reset(); }
  ~UiCoreTestScene() override { Screen::Reset(); }

  Canvas* MakeCanvas(const std::string& name = "Canvas") {
    GameObject* go = GameObject::Create(name);
    return go->AddComponent<Canvas>();
  }

  RectTransform* MakeRect(const std::string& name, Component* parent, Vector2 anchorMin,
                          Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create(name);
    // Without a parent the object stays at the root.
    if (parent) go->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* rect = go->AddComponent<RectTransform>();
    // Anchors and pivot come first because the position and size below are measured relative to
    // them.
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
  }

  // Lower-left corner at (x, y) of the parent's lower-left corner.
  RectTransform* Box(const std::string& name, Component* parent, float x, float y, float w,
                     float h) {
    // With both anchors and the pivot at zero, the position is a plain offset and the size delta
    // is the size itself.
    return MakeRect(name, parent, {0, 0}, {0, 0}, {0, 0}, {x, y}, {w, h});
  }

  Engine engine;
};

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectNear(const Vector2& actual, const Vector2& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace engine::testing
