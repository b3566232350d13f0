/*
 * Rebuilds a triangle mesh so that each triangle has three vertices of its own, with the face
 * normal and one slightly varied colour. Apply first checks every sub-mesh's topology, then fills
 * vertex arrays shared by all sub-meshes plus one index list per sub-mesh, and finally hands both
 * to the result.
 */
#include "engine/mesh/ToyLook.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/math/RandomGenerator.h"

namespace engine {

Mesh ToyLook::Apply(const Mesh& source, const ToyLookOptions& options) {
  Mesh result(source.GetName());
  for (int s = 0; s < source.GetSubMeshCount(); ++s) {
    if (source.GetTopology(s) != MeshTopology::Triangles) {
      Log::Error("[ToyLook] '" + source.GetName() + "': only triangle meshes can be faceted");
      return result;
    }
  }
  const std::vector<Vector3>& vertices = source.GetVertices();
  const std::vector<Color>& colors = source.GetColors();
  std::vector<Vector2> sourceUVs;
  source.GetUVs(0, sourceUVs);

  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Color> faceColors;
  std::vector<Vector2> uvs;
  std::vector<std::vector<uint32_t>> subMeshes(static_cast<size_t>(source.GetSubMeshCount()));
  RandomGenerator random(options.seed);
  for (int s = 0; s < source.GetSubMeshCount(); ++s) {
    const std::vector<uint32_t> triangles = source.GetTriangles(s);
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
      const uint32_t corners[] = {triangles[t], triangles[t + 1], triangles[t + 2]};
      const Vector3 edgeCross = glm::cross(vertices[corners[1]] - vertices[corners[0]],
                                           vertices[corners[2]] - vertices[corners[0]]);
      const float area = glm::length(edgeCross);
      // The cross product's length is twice the triangle's area. A face with practically none has
      // no usable direction and gets +y, which also avoids a division by zero.
      const Vector3 normal = area > 1e-12f ? edgeCross / area : Vector3(0, 1, 0);
      Color base = options.color;
      if (!colors.empty()) {
        base = (colors[corners[0]] + colors[corners[1]] + colors[corners[2]]) / 3.0f;
      }
      // Draw for every face, degenerate or not, so one face's shape never shifts the others.
      const float shade = 1 + options.variation * (2 * random.NextFloat() - 1);
      // Alpha stays as it was. With variation 0.08, a draw of 0 gives shade 0.92 and a draw of 0.5
      // leaves the base unchanged.
      const Color color(base.r * shade, base.g * shade, base.b * shade, base.a);
      for (uint32_t corner : corners) {
        // The index is taken before the push, so it names the slot about to be filled; numbering
        // runs on across sub-meshes.
        subMeshes[static_cast<size_t>(s)].push_back(static_cast<uint32_t>(positions.size()));
        positions.push_back(vertices[corner]);
        normals.push_back(normal);
        faceColors.push_back(color);
        // uvs either stays empty or matches positions in length.
        if (!sourceUVs.empty()) uvs.push_back(sourceUVs[corner]);
      }
    }
  }
  if (positions.size() > Mesh::MAX_UINT16_INDEX + 1) result.SetIndexFormat(IndexFormat::UInt32);
  result.SetVertices(positions);
  result.SetNormals(normals);
  result.SetColors(faceColors);
  result.SetUVs(0, std::span<const Vector2>(uvs));
  result.SetSubMeshCount(source.GetSubMeshCount());
  for (size_t s = 0; s < subMeshes.size(); ++s) {
    result.SetTriangles(subMeshes[s], static_cast<int>(s));
  }
  return result;
}

}  // namespace engine
