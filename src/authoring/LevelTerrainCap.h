#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Material.h"
#include "engine/resources/PhysicsMaterial.h"
#include "src/authoring/LevelMeshItem.h"
#include "src/authoring/Slice3D.h"
#include "src/level/TerrainAppearance.h"

namespace game {

// What the terrain pieces built in their own frame share (the rounded edge cap and the link that
// narrows a terrain): the terrain's section and materials, a joint at the origin (surface 0) and a
// far end turned back towards it (surface 1), and the warning for settings whose generated
// outline folds over itself, which no baked level may carry.
class LevelTerrainCap : public LevelMeshItem {
 public:
  // The margin band is this wide; a corner radius below it bends the band behind the joint.
  static constexpr float MARGIN = 0.4f;

  // Authoring display state.
  bool expandTabShape = true;
  bool expandTabRenderer = true;
  bool expandTabCollider = true;
  float cornerRadius = 1.0f;
  int32_t meshCornerRezolution = 8;
  int32_t colliderCornerRezolution = 3;
  TerrainAppearance appearance = TerrainAppearance::Normal;
  std::optional<Slice3D> slice0;

  void Init() override;
  void Refresh() override;
  int GetSurfacesCount() override { return 2; }
  OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                engine::Space relativeTo) override;
  const Slice3D* GetSurfaceSlice(int surfaceIndex) override;
  std::vector<std::shared_ptr<engine::Material>> GetRendererMaterials() override;
  std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial() override;
  void PrepareForGame() override;

  void CalculateInversConnect();
  virtual void RefreshRendererMesh() = 0;
  virtual void RefreshColliderMesh() = 0;
  int GetSlice0TextureDirection() const;

  // Why the current settings fold the generated piece; empty when they do not.
  virtual std::vector<std::string> FoldProblems() const = 0;

 protected:
  int LevelObjectLayer() const override;
  // "Terrain Edge ", "Terrain Link ".
  virtual std::string_view NamePrefix() const = 0;
  // "TerrainEdge", "TerrainLink".
  virtual std::string_view RuntimeName() const = 0;
  // How far along z the far end lies: one corner radius for the edge, two for the link.
  virtual float Length() const = 0;

  // The parent's slice this piece continues, with the continuation settings, when it hangs on
  // a terrain piece by one of the given pivots.
  struct Continuation {
    bool connected = false;
    // None when the parent has no slice there: the texture starts afresh.
    const Slice3D* slice = nullptr;
    bool inverse = false;
    float displacement = 0.0f;
  };
  Continuation ContinuationFor(bool pivotAllowed);

  // The collider takes the collider mesh and, on every refresh, the item's physics surface.
  void ShowCollider();
  // Logs each fold problem as a warning under the item's name.
  void WarnFolds() const;
};

}  // namespace game
