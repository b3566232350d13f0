#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/math/MathTypes.h"
#include "src/authoring/EditableMesh.h"
#include "src/authoring/MeshStats.h"

namespace engine {
class Mesh;
}

namespace game {

// A plane frame of one face patch: a point (x, y, z) lies at origin + x·x + y·y − z·normal, so z
// measures into the solid.
struct PatchFrame {
  engine::Vector3 origin{0.0f, 0.0f, 0.0f};
  engine::Vector3 x{1.0f, 0.0f, 0.0f};
  engine::Vector3 y{0.0f, 1.0f, 0.0f};
  engine::Vector3 normal{0.0f, 0.0f, -1.0f};

  engine::Vector3 Point(float px, float py, float pz = 0.0f) const {
    return origin + px * x + py * y - pz * normal;
  }
};

// What the chamfered-box generators (and the bump) share: the box's face directions, the side
// frame, the quad and triangle patches and the refusal of settings they divide by.
class BoxGeometry {
 public:
  // 0 down, 1 up, 2 forward, 3 back, 4 right, 5 left; any other index the zero vector.
  static engine::Vector3 GetFaceNormal(int face);
  // Y up, X = up × (−normal): left for face 2, right for 3, forward for 4, back for 5.
  static PatchFrame SideFrame(const engine::Vector3& origin, const engine::Vector3& normal);

  // Four new vertices and the triangles (a, b, c), (c, b, d).
  static void AddQuad(EditableMesh& mesh, const std::array<engine::Vector3, 4>& points,
                      const std::array<engine::Vector2, 4>& uvs, const engine::Vector3& normal,
                      int subMesh);
  static void AddTriangle(EditableMesh& mesh, const std::array<engine::Vector3, 3>& points,
                          const std::array<engine::Vector2, 3>& uvs, const engine::Vector3& normal,
                          int subMesh);

  // Logs "<generator>: <setting> must be above 0 ..." and answers false for a value of 0 or less
  // (or not a number).
  static bool RequirePositive(std::string_view generator, std::string_view setting, float value);

  // Exports the builder into the caller's mesh and answers its stats. A builder holding a value
  // that is not finite (a degenerate size) is refused, logged naming `setting`, and the mesh is
  // left as it was.
  static std::optional<MeshStats> Export(std::string_view generator, std::string_view setting,
                                         const EditableMesh& built, engine::Mesh& mesh);
};

}  // namespace game
