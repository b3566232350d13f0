#include "src/authoring/LevelController.h"

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/render/Light.h"
#include "src/foundation/Environment.h"
#include "src/foundation/LevelTheme.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/Single.h"
#include "src/level/Level.h"

namespace game {
namespace {

// The root of the scene's authored level, found or made on first use.
struct Roots {
  engine::Ref<engine::Light> mainLight;
  engine::Ref<engine::GameObject> parentLevelObject;
  engine::Ref<LevelController> parentLevel;
  engine::Ref<Level> level;
  int32_t loadedLevelTheme = -1;
};

Roots& State() { return Single<Roots>::State(); }

constexpr float MAIN_LIGHT_HEIGHT = 1000;

}  // namespace

engine::GameObject* LevelController::parentLevelObject() {
  if (!State().parentLevelObject) InitialSetup();
  return State().parentLevelObject.Get();
}

LevelController* LevelController::parentLevel() {
  if (!State().parentLevel) InitialSetup();
  return State().parentLevel.Get();
}

Level* LevelController::level() {
  Roots& roots = State();
  if (!roots.level) {
    roots.level = ObjectExtensions::GetOrAddComponent_<Level>(*parentLevel()->GetGameObject());
  }
  return roots.level.Get();
}

EditSpace LevelController::currentEditSpace() { return static_cast<EditSpace>(1); }

void LevelController::InitialSetup() {
  Roots& roots = State();
  engine::GameObject* root = engine::GameObject::Find(ROOT_NAME);
  if (!root) {
    engine::Log::Info("'LEVEL' was created");
    root = engine::GameObject::Create(std::string(ROOT_NAME));
  }
  roots.parentLevelObject = root;
  roots.parentLevel = ObjectExtensions::GetOrAddComponent_<LevelController>(*root);

  engine::GameObject* lightObject = engine::GameObject::Find(MAIN_LIGHT_NAME);
  if (!lightObject) lightObject = engine::GameObject::Create(std::string(MAIN_LIGHT_NAME));
  engine::Transform* lightTransform = lightObject->GetTransform();
  lightTransform->SetParent(root->GetTransform(), false);
  lightTransform->SetLocalPosition(engine::Vector3(0, 1, 0) * MAIN_LIGHT_HEIGHT);
  lightTransform->SetEulerAngles(engine::Vector3(90, 0, 0));
  engine::Light* light = ObjectExtensions::GetOrAddComponent_<engine::Light>(*lightObject);
  light->shadows = engine::LightShadows::Hard;
  light->shadowStrength = Environment::shadowStrength;
  roots.mainLight = light;
}

bool LevelController::ExistsParentLevelObject() { return State().parentLevelObject.Get(); }

bool LevelController::LevelExists() { return engine::GameObject::Find(ROOT_NAME) != nullptr; }

engine::Light* LevelController::mainLight() { return State().mainLight.Get(); }

int32_t LevelController::loadedLevelTheme() { return State().loadedLevelTheme; }

std::shared_ptr<LevelTheme> LevelController::theme() {
  Level* baked = level();
  LevelController* root = parentLevel();
  if (baked->levelTheme && State().loadedLevelTheme == root->levelTheme) {
    return baked->levelTheme;
  }
  baked->levelTheme = root->LoadLevelTheme();
  return baked->levelTheme;
}

std::shared_ptr<LevelTheme> LevelController::LoadLevelTheme() {
  // Only our tools load an authored level's look; the game plays what the bake saved.
  if (!engine::Application::IsAuthoringMode()) return nullptr;
  std::shared_ptr<LevelTheme> loaded = ResourceHandler::LoadLevelTheme(levelTheme);
  if (!loaded) {
    engine::Log::Warning("[LevelController] no level theme " + std::to_string(levelTheme));
    return nullptr;
  }
  State().loadedLevelTheme = levelTheme;
  return loaded;
}

bool LevelController::IsActiveSetup(int setup) const {
  switch (setup) {
    case 1:
      return isActiveSetup1;
    case 2:
      return isActiveSetup2;
    case 3:
      return isActiveSetup3;
    case 4:
      return isActiveSetup4;
    case 5:
      return isActiveSetup5;
    default:
      return false;
  }
}

int32_t LevelController::ObjectsCountSetup(int setup) const {
  switch (setup) {
    case 1:
      return objectsCountSetup1;
    case 2:
      return objectsCountSetup2;
    case 3:
      return objectsCountSetup3;
    case 4:
      return objectsCountSetup4;
    case 5:
      return objectsCountSetup5;
    default:
      return 0;
  }
}

void LevelController::Awake() {
  if (collectableGroupsEnabledStates.empty() || collectableGroupsTypes.empty()) {
    InitCollectableGroupsSettings();
  }
}

void LevelController::InitCollectableGroupsSettings() {
  collectableGroupsEnabledStates.assign(COLLECTABLE_GROUPS, true);
  collectableGroupsTypes.assign(COLLECTABLE_GROUPS, CollectableTypes::coin);
}

void LevelController::ResetCollectableGroupsVisibility() {
  for (size_t i = 0; i < collectableGroupsEnabledStates.size(); ++i) {
    collectableGroupsEnabledStates[i] = true;
  }
}

}  // namespace game
