#include "src/devtools/DevtoolsComponents.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gui/GuiOverlay.h"
#include "engine/resources/Resources.h"
#include "src/devtools/menu/DebugControls.h"
#include "src/devtools/menu/DebugRespawner.h"
#include "src/devtools/menu/Selector.h"
#include "src/devtools/tools/HudStats.h"
#include "src/foundation/DeveloperFlags.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/RunReport.h"
#include "src/foundation/SharedData.h"
#include "src/services/upper/AdController.h"
#include "src/states/LoadingHooks.h"

namespace game {
namespace {

// The scene's respawn panel, or an instance of its template made the first sibling.
DebugRespawner* LoadDebugRespawner() {
  DebugRespawner* panel = ResourceHandler::FindOrInstantiateWith<DebugRespawner>(
      DebugRespawner::OBJECT_NAME, DebugRespawner::TEMPLATE_PATH);
  if (panel) panel->GetGameObject()->GetTransform()->SetSiblingIndex(0);
  return panel;
}

// The end of every start-up: the respawn panel, then the menu first among the scene's objects,
// watching the gesture unless this is an editor session, where it is always drawn.
void LoadDeveloperTools(SharedData& shared, StateMachine& stateMachine) {
  // The menu draws in the developer overlay, which exists only once something asks for it.
  if (engine::Engine* running = engine::Engine::Current())
    running->GetOrAddSystem<engine::GuiOverlay>();
  DebugRespawner* panel = LoadDebugRespawner();
  if (panel) panel->SetSharedData(&shared);
  engine::GameObject* object = engine::GameObject::Create(DebugControls::OBJECT_NAME);
  object->GetTransform()->SetSiblingIndex(0);
  auto* controls = object->AddComponent<DebugControls>();
  controls->useSecretGestureForMenu = !engine::Application::IsEditor();
  controls->shared = &shared;
  controls->economy = shared.economy;
  controls->stateMachine = &stateMachine;
  if (panel) controls->debugRespawner = panel->GetGameObject();
}

const DebugControls* LiveControls() {
  const engine::GameObject* object = engine::GameObject::Find(DebugControls::OBJECT_NAME);
  return object ? object->GetComponent<DebugControls>() : nullptr;
}

RunReport::Value RespawnButtons() {
  const engine::GameObject* object = engine::GameObject::Find(DebugRespawner::OBJECT_NAME);
  const DebugRespawner* panel = object ? object->GetComponent<DebugRespawner>() : nullptr;
  if (!panel) return nullptr;
  RunReport::Value captions = RunReport::Value::array();
  for (const std::string& caption : panel->Captions()) captions.push_back(caption);
  return captions;
}

RunReport::Value Devtools() {
  const DebugControls* controls = LiveControls();
  const DeveloperFlags& flags = DeveloperFlags::Get();
  return {{"menuOpen", controls ? RunReport::Value(controls->showMenu) : RunReport::Value()},
          {"isCheater", flags.isCheater},
          {"multipass", flags.multipass},
          {"yesAds", AdController::debugYESADS},
          {"cheatingUsed", flags.cheatingUsed},
          {"respawnButtons", RespawnButtons()},
          {"scene", nullptr}};
}

}  // namespace

void DevtoolsComponents::Register() {
  engine::Resources::RegisterComponent<DebugRespawner>();
  engine::Resources::RegisterComponent<Selector>();
  engine::Resources::RegisterComponent<SelectorButton>();
  engine::Resources::RegisterComponent<SelectorButtonLevel>();
  engine::Resources::RegisterComponent<HudStats>();
  LoadingHooks::Game().loadDeveloperTools = LoadDeveloperTools;
  RunReport::Add("devtools", Devtools);
}

}  // namespace game
