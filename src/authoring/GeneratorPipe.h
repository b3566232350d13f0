#pragma once

#include <optional>
#include <vector>

#include "engine/math/MathTypes.h"
#include "src/authoring/Backbone.h"
#include "src/authoring/BackboneGenerator.h"
#include "src/authoring/BackboneNode.h"
#include "src/authoring/EditableMesh.h"
#include "src/authoring/MeshStats.h"
#include "src/authoring/Point2D.h"
#include "src/authoring/Slice2D.h"
#include "src/authoring/Slice3D.h"
#include "src/authoring/VerticalAlign.h"

namespace engine {
class Mesh;
}

namespace game {

// A tube along a backbone whose diameter is the frame width, so a pipe can swell or narrow.
// Either end can be closed by a lid. The renderer section carries a centred texture; the
// collider section is a closed ring without one.
//
// The settings are class-wide: a caller resets them, fills them and generates, one generation at
// a time on the main thread. A pipe has no margins to fade: its margin flags only ask for the
// extra frame near that end.
class GeneratorPipe
    : public BackboneGenerator<GeneratorPipe, VerticalAlign, VerticalAlign::Center> {
 public:
  static void ResetSettings();

  // The mesh is overwritten and the first and last placed cross-sections come back in slice0 and
  // slice1. Nothing (logged, mesh and slices untouched) when the backbone gives no frames or the
  // width resolution cannot subdivide. Any point count is accepted.
  static std::optional<MeshStats> GenerateRendererMesh(int outsideResolution, Backbone& backbone,
                                                       engine::Mesh& mesh, Slice3D& slice0,
                                                       Slice3D& slice1);
  static std::optional<MeshStats> GenerateColliderMesh(int outsideResolution, Backbone& backbone,
                                                       engine::Mesh& mesh, Slice3D& slice0,
                                                       Slice3D& slice1);
  static std::optional<MeshStats> GenerateMesh(Backbone& backbone, const Slice2D& shape,
                                               engine::Mesh& mesh, Slice3D& slice0,
                                               Slice3D& slice1);

  // pointsCount points round the section from the bottom through the left, the top and the
  // right, plus a repeat of the first that closes the ring.
  static Slice2D GetRendererSlice(int pointsCount);
  static Slice2D GetColliderSlice(int pointsCount);

  static void Extrude(const Slice2D& shape, const std::vector<BackboneNode>& frames,
                      EditableMesh& editMesh, Slice3D& slice0, Slice3D& slice1);
  // A profile point in backbone space, scaled by the frame width and aligned by backboneAlign.
  static engine::Vector3 TransformPoint2D(const Point2D& point, const BackboneNode& frame);
  static void CreateLidRear(const BackboneNode& frame, const Slice2D& shape, const Slice3D& slice,
                            EditableMesh& editMesh);
  static void CreateLidFront(const BackboneNode& frame, const Slice2D& shape, const Slice3D& slice,
                             EditableMesh& editMesh);

 private:
  static Slice2D GetSlice(int pointsCount, bool collider);
  static void CreateLid(const BackboneNode& frame, const Slice2D& shape, const Slice3D& slice,
                        EditableMesh& editMesh, bool rear);
};

}  // namespace game
