#pragma once

// The in-game HUD's tests: each display as its own template has it, instantiated on the harness
// canvas (1080x1920, manual clock of 1/60 s frames), with the interface's components registered.
//
//   auto* strip = Load<InGameSpheres>("InGameSpheres");

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiCoreComponents.h"
#include "engine/ui/UiEventComponents.h"
#include "engine/ui/UiTextComponents.h"
#include "src/ui/UiComponents.h"
#include "tests/ui/UiHarness.h"

namespace game::testing {

class HudTest : public UiHarnessTest {
 protected:
  static constexpr const char* FOLDER = "Prefabs/UI/HUD/";

  HudTest() {
    engine::UiCoreComponents::Register();
    engine::UiEventComponents::Register();
    engine::UiTextComponents::Register();
    UiComponents::Register();
    engine::Resources::RegisterComponent<engine::Camera>();
    engine::Resources::RegisterComponent<engine::MeshRenderer>();
  }
  ~HudTest() override { engine::Resources::ClearCache(); }

  // The display's template instantiated on the canvas and awake; null (a test failure) when the
  // template or its component is missing.
  template <class Element>
  Element* Load(const std::string& name) {
    engine::GameObject* prototype = engine::Resources::LoadTemplate(FOLDER + name);
    EXPECT_NE(prototype, nullptr) << name;
    if (!prototype) return nullptr;
    engine::GameObject* copy = engine::Instantiate(prototype, ui.Root()->GetTransform(), false);
    copy->SetActive(true);
    auto* element = copy->GetComponent<Element>();
    EXPECT_NE(element, nullptr) << name;
    return element;
  }

  static bool Active(const engine::Component* part) {
    return part && part->GetGameObject()->IsActiveSelf();
  }
  static bool Active(const engine::GameObject* object) { return object && object->IsActiveSelf(); }
};

}  // namespace game::testing
