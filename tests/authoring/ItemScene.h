#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Quat.h"
#include "src/authoring/LevelController.h"
#include "src/authoring/LevelItem.h"
#include "src/authoring/Slice3D.h"
#include "src/foundation/OrientedPoint.h"
#include "src/level/Level.h"

namespace game::testing {

// The level tools' headless pass over a fresh scene: the root "LEVEL" with its controller and
// Level, an engine that has quit (so items build their previews as they are created) and the
// real content folder (physics surfaces, themes). A test that plays the game instead skips
// BeginAuthoring.
class ItemScene : public ::testing::Test {
 public:
  ItemScene() : engine(std::make_unique<engine::Engine>()) {
    root = LevelController::parentLevelObject();
    level = LevelController::level();
  }
  ~ItemScene() override {
    engine::Application::SetAuthoringMode(false);
    engine.reset();
  }

  void BeginAuthoring() {
    engine->RequestQuit();
    engine::Application::SetAuthoringMode(true);
    ASSERT_FALSE(engine::Application::IsPlaying());
  }

  // Created under the root; in the authoring pass it initialises and refreshes at once.
  template <class T>
  T* Make(const std::string& name = "item") {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->GetTransform()->SetParent(root->GetTransform());
    return object->AddComponent<T>();
  }

  // Hung by its pivot surface on the parent's anchor surface (both at their centres), moved by
  // the offset in the anchor frame, and refreshed.
  template <class T>
  T* Hang(LevelItem* parent, int anchorSurface, int pivotSurface,
          const engine::Vector3& offset = {0, 0, 0}) {
    T* item = Make<T>();
    item->SetPivot(pivotSurface, engine::Vector2(0.5f, 0.5f), false, false);
    item->SetParentAchoringPoint(parent, anchorSurface, engine::Vector2(0.5f, 0.5f), false, false);
    item->SetPosition(offset, EditSpace::Parent);
    item->Refresh();
    return item;
  }

  static ::testing::AssertionResult Near(const engine::Vector3& actual,
                                         const engine::Vector3& expected) {
    constexpr float TOLERANCE = 1e-4f;
    if (std::abs(actual.x - expected.x) < TOLERANCE &&
        std::abs(actual.y - expected.y) < TOLERANCE &&
        std::abs(actual.z - expected.z) < TOLERANCE) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of ("
           << expected.x << ", " << expected.y << ", " << expected.z << ")";
  }

  static ::testing::AssertionResult Same(const engine::Quaternion& actual,
                                         const engine::Quaternion& expected) {
    if (engine::Quat::Equal(engine::Quat::Normalize(actual), engine::Quat::Normalize(expected))) {
      return ::testing::AssertionSuccess();
    }
    const engine::Vector3 a = engine::Quat::EulerAngles(actual);
    const engine::Vector3 e = engine::Quat::EulerAngles(expected);
    return ::testing::AssertionFailure()
           << "euler (" << a.x << ", " << a.y << ", " << a.z << ") instead of (" << e.x << ", "
           << e.y << ", " << e.z << ")";
  }

  // Every point of every edge of the joint's two slices has the same v: the texture runs on
  // across the joint.
  static ::testing::AssertionResult SameV(const Slice3D* actual, const Slice3D* expected) {
    if (!actual || !expected) return ::testing::AssertionFailure() << "a slice is missing";
    if (actual->GetEdgesCount() != expected->GetEdgesCount()) {
      return ::testing::AssertionFailure() << "edge counts differ";
    }
    for (int e = 0; e < actual->GetEdgesCount(); ++e) {
      const Edge3D& a = actual->GetEdge(e);
      const Edge3D& b = expected->GetEdge(e);
      for (int p = 0; p < a.GetPointsCount() && p < b.GetPointsCount(); ++p) {
        if (std::abs(a.GetPoint(p).uv.y - b.GetPoint(p).uv.y) > 1e-5f) {
          return ::testing::AssertionFailure()
                 << "edge " << e << " point " << p << ": v " << a.GetPoint(p).uv.y << " instead of "
                 << b.GetPoint(p).uv.y;
        }
      }
    }
    return ::testing::AssertionSuccess();
  }

  // No point of the slice has a v: the texture started afresh there.
  static bool StartsFresh(const Slice3D* slice) {
    if (!slice) return false;
    for (const Edge3D& edge : slice->edges) {
      for (const Point3D& point : edge.points) {
        if (point.uv.y != 0.0f) return false;
      }
    }
    return true;
  }

  std::unique_ptr<engine::Engine> engine;
  engine::GameObject* root = nullptr;
  Level* level = nullptr;
};

}  // namespace game::testing
