/*
 * Carries the refresh and bake steps common to the terrain pieces that generate their own mesh. A
 * refresh places the item, works out how it joins its parent, then calls the derived piece's two
 * mesh builders, which come back here for the continuation settings and the collider. The renderer
 * builder leaves slice0 behind, and GetSurfaceSlice hands it to whoever continues from the joint.
 * The bake puts a runtime Terrain on the level object.
 */
#include "src/authoring/LevelTerrainCap.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "src/authoring/LevelController.h"
#include "src/authoring/TerrainVariant.h"
#include "src/foundation/Layers.h"
#include "src/level/Level.h"
#include "src/level/Terrain.h"

namespace game {

int LevelTerrainCap::LevelObjectLayer() const { return Layers::TerrainStatic; }

void LevelTerrainCap::Init() { InitMeshItem(); }

void LevelTerrainCap::Refresh() {
  type = ItemType::terrain;
  GetGameObject()->SetName(std::string(NamePrefix()) + engine::Text::ToString(instanceId));
  // Placed first so that the joint is tested where the item hangs now (see LevelTerrain).
  RefreshLocation();
  // Must run before RefreshRendererMesh, which reads terrainInversConnect through ContinuationFor.
  CalculateInversConnect();
  RefreshRendererMesh();
  RefreshColliderMesh();
  WarnFolds();
  LevelItem::Refresh();
}

// True only when the item hangs by surface 0 or 1 on surface 0 of a terrain piece; cleared first
// so that a detached item does not keep an old value.
void LevelTerrainCap::CalculateInversConnect() {
  terrainInversConnect = false;
  if ((pivotSurfaceIndex == 0 || pivotSurfaceIndex == 1) && IsConnected(ItemType::terrain)) {
    terrainInversConnect = anchorSurfaceIndex == 0;
  }
}

LevelTerrainCap::Continuation LevelTerrainCap::ContinuationFor(bool pivotAllowed) {
  Continuation continuation;
  // anchorParent is read below only once IsConnected has passed; otherwise the defaults go back,
  // with connected false.
  if (!pivotAllowed || !IsConnected(ItemType::terrain)) return continuation;
  continuation.connected = true;
  continuation.slice = anchorParent->GetSurfaceSlice(anchorSurfaceIndex);
  continuation.inverse = terrainInversConnect;
  continuation.displacement = GetCumulatedConnectDisplacement().x;
  return continuation;
}

void LevelTerrainCap::ShowCollider() {
  engine::MeshCollider* collider = meshCollider();
  if (!collider) return;
  collider->SetSharedMesh(meshForCollider);
  collider->SetSharedMaterial(GetPhysicsMaterial());
}

void LevelTerrainCap::WarnFolds() const {
  for (const std::string& problem : FoldProblems()) {
    engine::Log::Warning(std::string(GetType().name) + ": '" + name() + "' folds: " + problem);
  }
}

OrientedPoint LevelTerrainCap::GetSurfacePoint(int surfaceIndex,
                                               const engine::Vector2& /*relativePosition*/,
                                               engine::Space relativeTo) {
  OrientedPoint pose = OrientedPoint::zero();
  // With a length of 2 the far end sits at z = 2; an index other than 1 gets the zero pose.
  if (surfaceIndex == 1) pose = OrientedPoint({0.0f, 0.0f, Length()}, R180());
  return relativeTo == engine::Space::World ? TransformOrientedPoint(pose) : pose;
}

const Slice3D* LevelTerrainCap::GetSurfaceSlice(int surfaceIndex) {
  if (surfaceIndex == 0) return slice0 ? &*slice0 : nullptr;
  return LevelMeshItem::GetSurfaceSlice(surfaceIndex);
}

std::vector<std::shared_ptr<engine::Material>> LevelTerrainCap::GetRendererMaterials() {
  return std::vector<std::shared_ptr<engine::Material>>(4);
}

std::shared_ptr<engine::PhysicsMaterial> LevelTerrainCap::GetPhysicsMaterial() {
  return LoadPhysicsMaterial(TerrainVariant::TERRAIN_MATERIAL);
}

int LevelTerrainCap::GetSlice0TextureDirection() const { return BottomTextureDirection(slice0); }

void LevelTerrainCap::PrepareForGame() {
  // Said again here so that the bake's report carries it.
  WarnFolds();
  // Without a baked object there is nothing to attach Terrain to, but the base step below still
  // runs.
  if (engine::GameObject* object = BakeLevelObject(std::string(RuntimeName()))) {
    auto* terrain = object->AddComponent<Terrain>();
    terrain->SetLevel(LevelController::level());
    terrain->theRenderer = meshRenderer();
    terrain->appearance = appearance;
  }
  LevelItem::PrepareForGame();
}

}  // namespace game
