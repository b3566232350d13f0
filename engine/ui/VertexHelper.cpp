/*
 * Builds an indexed triangle list in two growing arrays. Indices are absolute positions in the
 * vertex array, so the methods that append a group of vertices note the old vertex count first and
 * offset by it. An effect can expand the triangles with GetUIVertexStream, change the copy, call
 * Clear and put the result back with AddUIVertexTriangleStream; FillMesh finally copies everything
 * into a Mesh.
 */
#include "engine/ui/VertexHelper.h"

#include <stdexcept>

#include "engine/mesh/Mesh.h"

namespace engine {

void VertexHelper::Clear() {
  vertices.clear();
  indices.clear();
}

// The channels not passed in keep the UiVertex defaults, such as a normal of (0, 0, -1).
void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector2& uv0) {
  UiVertex v;
  v.position = position;
  v.color = color;
  v.uv0 = Vector4(uv0, 0, 0);
  vertices.push_back(v);
}

void VertexHelper::AddVert(const UiVertex& vertex) { vertices.push_back(vertex); }

// The indices are stored as given; the vertices they name must exist by the time GetUIVertexStream
// reads them.
void VertexHelper::AddTriangle(int a, int b, int c) {
  indices.push_back(static_cast<uint32_t>(a));
  indices.push_back(static_cast<uint32_t>(b));
  indices.push_back(static_cast<uint32_t>(c));
}

void VertexHelper::AddUIVertexQuad(const std::array<UiVertex, 4>& quad) {
  int start = CurrentVertCount();
  for (const UiVertex& v : quad) vertices.push_back(v);
  // The triangles share the diagonal between corners 0 and 2: in an empty helper they are 0 1 2
  // and 2 3 0.
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexStream(const std::vector<UiVertex>& verts,
                                     const std::vector<uint32_t>& idx) {
  auto start = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), verts.begin(), verts.end());
  for (uint32_t i : idx) indices.push_back(start + i);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UiVertex>& stream) {
  auto start = static_cast<uint32_t>(vertices.size());
  // An incomplete last triangle is dropped: of 8 vertices 6 are kept.
  size_t count = stream.size() - stream.size() % 3;
  vertices.insert(vertices.end(), stream.begin(), stream.begin() + static_cast<long>(count));
  for (uint32_t i = 0; i < count; ++i) indices.push_back(start + i);
}

void VertexHelper::PopulateUIVertex(UiVertex& vertex, int index) const {
  if (index < 0 || index >= CurrentVertCount()) {
    throw std::out_of_range("VertexHelper: vertex index out of range");
  }
  vertex = vertices[static_cast<size_t>(index)];
}

void VertexHelper::SetUIVertex(const UiVertex& vertex, int index) {
  if (index < 0 || index >= CurrentVertCount()) {
    throw std::out_of_range("VertexHelper: vertex index out of range");
  }
  vertices[static_cast<size_t>(index)] = vertex;
}

void VertexHelper::GetUIVertexStream(std::vector<UiVertex>& stream) const {
  stream.clear();
  stream.reserve(indices.size());
  // Shared vertices are duplicated, so a quad of 4 vertices and 6 indices yields 6 entries.
  for (uint32_t i : indices) stream.push_back(vertices[i]);
}

void VertexHelper::FillMesh(Mesh& mesh) const {
  mesh.Clear(false);
  std::vector<Vector3> positions, normals;
  std::vector<Vector4> tangents;
  std::vector<Color32> colors;
  std::vector<Vector4> uvs[4];
  for (const UiVertex& v : vertices) {
    positions.push_back(v.position);
    normals.push_back(v.normal);
    tangents.push_back(v.tangent);
    colors.push_back(v.color);
    uvs[0].push_back(v.uv0);
    uvs[1].push_back(v.uv1);
    uvs[2].push_back(v.uv2);
    uvs[3].push_back(v.uv3);
  }
  mesh.SetVertices(positions);
  mesh.SetNormals(normals);
  mesh.SetTangents(tangents);
  mesh.SetColors32(colors);
  for (int channel = 0; channel < 4; ++channel) mesh.SetUVs(channel, uvs[channel]);
  mesh.SetTriangles(indices, 0);
}

}  // namespace engine
