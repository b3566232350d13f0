#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/EffectComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Skybox.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiTextComponents.h"
#include "src/authoring/AuthoringComponents.h"
#include "src/authoring/LevelController.h"
#include "src/foundation/Layers.h"
#include "src/foundation/Single.h"
#include "src/level/LevelComponents.h"
#include "tests/authoring/ItemScene.h"

namespace game::testing {

// The authoring pass with the program's components registered, so items come from their real
// templates ("Prefabs/_Authoring/<item>") as a designer places them.
class PickupItemScene : public ItemScene {
 public:
  PickupItemScene() {
    Singles::ResetForTests();
    Layers::RegisterNames();
    engine::Resources::RegisterComponent<engine::MeshRenderer>();
    engine::Resources::RegisterComponent<engine::Light>();
    engine::Resources::RegisterComponent<engine::Camera>();
    engine::Resources::RegisterComponent<engine::Skybox>();
    engine::EffectComponents::Register();
    engine::UiTextComponents::Register();
    engine::PhysicsComponents::Register();
    LevelComponents::Register();
    AuthoringComponents::Register();
    BeginAuthoring();
  }
  ~PickupItemScene() override { Singles::ResetForTests(); }

  // An instance of the item's template under the root, created (and so initialised) there.
  template <class T>
  T* Place(const std::string& templateName, const std::string& name = "item") {
    engine::GameObject* original =
        engine::Resources::LoadTemplate("Prefabs/_Authoring/" + templateName);
    if (!original) {
      ADD_FAILURE() << "no template " << templateName;
      return nullptr;
    }
    engine::GameObject* placed = engine::Instantiate(original, root->GetTransform());
    placed->SetName(name);
    T* item = placed->GetComponent<T>();
    if (!item) ADD_FAILURE() << templateName << " holds no " << T::TYPE_NAME;
    return item;
  }

  // The root's bake; its warning and error lines.
  std::string Bake() { return LevelController::parentLevel()->PrepareForGame(); }

  // The direct child of the root with that name.
  engine::GameObject* Baked(const std::string& name) const {
    engine::Transform* found = root->GetTransform()->Find(name);
    return found ? found->GetGameObject() : nullptr;
  }
};

}  // namespace game::testing
