#include "src/authoring/LevelTerrain.h"

#include "engine/base/Text.h"
#include "src/authoring/GeneratorTerrain.h"
#include "src/authoring/LevelController.h"
#include "src/authoring/LevelFileValues.h"
#include "src/authoring/TerrainVariant.h"
#include "src/foundation/Layers.h"
#include "src/level/Level.h"
#include "src/level/RampTerrain.h"
#include "src/level/Terrain.h"

namespace game {

namespace {

// The looks whose top scrolls its arrows.
bool HasScrollingTop(TerrainAppearance appearance) {
  return appearance == TerrainAppearance::Ramp || appearance == TerrainAppearance::Arrows ||
         appearance == TerrainAppearance::Test1 || appearance == TerrainAppearance::Test2;
}

}  // namespace

std::string LevelTerrain::AppearanceName(TerrainAppearance appearance) {
  // The authoring file's names of the looks, one table for both.
  for (const auto& [value, name] : levelfile::EnumNames<TerrainAppearance>::VALUES) {
    if (value == appearance) return std::string(name);
  }
  return engine::Text::ToString(static_cast<int32_t>(appearance));
}

int LevelTerrain::LevelObjectLayer() const { return Layers::TerrainStatic; }

void LevelTerrain::Init() { InitMeshItem(); }

void LevelTerrain::Refresh() {
  type = ItemType::terrain;
  if (!name().starts_with(KEEP_NAME_PREFIX)) {
    GetGameObject()->SetName(std::string(NAME_PREFIX) + engine::Text::ToString(instanceId));
  }
  // The joint is tested where the item hangs now: the tools' pass has no frames whose
  // per-frame placement would have moved it there since its anchoring changed.
  RefreshLocation();
  CalculateInversConnect();
  RefreshShape();
  RefreshLocation();
}

void LevelTerrain::CalculateInversConnect() {
  terrainInversConnect = false;
  if ((pivotSurfaceIndex == 0 || pivotSurfaceIndex == 1) && IsConnected(ItemType::terrain)) {
    terrainInversConnect = anchorSurfaceIndex == 0;
  }
}

void LevelTerrain::RefreshRendererMesh() {
  if (!backbone) return;
  engine::Mesh& mesh = RendererMesh(name());
  GeneratorTerrain::ResetSettings();
  GeneratorTerrain::widthRezolution = meshWidthRezolution;
  GeneratorTerrain::lengthRezolution = meshLengthRezolution;
  GeneratorTerrain::triangulation = meshTriangulation;
  GeneratorTerrain::backboneAlign = backboneHAlign;
  GeneratorTerrain::fadeFrontMarginLeft = meshShrinkFrontMarginLeft;
  GeneratorTerrain::fadeFrontMarginRight = meshShrinkFrontMarginRight;
  GeneratorTerrain::fadeFrontBottom = meshShrinkFrontBottom;
  GeneratorTerrain::fadeRearMarginLeft = meshShrinkRearMarginLeft;
  GeneratorTerrain::fadeRearMarginRight = meshShrinkRearMarginRight;
  GeneratorTerrain::fadeRearBottom = meshShrinkRearBottom;
  GeneratorTerrain::stripAdvanceForward = pivotSurfaceIndex != 1;
  if ((pivotSurfaceIndex == 0 || pivotSurfaceIndex == 1) && IsConnected(ItemType::terrain)) {
    // A parent with no slice there (none generated yet, a cap's front) just starts the texture
    // afresh.
    if (const Slice3D* connect = anchorParent->GetSurfaceSlice(anchorSurfaceIndex)) {
      GeneratorTerrain::connectSlice = *connect;
    }
    GeneratorTerrain::inverseConnect = terrainInversConnect;
    // Only the plain look's centred top and bottom follow a sideways-shifted neighbour.
    if (appearance == TerrainAppearance::Normal) {
      GeneratorTerrain::connectDisplacement = GetCumulatedConnectDisplacement().x;
    }
  }
  Slice3D first;
  Slice3D last;
  if (auto stats = GeneratorTerrain::GenerateRendererMesh(*backbone, mesh, first, last)) {
    meshStats = *stats;
    slice0 = std::move(first);
    slice1 = std::move(last);
  }
  ShowRendererMesh(false);
}

void LevelTerrain::RefreshColliderMesh() {
  if (!backbone) return;
  bool created = false;
  engine::Mesh& mesh = ColliderMesh(name() + "_collider", &created);
  engine::MeshCollider* collider = meshCollider();
  if (created && collider) {
    collider->SetSharedMesh(meshForCollider);
    collider->SetSharedMaterial(GetPhysicsMaterial());
  }
  GeneratorTerrain::ResetSettings();
  GeneratorTerrain::widthRezolution = colliderWidthRezolution;
  GeneratorTerrain::lengthRezolution = colliderLengthRezolution;
  GeneratorTerrain::triangulation = colliderTriangulation;
  GeneratorTerrain::backboneAlign = backboneHAlign;
  // The margin fades are looks; only the lids (and their extra frames) shape the collider.
  GeneratorTerrain::fadeFrontBottom = meshShrinkFrontBottom;
  GeneratorTerrain::fadeRearBottom = meshShrinkRearBottom;
  Slice3D discarded0;
  Slice3D discarded1;
  if (auto stats =
          GeneratorTerrain::GenerateColliderMesh(*backbone, mesh, discarded0, discarded1)) {
    colliderStats = *stats;
  }
  if (collider) collider->SetSharedMesh(meshForCollider);
}

OrientedPoint LevelTerrain::GetSurfacePoint(int surfaceIndex,
                                            const engine::Vector2& relativePosition,
                                            engine::Space relativeTo) {
  if (!SurfaceFrames()) return OrientedPoint::zero();
  OrientedPoint pose = OrientedPoint::zero();
  if (surfaceIndex == 0 || surfaceIndex == 1) {
    // The top edge line of the end face, x running from one side to the other.
    const OrientedPoint center = EndSurfaceCenter(surfaceIndex);
    const BackboneNode& frame = surfaceIndex == 0 ? colliderNodes.front() : colliderNodes.back();
    pose = OrientedPoint(center.TransformPoint({(relativePosition.x - 0.5f) * frame.width, 0, 0}),
                         center.rotation);
  } else if (surfaceIndex == 2) {
    pose = GetTopSurfacePoint(relativePosition);
  }
  return ToSpace(pose, relativeTo);
}

std::vector<std::shared_ptr<engine::Material>> LevelTerrain::GetRendererMaterials() {
  return std::vector<std::shared_ptr<engine::Material>>(4);
}

std::shared_ptr<engine::PhysicsMaterial> LevelTerrain::GetPhysicsMaterial() {
  return LoadPhysicsMaterial(TerrainVariant::TERRAIN_MATERIAL);
}

int LevelTerrain::GetSlice0TextureDirection() const { return BottomTextureDirection(slice0); }

int LevelTerrain::GetSlice1TextureDirection() const { return BottomTextureDirection(slice1); }

void LevelTerrain::PrepareForGame() {
  WarnInvalidShape();
  engine::GameObject* object =
      BakeLevelObject(std::string(NAME_PREFIX) + AppearanceName(appearance));
  if (object) {
    engine::MeshRenderer* renderer = meshRenderer();
    if (HasScrollingTop(appearance)) object->AddComponent<RampTerrain>()->renderer = renderer;
    auto* terrain = object->AddComponent<Terrain>();
    terrain->SetLevel(LevelController::level());
    terrain->theRenderer = renderer;
    terrain->appearance = appearance;
  }
  LevelItem::PrepareForGame();
}

void LevelTerrainSlippery::Refresh() {
  LevelTerrain::Refresh();
  TerrainVariant::RefreshSlippery(*this, "Terrain Slippery ");
}

void LevelTerrainSlippery::PrepareForGame() {
  engine::GameObject* object = levelObject();
  LevelTerrain::PrepareForGame();
  TerrainVariant::BakeSlippery(object, "TerrainSlippery");
}

std::shared_ptr<engine::PhysicsMaterial> LevelTerrainSlippery::GetPhysicsMaterial() {
  return LoadPhysicsMaterial(TerrainVariant::SLIPPERY_MATERIAL);
}

void LevelTerrainTemporary::Refresh() {
  LevelTerrain::Refresh();
  TerrainVariant::RefreshTemporary(*this, "Terrain Temporary ");
}

void LevelTerrainTemporary::PrepareForGame() {
  engine::GameObject* object = levelObject();
  const float fade = fadeTime;
  LevelTerrain::PrepareForGame();
  TerrainVariant::BakeTemporary(object, "TerrainTemporary", fade);
}

std::shared_ptr<engine::PhysicsMaterial> LevelTerrainTemporary::GetPhysicsMaterial() {
  return LoadPhysicsMaterial(TerrainVariant::TEMPORARY_MATERIAL);
}

}  // namespace game
