#pragma once

// The tutorials' world: the interface harness's engine and clock, the gameplay hub of its
// template on a floor (the ball at rest, steerable), the overlay of its template, and a tutorial
// of the asked class on an object with its zone's trigger volume. The game camera is held still
// and turned by the test (its operator is switched off), so the facing tests see what the test
// says. Touches are scripted through the input system.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "src/ball/BallTemplates.h"
#include "src/ball/Gameplay.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/foundation/Layers.h"
#include "src/ui/tutorials/UITutorial.h"
#include "tests/ui/InterfaceTemplateComponents.h"
#include "tests/ui/UiHarness.h"

namespace game::testing {

class TutorialScene : public ::testing::Test {
 protected:
  UiHarness ui;
  Gameplay* hub = nullptr;
  PhysicalSphere* ball = nullptr;
  engine::Camera* camera = nullptr;
  UITutorial* overlay = nullptr;

  TutorialScene() {
    Layers::RegisterNames();
    BallTemplates::Register();
    RegisterInterfaceTemplateComponents();
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    floor->SetLayer(Layers::TerrainStatic);
    floor->GetTransform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});

    engine::GameObject* game =
        engine::Instantiate(engine::Resources::LoadTemplate(BallTemplates::GAME));
    game->SetName("Game");
    hub = game->GetComponent<Gameplay>();
    hub->SetStandaloneMode(false);
    ball = hub->physicalSphere.Get();
    hub->Init();
    ui.Frames(1);
    hub->Activate();
    hub->SetInteractable(true);
    ball->SetToPositionAndOrientation(OrientedPoint({0, 0.5f, 0}, engine::Quat::IDENTITY));
    ball->Reset();
    CameraOperator* op = hub->GetCameraOperator();
    op->SetEnabled(false);
    camera = op->theCamera.Get();
    LookAlong({0, 0, 1});
    overlay = UITutorial::instance();
    ui.Frames(2);
  }

  // Turns the held game camera to look along the direction, a little down.
  void LookAlong(const engine::Vector3& direction) {
    const engine::Vector3 look = direction + engine::Vector3(0, -0.3f, 0);
    camera->GetTransform()->SetRotation(engine::Quat::LookRotation(look, {0, 1, 0}));
  }

  // A tutorial facing +z with its zone as a trigger volume on a child.
  template <class T>
  T* MakeTutorial(const std::string& name = "Tutorial") {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    engine::GameObject* zone = engine::GameObject::Create("Zone");
    zone->GetTransform()->SetParent(object->GetTransform(), false);
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({8, 3, 8});
    auto* trigger = zone->AddComponent<TutorialZoneTrigger>();
    T* tutorial = object->AddComponent<T>();
    tutorial->tutorialZoneTrigger = trigger;
    object->SetActive(true);
    return tutorial;
  }

  // The player's ball crossing into or out of the tutorial's zone.
  void Enter(TutorialBase& tutorial) {
    tutorial.tutorialZoneTrigger->OnTriggerEnter(BallCollider());
  }
  void Exit(TutorialBase& tutorial) { tutorial.tutorialZoneTrigger->OnTriggerExit(BallCollider()); }
  engine::Collider* BallCollider() const {
    return ball->GetGameObject()->GetComponent<engine::Collider>();
  }

  // One finger down on a frame and up `frames` frames later (a short upward drag between).
  void Swipe(int frames) {
    std::string json =
        "[{\"frame\": 0, \"type\": \"touchBegin\", \"finger\": 0, \"x\": 600, \"y\": 400}";
    for (int f = 1; f < frames; ++f) {
      json += ", {\"frame\": " + std::to_string(f) +
              ", \"type\": \"touchMove\", \"finger\": 0, \"x\": 600, \"y\": " +
              std::to_string(400 + 10 * f) + "}";
    }
    json += ", {\"frame\": " + std::to_string(frames) +
            ", \"type\": \"touchEnd\", \"finger\": 0, \"x\": 600, \"y\": " +
            std::to_string(400 + 10 * frames) + "}]";
    ui.Play(json);
    ui.Frames(1);
  }

  std::string Label() const { return overlay ? overlay->ShownLabelBottom() : ""; }
};

}  // namespace game::testing
