// The object rotator turns about the object's own axes on game time, or on real time when asked.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "src/foundation/ObjectRotator.h"
#include "src/foundation/TimeUtils.h"

namespace game {
namespace {

TEST(ObjectRotatorTest, TurnsBySpeedTimesTheFramesTime) {
  struct Case {
    bool unscaled;
    float timeScale;
    float degrees;
  };
  for (const Case& c : {Case{false, 1, 30}, Case{false, 0, 0}, Case{true, 0, 30}}) {
    engine::Engine engine;
    auto* rotator = engine::GameObject::Create("Ring")->AddComponent<ObjectRotator>();
    rotator->speed = engine::Vector3(0, 60, 0);
    rotator->useUnscaledTime = c.unscaled;
    rotator->GetTransform()->SetLocalRotation(engine::Quat::Euler(90, 0, 0));
    TimeUtils::SetTimeScale(c.timeScale);
    for (int i = 0; i < 30; ++i) engine.RunFrame();
    // About its own y, which the starting tilt has laid along the world's -z.
    const engine::Quaternion expected =
        engine::Quat::Euler(90, 0, 0) *
        engine::Quat::AngleAxis(c.degrees, engine::Vector3(0, 1, 0));
    EXPECT_TRUE(engine::Quat::Equal(rotator->GetTransform()->GetLocalRotation(), expected))
        << c.unscaled << " " << c.timeScale;
    TimeUtils::SetTimeScale(1);
  }
}

}  // namespace
}  // namespace game
