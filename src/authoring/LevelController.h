#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/mesh/Mesh.h"
#include "src/authoring/LevelItem.h"
#include "src/foundation/CollectableTypes.h"
#include "src/foundation/CustomBehaviour.h"

namespace engine {
class Light;
class MeshCollider;
class MeshFilter;
}  // namespace engine

namespace game {

class Level;
class LevelTheme;

// The authoring root of a level: the object "LEVEL" carries it beside the runtime Level that the
// bake fills, and every authoring item of the level is a direct child of that object. One authored
// level per scene.
//
// Items reach the root through the static accessors, which find it lazily and create it (with the
// scene's main light) when the scene has none. The authoring tools call Refresh, the counts and
// the combining operations; the game reaches the root only through PrepareForGame, the bake, which
// turns every active item into its runtime part and leaves the Level ready to be saved or played.
//
// "Playing" below means an engine runs outside authoring mode: the game itself, not our tools.
class LevelController : public CustomBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelController";
  static constexpr std::string_view ROOT_NAME = "LEVEL";
  static constexpr std::string_view MAIN_LIGHT_NAME = "Main Light";
  static constexpr std::string_view PANORAMA_CAMERA_NAME = "PanoramaCamera";
  static constexpr int SETUPS = 5;
  static constexpr int COLLECTABLE_GROUPS = 5;

  // Root access. The references are kept as Refs: a root destroyed with its scene reads as none
  // and is found or created again on next use.
  static engine::GameObject* parentLevelObject();
  static LevelController* parentLevel();
  // The Level on the root object, added when missing.
  static Level* level();
  static EditSpace currentEditSpace();
  // Finds or creates "LEVEL", its controller and the main light 1000 units above it pointing
  // down.
  static void InitialSetup();
  static bool ExistsParentLevelObject();
  static bool LevelExists();
  // The light InitialSetup made or found; none before it ran.
  static engine::Light* mainLight();

  // The Level's theme for the root's theme number, loaded again whenever that number changed
  // since the last load. Outside authoring mode nothing is loaded: the Level's theme is emptied.
  static std::shared_ptr<LevelTheme> theme();
  // The theme number the Level's current theme was loaded for; -1 while none was.
  static int32_t loadedLevelTheme();

  int32_t levelTheme = 0;
  // One entry per CollectableGroups value; empty means not set up yet.
  std::vector<bool> collectableGroupsEnabledStates;
  std::vector<CollectableTypes> collectableGroupsTypes;
  std::vector<engine::Ref<engine::GameObject>> objectsToCombine;
  bool isActiveSetup1 = true;
  bool isActiveSetup2 = true;
  bool isActiveSetup3 = true;
  bool isActiveSetup4 = true;
  bool isActiveSetup5 = true;
  int32_t objectsCountSetup1 = 0;
  int32_t objectsCountSetup2 = 0;
  int32_t objectsCountSetup3 = 0;
  int32_t objectsCountSetup4 = 0;
  int32_t objectsCountSetup5 = 0;
  // Mesh name -> the one mesh every hammer of the bake with that mesh name shows.
  std::map<std::string, std::shared_ptr<engine::Mesh>> hammerSharedMeshes;

  // The generated meshes the last bake collected (none were pooled).
  const std::vector<std::shared_ptr<engine::Mesh>>& customMeshes() const { return _customMeshes; }
  void customMeshes(std::vector<std::shared_ptr<engine::Mesh>> value) {
    _customMeshes = std::move(value);
  }

  // Setup switches by number 1 to 5 (anything else: false / 0).
  bool IsActiveSetup(int setup) const;
  int32_t ObjectsCountSetup(int setup) const;

  // Sets the collectable groups up when either list is missing.
  void Awake() override;

  // Loads theme number levelTheme in authoring mode (and records it); none otherwise.
  std::shared_ptr<LevelTheme> LoadLevelTheme();
  // Every group enabled, each of type coin.
  void InitCollectableGroupsSettings();
  void ResetCollectableGroupsVisibility();

  // Counts the items of each alternative setup and shows exactly those of the switched-on setups
  // (all of them when forced).
  void RefreshSetups(bool forcedActivateAllSetups);
  // Setups and theme, repair of the anchoring graph (each fix logged), the cycle check (which
  // stops everything after the repair), refresh of every chain parents first, numbering of
  // checkpoints and spawnpoints, and the environment preview.
  void Refresh(bool forcedActivateAllSetups);

