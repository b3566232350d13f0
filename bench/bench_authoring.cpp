/*
 * Times the authoring side of the levels: mesh generators called on their own, and whole level
 * files taken through reading, building, baking or refreshing. The generators take their inputs
 * from static fields, so a call is always preceded by ResetSettings and then the fields that
 * differ from the defaults. The level benchmarks write a synthetic document to text, read it back,
 * and work on what LevelFile makes of it. Component types are registered before the text is read,
 * and a level built here is destroyed before LevelFile::End.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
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
#include "src/authoring/LevelController.h"
#include "src/authoring/LevelFile.h"
#include "src/authoring/LevelItem.h"
#include "src/authoring/Slice3D.h"
#include "src/authoring/generators/GeneratorBalancePlatform.h"
#include "src/authoring/generators/GeneratorHammer.h"
#include "src/authoring/generators/GeneratorMovingPlatform.h"
#include "src/authoring/generators/GeneratorPushBox.h"
#include "src/authoring/generators/GeneratorSpeedBump.h"
#include "src/foundation/Layers.h"
#include "src/level/Level.h"
#include "src/level/LevelComponents.h"

namespace {

using namespace game;

// A long course with a gentle S-bend and a hill, so frames turn and climb.
Backbone Course(float length) {
  // Z carries the length, while X and Y only shape the bend and the climb. A caller may change the
  // result before generating, as Pipe100m does with the width.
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
  // Takes the end slices that nobody reads. The collider and the caps write here, so start and end
  // still hold the visible mesh's slices when the caps are joined to them.
  Slice3D unused;
  int64_t vertices = 0;
  for (auto _ : state) {
    // Made inside the loop, so setting up the curve is part of the measured time, as it would be
    // when a piece is regenerated.
    Backbone backbone = Course(200.0f);
    GeneratorTerrain::ResetSettings();
    GeneratorTerrain::triangulation = Triangulation::ZigZag;
    vertices += GeneratorTerrain::GenerateRendererMesh(backbone, renderer, start, end)->vertices;
    // The settings are static and outlast a call. Without this second reset the collider would be
    // generated with the ZigZag triangulation chosen for the visible mesh.
    GeneratorTerrain::ResetSettings();
    vertices +=
        GeneratorTerrain::GenerateColliderMesh(backbone, collider, unused, unused)->vertices;
    // Two caps per end, one for each value of the flag, so a pass counts six meshes: two of the
    // terrain and four caps. All caps go into the same mesh object, because only their vertex
    // counts are kept.
    for (const Slice3D* joint : {&start, &end}) {
      GeneratorTerrainEdge::ResetSettings();
      // The same 6 that Course gives as the initial width, so the cap is as wide as the backbone
      // is set to be. The two have to be changed together.
      GeneratorTerrainEdge::width = 6.0f;
      GeneratorTerrainEdge::cornerRezolution = 8;
      GeneratorTerrainEdge::connectSlice = *joint;
      vertices += GeneratorTerrainEdge::GenerateMesh(false, cap, unused)->vertices;
      // Clears the corner setting and the joined slice again, so the second cap is made from the
      // defaults and the width alone.
      GeneratorTerrainEdge::ResetSettings();
      GeneratorTerrainEdge::width = 6.0f;
      vertices += GeneratorTerrainEdge::GenerateMesh(true, cap, unused)->vertices;
    }
  }
  // The total runs over all iterations. As a rate it is divided by the measured time, and the
  // counter below divides it by the iterations: 10 passes of 5000 vertices make a total of 50000
  // and show 5000 per pass.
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
    // Set once for both meshes: no reset stands between the two calls, unlike in the terrain
    // benchmark, so the collider is asked for with the same fade flags.
    GeneratorPipe::fadeRearBottom = true;
    GeneratorPipe::fadeFrontBottom = true;
    vertices += GeneratorPipe::GenerateRendererMesh(16, backbone, renderer, start, end)->vertices;
    // Overwrites the slices of the visible mesh, which is fine here because no cap is joined to
    // the pipe.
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
    // Pieces 5, 10, 15, 20 and 25 vanish, and 7, 14 and 21 are ramps. The two would first meet at
    // 35, so no piece here is both.
    item.type = i % 5 == 0 ? "LevelTerrainTemporary" : "LevelTerrain";
    item.name = "Piece " + std::to_string(i);
    if (i > 1) {
      // Each link is written from both sides: piece 7 names 6 as its parent and lists 8 as its
      // child. Piece 1 has no parent and piece 25 no child, so the chain never names an id that
      // does not exist.
      item.anchorParent = i - 1;
      item.anchorSurface = 1;
    }
    if (i < 25) item.children = {i + 1};
    item.settings = {{"backbone", {{"zScale", 12}, {"widthInitial", 6}}}};
    // Has to follow the assignment above, which replaces the whole settings object and would drop
    // the key.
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
  // Written once, outside the loop: the passes measure reading this text, not producing it.
  const std::string text = Course25Pieces();
  size_t bytes = 0;
  for (auto _ : state) {
    LevelFile::ReadResult read = LevelFile::Read(text, "bench.level.json");
    LevelBakeOutput output = LevelBaker::Bake(*read.document);
    if (!output.ok()) {
      // SkipWithError only marks the run as failed and does not leave the loop, so the break is
      // needed.
      state.SkipWithError(output.errors.front().c_str());
      break;
    }
    // Assigned, not added, so the counter shows the size of one pass's output: the template text
    // plus every encoded mesh. The encoding runs with the timer on and belongs to the measured
    // work.
    bytes = output.templateText.size();
    for (const auto& side : output.meshes) bytes += engine::MeshFile::Encode(*side.mesh).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(Level25PiecesLoadedRefreshedBakedWritten)->Unit(benchmark::kMillisecond);

// A 300 m course (25 slabs of 12 m) carrying 200 pickup places and a camera path along its whole
// length, sampled every metre with a ground test per sample.
std::string Course300mWithPickups() {
  LevelFileDocument document;
  document.name = "901_v01";
  document.level.prefix = "bench";
  constexpr int32_t PIECES = 25;
  for (int32_t i = 1; i <= PIECES; ++i) {
    LevelFileItem item;
    item.id = i;
    item.type = "LevelTerrain";
    item.name = "Piece " + std::to_string(i);
    if (i > 1) {
      item.anchorParent = i - 1;
      item.anchorSurface = 1;
    }
    if (i < PIECES) item.children = {i + 1};
    item.settings = {{"backbone", {{"zScale", 12}, {"widthInitial", 6}}}};
    document.items.push_back(std::move(item));
  }
  for (int32_t i = 0; i < 200; ++i) {
    LevelFileItem item;
    // Pickups take ids 100 to 299, clear of the pieces' 1 to 25 and of the camera path's 1000.
    item.id = 100 + i;
    item.type = "LevelCollectable";
    item.name = "Pickup " + std::to_string(i);
    item.templatePath = "Prefabs/_Authoring/LevelCollectable";
    // Pickups cycle through three lanes, 1.5 m apart along the course: number 5 sits at x = 1, z =
    // 7.5. The last, number 199, is at z = 298.5, still on the 300 m of slabs.
    item.offsetPosition = engine::Vector3(static_cast<float>(i % 3 - 1), 0.7f, 1.5f * i);
    item.settings = {{"collectableGroup", "Group" + std::to_string(i % 5)}};
    document.items.push_back(std::move(item));
  }
  LevelFileItem path;
  path.id = 1000;
  path.type = "LevelCameraPath";
  path.name = "Camera Path";
  path.templatePath = "Prefabs/_Authoring/LevelCameraPath";
  nlohmann::ordered_json points = nlohmann::ordered_json::array();
  // The ends of the path are the ends of the course, 25 x 12 = 300 m. A change of the piece count
  // or length has to be carried over here, or the path no longer spans the course.
  for (int z : {0, 100, 200, 300}) {
    points.push_back({{"position", {0, 2, z}}, {"handle1", {0, 0, -30}}, {"handle2", {0, 0, 30}}});
  }
  path.settings = {{"curvePoints", points}};
  document.items.push_back(std::move(path));
  return LevelFile::Write(document);
}

// The bake alone of that level, loaded and refreshed beforehand as the tool does: the pickups'
// previews removed and ids given, the path sampled and tested against the course. Goal: under
// 50 ms on one core.
void Level200PickupsAndA300mCameraPathBaked(benchmark::State& state) {
  engine::Engine engine;
  engine.RequestQuit();
  engine::Resources::RegisterComponent<engine::MeshRenderer>();
  engine::Resources::RegisterComponent<engine::Light>();
  engine::PhysicsComponents::Register();
  LevelComponents::Register();
  AuthoringComponents::Register();
  LevelFile::ReadResult read = LevelFile::Read(Course300mWithPickups(), "bench.level.json");
  if (!read.document) {
    state.SkipWithError(read.error.c_str());
    return;
  }
  size_t samples = 0;
  for (auto _ : state) {
    // Every pass begins and ends with the timer running; only PrepareForGame is measured. The
    // level is built anew each time because that call changes it, so a second bake of the same
    // level would find other work to do.
    state.PauseTiming();
    LevelFile::Loaded loaded = LevelFile::Build(*read.document);
    if (!loaded.controller) {
      state.SkipWithError(loaded.error.c_str());
      break;
    }
    // Root and level are kept from before the bake, so the checks and the teardown below need not
    // go through the controller again.
    engine::GameObject* root = loaded.controller->GetGameObject();
    Level* level = loaded.level;
    state.ResumeTiming();
    const std::string problems = loaded.controller->PrepareForGame();
    state.PauseTiming();
    // An empty string means the bake succeeded. The counts catch a bake that was quick only
    // because it dropped something, and they guarantee the one camera path that is indexed below.
    if (!problems.empty() || level->collectableContainers.size() != 200 ||
        level->cameraPaths.size() != 1) {
      state.SkipWithError(problems.empty() ? "the bake left something out" : problems.c_str());
      break;
    }
    // Read before the root is destroyed, since the level goes with it.
    samples = level->cameraPaths[0].points.size();
    engine::DestroyImmediate(root);
    LevelFile::End();
    state.ResumeTiming();
  }
  state.counters["samples"] = static_cast<double>(samples);
}
BENCHMARK(Level200PickupsAndA300mCameraPathBaked)->Unit(benchmark::kMillisecond);

// --- obstacle generators: each one's mesh at a new item's sizes, in vertices per second ---

template <class Generate>
void ObstacleMesh(benchmark::State& state, Generate generate) {
  // One mesh serves all passes, and each call of generate fills it anew and returns its vertex
  // count.
  engine::Mesh mesh;
  int64_t vertices = 0;
  for (auto _ : state) {
    vertices += generate(mesh);
    benchmark::DoNotOptimize(mesh.GetVertices().data());
  }
  state.counters["vertices/s"] =
      benchmark::Counter(static_cast<double>(vertices), benchmark::Counter::kIsRate);
}

void MovingPlatformMesh(benchmark::State& state) {
  ObstacleMesh(state, [](engine::Mesh& mesh) {
    // The reset sits inside the measured call, so a pass never depends on fields left by the one
    // before or by another benchmark.
    GeneratorMovingPlatform::ResetSettings();
    GeneratorMovingPlatform::size = {4.0f, 1.2f, 4.0f};
    return GeneratorMovingPlatform::GenerateMesh(false, mesh)->vertices;
  });
}
BENCHMARK(MovingPlatformMesh)->Unit(benchmark::kMicrosecond);

void PushBoxMesh(benchmark::State& state) {
  ObstacleMesh(state, [](engine::Mesh& mesh) {
    GeneratorPushBox::ResetSettings();
    GeneratorPushBox::edgeSize = 0.02f;
    GeneratorPushBox::cornerSize = 0.25f;
    return GeneratorPushBox::GenerateMesh(mesh)->vertices;
  });
}
BENCHMARK(PushBoxMesh)->Unit(benchmark::kMicrosecond);

void BalancePlatformMesh(benchmark::State& state) {
  ObstacleMesh(state, [](engine::Mesh& mesh) {
    GeneratorBalancePlatform::ResetSettings();
    GeneratorBalancePlatform::size = {4.0f, 0.3f, 10.0f};
    GeneratorBalancePlatform::middleHeight = 0.6f;
    GeneratorBalancePlatform::edgeSize = 0.4f;
    GeneratorBalancePlatform::cornerSize = 0.4f;
    return GeneratorBalancePlatform::GenerateMesh(false, mesh)->vertices;
  });
}
BENCHMARK(BalancePlatformMesh)->Unit(benchmark::kMicrosecond);

void SpeedBumpMesh(benchmark::State& state) {
  ObstacleMesh(state, [](engine::Mesh& mesh) {
    // No field is set afterwards: the reset values are themselves the sizes measured.
    GeneratorSpeedBump::ResetSettings();
    return GeneratorSpeedBump::GenerateMesh(mesh)->vertices;
  });
}
BENCHMARK(SpeedBumpMesh)->Unit(benchmark::kMicrosecond);

void HammerMesh(benchmark::State& state) {
  ObstacleMesh(state, [](engine::Mesh& mesh) {
    GeneratorHammer::ResetSettings();
    // This generator returns its result by value, hence the dot, and takes the mesh before the
    // flag, the other way round from the platforms.
    return GeneratorHammer::GenerateMesh(mesh, false).vertices;
  });
}
BENCHMARK(HammerMesh)->Unit(benchmark::kMicrosecond);

// The authoring file of a 200 m course carrying 50 obstacles in rows, cycling through the
// obstacle kinds below (each with its template when it has one).
struct ObstacleKind {
  std::string type;
  std::string templatePath;  // empty: the item makes its own look
  nlohmann::ordered_json settings;
};

// Gives 14 kinds: five that make their own look, seven with a template, and the object spawner
// twice. The order matters, since Course50Obstacles picks by index.
std::vector<ObstacleKind> ObstacleKinds() {
  std::vector<ObstacleKind> kinds;
  // moving platform
  kinds.push_back({"LevelMovingPlatform",
                   "",
                   {{"backbones", {{{"zScale", 4}}, {{"zScale", 3}, {"xWave", "Sine"}}}}}});
  // generated obstacles
  kinds.push_back({"LevelSpeedBump", "", nlohmann::ordered_json::object()});
  // An explicit empty object, because a default-made JSON value is null and would be written to
  // the file as such.
  kinds.push_back({"LevelHammer", "", nlohmann::ordered_json::object()});
  kinds.push_back({"LevelPushBox", "", nlohmann::ordered_json::object()});
  kinds.push_back({"LevelPushSmallBoxes", "", nlohmann::ordered_json::object()});
  // template obstacles
  for (const std::string type :
       {"LevelBalancePlatform", "LevelHingePlatform", "LevelPushBall", "LevelProjectileSpawner",
        "LevelConveyor", "LevelRoadblock", "LevelTrampoline"}) {
    // The template path is derived from the type name, so a type belongs in this list only if its
    // template is named the same.
    kinds.push_back({type, "Prefabs/_Authoring/" + type, nlohmann::ordered_json::object()});
  }
  for (const char* objectType : {"ball", "box"}) {
    kinds.push_back({"LevelObjectSpawner",
                     "Prefabs/_Authoring/LevelObjectSpawner",
                     {{"objectType", objectType}}});
  }
  return kinds;
}

std::string Course50Obstacles() {
  LevelFileDocument document;
  document.name = "902_v01";
  document.level.prefix = "bench";
  LevelFileItem course;
  course.id = 1;
  course.type = "LevelTerrain";
  course.name = "Course";
  course.settings = {{"backbone", {{"zScale", 200}, {"widthInitial", 16}}}};
  document.items.push_back(std::move(course));
  const std::vector<ObstacleKind> kinds = ObstacleKinds();
  for (int32_t i = 0; i < 50; ++i) {
    // 50 obstacles over 14 kinds make three full rounds and then the first eight kinds once more;
    // number 49 takes index 7, LevelPushBall.
    const ObstacleKind& kind = kinds[static_cast<size_t>(i) % kinds.size()];
    LevelFileItem item;
    item.id = 100 + i;
    item.type = kind.type;
    item.name = kind.type + " " + std::to_string(i);
    item.templatePath = kind.templatePath;
    // Sides alternate between x = -3 and x = 3, one obstacle every 4 m, the last at z = 196 on the
    // 200 m course. As the number of kinds is even, a kind stays on the same side in every round.
    item.offsetPosition = engine::Vector3(static_cast<float>(i % 2) * 6 - 3, 0, 4.0f * i);
    item.settings = kind.settings;
    document.items.push_back(std::move(item));
  }
  return LevelFile::Write(document);
}

// The root's refresh of that level in the authoring pass, as after an edit: every obstacle
// regenerates its meshes, resamples its path and lays out its pieces. Goal: under 50 ms on one
// core.
void Level50ObstaclesRefreshed(benchmark::State& state) {
  engine::Engine engine;
  engine.RequestQuit();
  Layers::RegisterNames();
  engine::Resources::RegisterComponent<engine::MeshRenderer>();
  engine::Resources::RegisterComponent<engine::Light>();
  engine::PhysicsComponents::Register();
  LevelComponents::Register();
  AuthoringComponents::Register();
  LevelFile::ReadResult read = LevelFile::Read(Course50Obstacles(), "bench.level.json");
  if (!read.document) {
    state.SkipWithError(read.error.c_str());
    return;
  }
  LevelFile::Loaded loaded = LevelFile::Build(*read.document);
  if (!loaded.controller) {
    state.SkipWithError(loaded.error.c_str());
    return;
  }
  // The 50 obstacles and the course itself. A smaller count would make the refresh look cheaper
  // than it is, so the run is given up instead.
  if (loaded.controller->GetGameObject()->GetComponentsInChildren<LevelItem>().size() != 51) {
    state.SkipWithError("an obstacle did not load");
    return;
  }
  // The switch is application-wide, so it is on only around the loop and off again before the
  // teardown and any later benchmark in this process.
  engine::Application::SetAuthoringMode(true);
  // Refreshes the same level over and over; building it is not part of the time.
  for (auto _ : state) loaded.controller->Refresh(false);
  engine::Application::SetAuthoringMode(false);
  state.counters["items"] = static_cast<double>(read.document->items.size());
  engine::DestroyImmediate(loaded.controller->GetGameObject());
  LevelFile::End();
}
BENCHMARK(Level50ObstaclesRefreshed)->Unit(benchmark::kMillisecond);

}  // namespace

// Runs the benchmarks above in one process, so the generators' static fields and the registered
// component types carry over from one to the next.
BENCHMARK_MAIN();
