/*
 * Sweeps a slab along the backbone for drawing and for collision, answers where points on its
 * surfaces lie, and bakes it into a runtime Terrain block. Init and Refresh pass to the shared
 * base code, while the overrides here supply the terrain generator, the layer, the materials and
 * the connection rule. The appearance picks the baked object's name and whether it also gets a
 * RampTerrain.
 */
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

// The first table entry with the value wins. The result becomes part of the baked object's name,
// so changing a name in the table also changes that.
std::string LevelTerrain::AppearanceName(TerrainAppearance appearance) {
  // The authoring file's names of the looks, one table for both.
  for (const auto& [value, name] : levelfile::EnumNames<TerrainAppearance>::VALUES) {
    if (value == appearance) return std::string(name);
  }
  return engine::Text::ToString(static_cast<int32_t>(appearance));
}

int LevelTerrain::LevelObjectLayer() const { return Layers::TerrainStatic; }

void LevelTerrain::Init() { InitMeshItem(); }

void LevelTerrain::Refresh() { RefreshPiece(ItemType::terrain, NAME_PREFIX); }

void LevelTerrain::CalculateInversConnect() {
  // Cleared first, so a piece that has been detached does not keep an old flag.
  terrainInversConnect = false;
  if ((pivotSurfaceIndex == 0 || pivotSurfaceIndex == 1) && IsConnected(ItemType::terrain)) {
    // Depends just on which end of the parent is used: end 0 gives true and end 1 false, whatever
    // the parent's own flag says.
    terrainInversConnect = anchorSurfaceIndex == 0;
  }
}

void LevelTerrain::RefreshRendererMesh() {
  // The same test as in CalculateInversConnect; the two have to change together, or the flag and
  // the sweep would disagree about the joint.
  const bool chained =
      (pivotSurfaceIndex == 0 || pivotSurfaceIndex == 1) && IsConnected(ItemType::terrain);
  SweepRendererMesh<GeneratorTerrain>(
      backboneHAlign, chained, false, [&](engine::Mesh& mesh, Slice3D& first, Slice3D& last) {
        return GeneratorTerrain::GenerateRendererMesh(*backbone, mesh, first, last);
      });
}

void LevelTerrain::RefreshColliderMesh() {
  SweepColliderMesh<GeneratorTerrain>(
      backboneHAlign, [&](engine::Mesh& mesh, Slice3D& first, Slice3D& last) {
        return GeneratorTerrain::GenerateColliderMesh(*backbone, mesh, first, last);
      });
}

OrientedPoint LevelTerrain::GetSurfacePoint(int surfaceIndex,
                                            const engine::Vector2& relativePosition,
                                            engine::Space relativeTo) {
  // Without frames the answer is the zero pose, returned before the end nodes are touched.
  if (!SurfaceFrames()) return OrientedPoint::zero();
  OrientedPoint pose = OrientedPoint::zero();
  if (surfaceIndex == 0 || surfaceIndex == 1) {
    // The top edge line of the end face, x running from one side to the other.
    const OrientedPoint center = EndSurfaceCenter(surfaceIndex);
    // Each end uses the width of its own node, so a slab that widens along the way gets the right
    // edge at both ends.
    const BackboneNode& frame = surfaceIndex == 0 ? colliderNodes.front() : colliderNodes.back();
    // With a width of 4, x = 0 gives -2, 0.5 the centre and 1 gives +2; the relative y has no
    // effect.
    pose = OrientedPoint(center.TransformPoint({(relativePosition.x - 0.5f) * frame.width, 0, 0}),
                         center.rotation);
  } else if (surfaceIndex == 2) {
    pose = GetTopSurfacePoint(relativePosition);
  }
  return ToSpace(pose, relativeTo);
}

std::vector<std::shared_ptr<engine::Material>> LevelTerrain::GetRendererMaterials() {
  // Four null slots, where a pipe has one.
  return std::vector<std::shared_ptr<engine::Material>>(4);
}

std::shared_ptr<engine::PhysicsMaterial> LevelTerrain::GetPhysicsMaterial() {
  return LoadPhysicsMaterial(TerrainVariant::TERRAIN_MATERIAL);
}

int LevelTerrain::GetSlice0TextureDirection() const { return BottomTextureDirection(slice0); }

int LevelTerrain::GetSlice1TextureDirection() const { return BottomTextureDirection(slice1); }

void LevelTerrain::PrepareForGame() {
  WarnInvalidShape();
  // The look is part of the runtime name, as in "Terrain BonusNew".
  engine::GameObject* object =
      BakeLevelObject(std::string(NAME_PREFIX) + AppearanceName(appearance));
  if (object) {
    // Fetched once and shared by both components below; the lookup still works after the move
    // because the level object is cached.
    engine::MeshRenderer* renderer = meshRenderer();
    if (HasScrollingTop(appearance)) object->AddComponent<RampTerrain>()->renderer = renderer;
    auto* terrain = object->AddComponent<Terrain>();
    terrain->SetLevel(LevelController::level());
    terrain->theRenderer = renderer;
    terrain->appearance = appearance;
  }
  // Runs even when there was no level object to bake, and otherwise after that object has left the
  // item.
  LevelItem::PrepareForGame();
}

}  // namespace game
