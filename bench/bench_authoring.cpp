#include <benchmark/benchmark.h>

#include "engine/mesh/Mesh.h"
#include "src/authoring/Backbone.h"
#include "src/authoring/GeneratorPipe.h"
#include "src/authoring/GeneratorTerrain.h"
#include "src/authoring/GeneratorTerrainEdge.h"
#include "src/authoring/Slice3D.h"

namespace {

using namespace game;

// A long course with a gentle S-bend and a hill, so frames turn and climb.
Backbone Course(float length) {
  Backbone backbone;
  backbone.SetZScale(length);
  backbone.SetXWave(WaveType::Sine);
  backbone.SetXScale(12.0f);
  backbone.SetXFinish(1.0f);
  backbone.SetYWave(WaveType::Quad);
  backbone.SetYScale(4.0f);
  backbone.SetWidthInitial(6.0f);
  return backbone;
}

// A 200 m terrain (visible and collider meshes, subdivided top) capped at both ends, as the
// authoring tools regenerate it after an edit.
void TerrainWithEdges200m(benchmark::State& state) {
  engine::Mesh renderer;
  engine::Mesh collider;
  engine::Mesh cap;
  Slice3D start;
  Slice3D end;
  Slice3D unused;
  int64_t vertices = 0;
  for (auto _ : state) {
    Backbone backbone = Course(200.0f);
    GeneratorTerrain::ResetSettings();
    GeneratorTerrain::triangulation = Triangulation::ZigZag;
    vertices += GeneratorTerrain::GenerateRendererMesh(backbone, renderer, start, end)->vertices;
    GeneratorTerrain::ResetSettings();
    vertices +=
        GeneratorTerrain::GenerateColliderMesh(backbone, collider, unused, unused)->vertices;
    for (const Slice3D* joint : {&start, &end}) {
      GeneratorTerrainEdge::ResetSettings();
      GeneratorTerrainEdge::width = 6.0f;
      GeneratorTerrainEdge::cornerRezolution = 8;
      GeneratorTerrainEdge::connectSlice = *joint;
      vertices += GeneratorTerrainEdge::GenerateMesh(false, cap, unused)->vertices;
      GeneratorTerrainEdge::ResetSettings();
      GeneratorTerrainEdge::width = 6.0f;
      vertices += GeneratorTerrainEdge::GenerateMesh(true, cap, unused)->vertices;
    }
  }
  state.counters["vertices/s"] =
      benchmark::Counter(static_cast<double>(vertices), benchmark::Counter::kIsRate);
  state.counters["vertices"] =
      static_cast<double>(vertices) / static_cast<double>(state.iterations());
}
BENCHMARK(TerrainWithEdges200m)->Unit(benchmark::kMillisecond);

// A 100 m pipe of 16 points round, both meshes, closed at both ends.
void Pipe100m(benchmark::State& state) {
  engine::Mesh renderer;
  engine::Mesh collider;
  Slice3D start;
  Slice3D end;
  int64_t vertices = 0;
  for (auto _ : state) {
    Backbone backbone = Course(100.0f);
    backbone.SetWidthInitial(4.0f);
    GeneratorPipe::ResetSettings();
    GeneratorPipe::fadeRearBottom = true;
    GeneratorPipe::fadeFrontBottom = true;
    vertices += GeneratorPipe::GenerateRendererMesh(16, backbone, renderer, start, end)->vertices;
    vertices += GeneratorPipe::GenerateColliderMesh(16, backbone, collider, start, end)->vertices;
  }
  state.counters["vertices/s"] =
      benchmark::Counter(static_cast<double>(vertices), benchmark::Counter::kIsRate);
  state.counters["vertices"] =
      static_cast<double>(vertices) / static_cast<double>(state.iterations());
}
BENCHMARK(Pipe100m)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
