#pragma once

// One screen template of the game's content, instanced on a UiHarness canvas and hidden, as the
// registry's settling pass leaves it, so each test shows it the way a play state does.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "src/ui/UIItem.h"
#include "tests/ui/InterfaceTemplateComponents.h"
#include "tests/ui/UiHarness.h"

namespace game::testing {

template <class T>
T* LoadPlayScreen(UiHarness& ui, const std::string& name) {
  RegisterInterfaceTemplateComponents();
  const engine::GameObject* original = engine::Resources::LoadTemplate("Prefabs/UI/" + name);
  if (!original) {
    ADD_FAILURE() << "no template Prefabs/UI/" << name;
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(original, ui.Root()->GetTransform());
  T* screen = copy->GetComponent<T>();
  if (!screen) {
    ADD_FAILURE() << name << " carries no " << T::TYPE_NAME;
    return nullptr;
  }
  if constexpr (std::is_base_of_v<UIItem, T>) screen->Hide(true);
  ui.Frames(1);
  return screen;
}

}  // namespace game::testing
