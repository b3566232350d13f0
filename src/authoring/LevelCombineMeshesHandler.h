#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Material.h"

namespace game {

// Merges the meshes of several objects into one object's mesh for the authoring root's combining
// operations. Materials are gathered per combination and handed to the final renderer.
class LevelCombineMeshesHandler {
 public:
  LevelCombineMeshesHandler() = delete;

  // The materials gathered for the combination in progress.
  static inline std::vector<std::shared_ptr<engine::Material>> combinedMaterials;

  // Objects without a mesh (or renderer) count nothing.
  static int GetSubmeshesCount(const std::vector<engine::GameObject*>& objects);
  static int GetMaterialsCount(const std::vector<engine::GameObject*>& objects);
  // A material of that name is already gathered.
  static bool MaterialAdded(const std::shared_ptr<engine::Material>& material);
  static void AddCombinedMaterial(const std::shared_ptr<engine::Material>& material, bool isUnique);
  // One entry per sub-mesh of every object, placed in the final object's space; identicalObjects
  // merges them into one sub-mesh and lists each material name once. A final object is made when
  // none is given; it gets a mesh filter and renderer when it lacks them. Returns it.
  static engine::GameObject* CombineObjects(const std::vector<engine::GameObject*>& objects,
                                            engine::GameObject* finalObject, bool identicalObjects);
};

}  // namespace game
