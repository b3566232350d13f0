#include "src/foundation/StartScene.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "src/foundation/Layers.h"
#include "src/foundation/MainController.h"
#include "src/foundation/StateStartupTrace.h"

namespace game {

MainController* StartScene::Build(engine::Scene& scene) {
  Layers::RegisterNames();
  engine::GameObject* object = engine::GameObject::Create(CONTROLLER_OBJECT, &scene);
  auto* controller = object->AddComponent<MainController>();
  // Until the loading state and the shared context exist, the flow starts in the trace state.
  controller->SetSetup({
      .createShared = nullptr,
      .createStates =
          [](StateMachine& machine, SharedData* shared) {
            std::vector<std::unique_ptr<IState>> states;
            states.push_back(std::make_unique<StateStartupTrace>(machine, shared));
            return states;
          },
  });
  return controller;
}

}  // namespace game
