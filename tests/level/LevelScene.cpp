/*
 * Runs level tests against a content folder of their own: templates are copied in, the engine's
 * resource root is pointed there and the component types are registered, and the destructor puts
 * the shared state back. Parts are built as JSON, wrapped into a level file, loaded through the
 * resource handler and inited; frames are then stepped until the level reports that it is loaded.
 * Probes placed in a level write through one static pointer into the fixture's journal, so what
 * parts hear can be compared line by line.
 */
#include "tests/level/LevelScene.h"

#include <fstream>

#include "engine/core/Time.h"
#include "engine/effects/EffectComponents.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Skybox.h"
#include "engine/resources/Resources.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/Single.h"
#include "src/level/LevelComponents.h"

namespace game::testing {

// A line reads "<frame> <label> <event>", for example "12 a OnLevelInit", and tests cut it at the
// first space. Without a journal the event is dropped.
void TraceProbe::Note(const std::string& what) {
  if (journal) {
    journal->push_back(std::to_string(engine::Time::FrameCount()) + " " + label + " " + what);
  }
}

// The old root has to be read in the initializer, because the body replaces it. The engine member
// is also constructed by then, so the registrations below run with an engine alive.
LevelScene::LevelScene() : previousRoot(engine::Resources::Root()) {
  // The shipped pickup, spawnpoint, ticket and marker templates with their meshes, theme and
  // particle sprites, beside the levels each test writes.
  const std::filesystem::path content = VANTU_CONTENT_DIR;
  // A recursive copy creates the target directory but not its missing parents, so nested targets
  // such as "Fx/Sprites" need create_directories first.
  for (const char* part : {"Prefabs/_Level", "Meshes", "Fx/Sprites", "UI/Particles"}) {
    std::filesystem::create_directories(folder.Path() / part);
    std::filesystem::copy(content / part, folder.Path() / part,
                          std::filesystem::copy_options::recursive);
  }
  engine::Resources::SetRoot(folder.Path());
  // Clearing after the switch keeps assets loaded under the previous root from being used for this
  // one.
  engine::Resources::ClearCache();
  Singles::ResetForTests();
  Layers::RegisterNames();
  engine::Resources::RegisterComponent<engine::MeshRenderer>();
  engine::Resources::RegisterComponent<engine::Camera>();
  engine::Resources::RegisterComponent<engine::Light>();
  // The gate and portal templates give their cameras skies of their own.
  engine::Resources::RegisterComponent<engine::Skybox>();
  engine::EffectComponents::Register();
  engine::PhysicsComponents::Register();
  LevelComponents::Register();
  engine::Resources::RegisterComponent<TraceProbe>();
  TraceProbe::journal = &journal;
}

// Members die after this body, the journal before the engine. The pointer is therefore cleared
// first: a probe that hears an event while the engine shuts down must not write into a destroyed
// vector.
LevelScene::~LevelScene() {
  TraceProbe::journal = nullptr;
  Singles::ResetForTests();
  engine::Resources::ClearCache();
  engine::Resources::SetRoot(previousRoot);
}

void LevelScene::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine.RunFrame();
}

bool LevelScene::RunUntilLoaded(Level& level) {
  // An already initialized level costs no frame.
  for (int i = 0; i < 10 && !level.initialized; ++i) Step();
  return level.initialized;
}

bool LevelScene::LoadCourse(Level& course) {
  course.PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
  course.PrepareActiveCollectableKey(0, -1);
  course.Init({0, 0, 0}, engine::Quaternion(1, 0, 0, 0), true);
  bool loaded = false;
  // Init leaves the loading to later frames, so a handler added after it but before the first Step
  // still hears OnLoaded.
  course.OnLoaded.Add([&loaded] { loaded = true; });
  for (int i = 0; i < 10 && !loaded; ++i) Step();
  return loaded;
}

void LevelScene::WriteLevel(const std::string& name, const Json& levelFields,
                            const Json& children) {
  Json level = {{"type", "Level"}};
  // Fields are assigned one by one, so a passed key replaces one of the same name.
  for (const auto& [key, value] : levelFields.items()) level[key] = value;
  // A brace list becomes a JSON object only if each element is a pair led by a string; {level}
  // therefore becomes an array with one component.
  const Json file = {{"format", 1},
                     {"root", {{"name", name}, {"components", {level}}, {"children", children}}}};
  folder.Write("LevelPrefabs/" + name + "/" + name + ".object.json", file.dump(2));
}

