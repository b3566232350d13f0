#pragma once

#include <optional>

#include "engine/math/MathTypes.h"
#include "src/authoring/EditableMesh.h"
#include "src/authoring/MeshStats.h"

namespace engine {
class Mesh;
}

namespace game {

// A box centred on the origin with exactly `size` as its extent, all twelve edges bevelled and
// the eight corners cut by triangles. Each face is split into corner cells, border strips and a
// tiled middle (the middles in sub-mesh 1, the rest in sub-mesh 0). The bevel normals are the sum
// of the two faces' normals, deliberately left at length √2. Always 288 vertices and 420 indices.
//
// The settings are class-wide: a caller resets them, writes its own and generates, in one
// uninterrupted sequence on the main thread.
class GeneratorPushBox {
 public:
  static constexpr int SUB_MESH_COUNT = 2;

  static inline engine::Vector3 size{1.0f, 1.0f, 1.0f};
  // Bevel of all twelve edges.
  static inline float edgeSize = 0.1f;
  // Width of the border cells of every face.
  static inline float cornerSize = 0.2f;

  static void ResetSettings();

  // Overwrites the mesh (cleared first). A cornerSize of 0 or less gives nothing: logged naming
  // the setting, the mesh untouched.
  static std::optional<MeshStats> GenerateMesh(engine::Mesh& mesh);

  // Emits every piece in output order into the builder.
  static void Generate(EditableMesh& editMesh);
};

}  // namespace game
