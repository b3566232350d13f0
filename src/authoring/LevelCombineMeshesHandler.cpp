/*
 * Merges the sub-meshes of several objects into one mesh on a final object and gives its renderer
 * the gathered materials. CombineObjects adds a mesh entry and offers a material for each sub-mesh
 * in the same pass, so the two lists run in step when the sub-meshes stay separate. The material
 * list is static state shared by all calls, filled during a combination and cleared at its end, so
 * two combinations must not overlap.
 */
#include "src/authoring/LevelCombineMeshesHandler.h"

#include <algorithm>

#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshTypes.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {

// The returned pointer does not own the mesh; it lasts only while the filter or another owner
// holds it.
const engine::Mesh* MeshOf(const engine::GameObject* object) {
  const auto* filter = object ? object->GetComponent<engine::MeshFilter>() : nullptr;
  return filter ? filter->GetSharedMesh().get() : nullptr;
}

}  // namespace

int LevelCombineMeshesHandler::GetSubmeshesCount(const std::vector<engine::GameObject*>& objects) {
  int count = 0;
  for (const engine::GameObject* object : objects) {
    if (const engine::Mesh* mesh = MeshOf(object)) count += mesh->GetSubMeshCount();
  }
  return count;
}

int LevelCombineMeshesHandler::GetMaterialsCount(const std::vector<engine::GameObject*>& objects) {
  int count = 0;
  for (const engine::GameObject* object : objects) {
    const auto* renderer = object ? object->GetComponent<engine::Renderer>() : nullptr;
    // Counts slots, not distinct materials: two renderers sharing one material add 2.
    if (renderer) count += static_cast<int>(renderer->GetSharedMaterials().size());
  }
  return count;
}

bool LevelCombineMeshesHandler::MaterialAdded(const std::shared_ptr<engine::Material>& material) {
  return std::any_of(combinedMaterials.begin(), combinedMaterials.end(),
                     [&material](const std::shared_ptr<engine::Material>& added) {
                       // Null matches only null, which also keeps the name comparison from reading
                       // through a null pointer.
                       if (!added || !material) return added == material;
                       return added->name == material->name;
                     });
}

void LevelCombineMeshesHandler::AddCombinedMaterial(
    const std::shared_ptr<engine::Material>& material, bool isUnique) {
  // For materials named A, A and B, a unique gathering keeps A and B, the other keeps all three.
  if (isUnique && MaterialAdded(material)) return;
  combinedMaterials.push_back(material);
}

engine::GameObject* LevelCombineMeshesHandler::CombineObjects(
    const std::vector<engine::GameObject*>& objects, engine::GameObject* finalObject,
    bool identicalObjects) {
  if (!finalObject) finalObject = engine::GameObject::Create("Combined Mesh");
  auto* filter = finalObject->GetComponent<engine::MeshFilter>();
  if (!filter) filter = finalObject->AddComponent<engine::MeshFilter>();
  auto* renderer = finalObject->GetComponent<engine::Renderer>();
  if (!renderer) renderer = finalObject->AddComponent<engine::MeshRenderer>();

  // The sources' meshes stay alive until the combination has read them, even when one of them
  // is the final object's own.
  std::vector<std::shared_ptr<engine::Mesh>> sources;
  std::vector<engine::CombineInstance> entries;
  const engine::Matrix4x4 toFinal = finalObject->GetTransform()->GetWorldToLocalMatrix();
  for (engine::GameObject* object : objects) {
    const auto* source = object ? object->GetComponent<engine::MeshFilter>() : nullptr;
    // An object skipped here adds no materials either, even if it has a renderer.
    if (!source || !source->GetSharedMesh()) continue;
    sources.push_back(source->GetSharedMesh());
    const engine::Mesh* mesh = sources.back().get();
    const auto* sourceRenderer = object->GetComponent<engine::Renderer>();
    // Goes from the source's space to the world, then into the final object's space, so the
    // geometry keeps its place in the world. With no rotation or scale, a source at x = 5 and a
    // final object at x = 3 put the source's origin at x = 2.
    const engine::Matrix4x4 placed = toFinal * object->GetTransform()->GetLocalToWorldMatrix();
    for (int subMesh = 0; subMesh < mesh->GetSubMeshCount(); ++subMesh) {
      entries.push_back(engine::CombineInstance{mesh, subMesh, placed});
      std::shared_ptr<engine::Material> material;
      if (sourceRenderer) {
        const auto& materials = sourceRenderer->GetSharedMaterials();
        // A sub-mesh beyond the material list, or without a renderer, still passes on a null
        // material; leaving it out would shift later materials onto the wrong sub-meshes.
        if (subMesh < static_cast<int>(materials.size())) material = materials[subMesh];
      }
      AddCombinedMaterial(material, identicalObjects);
    }
  }

  // A new mesh is filled because the filter's current one may be among the sources being read.
  auto combined = std::make_shared<engine::Mesh>();
  combined->CombineMeshes(entries, identicalObjects, true);
  filter->SetSharedMesh(std::move(combined));
  renderer->SetSharedMaterials(combinedMaterials);
  // Cleared after the hand-over; the next combination would otherwise append to these materials.
  combinedMaterials.clear();
  return finalObject;
}

}  // namespace game
