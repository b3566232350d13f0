// The bake: authoring items become runtime parts of the Level on the root.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <thread>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "src/authoring/LevelController.h"
#include "src/authoring/LevelSharedMeshesPool.h"
#include "src/level/CheckpointV2.h"
#include "src/level/FinishPlatform.h"
#include "src/level/HingePlatform.h"
#include "src/level/Level.h"
#include "src/level/ObjectSpawner.h"
#include "src/level/SpawnerObject.h"
#include "src/level/TemporaryTerrain.h"

namespace game {
namespace {

// Collects the warnings and errors this thread logs while it lives (the audio thread logs too).
class BakeProblems {
 public:
  BakeProblems() {
    // Another thread may still run a copy of the sink after it is removed: it reads only what
    // the copy holds.
    sink = engine::Log::AddSink(
        [this, bakeThread = std::this_thread::get_id()](const engine::LogEntry& entry) {
          // Entries from other threads leave before lines is touched, so only the baking thread
          // uses the string and it needs no lock.
          if (entry.level == engine::LogLevel::Info || std::this_thread::get_id() != bakeThread) {
            return;
          }
          // The separator goes before a line and not after it: messages a and b become "a\nb",
          // with no newline at the end.
          if (!lines.empty()) lines += '\n';
          lines += entry.message;
        });
  }
  ~BakeProblems() {
    // Covers a bake left early, for instance by an exception, which would otherwise leave a sink
    // pointing at a dead object. After Take the id is 0 and nothing is removed twice.
    if (sink) engine::Log::RemoveSink(sink);
  }
  // The sink holds this object's address, so a copy would not be the one that collects. Deleting
  // the copy operations also keeps the class from being moved.
  BakeProblems(const BakeProblems&) = delete;
  BakeProblems& operator=(const BakeProblems&) = delete;

  // Ends the collecting, so it is meant to be called once. The sink is removed before the text is
  // moved out, so no later message lands in the emptied string; std::move is needed because a
  // member is not moved on return by itself.
  std::string Take() {
    engine::Log::RemoveSink(sink);
    sink = 0;
    return std::move(lines);
  }

