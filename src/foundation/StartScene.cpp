/*
 * Registers the layer names first, then creates the controller's object in the given scene and
 * returns the MainController added to it.
 */
#include "src/foundation/StartScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "src/foundation/Layers.h"
#include "src/foundation/MainController.h"

namespace game {

MainController* StartScene::Build(engine::Scene& scene) {
  Layers::RegisterNames();
  engine::GameObject* object = engine::GameObject::Create(CONTROLLER_OBJECT, &scene);
  return object->AddComponent<MainController>();
}

}  // namespace game
