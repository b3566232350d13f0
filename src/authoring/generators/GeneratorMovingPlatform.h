#pragma once

#include <optional>

#include "engine/math/MathTypes.h"
#include "src/authoring/EditableMesh.h"
#include "src/authoring/MeshStats.h"

namespace engine {
class Mesh;
}

namespace game {

// The slab of a moving platform: a box whose four vertical edges are chamfered, with the origin
// at the centre of its top face. Top and bottom are octagons split into corner fans, border
// strips and a tiled middle (sub-mesh 1 the bottom's, 2 the top's); everything else goes to
// sub-mesh 0 on fixed atlas cells. Always 144 vertices and 180 indices, whatever the sizes.
//
// The settings are class-wide: a caller resets them, writes its own and generates, in one
// uninterrupted sequence on the main thread.
class GeneratorMovingPlatform {
 public:
  static constexpr int SUB_MESH_COUNT = 3;

  // Width (x), height (y), length (z).
  static inline engine::Vector3 size{1.0f, 1.0f, 1.0f};
  // Chamfer of the vertical edges, measured along each face.
  static inline float edgeSize = 0.25f;
  // Width of the border cells of the top and bottom.
  static inline float cornerSize = 0.6f;

  static void ResetSettings();

  // Overwrites the mesh (cleared first). isCollider asks for the same pieces: the slab has no
  // separate collider form. A cornerSize of 0 or less, or a size that leaves a value not finite,
  // gives nothing: logged naming the setting, the mesh untouched.
  static std::optional<MeshStats> GenerateMesh(bool isCollider, engine::Mesh& mesh);

  // Emits every piece in output order into the builder.
  static void GenerateRenderer(EditableMesh& editMesh);
};

}  // namespace game
