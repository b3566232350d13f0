// vantu-meshgen --out <folder>: writes the default generated course elements (pipe, terrain,
// terrain edge and terrain link, each with its collider) and obstacles (moving, push box, balance
// platform, speed bump, hammer) as OBJ files, and a picture of each group.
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
#include "src/authoring/generators/GeneratorBalancePlatform.h"
#include "src/authoring/generators/GeneratorHammer.h"
#include "src/authoring/generators/GeneratorMovingPlatform.h"
#include "src/authoring/generators/GeneratorPushBox.h"
#include "src/authoring/generators/GeneratorSpeedBump.h"

namespace {

constexpr const char* USAGE =
    "usage: vantu-meshgen --out <folder>\n"
    "Writes pipe, terrain, terrain_edge and terrain_link (.obj, with _collider.obj) and\n"
    "geometry.png, a picture of them, into the folder; then the obstacles moving_platform,\n"
    "push_box, balance_platform, speed_bump and hammer (.obj; the hammer with _collider.obj)\n"
    "and obstacles.png.\n";

// What a designer gets from a new item of each kind.
constexpr int PIPE_POINTS = 8;
// The mesh and the collider of the cap are both given this width, so their outlines agree; only
// their corner steps differ, 8 against 3.
constexpr float EDGE_WIDTH = 4.0f;
constexpr int EDGE_MESH_CORNER_STEPS = 8;
constexpr int EDGE_COLLIDER_CORNER_STEPS = 3;
constexpr float LINK_WIDTH_IN = 5.0f;
constexpr float LINK_WIDTH_OUT = 1.0f;

// One generated element: the name becomes the OBJ file's name, and the collider goes to a second
// file with _collider added. Where hasCollider is false the collider mesh is left
// default-constructed and is not written.
struct Output {
  std::string name;
  engine::Mesh renderer;
  engine::Mesh collider;
  bool hasCollider = true;
};

// The sizes a new item of each kind gives its generator.
constexpr engine::Vector3 MOVING_PLATFORM_SIZE{4.0f, 1.2f, 4.0f};
constexpr engine::Vector3 BALANCE_PLATFORM_SIZE{4.0f, 0.3f, 10.0f};
constexpr float BALANCE_MIDDLE_HEIGHT = 0.6f;
constexpr float BALANCE_CHAMFER = 0.4f;
constexpr float PUSH_BOX_EDGE = 0.02f;
constexpr float PUSH_BOX_CORNER = 0.25f;

// The generators take their sizes from static members, so each block resets them, sets what it
// needs and only then generates. After a failure the remaining generators are skipped through the
// && chain, yet all five outputs are still appended; the caller must go by the result, not by the
// vector's size.
bool GenerateObstacles(std::vector<Output>& outputs) {
  Output moving{"moving_platform", engine::Mesh("moving_platform"), engine::Mesh(), false};
  game::GeneratorMovingPlatform::ResetSettings();
  game::GeneratorMovingPlatform::size = MOVING_PLATFORM_SIZE;
  bool ok = game::GeneratorMovingPlatform::GenerateMesh(false, moving.renderer).has_value();

  Output push{"push_box", engine::Mesh("push_box"), engine::Mesh(), false};
  game::GeneratorPushBox::ResetSettings();
  game::GeneratorPushBox::edgeSize = PUSH_BOX_EDGE;
  game::GeneratorPushBox::cornerSize = PUSH_BOX_CORNER;
  ok = ok && game::GeneratorPushBox::GenerateMesh(push.renderer).has_value();

  Output balance{"balance_platform", engine::Mesh("balance_platform"), engine::Mesh(), false};
  game::GeneratorBalancePlatform::ResetSettings();
  game::GeneratorBalancePlatform::size = BALANCE_PLATFORM_SIZE;
  game::GeneratorBalancePlatform::middleHeight = BALANCE_MIDDLE_HEIGHT;
  game::GeneratorBalancePlatform::edgeSize = BALANCE_CHAMFER;
  game::GeneratorBalancePlatform::cornerSize = BALANCE_CHAMFER;
  ok = ok && game::GeneratorBalancePlatform::GenerateMesh(false, balance.renderer).has_value();

  Output bump{"speed_bump", engine::Mesh("speed_bump"), engine::Mesh(), false};
  game::GeneratorSpeedBump::ResetSettings();
  ok = ok && game::GeneratorSpeedBump::GenerateMesh(bump.renderer).has_value();

  // hasCollider keeps its default of true here: the hammer is the one obstacle that is generated
  // twice, the last argument choosing between mesh and collider.
  Output hammer{"hammer", engine::Mesh("hammer"), engine::Mesh("hammer_collider")};
  game::GeneratorHammer::ResetSettings();
  // This generator returns counts instead of an optional, so a mesh with no vertices is what
  // counts as failure.
  ok = ok && game::GeneratorHammer::GenerateMesh(hammer.renderer, false).vertices > 0;
  ok = ok && game::GeneratorHammer::GenerateMesh(hammer.collider, true).vertices > 0;

  // ObstaclesPicture picks the obstacles by index, 0 to 4, so this order and the placements there
  // must change together.
  outputs.push_back(std::move(moving));
  outputs.push_back(std::move(push));
  outputs.push_back(std::move(balance));
  outputs.push_back(std::move(bump));
  outputs.push_back(std::move(hammer));
  return ok;
}

// The bump is generated with z up; the picture stands it on the ground.
engine::Mesh StandUp(const engine::Mesh& bumpSpace) {
  // The source is const and stays in the generator's frame; the turn is done on a clone.
  engine::Mesh mesh = bumpSpace.Clone();
  std::vector<engine::Vector3> vertices = mesh.GetVertices();
  std::vector<engine::Vector3> normals = mesh.GetNormals();
  // A quarter turn about x: up in the source, (0, 0, 1), becomes (0, 1, 0), and (0, 1, 0) becomes
  // (0, 0, -1). It is a pure rotation without mirroring, so the triangles keep their winding and
  // need no change.
  for (auto& v : vertices) v = engine::Vector3(v.x, v.z, -v.y);
  // Normals take the same turn as the vertices, or the bump would be lit as if it still lay in its
  // old frame.
  for (auto& n : normals) n = engine::Vector3(n.x, n.z, -n.y);
  mesh.SetVertices(vertices);
  mesh.SetNormals(normals);
  return mesh;
}

// Expects the five outputs in the order GenerateObstacles appends them and does not check the
// count. The meshes are cloned because Add takes its mesh by value and the outputs are const.
bool ObstaclesPicture(const std::vector<Output>& obstacles, const std::filesystem::path& path) {
  using engine::Color;
  using engine::Vector3;
  const Color frame(0.93f, 0.62f, 0.36f, 1);
  const Color middle(0.48f, 0.78f, 0.74f, 1);
  const Color top(0.96f, 0.90f, 0.55f, 1);
  vantu::MeshPreview preview;
  // Left to right: moving platform, push box, balance platform; the bump in front, the hammer
  // hanging from its hinge behind.
  preview.Add(obstacles[0].renderer.Clone(), Vector3(-7, 1.2f, 0), 0, {frame, middle, top});
  preview.Add(obstacles[1].renderer.Clone(), Vector3(-2, 0.5f, -1), 30, {frame, middle});
  preview.Add(obstacles[2].renderer.Clone(), Vector3(4, 0.3f, 2), 0, {frame, middle});
  preview.Add(StandUp(obstacles[3].renderer), Vector3(-2, 0, -5), 0,
              {Color(0.86f, 0.48f, 0.62f, 1)});
  preview.Add(obstacles[4].renderer.Clone(), Vector3(-1, 6, 8), 90,
              {frame, top, middle, Color(0.55f, 0.45f, 0.40f, 1)});
  // The camera stands at negative z and looks towards positive z, so a smaller z is nearer: the
  // bump at -5 is in front, the hammer at 8 behind.
  return preview.Render(path, Vector3(-4, 9, -14), Vector3(-1, 1, 1), 1280, 720);
}

// Generates the four course elements, each as a mesh and a collider. As with the obstacles,
// settings are static and are reset before every pass, so the collider pass does not inherit what
// the mesh pass used. The first failure skips the generators after it, but all four outputs are
// appended either way.
bool Generate(std::vector<Output>& outputs) {
  game::Slice3D start;
  game::Slice3D end;
  // Takes the slices nobody reads. The collider passes write here so that they leave start and end
  // as the mesh passes set them.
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
  // Overwrites the slices the pipe left in start and end. From here on end is the terrain's, which
  // the cap below connects to.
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
  // Has to follow both the terrain's mesh pass, which fills end, and the reset above, which comes
  // before all settings of this pass.
  game::GeneratorTerrainEdge::connectSlice = end;
  ok = ok && game::GeneratorTerrainEdge::GenerateMesh(false, edge.renderer, unused);
  game::GeneratorTerrainEdge::ResetSettings();
  game::GeneratorTerrainEdge::width = EDGE_WIDTH;
  // The collider rounds its corners in 3 steps where the mesh takes 8, which keeps it coarser.
  game::GeneratorTerrainEdge::cornerRezolution = EDGE_COLLIDER_CORNER_STEPS;
  ok = ok && game::GeneratorTerrainEdge::GenerateMesh(true, edge.collider, unused);

  Output link{"terrain_link", engine::Mesh("terrain_link"), engine::Mesh("terrain_link_collider")};
  game::GeneratorTerrainLink::ResetSettings();
  // The link narrows from 5 to 1. Both widths are set again for the collider after its reset, so
  // that it follows the same taper.
  game::GeneratorTerrainLink::widthIn = LINK_WIDTH_IN;
  game::GeneratorTerrainLink::widthOut = LINK_WIDTH_OUT;
  game::GeneratorTerrainLink::cornerRezolution = EDGE_MESH_CORNER_STEPS;
  ok = ok && game::GeneratorTerrainLink::GenerateMesh(false, link.renderer, unused, unused);
  game::GeneratorTerrainLink::ResetSettings();
  game::GeneratorTerrainLink::widthIn = LINK_WIDTH_IN;
  game::GeneratorTerrainLink::widthOut = LINK_WIDTH_OUT;
  game::GeneratorTerrainLink::cornerRezolution = EDGE_COLLIDER_CORNER_STEPS;
  ok = ok && game::GeneratorTerrainLink::GenerateMesh(true, link.collider, unused, unused);

  // Picture relies on this order: 0 pipe, 1 terrain, 2 cap, 3 link.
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
  // Placed 4 further along z than the terrain and given the same colour list, so the two read as
  // one piece.
  preview.Add(outputs[2].renderer.Clone(), Vector3(0, 0, 4), 0, terrainColors);
  preview.Add(outputs[3].renderer.Clone(), Vector3(5.5f, 0, 1.5f), 0, terrainColors);
  // Same picture size as in ObstaclesPicture; both previews share the one off-screen window, which
  // keeps the size of its first opening.
  return preview.Render(path, Vector3(-3, 8, -8), Vector3(-0.5f, -0.5f, 4), 1280, 720);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Help that was asked for goes to stdout with exit code 0; a wrong command line prints the same
  // text to stderr and exits with 2. Failures after that exit with 1.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::printf("%s", USAGE);
    return 0;
  }
  if (args.size() != 2 || args[0] != "--out" || args[1].empty()) {
    std::fprintf(stderr, "%s", USAGE);
    return 2;
  }
  const std::filesystem::path out = args[1];
  // Done before the generators run, so a folder that cannot be made ends the run at once.
  if (!engine::Files::CreateFolder(out)) return 1;

