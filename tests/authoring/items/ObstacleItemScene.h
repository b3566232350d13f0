#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "src/authoring/AuthoringComponents.h"
#include "src/foundation/Layers.h"
#include "src/foundation/Single.h"
#include "src/level/LevelComponents.h"
#include "tests/authoring/ItemScene.h"

namespace game::testing {

// The components the obstacle items' templates and bakes name (renderer, physics, level parts,
// authoring items) and the layer names their bodies collide on.
inline void RegisterObstacleComponents() {
  Layers::RegisterNames();
  engine::Resources::RegisterComponent<engine::MeshRenderer>();
  engine::PhysicsComponents::Register();
  LevelComponents::Register();
  AuthoringComponents::Register();
}

// A level file's pass as the level tool runs it, with no scene made beforehand: fresh singles,
// the obstacle components and lights registered, then an engine that has quit. Declared first in
// the test, so all the test makes is gone before the engine.
class ObstacleFilePass {
 public:
  ObstacleFilePass() {
    Singles::ResetForTests();
    RegisterObstacleComponents();
    engine::Resources::RegisterComponent<engine::Light>();
    engine = std::make_unique<engine::Engine>();
    engine->RequestQuit();
  }

 private:
  std::unique_ptr<engine::Engine> engine;
};

// The scene the obstacle items are built in: the components their templates and bakes name are
// registered (renderer, physics, level parts, authoring items), so an item can come from its
// real template. Whether the pass is the authoring one is left to the test.
class ObstacleItemScene : public ItemScene {
 public:
  ObstacleItemScene() { RegisterObstacleComponents(); }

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
