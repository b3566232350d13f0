#pragma once

#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/json/Field.h"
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

  // The authored settings a swept piece lists around its own: these first, the sweep's last.
  static constexpr auto LeadFields() {
    using T = LevelBackboneItem;
    return std::make_tuple(
        engine::Field("editorShowBackbone", &T::editorShowBackbone),
        engine::Field("editorWarningInvalidBackbone", &T::editorWarningInvalidBackbone),
        engine::Field("appearance", &T::appearance));
  }
  static constexpr auto SweepFields() {
    using T = LevelBackboneItem;
    return std::make_tuple(
        engine::Field("colliderNodes", &T::colliderNodes), engine::Field("backbone", &T::backbone),
        engine::Field("backboneHAlign", &T::backboneHAlign),
        engine::Field("backboneVAlign", &T::backboneVAlign),
        engine::Field("meshLengthRezolution", &T::meshLengthRezolution),
        engine::Field("meshWidthRezolution", &T::meshWidthRezolution),
        engine::Field("meshTriangulation", &T::meshTriangulation),
        engine::Field("colliderLengthRezolution", &T::colliderLengthRezolution),
        engine::Field("colliderWidthRezolution", &T::colliderWidthRezolution),
        engine::Field("colliderTriangulation", &T::colliderTriangulation),
        engine::Field("meshShrinkFrontMarginLeft", &T::meshShrinkFrontMarginLeft),
        engine::Field("meshShrinkFrontMarginRight", &T::meshShrinkFrontMarginRight),
        engine::Field("meshShrinkFrontBottom", &T::meshShrinkFrontBottom),
        engine::Field("meshShrinkRearMarginLeft", &T::meshShrinkRearMarginLeft),
        engine::Field("meshShrinkRearMarginRight", &T::meshShrinkRearMarginRight),
        engine::Field("meshShrinkRearBottom", &T::meshShrinkRearBottom));
  }

  int GetSurfacesCount() override { return 3; }
  const Slice3D* GetSurfaceSlice(int surfaceIndex) override;

  virtual void RefreshShape();
  virtual void RefreshRendererMesh() = 0;
  virtual void RefreshColliderMesh() = 0;
  // Whether the texture runs backwards across the joint with the piece it hangs on.
  virtual void CalculateInversConnect() = 0;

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

  // A swept piece's refresh: its kind, its numbered name unless the designer keeps their own,
  // the joint, the shape.
  void RefreshPiece(ItemType kind, std::string_view namePrefix);

  // The renderer mesh through a backbone generator's class-wide settings; `chained` continues
  // the texture of the piece it hangs on. generate(mesh, slice0, slice1) runs the generation.
  template <typename Generator, typename Align, typename Generate>
  void SweepRendererMesh(Align align, bool chained, bool castShadows, Generate generate) {
    if (!backbone) return;
    engine::Mesh& mesh = RendererMesh(name());
    Generator::ResetSettings();
    Generator::widthRezolution = meshWidthRezolution;
    Generator::lengthRezolution = meshLengthRezolution;
    Generator::triangulation = meshTriangulation;
    Generator::backboneAlign = align;
    Generator::fadeFrontMarginLeft = meshShrinkFrontMarginLeft;
    Generator::fadeFrontMarginRight = meshShrinkFrontMarginRight;
    Generator::fadeFrontBottom = meshShrinkFrontBottom;
    Generator::fadeRearMarginLeft = meshShrinkRearMarginLeft;
    Generator::fadeRearMarginRight = meshShrinkRearMarginRight;
    Generator::fadeRearBottom = meshShrinkRearBottom;
    Generator::stripAdvanceForward = pivotSurfaceIndex != 1;
    if (chained) {
      // A parent with no slice there (none generated yet, a cap's front) just starts the
      // texture afresh.
      if (const Slice3D* connect = anchorParent->GetSurfaceSlice(anchorSurfaceIndex)) {
        Generator::connectSlice = *connect;
      }
      Generator::inverseConnect = terrainInversConnect;
      // Only the plain look's centred top and bottom follow a sideways-shifted neighbour.
      if (appearance == TerrainAppearance::Normal) {
        Generator::connectDisplacement = GetCumulatedConnectDisplacement().x;
      }
    }
    Slice3D first;
    Slice3D last;
    if (auto stats = generate(mesh, first, last)) {
      meshStats = *stats;
      slice0 = std::move(first);
      slice1 = std::move(last);
    }
    ShowRendererMesh(castShadows);
  }

  // The collider mesh the same way, made with the piece's physics material the first time.
  template <typename Generator, typename Align, typename Generate>
  void SweepColliderMesh(Align align, Generate generate) {
    if (!backbone) return;
    bool created = false;
    engine::Mesh& mesh = ColliderMesh(name() + "_collider", &created);
    engine::MeshCollider* collider = meshCollider();
    if (created && collider) {
      collider->SetSharedMesh(meshForCollider);
      collider->SetSharedMaterial(GetPhysicsMaterial());
    }
    Generator::ResetSettings();
    Generator::widthRezolution = colliderWidthRezolution;
    Generator::lengthRezolution = colliderLengthRezolution;
    Generator::triangulation = colliderTriangulation;
    Generator::backboneAlign = align;
    // The margin fades are looks; only the lids (and their extra frames) shape the collider.
    Generator::fadeFrontBottom = meshShrinkFrontBottom;
    Generator::fadeRearBottom = meshShrinkRearBottom;
    Slice3D discarded0;
    Slice3D discarded1;
    if (auto stats = generate(mesh, discarded0, discarded1)) colliderStats = *stats;
    if (collider) collider->SetSharedMesh(meshForCollider);
  }
};

}  // namespace game