 private:
  int sink = 0;
  std::string lines;
};

// Matches the beginning of the name, with case: "Terrain 12" fits the prefix "Terrain". IsAnyOf
// needs the whole name, so "Conveyor Belt 2" does not fit "Conveyor Belt".
bool StartsWithAny(const std::string& name, std::initializer_list<std::string_view> prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [&](std::string_view prefix) { return name.starts_with(prefix); });
}

bool IsAnyOf(const std::string& name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Every object under (and including) the root that is active in the scene, in scene order.
template <class F>
void ForEachActive(engine::Transform* transform, F&& visit) {
  // An inactive object ends the walk for its whole subtree, since nothing below it can be active
  // in the scene.
  if (!transform->GetGameObject()->IsActiveInHierarchy()) return;
  visit(*transform);
  // The visit may swap meshes but never changes the tree.
  for (int i = 0; i < transform->GetChildCount(); ++i) ForEachActive(transform->GetChild(i), visit);
}

// Accepts null, and HandleCustomMesh accepts a null filter, so unset part references can be passed
// straight through.
engine::MeshFilter* FilterOf(engine::GameObject* object) {
  return object ? object->GetComponent<engine::MeshFilter>() : nullptr;
}

// The game is playing: an engine runs and no tool is authoring.
bool GamePlaying() {
  return engine::Application::IsPlaying() && !engine::Application::IsAuthoringMode();
}

}  // namespace

std::string LevelController::PrepareForGame() {
  // Declared before any other step so that the problems of all of them are collected, including
  // the errors logged further down.
  BakeProblems problems;
  // mainLight() does no setup of its own, so the root and its light must exist before it is read
  // below.
  if (!ExistsParentLevelObject()) InitialSetup();
  Level* baked = level();
  baked->mainLight = mainLight();
  baked->PrepareForGame();

  // Refs in place of the raw pointers: an item destroyed while an earlier one is prepared then
  // reads as none instead of dangling. Only active items are collected, so those of switched-off
  // setups are not baked.
  std::vector<engine::Ref<LevelItem>> items;
  for (LevelItem* item : GetGameObject()->GetComponentsInChildren<LevelItem>(false)) {
    items.emplace_back(item);
  }
  for (const engine::Ref<LevelItem>& ref : items) {
    // An item may take others (its level object's children) with it.
    LevelItem* item = ref.Get();
    if (!item) continue;
    // All items were active when collected; this matters for one that was switched off while an
    // earlier item was prepared.
    item->GetGameObject()->SetActive(true);
    item->PrepareForGame();
  }

  ReportNullSetupEntries();
  // In authoring mode the bake leaves the choice of active keys and collectable groups unapplied.
  if (GamePlaying()) {
    SetActiveKeysToLevel();
    SetActiveCollectableGroupsToLevel();
  }
  // A non-empty answer is logged as an error, which also puts it into the returned text.
  if (const std::string keys = baked->VerifyKeys(); !keys.empty()) {
    engine::Log::Error(" !!! VERIFY KEYS !!! (" + keys + ")");
  }
  PrepareCustomMeshes();
  PrepareStaticColliders();
  TakePanoramaPoint();
  return problems.Take();
}

void LevelController::ReportNullSetupEntries() const {
  Level* baked = level();
  for (int n = 1; n <= SETUPS; ++n) {
    const auto setup = static_cast<LevelSetup>(n);
    const std::vector<engine::Ref<engine::GameObject>>* list = baked->GetSetupList(setup);
    // Counts references that are unset or whose object is gone. Three entries in setup 2 with one
    // destroyed give "1 null objects were found for Setup_2".
    const auto nulls = std::count_if(list->begin(), list->end(),
                                     [](const engine::Ref<engine::GameObject>& o) { return !o; });
    if (nulls > 0) {
      engine::Log::Error(std::to_string(nulls) + " null objects were found for Setup_" +
                         std::to_string(n));
    }
  }
}

void LevelController::SetActiveKeysToLevel() {
  Level* baked = level();
  // Preparing a key may not change the list, but a copy keeps the walk safe either way.
  const std::vector<engine::Ref<CollectableKey>> keys = baked->collectableKeys;
  for (const engine::Ref<CollectableKey>& key : keys) {
    if (key) baked->PrepareActiveCollectableKey(key->difficulty, -1);
  }
}

void LevelController::SetActiveCollectableGroupsToLevel() {
  Level* baked = level();
  // The cap keeps the index within the known groups when it is cast to CollectableGroups. An empty
  // list prepares no group at all.
  const size_t groups = std::min<size_t>(collectableGroupsEnabledStates.size(), COLLECTABLE_GROUPS);
  for (size_t i = 0; i < groups; ++i) {
    if (!collectableGroupsEnabledStates[i]) continue;
    // The two lists may differ in length. With states on, off, on and a single type, group 0 gets
    // that type, group 1 is skipped and group 2 falls back to coin.
    const CollectableTypes type =
        i < collectableGroupsTypes.size() ? collectableGroupsTypes[i] : CollectableTypes::coin;
    baked->PrepareActiveCollectableGroup(static_cast<CollectableGroups>(i), type);
  }
}

void LevelController::TakePanoramaPoint() {
  Level* baked = level();
  // Emptied first, so a level without a panorama camera does not keep the point of an earlier
  // bake.
  baked->panoramaPoint = OrientedPoint::none();
  engine::Transform* camera = GetTransform()->Find(PANORAMA_CAMERA_NAME);
  if (!camera) return;
  // Position and rotation are copied out before the camera object is destroyed; the baked level
  // keeps only the point.
  baked->panoramaPoint = OrientedPoint(camera->GetPosition(), camera->GetRotation());
  engine::Destroy(camera->GetGameObject());
}

void LevelController::PrepareCustomMeshes() {
  // Both collections start empty, so a hammer cannot be given a mesh left over from the previous
  // bake.
  hammerSharedMeshes.clear();
  _customMeshes.clear();
  ForEachActive(GetTransform(), [this](engine::Transform& transform) {
    engine::GameObject* object = transform.GetGameObject();
    const std::string& name = object->GetName();
    // Object names choose the treatment, and the first matching branch wins. The first two
    // branches match prefixes and the rest whole names, so renaming an object can drop its mesh
    // from the bake without any message.
    if (StartsWithAny(name, {"Terrain", "Pipe"})) {
      HandleCustomMesh(object->GetComponent<engine::MeshFilter>());
      HandleCustomMesh(object->GetComponent<engine::MeshCollider>());
    } else if (StartsWithAny(name, {"Push Box", "Speed Bump", "Roadblock"})) {
      HandleCustomMesh(object->GetComponent<engine::MeshFilter>());
    } else if (name == "Hammer") {
      ShareHammerMesh(object->GetComponent<engine::MeshFilter>());
      ShareHammerMesh(object->GetComponent<engine::MeshCollider>());
    } else if (name == "Moving Platform") {
      HandleCustomMesh(object->GetComponent<engine::MeshFilter>());
    } else if (name == "Hinge Platform") {
      // The mesh sits on a separate platform object that the component refers to, so the filter is
      // taken from there.
      if (const auto* hinge = object->GetComponent<HingePlatform>()) {
        HandleCustomMesh(FilterOf(hinge->platform.Get()));
      }
    } else if (IsAnyOf(name, {"Balance Platform", "Conveyor Belt", "Conveyor Step Front"})) {
      HandleCustomMesh(object->GetComponent<engine::MeshFilter>());
    } else if (name == "CheckpointV2") {
      if (const auto* checkpoint = object->GetComponent<CheckpointV2>()) {
        HandleCustomMesh(FilterOf(checkpoint->bobyMiddle.Get()));
        HandleCustomMesh(FilterOf(checkpoint->bobyEndLeft.Get()));
        HandleCustomMesh(FilterOf(checkpoint->bobyEndRight.Get()));
      }
    } else if (name == "FinishPlatform") {
      if (const auto* finish = object->GetComponent<FinishPlatform>()) {
        HandleCustomMesh(FilterOf(finish->bobyMiddle.Get()));
        HandleCustomMesh(FilterOf(finish->bobyEndLeft.Get()));
        HandleCustomMesh(FilterOf(finish->bobyEndRight.Get()));
      }
    } else if (name == "Object Spawner") {
      const auto* spawner = object->GetComponent<ObjectSpawner>();
      // The null test on the spawner guards the two that follow. The spawned object is reached
      // through its reference, so its mesh is handled whether or not this walk visits it.
      if (spawner && spawner->objectType == ObjectSpawner::ObjectType::box &&
          spawner->spawningObject) {
        HandleCustomMesh(FilterOf(spawner->spawningObject->GetGameObject()));
      }
    }
  });
}

void LevelController::ShareHammerMesh(engine::MeshFilter* meshFilter) {
  if (!meshFilter || !meshFilter->GetSharedMesh()) return;
  // The name is copied before handling, because the pool may put in a mesh with another name. The
  // result is stored under the original name, the one the next hammer will look up.
  const std::string name = meshFilter->GetSharedMesh()->GetName();
  if (auto shared = hammerSharedMeshes.find(name); shared != hammerSharedMeshes.end()) {
    meshFilter->SetSharedMesh(shared->second);
    return;
  }
  HandleCustomMesh(meshFilter);
  hammerSharedMeshes[name] = meshFilter->GetSharedMesh();
}

void LevelController::ShareHammerMesh(engine::MeshCollider* meshCollider) {
  if (!meshCollider || !meshCollider->GetSharedMesh()) return;
  const std::string name = meshCollider->GetSharedMesh()->GetName();
  // The filter of a hammer is handled before its collider and both use one map. If both show mesh
  // H, the first filter handles and stores it, and that collider and all later hammers with H take
  // the stored mesh.
  if (auto shared = hammerSharedMeshes.find(name); shared != hammerSharedMeshes.end()) {
    meshCollider->SetSharedMesh(shared->second);
    return;
  }
  HandleCustomMesh(meshCollider);
  hammerSharedMeshes[name] = meshCollider->GetSharedMesh();
}

// The mesh must not be null; both HandleCustomMesh overloads check that first. An unreadable mesh
// is reported but still handled like the others.
std::shared_ptr<engine::Mesh> LevelController::HandledMesh(const engine::GameObject& owner,
                                                           std::shared_ptr<engine::Mesh> mesh) {
  if (!mesh->IsReadable()) {
    engine::Log::Error("mesh.isReadable False: " + owner.GetName() + " " + mesh->GetName());
  }
  // While a pool is current nothing is added to _customMeshes, even when the pool has no mesh to
  // give.
  if (LevelSharedMeshesPool* pool = LevelSharedMeshesPool::current.get()) {
    // A shared asset gone missing is logged by the pool; the part keeps its own mesh rather than
    // losing its shape.
    if (std::shared_ptr<engine::Mesh> pooled = pool->GetPooledMesh(mesh)) return pooled;
    return mesh;
  }
  // The filter and the collider of one piece usually share their mesh: collected once.
  if (std::find(_customMeshes.begin(), _customMeshes.end(), mesh) == _customMeshes.end()) {
    // Duplicates are found by pointer: two separate meshes with equal contents are both collected.
    _customMeshes.push_back(mesh);
  }
  return mesh;
}

void LevelController::HandleCustomMesh(engine::MeshFilter* meshFilter) {
  if (!meshFilter || !meshFilter->GetSharedMesh()) return;
  meshFilter->SetSharedMesh(HandledMesh(*meshFilter->GetGameObject(), meshFilter->GetSharedMesh()));
}

void LevelController::HandleCustomMesh(engine::MeshCollider* meshCollider) {
  if (!meshCollider || !meshCollider->GetSharedMesh()) return;
  meshCollider->SetSharedMesh(
      HandledMesh(*meshCollider->GetGameObject(), meshCollider->GetSharedMesh()));
}

void LevelController::PrepareStaticColliders() {
  Level* baked = level();
  ForEachActive(GetTransform(), [baked](engine::Transform& transform) {
    engine::GameObject* object = transform.GetGameObject();
    // The same name prefixes as in the mesh walk, but without "Push Box", so push boxes stay out
    // of the static colliders.
    if (!StartsWithAny(object->GetName(), {"Terrain", "Pipe", "Speed Bump", "Roadblock"})) return;
    // A temporary tile switches its own collider: the level's physics switch must not bring a
    // vanished tile back.
    if (object->GetComponent<TemporaryTerrain>()) return;
    // An object without a collider adds no entry, so the list gets no null references here.
    if (engine::Collider* collider = object->GetComponent<engine::Collider>()) {
      baked->staticColliders.emplace_back(collider);
    }
  });
}

}  // namespace game