  std::vector<Output> outputs;
  if (!Generate(outputs)) {
    engine::Log::Error("[meshgen] a mesh could not be generated");
    return 1;
  }
  // Both groups are generated before the first file is written, so a generator that fails leaves
  // no partial set of files in the folder.
  std::vector<Output> obstacles;
  if (!GenerateObstacles(obstacles)) {
    engine::Log::Error("[meshgen] an obstacle mesh could not be generated");
    return 1;
  }
  for (const std::vector<Output>* group : {&outputs, &obstacles}) {
    for (const Output& output : *group) {
      if (!vantu::ObjFile::Write(output.renderer, out / (output.name + ".obj")) ||
          (output.hasCollider &&
           !vantu::ObjFile::Write(output.collider, out / (output.name + "_collider.obj")))) {
        // ObjFile::Write has logged the reason. Files written earlier in the loop stay where they
        // are.
        return 1;
      }
      // Counts the vertices of the mesh only, not those of the collider.
      std::printf("%s: %d vertices\n", output.name.c_str(), output.renderer.GetVertexCount());
    }
  }
  // The pictures come last because they need a GL context: on a machine without one the run exits
  // with 1, but all OBJ files are already written.
  if (!Picture(outputs, out / "geometry.png")) return 1;
  std::printf("%s\n", (out / "geometry.png").string().c_str());
  if (!ObstaclesPicture(obstacles, out / "obstacles.png")) return 1;
  std::printf("%s\n", (out / "obstacles.png").string().c_str());
  return 0;
}
