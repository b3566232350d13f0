#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFile.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "src/authoring/AuthoringComponents.h"
#include "src/authoring/Backbone.h"
#include "src/authoring/GeneratorPipe.h"
#include "src/authoring/GeneratorTerrain.h"
#include "src/authoring/GeneratorTerrainEdge.h"
#include "src/authoring/LevelBaker.h"
#include "src/authoring/LevelFile.h"
#include "src/authoring/Slice3D.h"
#include "src/level/LevelComponents.h"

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

// The authoring file of a course of 25 pieces over 300 m: 12 m slabs in a chain, every fifth a
// vanishing one and every seventh a ramp, with a cap at the back.
std::string Course25Pieces() {
  LevelFileDocument document;
  document.name = "900_v01";
  document.level.prefix = "bench";
  for (int32_t i = 1; i <= 25; ++i) {
    LevelFileItem item;
    item.id = i;
    item.type = i % 5 == 0 ? "LevelTerrainTemporary" : "LevelTerrain";
    item.name = "Piece " + std::to_string(i);
    if (i > 1) {
      item.anchorParent = i - 1;
      item.anchorSurface = 1;
    }
    if (i < 25) item.children = {i + 1};
    item.settings = {{"backbone", {{"zScale", 12}, {"widthInitial", 6}}}};
    if (i % 7 == 0) item.settings["appearance"] = "Ramp";
    document.items.push_back(std::move(item));
  }
  return LevelFile::Write(document);
}

// Read, loaded as the editor saved it, refreshed, baked and written (template text and meshes in
// memory): what the level tool does per file. Goal: under 250 ms on one core.
void Level25PiecesLoadedRefreshedBakedWritten(benchmark::State& state) {
  engine::Engine engine;
  engine.RequestQuit();
  engine::Resources::RegisterComponent<engine::MeshRenderer>();
  engine::Resources::RegisterComponent<engine::Light>();
  engine::PhysicsComponents::Register();
  LevelComponents::Register();
  AuthoringComponents::Register();
  const std::string text = Course25Pieces();
  size_t bytes = 0;
  for (auto _ : state) {
    LevelFile::ReadResult read = LevelFile::Read(text, "bench.level.json");
    LevelBakeOutput output = LevelBaker::Bake(*read.document);
    if (!output.ok()) {
      state.SkipWithError(output.errors.front().c_str());
      break;
    }
    bytes = output.templateText.size();
    for (const auto& side : output.meshes) bytes += engine::MeshFile::Encode(*side.mesh).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(Level25PiecesLoadedRefreshedBakedWritten)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
