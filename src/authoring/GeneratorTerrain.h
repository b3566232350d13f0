#pragma once

#include <optional>
#include <vector>

#include "engine/math/MathTypes.h"
#include "src/authoring/Backbone.h"
#include "src/authoring/BackboneGenerator.h"
#include "src/authoring/BackboneNode.h"
#include "src/authoring/Edge2D.h"
#include "src/authoring/EditableMesh.h"
#include "src/authoring/HorizontalAlign.h"
#include "src/authoring/MeshStats.h"
#include "src/authoring/Point2D.h"
#include "src/authoring/Slice2D.h"
#include "src/authoring/Slice3D.h"

namespace engine {
class Mesh;
}

namespace game {

// A terrain slab swept along a backbone: its top on the backbone, 1.2 m deep, with 0.4 m margin
// bands along both sides of the top. Submeshes are the terrain look's material slots: 0 sides,
// 1 top sides (margins), 2 top, 3 bottom. Either end can fade its margins and be closed by a lid.
//
// The settings are class-wide: a caller resets them, fills them and generates, one generation at
// a time on the main thread.
class GeneratorTerrain
    : public BackboneGenerator<GeneratorTerrain, HorizontalAlign, HorizontalAlign::Center> {
 public:
  static void ResetSettings();

  // The mesh is overwritten and the first and last placed cross-sections come back in slice0 and
  // slice1. Nothing (logged, mesh and slices untouched) when the backbone gives no frames or the
  // width resolution cannot subdivide.
  static std::optional<MeshStats> GenerateRendererMesh(Backbone& backbone, engine::Mesh& mesh,
                                                       Slice3D& slice0, Slice3D& slice1);
  static std::optional<MeshStats> GenerateColliderMesh(Backbone& backbone, engine::Mesh& mesh,
                                                       Slice3D& slice0, Slice3D& slice1);
  static std::optional<MeshStats> GenerateMesh(Backbone& backbone, const Slice2D& shape,
                                               engine::Mesh& mesh, Slice3D& slice0,
                                               Slice3D& slice1);

  // Six edges in this order, shared by the edge cap and the link so neighbours continue edge by
  // edge: 0 left side, 1 right side, 2 left margin, 3 right margin, 4 top, 5 bottom.
  static Slice2D GetRendererSlice();
  // One closed "loop" edge: top left, top right, bottom right, bottom left.
  static Slice2D GetColliderSlice();
  static std::vector<Edge2D> GetRendererSliceEdges();
  static std::vector<Edge2D> GetColliderSliceEdges();

  static void Extrude(const Slice2D& shape, const std::vector<BackboneNode>& frames,
                      EditableMesh& editMesh, Slice3D& slice0, Slice3D& slice1);
  // A profile point in backbone space: x in half widths across the frame (aligned by
  // backboneAlign) plus the offset in metres, y in metres.
  static engine::Vector3 TransformPoint2D(const Point2D& point, const BackboneNode& frame);
  static void CreateLidRear(const BackboneNode& frame, const Slice3D& slice,
                            EditableMesh& editMesh);
  static void CreateLidFront(const BackboneNode& frame, const Slice3D& slice,
                             EditableMesh& editMesh);

 private:
  static void CreateLid(const BackboneNode& frame, const Slice3D& slice, EditableMesh& editMesh,
                        bool rear);
};

}  // namespace game
