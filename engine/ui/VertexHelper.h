#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Mesh;

// One vertex of an interface mesh. Effects and custom shaders may use every channel; the default
// shader reads position, colour and uv0 only.
struct UiVertex {
  Vector3 position{0, 0, 0};
  Vector3 normal{0, 0, -1};
  Vector4 tangent{1, 0, 0, -1};
  Color32 color{255, 255, 255, 255};
  Vector4 uv0{0, 0, 0, 0};
  Vector4 uv1{0, 0, 0, 0};
  Vector4 uv2{0, 0, 0, 0};
  Vector4 uv3{0, 0, 0, 0};

  bool operator==(const UiVertex&) const = default;
};

// The vertices and triangles a graphic generates, before mesh modifiers rewrite them. Positions
// are in the graphic's local space (its rectangle, relative to the pivot).
class VertexHelper {
 public:
  void Clear();
  int CurrentVertCount() const { return static_cast<int>(vertices.size()); }
  int CurrentIndexCount() const { return static_cast<int>(indices.size()); }

  void AddVert(const Vector3& position, const Color32& color, const Vector2& uv0);
  void AddVert(const UiVertex& vertex);
  void AddTriangle(int a, int b, int c);
  // Corners in order lower left, upper left, upper right, lower right.
  void AddUIVertexQuad(const std::array<UiVertex, 4>& quad);
  // Appends vertices with indices relative to the first of them.
  void AddUIVertexStream(const std::vector<UiVertex>& verts, const std::vector<uint32_t>& idx);
  // Every three vertices form one triangle.
  void AddUIVertexTriangleStream(const std::vector<UiVertex>& stream);

  // Out-of-range indices are a programming error.
  void PopulateUIVertex(UiVertex& vertex, int index) const;
  void SetUIVertex(const UiVertex& vertex, int index);
  // The triangles expanded to three vertices each (what outline-like effects multiply).
  void GetUIVertexStream(std::vector<UiVertex>& stream) const;

  const std::vector<UiVertex>& Vertices() const { return vertices; }
  const std::vector<uint32_t>& Indices() const { return indices; }
  // Positions, colours, normals, tangents, uv0..uv3 and one triangle sub-mesh.
  void FillMesh(Mesh& mesh) const;

 private:
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
};

}  // namespace engine
