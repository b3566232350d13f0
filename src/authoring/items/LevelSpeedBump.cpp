/*
 * Builds a speed bump from three sizes: Refresh generates a mesh for the look and fits a capsule
 * for the contact, and the bake turns the level object into a standalone static obstacle. Both
 * load the sizes into the generator first, through LoadGenerator. Refresh tolerates refused
 * settings and keeps the last shape, while the bake removes the whole item for them.
 */
#include "src/authoring/items/LevelSpeedBump.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "src/authoring/AuthoringMode.h"
#include "src/authoring/LevelController.h"
#include "src/authoring/generators/GeneratorSpeedBump.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/level/Level.h"
#include "src/level/Terrain.h"

namespace game {
engine::GameObject* LevelSpeedBump::levelObject() { return GeneratedLevelObject(Layers::Obstacle); }

engine::CapsuleCollider* LevelSpeedBump::theCollider() {
  return LevelObjectPart(_theCollider, true);
}

engine::MeshFilter* LevelSpeedBump::meshFilter() { return LevelObjectPart(_meshFilter, true); }

engine::MeshRenderer* LevelSpeedBump::meshRenderer() {
  return LevelObjectPart(_meshRenderer, true);
}

void LevelSpeedBump::Init() {
  // Does nothing outside the authoring pass or once levelItemInitialized is set, so the mesh is
  // not generated a second time from here.
  if (!IsAuthoringEdit() || levelItemInitialized) return;
  LevelItem::Init();
  Refresh();
}

std::string LevelSpeedBump::LoadGenerator() {
  // The generator's settings are static and so shared by every bump: they hold whatever was loaded
  // last. The reset clears leftovers before this item's sizes go in, and it has to run before each
  // generation or check.
  GeneratorSpeedBump::ResetSettings();
  GeneratorSpeedBump::length = length;
  GeneratorSpeedBump::height = height;
  GeneratorSpeedBump::radius = radius;
  return GeneratorSpeedBump::InvalidSetting();
}

void LevelSpeedBump::Refresh() {
  GetGameObject()->SetName(std::string(NAME_PREFIX) + std::to_string(instanceId));
  engine::GameObject* object = levelObject();
  object->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  if (object->GetTransform()->GetChildCount() > 0) {
    engine::DestroyImmediate(object->GetTransform()->GetChild(0)->GetGameObject());
  }

  // A refused generation leaves the mesh as it was, so the preview keeps its last shape.
  LoadGenerator();
  // Created once and then regenerated in place, so the filter keeps pointing at the same mesh. It
  // exists even when the generation below is refused, which the bake has to allow for.
  if (!meshForRenderer) {
    meshForRenderer = std::make_shared<engine::Mesh>(GetGameObject()->GetName() + "_renderer");
  }
  const std::optional<MeshStats> stats = GeneratorSpeedBump::GenerateMesh(*meshForRenderer);
  if (!stats) {
    engine::Log::Error(LogHead() + "its settings give no bump; the preview keeps its last shape");
  } else {
    meshStats = *stats;
    meshFilter()->SetSharedMesh(meshForRenderer);
    engine::MeshRenderer* renderer = meshRenderer();
    renderer->SetSharedMaterials(GetRendererMaterials());
    renderer->receiveShadows = true;
    renderer->castShadows = false;

    engine::CapsuleCollider* capsule = theCollider();
    // The capsule's axis lies one radius below the wanted top. With the defaults it sits at z =
    // 0.25 - 0.5 = -0.25, so the capsule peaks at z = 0.25 and the larger part of it is below z =
    // 0.
    capsule->SetCenter({0.0f, 0.0f, height - radius});
    capsule->SetRadius(radius);
    capsule->SetHeight(length);
    capsule->SetDirection(0);
    capsule->SetSharedMaterial(GetPhysicsMaterial());
  }
  LevelItem::Refresh();
}

std::vector<std::shared_ptr<engine::Material>> LevelSpeedBump::GetRendererMaterials() {
  return std::vector<std::shared_ptr<engine::Material>>(1);
}

std::shared_ptr<engine::PhysicsMaterial> LevelSpeedBump::GetPhysicsMaterial() {
  return LoadPhysicsMaterial(PHYSICS_MATERIAL);
}

OrientedPoint LevelSpeedBump::GetSurfacePoint(int surfaceIndex,
                                              const engine::Vector2& relativePosition,
                                              engine::Space relativeTo) {
  (void)surfaceIndex;
  (void)relativePosition;
  const OrientedPoint& origin = OrientedPoint::zero();
  return relativeTo == engine::Space::World ? TransformOrientedPoint(origin) : origin;
}

void LevelSpeedBump::PrepareLevelSetup() {
  if (engine::GameObject* object = _levelObject.Get()) AddObjectToLevelSetup(object);
}

void LevelSpeedBump::PrepareForGame() {
  std::string problem = LoadGenerator();
  // Refresh makes the mesh object before it generates, so an item whose settings were refused from
  // the start holds a mesh without vertices rather than none. Both cases count as having no mesh.
  if (problem.empty() && (!meshForRenderer || meshForRenderer->GetVertexCount() == 0)) {
    problem = "it has no mesh";
  }
  if (!problem.empty()) {
    engine::Log::Error(LogHead() + problem + "; the item is left out of the baked level");
    // This takes the item's own object away, so nothing of the item may be used afterwards and the
    // method returns at once.
    engine::DestroyImmediate(GetGameObject());
    return;
  }
  // Looked up before the rename: the lookup names the level object "LevelObject" again.
  engine::MeshRenderer* renderer = meshRenderer();
  engine::GameObject* object = levelObject();
  object->SetName(std::string(BAKED_NAME));
  // The object becomes a sibling of the item instead of its child, so it no longer goes when the
  // item's object does.
  object->GetTransform()->SetParent(GetTransform()->GetParent(), true);
  object->SetStatic(true);

  auto* bump = ObjectExtensions::GetOrAddComponent_<SpeedBump>(*object);
  bump->SetLevel(LevelController::level());
  bump->theRenderer = renderer;
  // Neither the theme nor the part fills the bump's slot: without this it would be invisible.
  if (renderer) FillEmptySlots(*renderer, CONTENT_MATERIAL, 1);
  // The tag is read from the item's object, but the entry filed in the level is the baked object.
  if (GetGameObject()->CompareTag(TAG_HARDCORE_SECTION)) {
    if (Level* level = LevelController::level()) level->hardcoreSectionEntry.emplace_back(object);
  }
  LevelItem::PrepareForGame();
}

}  // namespace game
