#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "engine/math/MathTypes.h"
#include "src/authoring/Edge2D.h"
#include "src/authoring/Edge3D.h"
#include "src/authoring/EditableMesh.h"
#include "src/authoring/Point3D.h"
#include "src/authoring/Slice3D.h"

namespace game {

// What the terrain edge cap and the terrain link share: quarter-circle samples and rows built
// directly in their own frame (x across, y up, z forward) instead of along a backbone.
class TerrainCapStrips {
 public:
  // Sample k of a quarter circle cut into steps parts: cos and sin of (90 / steps) * k degrees.
  struct CornerSample {
    float c = 1.0f;
    float s = 0.0f;
  };
  static CornerSample Sample(int steps, int k);
  // The arc length of one step on a quarter circle of the given radius.
  static float ArcStep(float radius, int steps);

  static Point3D Point(const engine::Vector3& position, const engine::Vector3& normal,
                       float lengthwisePosition, float centerwisePosition);
  static Edge3D Row(const Edge2D& profile, std::initializer_list<Point3D> points, float length,
                    float advancementForward, float advancementBackwards);
  // A row of two points measured from the first, for the top and the bottom: centrewise
  // positions are given, lengthwise ones follow from the chord.
  static Edge3D CenteredRow(const Edge2D& profile, const Point3D& first, const Point3D& second);
  // Rows of the cap strips from points of its plan outline at the top (y = 0), in the profile's
  // order: the left side (xSign < 0) runs bottom to top and its margin outside in, the right the
  // other way.
  static Edge3D SideRow(const Edge2D& profile, const engine::Vector3& outer,
                        const engine::Vector3& normal, float xSign, float advancementForward,
                        float advancementBackwards);
  static Edge3D MarginRow(const Edge2D& profile, const engine::Vector3& outer,
                          const engine::Vector3& inner, float xSign, float advancementForward,
                          float advancementBackwards);
  // Rows across the cap at depth z between -x and x: the top's x is the margins' inner line, the
  // bottom's and the collider's the outer one.
  static Edge3D TopRow(const Edge2D& profile, float x, float z);
  static Edge3D BottomRow(const Edge2D& profile, float x, float z);
  static Edge3D ColliderRow(const Edge2D& profile, float x, float z);
  // Advancements from the change of z between consecutive rows, for rows first..last.
  static void AdvanceByZ(std::vector<Edge3D>& rows, size_t first, size_t last);

  struct Continuation {
    const Slice3D* connectSlice = nullptr;
    bool stripAdvanceForward = true;
    bool inverseConnect = false;
    float connectDisplacement = 0.0f;
  };
  // Maps the six renderer strips (in the terrain profile's order) and adds them to the mesh
  // without subdivision; the first rows go to slice0, the last rows to slice1 when given.
  static void AddRendererStrips(std::array<std::vector<Edge3D>, 6>& strips,
                                const std::vector<Edge2D>& profiles,
                                const Continuation& continuation, EditableMesh& editMesh,
                                Slice3D& slice0, Slice3D* slice1);
};

}  // namespace game
