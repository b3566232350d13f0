// Mesh combining for the authoring tools: fewer draws for the static parts of a baked level.
#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "src/authoring/LevelCombineMeshesHandler.h"
#include "src/authoring/LevelController.h"

namespace game {
namespace {

constexpr const char* TAG = "[LevelController] ";

// The object and everything under it that is active in the scene, in scene order.
void CollectActive(engine::Transform* transform, std::vector<engine::Transform*>& out) {
  // An inactive object ends the walk here, so nothing below it is visited; its children could not
  // be active in the hierarchy anyway.
  if (!transform->GetGameObject()->IsActiveInHierarchy()) return;
  // A parent goes in before its children, depth first: A with children B and C, and D under B,
  // gives A, B, D, C.
  out.push_back(transform);
  for (int i = 0; i < transform->GetChildCount(); ++i) CollectActive(transform->GetChild(i), out);
}

// The list is a snapshot of raw pointers. It does not follow later changes to the scene, so an
// entry must not be used once its object has been destroyed.
std::vector<engine::Transform*> ActiveTree(engine::Transform* root) {
  std::vector<engine::Transform*> all;
  CollectActive(root, all);
  return all;
}

// Null both for an object without a mesh filter and for a filter that has no mesh.
const engine::Mesh* MeshOf(const engine::GameObject* object) {
  const auto* filter = object->GetComponent<engine::MeshFilter>();
  return filter ? filter->GetSharedMesh().get() : nullptr;
}

// Null when there is no renderer or the slot is out of range: with two materials, slots 0 and 1
// are looked up and slot 2 gives null.
std::shared_ptr<engine::Material> MaterialOf(const engine::GameObject* object, int slot) {
  const auto* renderer = object->GetComponent<engine::Renderer>();
  if (!renderer || slot < 0) return nullptr;
  const auto& materials = renderer->GetSharedMaterials();
  return slot < static_cast<int>(materials.size()) ? materials[static_cast<size_t>(slot)] : nullptr;
}

struct PackEntry {
  engine::GameObject* object = nullptr;
  int subMeshIndex = 0;
};

// One sub-mesh of each object, in world space, into a new object of that name.
engine::GameObject* Pack(const std::string& name, const std::vector<PackEntry>& entries,
                         bool mergeSubMeshes) {
  engine::GameObject* packed = engine::GameObject::Create(name);
  auto* filter = packed->AddComponent<engine::MeshFilter>();
  auto* renderer = packed->AddComponent<engine::MeshRenderer>();
  // The two lists grow in step, one entry each per accepted sub-mesh. When sub-meshes stay
  // separate, the material at index i goes with combined sub-mesh i, so a skipped entry must add
  // to neither list.
  std::vector<engine::CombineInstance> instances;
  std::vector<std::shared_ptr<engine::Material>> materials;
  for (const PackEntry& entry : entries) {
    if (!entry.object) continue;
    const engine::Mesh* mesh = MeshOf(entry.object);
    if (!mesh) continue;
    if (entry.subMeshIndex < 0 || entry.subMeshIndex >= mesh->GetSubMeshCount()) {
      // One short mesh must not cost the whole pack.
      engine::Log::Warning(TAG + std::string("PackObjects: '") + entry.object->GetName() +
                           "' has no sub-mesh " + std::to_string(entry.subMeshIndex));
      continue;
    }
    instances.push_back(engine::CombineInstance{
        mesh, entry.subMeshIndex, entry.object->GetTransform()->GetLocalToWorldMatrix()});
    materials.push_back(MaterialOf(entry.object, entry.subMeshIndex));
  }
  auto mesh = std::make_shared<engine::Mesh>(name);
  // With nothing to combine, the mesh stays empty but is still assigned, so the caller gets an
  // object with a filter and a renderer either way.
  if (!instances.empty()) mesh->CombineMeshes(instances, mergeSubMeshes, true);
  filter->SetSharedMesh(std::move(mesh));
  // Merged geometry is a single sub-mesh and takes a single material, looked up on the first
  // entry.
  if (mergeSubMeshes) {
    const PackEntry* first = entries.empty() ? nullptr : &entries.front();
    renderer->SetSharedMaterials(
        {first && first->object ? MaterialOf(first->object, first->subMeshIndex) : nullptr});
  } else {
    renderer->SetSharedMaterials(std::move(materials));
  }
  return packed;
}

}  // namespace

// Gathers the active objects whose names start with one of the prefixes, has them combined into
// the parent itself or into a new child of it, and then destroys the sources. Without a parent, or
// without a source, the scene stays as it is.
void LevelController::CombineChildMeshes(engine::Transform* parent, const std::string& finalName,
                                         bool mergeInParent, bool identicalObjects,
                                         const std::vector<std::string>& childrenNames) {
  if (!parent) return;
  // The list is a member, so it is emptied both before and after the work; nothing carries over
  // from one call to the next.
  objectsToCombine.clear();
  auto listed = [this](engine::GameObject* object) {
    return std::any_of(objectsToCombine.begin(), objectsToCombine.end(),
                       [object](const engine::Ref<engine::GameObject>& o) { return o == object; });
  };
  // The parent is a source whatever its name is, so in this mode the list is not empty even when
  // no prefix matches.
  if (mergeInParent) objectsToCombine.emplace_back(parent->GetGameObject());
  const std::vector<engine::Transform*> tree = ActiveTree(parent);
  // The prefixes form the outer loop: sources are ordered by prefix first and by scene order
  // within a prefix.
  for (const std::string& prefix : childrenNames) {
    for (engine::Transform* transform : tree) {
      engine::GameObject* object = transform->GetGameObject();
      // Combined twice, an object would show twice.
      if (object->GetName().starts_with(prefix) && !listed(object)) {
        objectsToCombine.emplace_back(object);
      }
    }
  }
  if (objectsToCombine.empty()) return;

  std::vector<engine::GameObject*> objects;
  for (const engine::Ref<engine::GameObject>& object : objectsToCombine) {
    objects.push_back(object.Get());
  }
  if (mergeInParent) {
    LevelCombineMeshesHandler::CombineObjects(objects, parent->GetGameObject(), identicalObjects);
    parent->GetGameObject()->SetName(finalName);
  } else {
    engine::GameObject* combined =
        LevelCombineMeshesHandler::CombineObjects(objects, nullptr, identicalObjects);
    combined->SetName(finalName);
    combined->GetTransform()->SetParent(parent, true);
  }
  // The sources may go only now that their meshes have been combined. The parent is spared, since
  // it holds the result or has it as a child.
  for (const engine::Ref<engine::GameObject>& object : objectsToCombine) {
    // One may have gone with an ancestor destroyed before it.
    if (object && object.Get() != parent->GetGameObject()) engine::DestroyImmediate(object.Get());
  }
  objectsToCombine.clear();
}

void LevelController::CombineMeshes() {
  engine::Transform* root = GetTransform();
  CombineChildMeshes(root, "Balance Nuts Stationary Combined", false, true,
                     {"Balance Nut Stationary"});
  // Held as references and not as raw pointers, because each combining pass below destroys
  // objects, and a platform later in the list may be among them.
  std::vector<engine::Ref<engine::Transform>> platforms;
  for (engine::Transform* transform : ActiveTree(root)) {
    if (transform->GetGameObject()->GetName().starts_with("Balance Platform")) {
      platforms.emplace_back(transform);
    }
  }
  for (const engine::Ref<engine::Transform>& platform : platforms) {
    if (platform) {
      CombineChildMeshes(platform.Get(), "Balance Platform Combined", true, false,
                         {"Balance Nut Moving"});
    }
  }
  CombineChildMeshes(
      root, "Conveyors Statics", false, true,
      {"Conveyor Step Front", "Conveyor Step Back", "Conveyor Lid Front Left",
       "Conveyor Lid Front Right", "Conveyor Lid Back Left", "Conveyor Lid Back Right"});
}

engine::GameObject* LevelController::PackObjects(const std::vector<engine::GameObject*>& objects,
                                                 int subMeshIndex, bool mergeSubMeshes) {
  std::vector<PackEntry> entries;
  for (engine::GameObject* object : objects) {
    if (!object) continue;
    if (!MeshOf(object)) engine::Instantiate(object);
    entries.push_back({object, subMeshIndex});
  }
  return Pack("Packed " + std::to_string(subMeshIndex), entries, mergeSubMeshes);
}

engine::GameObject* LevelController::PackObjects(const std::vector<engine::GameObject*>& objects,
                                                 const std::vector<int>& subMeshIndexes,
                                                 bool mergeSubMeshes) {
  if (subMeshIndexes.size() != objects.size()) {
    engine::Log::Warning(TAG + std::string("PackObjects: ") + std::to_string(objects.size()) +
                         " objects but " + std::to_string(subMeshIndexes.size()) +
                         " sub-mesh indexes; the extra ones are left out");
  }
  // Null objects are passed on here, which keeps the pairing by index intact; Pack skips them.
  std::vector<PackEntry> entries;
  // The shorter list sets the count: three objects with two indexes give two entries.
  for (size_t i = 0; i < std::min(objects.size(), subMeshIndexes.size()); ++i) {
    entries.push_back({objects[i], subMeshIndexes[i]});
  }
  return Pack("Packed Multiple", entries, mergeSubMeshes);
}

// Packs in two stages. First each material slot of all terrains is merged into one temporary
// object, then the four temporaries become the four sub-meshes of one object, so that many terrain
// pieces end up sharing four materials.
void LevelController::CombineTerrain() {
  std::vector<engine::GameObject*> terrains;
  for (engine::Transform* transform : ActiveTree(GetTransform())) {
    if (transform->GetGameObject()->GetName() == "Terrain") {
      terrains.push_back(transform->GetGameObject());
    }
  }
  if (terrains.empty()) return;
  // One object per terrain material slot: sides, top sides, top, bottom.
  std::vector<engine::GameObject*> slots;
  for (int slot = 0; slot < 4; ++slot) slots.push_back(PackObjects(terrains, slot, true));
  // Each temporary has its geometry in sub-mesh 0. They are kept apart here, and their order in
  // the list sets the order of sub-meshes and materials.
  engine::GameObject* combined = PackObjects(slots, 0, false);
  combined->SetName("Terrain Combined");
  combined->GetTransform()->SetParent(GetTransform(), true);
  if (auto* renderer = combined->GetComponent<engine::Renderer>()) renderer->castShadows = false;
  combined->SetStatic(true);
  // This has to come after the packing, which reads the meshes and materials from these
  // components.
  for (engine::GameObject* terrain : terrains) {
    // Their colliders stay: only the drawing moves to the combined object.
    if (auto* filter = terrain->GetComponent<engine::MeshFilter>()) {
      engine::DestroyImmediate(filter);
    }
    if (auto* renderer = terrain->GetComponent<engine::Renderer>()) {
      engine::DestroyImmediate(renderer);
    }
  }
  for (engine::GameObject* slot : slots) engine::DestroyImmediate(slot);
}

}  // namespace game
