#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/resources/Resources.h"
#include "src/ball/BallTemplates.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/views/SphereManager.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/ball/views/VisualSphereViewRoadTripStickers.h"
#include "src/foundation/Layers.h"

namespace game::testing {

inline void ExpectVectorNear(const engine::Vector3& actual, const engine::Vector3& expected,
                             const std::string& what, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// A headless world (1/60 s frames) with the ball's templates registered: the skins' parts and
// the views' own templates resolve from the catalogue, completing a frame after they are asked
// for. The global generator starts from seed 0.
class ViewScene : public ::testing::Test {
 public:
  engine::Engine engine;

  ViewScene() {
    Layers::RegisterNames();
    BallTemplates::Register();
    engine::Random::InitState(0);
  }
  ~ViewScene() override { VisualSphereViewRoadTripStickers::ResetShared(); }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }

  // A pool's view of the skin with its parts in place.
  VisualSphereView* LoadedView(SphereManager& pool, VantuSphereModels model) {
    VisualSphereView* view = pool.GetSphereView(model);
    if (!view) return nullptr;
    Frames();
    EXPECT_TRUE(view->AllPartsLoaded()) << VantuSphereModelsName(model);
    return view;
  }

  static std::string Path(const engine::GameObject* object) {
    std::string path;
    for (const engine::Transform* t = object->GetTransform(); t; t = t->GetParent()) {
      path = t->GetGameObject()->GetName() + (path.empty() ? "" : "/" + path);
    }
    return path;
  }
};

}  // namespace game::testing
