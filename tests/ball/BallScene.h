#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "src/ball/body/PhysicalSphere.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/ball/input/GameInputProcessor.h"
#include "src/foundation/GameConfig.h"
#include "src/foundation/Layers.h"

namespace game::testing {

// Runs a callback in the fixed step. Components step in the order they were created, so a probe
// made before the ball acts before the ball's step and one made after it sees the step's result.
class StepProbe : public engine::Component {
 public:
  std::function<void()> onStep;
  void FixedUpdate() override {
    if (onStep) onStep();
  }
};

// A headless world at 1/60 s per frame and one fixed step per frame, with the player's ball
// built the way the gameplay object's template carries it and a game camera behind it looking
// along +z, so an upward swipe pushes toward +z and a swipe to the right toward +x.
class BallScene : public ::testing::Test {
 public:
  static constexpr float DT = 1.0f / 60.0f;

  engine::Engine engine;
  engine::Camera* camera = nullptr;
  engine::Rigidbody* body = nullptr;
  PhysicalSphere* sphere = nullptr;
  VantuTarget* target = nullptr;
  GameInputProcessor* input = nullptr;

  BallScene() {
    Layers::RegisterNames();
    // The camera operator's rig, never activated here: the camera stays where a test puts it.
    engine::GameObject* rig = engine::GameObject::Create("CameraRig");
    rig->GetTransform()->SetPositionAndRotation(
        {0, 5, -10}, engine::Quat::Euler(GameConfig::CAMERA_ANGLE_VERTICAL(), 0, 0));
    engine::GameObject* view = engine::GameObject::Create("GameCamera");
    view->GetTransform()->SetParent(rig->GetTransform(), false);
    camera = view->AddComponent<engine::Camera>();
    rig->AddComponent<CameraOperator>()->theCamera = camera;
  }
  ~BallScene() override { engine::Physics::SetGravity({0, -9.81f, 0}); }

  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) engine.RunFrame();
  }

  static engine::GameObject* Box(const engine::Vector3& position, const engine::Vector3& size,
                                 int layer = Layers::TerrainStatic, const char* tag = nullptr,
                                 const char* name = "box") {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetPosition(position);
    go->SetLayer(layer);
    if (tag) go->SetTag(tag);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    return go;
  }

  // A wide floor whose top is at height 0.
  static engine::GameObject* Floor(const char* tag = nullptr) {
    return Box({0, -0.5f, 0}, {200, 1, 200}, Layers::TerrainStatic, tag, "floor");
  }

  // A 2 m trigger box named and tagged `tag`.
  static engine::GameObject* Trigger(const engine::Vector3& position, const char* tag) {
    engine::GameObject* go = engine::GameObject::Create(tag);
    go->SetTag(tag);
    go->GetTransform()->SetPosition(position);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({2, 2, 2});
    box->SetIsTrigger(true);
    return go;
  }

  // The ball, active and interactable as a play state leaves it at a level start.
  void MakeBall(const engine::Vector3& position) {
    engine::GameObject* go = engine::GameObject::Create("Ball");
    go->SetActive(false);
    go->GetTransform()->SetPosition(position);
    go->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    body = go->AddComponent<engine::Rigidbody>();
    target = go->AddComponent<VantuTarget>();
    input = go->AddComponent<GameInputProcessor>();
    sphere = go->AddComponent<PhysicalSphere>();
    go->SetActive(true);
    sphere->Reset();
    sphere->SetActive(true);
    sphere->SetInteractable(true);
  }

  // A pending drag in scaled screen units, as the input processor accumulates it.
  void Swipe(const engine::Vector2& drag) { input->inputContainer += drag; }

  StepProbe* Probe(std::function<void()> onStep, const char* name = "probe") {
    StepProbe* probe = engine::GameObject::Create(name)->AddComponent<StepProbe>();
    probe->onStep = std::move(onStep);
    return probe;
  }

  // Rests the ball on the floor for a few steps, so it starts on the ground.
  void Settle(int steps = 20) { Step(steps); }
};

}  // namespace game::testing
