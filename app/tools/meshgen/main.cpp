// vantu-meshgen --out <folder>: writes the default generated course elements (pipe, terrain,
// terrain edge and terrain link, each with its collider) as OBJ files and a picture of them.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/tools/meshgen/MeshPreview.h"
#include "app/tools/meshgen/ObjFile.h"
#include "engine/base/Log.h"
#include "engine/mesh/Mesh.h"
#include "engine/storage/Files.h"
#include "src/authoring/Backbone.h"
#include "src/authoring/GeneratorPipe.h"
#include "src/authoring/GeneratorTerrain.h"
#include "src/authoring/GeneratorTerrainEdge.h"
#include "src/authoring/GeneratorTerrainLink.h"

namespace {

constexpr const char* USAGE =
    "usage: vantu-meshgen --out <folder>\n"
    "Writes pipe, terrain, terrain_edge and terrain_link (.obj, with _collider.obj) and\n"
    "geometry.png, a picture of them, into the folder.\n";

// What a designer gets from a new item of each kind.
constexpr int PIPE_POINTS = 8;
constexpr float EDGE_WIDTH = 4.0f;
constexpr int EDGE_MESH_CORNER_STEPS = 8;
constexpr int EDGE_COLLIDER_CORNER_STEPS = 3;
constexpr float LINK_WIDTH_IN = 5.0f;
constexpr float LINK_WIDTH_OUT = 1.0f;

struct Output {
  std::string name;
  engine::Mesh renderer;
  engine::Mesh collider;
};

bool Generate(std::vector<Output>& outputs) {
  game::Slice3D start;
  game::Slice3D end;
  game::Slice3D unused;

  Output pipe{"pipe", engine::Mesh("pipe"), engine::Mesh("pipe_collider")};
  game::Backbone pipeBackbone;
  game::GeneratorPipe::ResetSettings();
  bool ok = game::GeneratorPipe::GenerateRendererMesh(PIPE_POINTS, pipeBackbone, pipe.renderer,
                                                      start, end)
                .has_value();
  game::GeneratorPipe::ResetSettings();
  ok = ok && game::GeneratorPipe::GenerateColliderMesh(PIPE_POINTS, pipeBackbone, pipe.collider,
                                                       unused, unused);

  Output terrain{"terrain", engine::Mesh("terrain"), engine::Mesh("terrain_collider")};
  game::Backbone terrainBackbone;
  game::GeneratorTerrain::ResetSettings();
  ok = ok &&
       game::GeneratorTerrain::GenerateRendererMesh(terrainBackbone, terrain.renderer, start, end);
  game::GeneratorTerrain::ResetSettings();
  ok = ok && game::GeneratorTerrain::GenerateColliderMesh(terrainBackbone, terrain.collider, unused,
                                                          unused);

  // The cap closes the terrain's end and continues its texture.
  Output edge{"terrain_edge", engine::Mesh("terrain_edge"), engine::Mesh("terrain_edge_collider")};
  game::GeneratorTerrainEdge::ResetSettings();
  game::GeneratorTerrainEdge::width = EDGE_WIDTH;
  game::GeneratorTerrainEdge::cornerRezolution = EDGE_MESH_CORNER_STEPS;
  game::GeneratorTerrainEdge::connectSlice = end;
  ok = ok && game::GeneratorTerrainEdge::GenerateMesh(false, edge.renderer, unused);
  game::GeneratorTerrainEdge::ResetSettings();
  game::GeneratorTerrainEdge::width = EDGE_WIDTH;
  game::GeneratorTerrainEdge::cornerRezolution = EDGE_COLLIDER_CORNER_STEPS;
  ok = ok && game::GeneratorTerrainEdge::GenerateMesh(true, edge.collider, unused);

  Output link{"terrain_link", engine::Mesh("terrain_link"), engine::Mesh("terrain_link_collider")};
  game::GeneratorTerrainLink::ResetSettings();
  game::GeneratorTerrainLink::widthIn = LINK_WIDTH_IN;
  game::GeneratorTerrainLink::widthOut = LINK_WIDTH_OUT;
  game::GeneratorTerrainLink::cornerRezolution = EDGE_MESH_CORNER_STEPS;
  ok = ok && game::GeneratorTerrainLink::GenerateMesh(false, link.renderer, unused, unused);
  game::GeneratorTerrainLink::ResetSettings();
  game::GeneratorTerrainLink::widthIn = LINK_WIDTH_IN;
  game::GeneratorTerrainLink::widthOut = LINK_WIDTH_OUT;
  game::GeneratorTerrainLink::cornerRezolution = EDGE_COLLIDER_CORNER_STEPS;
  ok = ok && game::GeneratorTerrainLink::GenerateMesh(true, link.collider, unused, unused);

  outputs.push_back(std::move(pipe));
  outputs.push_back(std::move(terrain));
  outputs.push_back(std::move(edge));
  outputs.push_back(std::move(link));
  return ok;
}

bool Picture(std::vector<Output>& outputs, const std::filesystem::path& path) {
  using engine::Color;
  using engine::Vector3;
  // Terrain slots: sides, margins, top, bottom.
  const std::vector<Color> terrainColors{
      Color(0.93f, 0.62f, 0.36f, 1), Color(0.96f, 0.90f, 0.55f, 1), Color(0.48f, 0.78f, 0.74f, 1),
      Color(0.55f, 0.45f, 0.40f, 1)};
  vantu::MeshPreview preview;
  // The cap closes the terrain's far end; the link lies to the right, the pipe behind, crosswise
  // so its open ends face away from the camera.
  preview.Add(outputs[0].renderer.Clone(), Vector3(-8, 2, 9), 90, {Color(0.86f, 0.48f, 0.62f, 1)});
  preview.Add(outputs[1].renderer.Clone(), Vector3(0, 0, 0), 0, terrainColors);
  preview.Add(outputs[2].renderer.Clone(), Vector3(0, 0, 4), 0, terrainColors);
  preview.Add(outputs[3].renderer.Clone(), Vector3(5.5f, 0, 1.5f), 0, terrainColors);
  return preview.Render(path, Vector3(-3, 8, -8), Vector3(-0.5f, -0.5f, 4), 1280, 720);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::printf("%s", USAGE);
    return 0;
  }
  if (args.size() != 2 || args[0] != "--out" || args[1].empty()) {
    std::fprintf(stderr, "%s", USAGE);
    return 2;
  }
  const std::filesystem::path out = args[1];
  if (!engine::Files::CreateFolder(out)) return 1;

  std::vector<Output> outputs;
  if (!Generate(outputs)) {
    engine::Log::Error("[meshgen] a mesh could not be generated");
    return 1;
  }
  for (const Output& output : outputs) {
    if (!vantu::ObjFile::Write(output.renderer, out / (output.name + ".obj")) ||
        !vantu::ObjFile::Write(output.collider, out / (output.name + "_collider.obj"))) {
      return 1;
    }
    std::printf("%s: %d vertices\n", output.name.c_str(), output.renderer.GetVertexCount());
  }
  if (!Picture(outputs, out / "geometry.png")) return 1;
  std::printf("%s\n", (out / "geometry.png").string().c_str());
  return 0;
}
