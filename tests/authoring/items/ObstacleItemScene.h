#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "src/authoring/AuthoringComponents.h"
#include "src/foundation/Layers.h"
#include "src/level/LevelComponents.h"
#include "tests/authoring/ItemScene.h"

namespace game::testing {

// The scene the obstacle items are built in: the components their templates and bakes name are
// registered (renderer, physics, level parts, authoring items), so an item can come from its
// real template. Whether the pass is the authoring one is left to the test.
class ObstacleItemScene : public ItemScene {
 public:
  ObstacleItemScene() {
    Layers::RegisterNames();
    engine::Resources::RegisterComponent<engine::MeshRenderer>();
    engine::PhysicsComponents::Register();
    LevelComponents::Register();
    AuthoringComponents::Register();
  }

  // An instance of the item's template under the root (created as the level tools create it).
  template <class T>
  T* FromTemplate(const std::string& path) {
    const engine::GameObject* original = engine::Resources::LoadTemplate(path);
    if (!original) {
      ADD_FAILURE() << path << " did not load";
      return nullptr;
    }
    return engine::Instantiate(original, root->GetTransform())->GetComponent<T>();
  }
};

}  // namespace game::testing
