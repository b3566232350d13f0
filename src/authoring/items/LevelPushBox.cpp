/*
 * Generates a box mesh from size, edgeSize and cornerSize, fits a box collider to it and bakes the
 * result into a PushBox. Refresh rebuilds mesh and collider in place on the level object, whose
 * components are fetched or added when first needed. Settings the generator refuses leave the last
 * mesh showing while authoring, but the bake abandons the item.
 */
#include "src/authoring/items/LevelPushBox.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/Transform.h"
#include "src/authoring/generators/GeneratorPushBox.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/foundation/SoundEmitterType.h"
#include "src/level/PushObject.h"

namespace game {
namespace {

// Returns the held component if there is one, else gets or adds it on the object and remembers it.
// It is null only when nothing is held and there is no object.
template <class T>
T* Cached(engine::Ref<T>& cache, engine::GameObject* object) {
  if (T* held = cache.Get()) return held;
  if (!object) return nullptr;
  cache = ObjectExtensions::GetOrAddComponent_<T>(*object);
  return cache.Get();
}

}  // namespace

engine::MeshFilter* LevelPushBox::meshFilter() { return Cached(_meshFilter, levelObject()); }

engine::MeshRenderer* LevelPushBox::meshRenderer() { return Cached(_meshRenderer, levelObject()); }

engine::BoxCollider* LevelPushBox::boxCollider() { return Cached(_boxCollider, levelObject()); }

void LevelPushBox::Refresh() {
  GetGameObject()->SetName(std::string(BAKED_NAME) + " " + std::to_string(instanceId));
  RefreshShape();
  RefreshLocation();
}

void LevelPushBox::RefreshShape() {
  // The size is already in the mesh and the collider, so a scale other than 1 would apply on top
  // of it.
  levelObject()->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
  RefreshRendererMesh();
  RefreshCollider();
}

void LevelPushBox::RefreshRendererMesh() {
  engine::Mesh& mesh = RendererMesh(meshForRenderer);
  // These static settings are shared with other users of the generator, so each build resets them
  // and sets its own.
  GeneratorPushBox::ResetSettings();
  GeneratorPushBox::size = size;
  GeneratorPushBox::edgeSize = edgeSize;
  GeneratorPushBox::cornerSize = cornerSize;
  StartMeshes();
  if (!KeepMeshStats(GeneratorPushBox::GenerateMesh(mesh), meshStats)) {
    engine::Log::Error(LogHead() + RefusedSettings() + " give no mesh; the last one stays");
  }
  ShowGeneratedMesh(*meshFilter(), *meshRenderer(), meshForRenderer);
}

std::string LevelPushBox::RefusedSettings() const {
  using engine::Text;
  return "size (" + Text::ToString(size.x) + ", " + Text::ToString(size.y) + ", " +
         Text::ToString(size.z) + "), edgeSize " + Text::ToString(edgeSize) + " and cornerSize " +
         Text::ToString(cornerSize);
}

void LevelPushBox::RefreshCollider() {
  engine::BoxCollider* collider = boxCollider();
  collider->SetCenter(engine::Vector3(0, 0, 0));
  // Uses the plain size rather than the mesh bounds, so the collider follows the setting even when
  // the mesh was refused.
  collider->SetSize(size);
  collider->SetSharedMaterial(GetPhysicsMaterial());
}

std::vector<std::shared_ptr<engine::Material>> LevelPushBox::GetRendererMaterials() {
  // Two empty slots, with no material chosen here.
  return std::vector<std::shared_ptr<engine::Material>>(2);
}

std::shared_ptr<engine::PhysicsMaterial> LevelPushBox::GetPhysicsMaterial() {
  return LoadPhysicsMaterial(PHYSICS_MATERIAL);
}

OrientedPoint LevelPushBox::GetSurfacePoint(int surfaceIndex,
                                            const engine::Vector2& relativePosition,
                                            engine::Space relativeTo) {
  return BoxSurface(surfaceIndex, size, relativePosition, relativeTo);
}

void LevelPushBox::PrepareForGame() {
  // Checked before the object is renamed, tagged or moved, so a refused item is abandoned
  // untouched by those steps.
  if (MeshRefused()) {
    engine::Log::Error(LogHead() + RefusedSettings() +
                       " give no mesh; the item is left out of the baked level");
    AbandonBake();
    return;
  }
  engine::GameObject* object = levelObject();
  object->SetName(std::string(BAKED_NAME));
  object->SetTag(std::string(TAG));
  MoveBeside(*object);
  // The mass is the full box volume times density: a 2 x 1 x 0.5 box has volume 1 and so weighs
  // exactly density.
  BakePushObject<PushBox>(*object, size.x * size.y * size.z * density, meshRenderer(),
                          SoundEmitterType::PushBox, CONTENT_MATERIAL);
  LevelItem::PrepareForGame();
}

}  // namespace game