  int GetCollectablesCount() const;
  int GetSpawnpointsCount() const;
  // Transforms under the root, its own included.
  int GetObjectCount() const;
  // Start, spawnpoints, finish: local positions, in chain order.
  std::vector<engine::Vector3> GetLevelTopologyPoints(
      const std::vector<LevelItem*>& allLevelItems) const;

  // The bake. Returns every warning and error line logged on this thread while it ran, one per
  // line in order, so a caller can refuse a level that baked with problems; empty when clean.
  std::string PrepareForGame();
  void SetActiveKeysToLevel();
  void SetActiveCollectableGroupsToLevel();
  // Hands every generated mesh of the baked parts to the current shared-mesh pool, or collects
  // it in customMeshes.
  void PrepareCustomMeshes();
  // Terrain, pipes, speed bumps and roadblocks collide for the level's physics switch.
  void PrepareStaticColliders();
  void HandleCustomMesh(engine::MeshFilter* meshFilter);
  void HandleCustomMesh(engine::MeshCollider* meshCollider);

  // Mesh combining, for the authoring tools.
  void CombineMeshes();
  // Combines the parent (with mergeInParent) and every object under it whose name begins with
  // one of childrenNames, into the parent or into a new child named finalName; the collected
  // objects other than the parent are destroyed at once.
  void CombineChildMeshes(engine::Transform* parent, const std::string& finalName,
                          bool mergeInParent, bool identicalObjects,
                          const std::vector<std::string>& childrenNames);
  void CombineTerrain();
  // A new object "Packed <subMeshIndex>" showing that sub-mesh of every object's mesh in world
  // space.
  static engine::GameObject* PackObjects(const std::vector<engine::GameObject*>& objects,
                                         int subMeshIndex, bool mergeSubMeshes);
  // One sub-mesh index per object; the new object is "Packed Multiple".
  static engine::GameObject* PackObjects(const std::vector<engine::GameObject*>& objects,
                                         const std::vector<int>& subMeshIndexes,
                                         bool mergeSubMeshes);

  static constexpr auto Fields() {
    return std::make_tuple(
        engine::Field("levelTheme", &LevelController::levelTheme),
        engine::Field("collectableGroupsEnabledStates",
                      &LevelController::collectableGroupsEnabledStates),
        engine::Field("collectableGroupsTypes", &LevelController::collectableGroupsTypes),
        engine::Field("isActiveSetup1", &LevelController::isActiveSetup1),
        engine::Field("isActiveSetup2", &LevelController::isActiveSetup2),
        engine::Field("isActiveSetup3", &LevelController::isActiveSetup3),
        engine::Field("isActiveSetup4", &LevelController::isActiveSetup4),
        engine::Field("isActiveSetup5", &LevelController::isActiveSetup5),
        engine::Field("objectsCountSetup1", &LevelController::objectsCountSetup1),
        engine::Field("objectsCountSetup2", &LevelController::objectsCountSetup2),
        engine::Field("objectsCountSetup3", &LevelController::objectsCountSetup3),
        engine::Field("objectsCountSetup4", &LevelController::objectsCountSetup4),
        engine::Field("objectsCountSetup5", &LevelController::objectsCountSetup5));
  }

 private:
  // Items under the root in scene order; inactive ones on request.
  std::vector<LevelItem*> Items(bool includeInactive) const;
  void RepairAnchoring(const std::vector<LevelItem*>& items) const;
  void NumberMarkers(const std::vector<LevelItem*>& items) const;
  void PreviewEnvironment() const;
  void ReportNullSetupEntries() const;
  void TakePanoramaPoint();
  // The hammers' meshes go through hammerSharedMeshes by mesh name.
  void ShareHammerMesh(engine::MeshFilter* meshFilter);
  void ShareHammerMesh(engine::MeshCollider* meshCollider);
  // The mesh a handled filter or collider shows from now on.
  std::shared_ptr<engine::Mesh> HandledMesh(const engine::GameObject& owner,
                                            std::shared_ptr<engine::Mesh> mesh);

  std::vector<std::shared_ptr<engine::Mesh>> _customMeshes;
};

}  // namespace game