// Returns null if loading fails. No frame runs here, so the caller still has to step until the
// level is loaded. A given callback replaces the default preparation completely: one that does
// nothing leaves no key or group prepared.
Level* LevelScene::LoadAndInit(const std::string& name, std::function<void(Level&)> prepare) {
  Level* level = ResourceHandler::LoadLevel(name, "");
  if (!level) return nullptr;
  level->DestroyDummyPlatforms();
  if (prepare) {
    prepare(*level);
  } else {
    level->PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
    level->PrepareActiveCollectableKey(0, level->id);
  }
  level->Init({0, 0, 0}, engine::Quaternion(1, 0, 0, 0), true);
  return level;
}

// Expects a loaded level and runs no frames. Probes hear physics, reset and start, in that order.
void LevelScene::PlayOwnersOrder(Level& level) {
  level.SetActiveCollectables(true);
  level.SetActiveCollectableKeys(true);
  level.SetEnablePhysics(true);
  level.ResetLevel();
  level.StartLevel();
}

Json LevelScene::Pose(const engine::Vector3& position, const engine::Vector3& euler) {
  return Json{{"position", {position.x, position.y, position.z}},
              {"rotation", {euler.x, euler.y, euler.z}}};
}

Json LevelScene::Container(const std::string& name, int64_t uniqueID, int group,
                           const engine::Vector3& position) {
  return Json{{"name", name},
              {"position", {position.x, position.y, position.z}},
              {"components",
               {{{"type", "CollectableContainer"},
                 {"level", Ref(".")},
                 {"uniqueID", uniqueID},
                 {"collectableGroup", group}}}}};
}

// References are paths from the level's root, so the name must match the object's own and be
// unique among its siblings.
Json LevelScene::Key(const std::string& name, int difficulty, int64_t uniqueID,
                     const engine::Vector3& position) {
  return Json{{"name", name},
              {"tag", "LevelKey"},
              {"position", {position.x, position.y, position.z}},
              {"components",
               {{{"type", "BoxCollider"}, {"isTrigger", true}},
                {{"type", "CollectableKey"},
                 {"level", Ref(".")},
                 {"uniqueID", uniqueID},
                 {"difficulty", difficulty},
                 {"triggerCollider", Ref(name)},
                 {"key", Ref(name + "/Key")}}}},
              {"children", {{{"name", "Key"}}}}};
}

// The spawn pose is given in the level's space, not the part's: a part at (0, 0, 20) gets (0,
// 0.55, 20). The body and trigger references must match the names of the two children below.
Json LevelScene::SpawnpointPart(const std::string& name, int number,
                                const engine::Vector3& position) {
  return Json{{"name", name},
              {"position", {position.x, position.y, position.z}},
              {"components",
               {{{"type", "Spawnpoint"},
                 {"level", Ref(".")},
                 {"spawnpointNumber", number},
                 {"spawnPoint", Pose(position + engine::Vector3(0, 0.55f, 0))},
                 {"triggerCollider", Ref(name + "/Trigger")},
                 {"body", Ref(name + "/Pad")}}}},
              {"children",
               {{{"name", "Pad"},
                 {"components",
                  {{{"type", "MeshRenderer"},
                    {"materials",
                     {{{"resource", "Prefabs/_Level/Materials/Theme01_SpawnpointMain"}},
                      {{"resource", "Prefabs/_Level/Materials/Theme01_SpawnpointLed"}}}}}}}},
                {{"name", "Trigger"},
                 {"tag", "Spawnpoint"},
                 {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}}}}}}}};
}

Json LevelScene::Probe(const std::string& name, const std::string& label) {
  return Json{{"name", name},
              {"components", {{{"type", "TraceProbe"}, {"level", Ref(".")}, {"label", label}}}}};
}

engine::GameObject* LevelScene::Ball(const engine::Vector3& position) {
  engine::GameObject* ball = engine::GameObject::Create("Ball");
  ball->SetLayer(Layers::VantuSphere);
  // Placed before the collider and body are added, so that they start here and not at the origin.
  ball->GetTransform()->SetPosition(position);
  ball->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
  ball->AddComponent<engine::Rigidbody>();
  return ball;
}

engine::GameObject* LevelScene::Floor() {
  engine::GameObject* floor = engine::GameObject::Create("Floor");
  floor->SetLayer(Layers::TerrainStatic);
  // The box is 1 high and centred at -0.5, which puts its top at -0.5 + 0.5 = 0; it reaches 100 to
  // each side.
  floor->GetTransform()->SetPosition({0, -0.5f, 0});
  floor->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
  return floor;
}

}  // namespace game::testing
