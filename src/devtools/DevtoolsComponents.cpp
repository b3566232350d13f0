#include "src/devtools/DevtoolsComponents.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gui/GuiOverlay.h"
#include "engine/resources/Resources.h"
#include "src/devtools/menu/DebugControls.h"
#include "src/devtools/menu/CornerClickDisabler.h"
#include "src/devtools/menu/DebugRespawner.h"
#include "src/devtools/menu/Selector.h"
#include "src/devtools/tools/HudStats.h"
#include "src/foundation/DeveloperFlags.h"
#include "src/foundation/DeveloperScenes.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/RunReport.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/StartTargets.h"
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
  // Hidden from its first frame: the menu starts closed, and a panel that ran once would bind.
  if (panel) {
    panel->GetGameObject()->SetActive(false);
    controls->debugRespawner = panel->GetGameObject();
  }
}

const DebugControls* LiveControls() {
  const engine::GameObject* object = engine::GameObject::Find(DebugControls::OBJECT_NAME);
  return object ? object->GetComponent<DebugControls>() : nullptr;
}

// Through the menu, which stays active: the panel is inactive while the menu is closed.
RunReport::Value RespawnButtons(const DebugControls* controls) {
  const engine::GameObject* object = controls ? controls->debugRespawner.Get() : nullptr;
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
          {"respawnButtons", RespawnButtons(controls)},
          {"scene", DeveloperScenes::Open() ? RunReport::Value(*DeveloperScenes::Open())
                                            : RunReport::Value()}};
}

std::string RegisteredScenes() {
  std::string names;
  for (const std::string& name : DeveloperScenes::Names())
    names += (names.empty() ? "" : ", ") + name;
  return names.empty() ? "none" : names;
}

// "<name>[:<argument>]" split at the first colon.
std::pair<std::string_view, std::string_view> SceneRequest(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return {text, {}};
  return {text.substr(0, colon), text.substr(colon + 1)};
}

// The scene statistics on the demo course: the panel counts what the course holds.
void BuildSceneStats(engine::Scene& scene, std::string_view) {
  if (const StartTargets::Target* demo = StartTargets::Find("demo"); demo && demo->buildScene)
    demo->buildScene(scene, "");
  ResourceHandler::InstantiateTemplate(HudStats::TEMPLATE_PATH, "HudStats");
}

void RegisterScenes() {
  DeveloperScenes::Register({.name = "SceneStats",
                             .build = BuildSceneStats,
                             .help = "the demo course with the scene statistics panel"});
  StartTargets::Register({
      .kind = "scene",
      .usage = "scene:<name>[:<argument>]",
      .summary = "a developer scene: " + RegisteredScenes(),
      .check = [](std::string_view text) -> std::string {
        const auto [name, argument] = SceneRequest(text);
        if (DeveloperScenes::Find(name)) return "";
        return "no developer scene '" + std::string(name) +
               "'; the registered ones: " + RegisteredScenes();
      },
      .buildScene =
          [](engine::Scene& scene, std::string_view text) {
            const auto [name, argument] = SceneRequest(text);
            DeveloperScenes::Build(name, scene, argument);
          },
      .ownCourse = true,
  });
}

}  // namespace

void DevtoolsComponents::Register() {
  RegisterScenes();
  engine::Resources::RegisterComponent<DebugRespawner>();
  engine::Resources::RegisterComponent<Selector>();
  engine::Resources::RegisterComponent<SelectorButton>();
  engine::Resources::RegisterComponent<SelectorButtonLevel>();
  engine::Resources::RegisterComponent<HudStats>();
  engine::Resources::RegisterComponent<CornerClickDisabler>();
  LoadingHooks::Game().loadDeveloperTools = LoadDeveloperTools;
  RunReport::Add("devtools", Devtools);
}

}  // namespace game
