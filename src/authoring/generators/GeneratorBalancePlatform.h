#pragma once

#include <optional>

#include "engine/math/MathTypes.h"
#include "src/authoring/EditableMesh.h"
#include "src/authoring/MeshStats.h"

namespace engine {
class Mesh;
}

namespace game {

// The tilting balance platform: a box with its four vertical edges chamfered (by edgeSize along
// the width, cornerSize along the length) whose underside can drop to a keel along the middle of
// the length. The top sits at middleHeight/2, the keel at −middleHeight/2; the keel lowers only
// the underside's points, its normals stay straight down. Middles in sub-mesh 1, the rest in
// sub-mesh 0. Always 112 vertices and 156 indices.
//
// The settings are class-wide: a caller resets them, writes its own and generates, in one
// uninterrupted sequence on the main thread.
class GeneratorBalancePlatform {
 public:
  static constexpr int SUB_MESH_COUNT = 2;

  // Width (x), height at the two ends (y), length (z).
  static inline engine::Vector3 size{1.0f, 1.0f, 1.0f};
  // Height at the middle of the length. ResetSettings leaves it alone: callers always set it.
  static inline float middleHeight = 1.0f;
  // Chamfer of the vertical edges along the width.
  static inline float edgeSize = 0.6f;
  // Chamfer of the vertical edges along the length, and the border depth at both ends.
  static inline float cornerSize = 0.25f;

  // Restores everything but middleHeight.
  static void ResetSettings();

  // Overwrites the mesh (cleared first). isCollider asks for the same pieces. An edgeSize or
  // middleHeight of 0 or less, or a size that leaves a value not finite, gives nothing: logged
  // naming the setting, the mesh untouched.
  static std::optional<MeshStats> GenerateMesh(bool isCollider, engine::Mesh& mesh);

  // Emits every piece in output order into the builder.
  static void GenerateRenderer(EditableMesh& editMesh);
};

}  // namespace game
