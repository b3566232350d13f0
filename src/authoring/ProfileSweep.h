#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/MathTypes.h"
#include "src/authoring/BackboneNode.h"
#include "src/authoring/Edge2D.h"
#include "src/authoring/Edge3D.h"
#include "src/authoring/EditableMesh.h"
#include "src/authoring/Point2D.h"
#include "src/authoring/Slice2D.h"
#include "src/authoring/Slice3D.h"
#include "src/authoring/Triangulation.h"

namespace game {

// Sweeps a profile along backbone frames. The backbone generators (terrain, pipe) differ only in
// how a profile point lands in a frame and in their lids.
class ProfileSweep {
 public:
  // What one generation sweeps with.
  struct Settings {
    Triangulation triangulation = Triangulation::None;
    float widthRezolution = 1.0f;
    bool fadeFrontMarginLeft = false;
    bool fadeFrontMarginRight = false;
    bool fadeRearMarginLeft = false;
    bool fadeRearMarginRight = false;
    // The neighbour's end slice whose texture this one continues; null for none.
    const Slice3D* connectSlice = nullptr;
    bool stripAdvanceForward = true;
    bool inverseConnect = false;
    float connectDisplacement = 0.0f;
    engine::Vector3 (*placePoint)(const Point2D& point, const BackboneNode& frame) = nullptr;
  };

  // Sweeps every edge of the shape (uvs, then triangles) and records each strip's first and last
  // placed edge in slice0 and slice1. Without frames there is nothing to place: both slices stay
  // empty.
  static void Extrude(const Slice2D& shape, std::span<const BackboneNode> frames,
                      const Settings& settings, EditableMesh& editMesh, Slice3D& slice0,
                      Slice3D& slice1);
  // One placed edge per frame, with the arc advancements between frames.
  static std::vector<Edge3D> GenerateStrip(const Edge2D& edge2D,
                                           std::span<const BackboneNode> frames,
                                           const Settings& settings);
  // A copy of the edge with the margins narrowed for narrow frames and faded near the ends.
  static Edge2D ApplyFade(const Edge2D& edge2D, const BackboneNode& frame,
                          const Settings& settings);
  static Edge3D GenerateEdge3D(const Edge2D& edge2D, const BackboneNode& frame,
                               const Settings& settings);

  // False, with a logged error naming the generator, when the settings would divide by zero: a
  // subdividing triangulation with a width resolution of 0 or less.
  static bool CheckSettings(const Settings& settings, std::string_view generator);
};

}  // namespace game
