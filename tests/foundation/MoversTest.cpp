// The two small movers: a rotator that keeps its rate on real time when asked, and the one-off
// turn that points an object's forward axis straight up.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "src/foundation/AlignForwardToWorldUp.h"
#include "src/foundation/ObjectRotator.h"

namespace game {
namespace {

using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
  EXPECT_NEAR(glm::length(actual - expected), 0, 1e-3)
      << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(ObjectRotator, TurnsAQuarterPerSecondAboutItsOwnUpAlsoWhilePausedWhenUnscaled) {
  struct Case {
    bool unscaled;
    float timeScale;
    bool turns;
  };
  for (Case c : {Case{false, 1, true}, Case{true, 0, true}, Case{false, 0, false}}) {
    SCOPED_TRACE(std::string(c.unscaled ? "unscaled" : "scaled") + " at time scale " +
                 std::to_string(c.timeScale));
    engine::Engine engine;
    engine::GameObject* parent = engine::GameObject::Create("Tilted");
    // Its own up axis is not the world's: the turn follows the object.
    parent->GetTransform()->SetEulerAngles(Vector3(90, 0, 0));
    engine::GameObject* ring = engine::GameObject::Create("Ring");
    ring->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* rotator = ring->AddComponent<ObjectRotator>();
    rotator->speed = Vector3(0, 90, 0);
    rotator->useUnscaledTime = c.unscaled;
    engine::Time::SetTimeScale(c.timeScale);
    for (int i = 0; i < 60; ++i) engine.RunFrame();
    engine::Time::SetTimeScale(1);
    // One second about the ring's own up axis, whatever the parent's tilt.
    ExpectNear(ring->GetTransform()->GetLocalEulerAngles(), Vector3(0, c.turns ? 90 : 0, 0),
               "local angles");
  }
}

TEST(AlignForwardToWorldUp, PointsForwardUpFacingTheParentsFlatUpOnceAndLeaves) {
  engine::Engine engine;
  engine::GameObject* parent = engine::GameObject::Create("Slope");
  parent->GetTransform()->SetEulerAngles(Vector3(30, 45, 0));
  engine::GameObject* sign = engine::GameObject::Create("Sign");
  sign->GetTransform()->SetParent(parent->GetTransform(), false);
  sign->AddComponent<AlignForwardToWorldUp>();
  engine.RunFrame();
  const Vector3 parentUp = parent->GetTransform()->Up();
  const Vector3 flat = glm::normalize(Vector3(parentUp.x, 0, parentUp.z));
  ExpectNear(sign->GetTransform()->Forward(), Vector3(0, 1, 0), "forward");
  ExpectNear(sign->GetTransform()->Up(), flat, "up");
  EXPECT_EQ(sign->GetComponent<AlignForwardToWorldUp>(), nullptr);

  // Once: turning the parent later carries the sign with it, nothing realigns.
  parent->GetTransform()->SetEulerAngles(Vector3(0, 0, 0));
  engine.RunFrame();
  EXPECT_GT(std::abs(sign->GetTransform()->Forward().z), 0.1f);
}

TEST(AlignForwardToWorldUp, AnUprightParentLendsItsForwardInstead) {
  engine::Engine engine;
  engine::GameObject* parent = engine::GameObject::Create("Post");
  parent->GetTransform()->SetEulerAngles(Vector3(0, 90, 0));
  ExpectNear(AlignForwardToWorldUp::Alignment(parent->GetTransform()) * Vector3(0, 0, 1),
             Vector3(0, 1, 0), "forward");
  ExpectNear(AlignForwardToWorldUp::Alignment(parent->GetTransform()) * Vector3(0, 1, 0),
             Vector3(1, 0, 0), "up");
  ExpectNear(AlignForwardToWorldUp::Alignment(nullptr) * Vector3(0, 1, 0), Vector3(0, 0, 1),
             "up without a parent");
}

}  // namespace
}  // namespace game
