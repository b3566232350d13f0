/*
 * Times mesh work on generated grids: rebuilding normals and tangents, encoding, decoding and
 * combining. MakeGrid supplies the geometry, and MakeLitGrid adds normals and tangents for the two
 * file benchmarks. Inputs are built before the timed loops, and the totals set after them turn the
 * times into vertices or bytes per second.
 */
#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFile.h"

namespace {

using namespace engine;

// A size x size vertex floor grid with uv0, as level generation produces.
Mesh MakeGrid(int size) {
  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;
  for (int z = 0; z < size; ++z) {
    for (int x = 0; x < size; ++x) {
      // The remainder gives five heights from 0 to 0.4, so the floor isn't flat: x = 1, z = 0
      // gives 7 % 5 = 2, a height of 0.2.
      vertices.emplace_back(float(x), 0.1f * float((x * 7 + z * 3) % 5), float(z));
      uvs.emplace_back(float(x) / float(size), float(z) / float(size));
    }
  }
  std::vector<uint32_t> triangles;
  // Stops one short of the edge, as a cell needs a next row and column; a size of 1 gives no
  // triangles.
  for (int z = 0; z + 1 < size; ++z) {
    for (int x = 0; x + 1 < size; ++x) {
      const uint32_t i = uint32_t(z * size + x);
      const uint32_t s = uint32_t(size);
      // Two triangles share the diagonal from i to i + s + 1. With size 4, the cell at x = 1, z =
      // 1 has i = 5 and gives 5, 9, 10 and 5, 10, 6. The indices rely on the vertices being added
      // row by row in z.
      triangles.insert(triangles.end(), {i, i + s, i + s + 1, i, i + s + 1, i + 1});
    }
  }
  Mesh mesh("grid");
  mesh.SetVertices(vertices);
  mesh.SetUVs(0, uvs);
  mesh.SetTriangles(triangles, 0);
  return mesh;
}

void RecalculateNormalsAndTangents(benchmark::State& state) {
  Mesh mesh = MakeGrid(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    mesh.RecalculateNormals();
    mesh.RecalculateTangents();
    benchmark::DoNotOptimize(mesh.GetTangents().data());
  }
  state.SetItemsProcessed(state.iterations() * mesh.GetVertexCount());
}
BENCHMARK(RecalculateNormalsAndTangents)->Arg(64)->Arg(256);

Mesh MakeLitGrid() {
  Mesh mesh = MakeGrid(256);
  mesh.RecalculateNormals();
  mesh.RecalculateTangents();
  return mesh;
}

void Encode(benchmark::State& state) {
  const Mesh mesh = MakeLitGrid();
  // Kept outside the loop because the byte total is worked out after it.
  size_t size = 0;
  for (auto _ : state) {
    const std::vector<uint8_t> bytes = MeshFile::Encode(mesh);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(state.iterations() * int64_t(size));
}
BENCHMARK(Encode);

void Decode(benchmark::State& state) {
  const std::vector<uint8_t> bytes = MeshFile::Encode(MakeLitGrid());
  for (auto _ : state) {
    MeshFileResult result = MeshFile::Decode(bytes);
    benchmark::DoNotOptimize(result.mesh);
  }
  state.SetBytesProcessed(state.iterations() * int64_t(bytes.size()));
}
BENCHMARK(Decode);

void CombineTiles(benchmark::State& state) {
  Mesh tile = MakeGrid(16);
  tile.RecalculateNormals();
  std::vector<CombineInstance> instances;
  for (int i = 0; i < 100; ++i) {
    // Holds a pointer to tile, which must outlive the list. Instance 37 goes to x = 112, z = 48.
    instances.push_back({&tile, 0,
                         glm::translate(Matrix4x4(1.0f),
                                        Vector3(16.0f * float(i % 10), 0, 16.0f * float(i / 10)))});
  }
  Mesh combined;
  for (auto _ : state) {
    combined.CombineMeshes(instances);
    benchmark::DoNotOptimize(combined.GetVertices().data());
  }
  // Counts source vertices: 100 tiles of 256 make 25,600 per pass.
  state.SetItemsProcessed(state.iterations() * int64_t(instances.size()) * tile.GetVertexCount());
}
BENCHMARK(CombineTiles);

}  // namespace

BENCHMARK_MAIN();
