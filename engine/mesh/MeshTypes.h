#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Mesh;

enum class MeshTopology : uint8_t { Triangles = 0, Lines = 1, Points = 2 };

enum class IndexFormat : uint8_t { UInt16 = 0, UInt32 = 1 };

// Skinning influences of one vertex. Unused slots carry weight 0.
struct BoneWeight {
  std::array<int32_t, 4> boneIndices{0, 0, 0, 0};
  std::array<float, 4> weights{0, 0, 0, 0};

  bool operator==(const BoneWeight&) const = default;
};

// Where a sub-mesh lives in the mesh's shared index buffer. The stored indices are relative to
// baseVertex; bounds cover the vertices the sub-mesh references.
struct SubMeshDescriptor {
  uint32_t indexStart = 0;
  uint32_t indexCount = 0;
  int32_t baseVertex = 0;
  MeshTopology topology = MeshTopology::Triangles;
  Bounds bounds;
};

// One input of Mesh::CombineMeshes: a sub-mesh of a mesh and where to put it.
struct CombineInstance {
  const Mesh* mesh = nullptr;
  int subMeshIndex = 0;
  Matrix4x4 transform{1.0f};
};

}  // namespace engine
