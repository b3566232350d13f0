#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"
#include "src/authoring/Backbone.h"
#include "src/authoring/BackboneNode.h"
#include "src/authoring/HorizontalAlign.h"
#include "src/authoring/LevelMeshItem.h"
#include "src/authoring/Slice3D.h"
#include "src/authoring/Triangulation.h"
#include "src/authoring/VerticalAlign.h"
#include "src/foundation/OrientedPoint.h"
#include "src/level/TerrainAppearance.h"

namespace game {

// A mesh item swept along its own backbone (terrain slab, pipe): the authored sweep settings,
// the frames of the last valid refresh that its surface queries read, and its three surfaces
// (start, end, the plane through the backbone).
class LevelBackboneItem : public LevelMeshItem {
 public:
  bool editorShowBackbone = false;
  bool editorWarningInvalidBackbone = false;
  TerrainAppearance appearance = TerrainAppearance::Normal;
  // Frames of the last valid refresh; kept when the backbone turns invalid.
  std::vector<BackboneNode> colliderNodes;
  std::optional<Backbone> backbone;
  HorizontalAlign backboneHAlign = HorizontalAlign::Center;
  VerticalAlign backboneVAlign = VerticalAlign::Center;
  float meshLengthRezolution = 1.0f;
  float meshWidthRezolution = 1.0f;
  Triangulation meshTriangulation = Triangulation::None;
  // Overwritten with the mesh settings by every valid shape refresh.
  float colliderLengthRezolution = 1.0f;
  float colliderWidthRezolution = 1.0f;
  Triangulation colliderTriangulation = Triangulation::None;
  // Front is the backbone's end (t = 1), rear its start.
  bool meshShrinkFrontMarginLeft = false;
  bool meshShrinkFrontMarginRight = false;
  bool meshShrinkFrontBottom = false;
  bool meshShrinkRearMarginLeft = false;
  bool meshShrinkRearMarginRight = false;
  bool meshShrinkRearBottom = false;
  // The first and last placed sections of the renderer mesh: a chained piece continues them.
  std::optional<Slice3D> slice0;
  std::optional<Slice3D> slice1;

  int GetSurfacesCount() override { return 3; }
  const Slice3D* GetSurfaceSlice(int surfaceIndex) override;

  virtual void RefreshShape();
  virtual void RefreshRendererMesh() = 0;
  virtual void RefreshColliderMesh() = 0;

  // From the backbone to the middle of the section's top edge for the horizontal alignment.
  static engine::Vector3 GetBackboneCenterDisplacement(const BackboneNode& node,
                                                       HorizontalAlign align);
  // Surface 2: x across the whole width (0 left, 1 right), y along the backbone by its curve
  // parameter, in level-object space.
  OrientedPoint GetTopSurfacePoint(const engine::Vector2& relativePosition);

 protected:
  // The class and operation that head the item's log lines ("TerrainBlock->RefreshShape: ").
  virtual std::string_view RefreshShapeLogName() const = 0;
  void CreateDefaults() override;
  // The cached frames, else the backbone's; empty (logged, backbone marked dirty) when there
  // are none and the backbone is invalid.
  const std::vector<BackboneNode>* SurfaceFrames();
  // The end surfaces' centre on the first or last frame (the last turned by R180).
  OrientedPoint EndSurfaceCenter(int surfaceIndex) const;
  OrientedPoint ToSpace(const OrientedPoint& selfPose, engine::Space relativeTo);
  // In the bake: a piece whose backbone is not valid ships an old shape or none, so the bake's
  // report says so.
  void WarnInvalidShape() const;
};

}  // namespace game
