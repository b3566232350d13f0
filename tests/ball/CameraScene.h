#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/ball/camera/GameCameraPoseProvider.h"
#include "src/ball/camera/GoalBall.h"
#include "src/foundation/GameConfig.h"

namespace game::testing {

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected,
                       const std::string& what, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// The camera rig as the gameplay object carries it, set up the way the hub does (Init, the
// player's ball, active), over a scripted ball record: no body, no physics. The record is what
// a test writes; the clock is the headless one (1/60 s frames), and tests that want another
// frame time or game time set them on the engine's clock between frames.
class CameraScene : public ::testing::Test {
 public:
  static constexpr float DT = 1.0f / 60.0f;

  engine::Engine engine;
  VantuTarget* ball = nullptr;
  engine::GameObject* rig = nullptr;
  engine::Camera* camera = nullptr;
  CameraOperator* cameraOperator = nullptr;

  CameraScene() {
    engine::Random::InitState(0);
    ball = engine::GameObject::Create("Ball")->AddComponent<VantuTarget>();
    rig = engine::GameObject::Create("CameraRig");
    engine::GameObject* view = engine::GameObject::Create("GameCamera");
    view->GetTransform()->SetParent(rig->GetTransform(), false);
    camera = view->AddComponent<engine::Camera>();
    cameraOperator = rig->AddComponent<CameraOperator>();
    cameraOperator->theCamera = camera;
    cameraOperator->vantuTarget = ball;
    cameraOperator->Init();
    cameraOperator->SetVantuTarget(ball);
    cameraOperator->SetActive(true);
  }
  ~CameraScene() override {
    GameConfig::isPVPGame = false;
    GameConfig::CAMERA_LOCK = false;
    GoalBall::Set(nullptr);
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }

  // The clocks as the next computation outside a frame reads them.
  void Clock(float deltaTime, float gameTime = 0, float unscaledDeltaTime = -1) {
    engine::TimeState& time = engine.GetTime();
    time.deltaTime = deltaTime;
    time.time = gameTime;
    time.unscaledDeltaTime = unscaledDeltaTime < 0 ? deltaTime : unscaledDeltaTime;
  }

  // The ball rolling on flat ground along `direction` at `speed`.
  void Roll(const engine::Vector3& direction, float speed, const engine::Vector3& at = {0, 0, 0}) {
    const engine::Vector3 heading = engine::Vec3::Normalize(direction);
    ball->position = at;
    ball->heading = heading;
    ball->velocity = heading * speed;
    ball->velocityMagnitude = speed;
    ball->velocityHorizontalSqrMagnitude =
        ball->velocity.x * ball->velocity.x + ball->velocity.z * ball->velocity.z;
    ball->stateAir = VantuTarget::StatesAir::GROUND;
  }

  // A provider of its own, on an object of its own, following the ball.
  template <class T>
  T* Provider() {
    T* provider = engine::GameObject::Create(std::string(T::TYPE_NAME))->template AddComponent<T>();
    provider->vantuTarget = ball;
    provider->Init();
    return provider;
  }

  GameCameraPoseProvider& Chase() { return *cameraOperator->gameCameraPoseProvider; }
};

}  // namespace game::testing
