#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "engine/resources/Material.h"
#include "engine/resources/PhysicsMaterial.h"
#include "src/authoring/LevelBackboneItem.h"
#include "src/authoring/TerrainVariant.h"
#include "src/level/TerrainAppearance.h"

namespace game {

// A slab of ground swept along the item's own backbone. A refresh regenerates its renderer and
// collider meshes, continuing the texture of the terrain piece it hangs on; the bake turns the
// level object into a runtime Terrain block (with a scrolling top for the ramp looks).
class LevelTerrain : public LevelBackboneItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelTerrain";
  static constexpr std::string_view NAME_PREFIX = "Terrain ";

  LevelTerrain() = default;

  void Init() override;
  void Refresh() override;
  void PrepareForGame() override;
  OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                engine::Space relativeTo) override;
  std::vector<std::shared_ptr<engine::Material>> GetRendererMaterials() override;
  std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial() override;

  void CalculateInversConnect() override;
  void RefreshRendererMesh() override;
  void RefreshColliderMesh() override;
  // The texture direction of the bottom edge of each end slice; 0 without the slice.
  int GetSlice0TextureDirection() const;
  int GetSlice1TextureDirection() const;

  // The enumeration's value name ("BonusNew"); a value outside it in decimal.
  static std::string AppearanceName(TerrainAppearance appearance);

  // The authored settings after LevelItem's, in declared order (the generated meshes, slices
  // and cached components are rebuilt by a refresh).
  static constexpr auto SettingsFields() { return std::tuple_cat(LeadFields(), SweepFields()); }
  static constexpr auto Fields() { return std::tuple_cat(LevelItem::Fields(), SettingsFields()); }

 protected:
  std::string_view RefreshShapeLogName() const override { return "TerrainBlock->RefreshShape: "; }
  int LevelObjectLayer() const override;
};

// Ground the ball slides on: tagged "Slippery", with the slippery surface.
class LevelTerrainSlippery : public SlipperyTerrainPiece<LevelTerrain, LevelTerrainSlippery> {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelTerrainSlippery";
  static constexpr std::string_view VARIANT_NAME_PREFIX = "Terrain Slippery ";
  static constexpr std::string_view VARIANT_RUNTIME_NAME = "TerrainSlippery";
};

// Ground that fades away once the ball or a ghost has touched it.
class LevelTerrainTemporary : public TemporaryTerrainPiece<LevelTerrain, LevelTerrainTemporary> {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelTerrainTemporary";
  static constexpr std::string_view VARIANT_NAME_PREFIX = "Terrain Temporary ";
  static constexpr std::string_view VARIANT_RUNTIME_NAME = "TerrainTemporary";
};

}  // namespace game
