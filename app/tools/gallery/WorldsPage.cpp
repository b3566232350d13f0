/*
 * Draws the same small course once for each listed world and gathers the pictures in one labelled
 * grid. The course, the labels and a switched-off camera for each cell are built first. Render
 * then takes the worlds in turn: it enables one camera, applies that world's environment, advances
 * the snow, runs the frames, and copies that cell of the screen into the page. One world at a time
 * is needed because the environment setter and the snowfall are single shared instances.
 */
#include "app/tools/gallery/WorldsPage.h"

#include <string>
#include <vector>

#include "app/tools/gallery/GalleryGrid.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/EffectComponents.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/ProceduralMeshes.h"
#include "engine/mesh/ToyLook.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "src/foundation/Layers.h"
#include "src/level/EnvironmentSetter.h"
#include "src/level/FXSnowing.h"
#include "src/level/LevelComponents.h"
#include "src/level/Pipe.h"

namespace vantu {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr float LABEL_HEIGHT = 28;
// The course runs this far, past where the fog has swallowed everything.
constexpr float COURSE_LENGTH = 320;
// Both the length of a slab and the step between slabs, so the track has neither gaps nor
// overlaps.
constexpr float SLAB_LENGTH = 16;
constexpr float PREWARM_STEP = 1.0f / 60.0f;
const Vector3 EYE(0, 5.5f, -9);
const Vector3 LOOK_AT(0, 1, 12);

// Built from the same cell sizes that CopyCell uses. Cameras and copied areas line up only while
// both share these constants.
constexpr GalleryGrid GRID{WorldsPage::COLUMNS, WorldsPage::ROWS, WorldsPage::CELL_WIDTH,
                           WorldsPage::CELL_HEIGHT, LABEL_HEIGHT};

// The colour and the seed go into the mesh through the toy look, not into the material, so each
// piece gets a mesh of its own. The object is returned so that a caller can replace the plain
// material, as the pipe does.
GameObject* Solid(const std::string& name, const engine::Mesh& shape, const Color& color,
                  const Vector3& position, const engine::Quaternion& rotation, int seed) {
  engine::ToyLookOptions look;
  look.color = color;
  look.seed = seed;
  GameObject* go = GameObject::Create(name);
  go->GetTransform()->SetPositionAndRotation(position, rotation);
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(
      std::make_shared<engine::Mesh>(engine::ToyLook::Apply(shape, look)));
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(std::make_shared<engine::Material>("Standard"));
  return go;
}

// Slabs of track into the distance with posts beside them, a ball on the track and a pipe that
// wears the theme's pipe look, or the Christmas one in the Christmas world.
void BuildCourse() {
  const engine::Quaternion flat(1, 0, 0, 0);
  int seed = 0;
  // Runs from z -16 to 304, which makes 21 slabs, the last ending at 320. The first lies behind
  // the origin, so there is track beneath the eye at z -9.
  for (float z = -SLAB_LENGTH; z < COURSE_LENGTH; z += SLAB_LENGTH) {
    // For the first slab the quotient is -1 and the remainder -1, so comparing with 0 still gives
    // the right parity; comparing with 1 would not.
    const bool even = static_cast<int>(z / SLAB_LENGTH) % 2 == 0;
    // The slab is 1 thick and centred at -0.5, so its top is at height 0. The ball, radius 0.5 at
    // height 0.5, and the posts, 3 tall and centred at 1.5, stand on that level.
    Solid("Track", engine::ProceduralMeshes::Box(Vector3(6, 1, SLAB_LENGTH)),
          even ? Color(0.55f, 0.80f, 0.78f, 1) : Color(0.93f, 0.90f, 0.80f, 1),
          Vector3(0, -0.5f, z + SLAB_LENGTH * 0.5f), flat, ++seed);
    for (float side : {-5.0f, 5.0f}) {
      Solid("Post", engine::ProceduralMeshes::Box(Vector3(1.2f, 3, 1.2f)),
            Color(0.92f, 0.40f, 0.55f, 1), Vector3(side, 1.5f, z + 4), flat, ++seed);
    }
  }
  Solid("Ball", engine::ProceduralMeshes::Sphere(0.5f), Color(0.97f, 0.55f, 0.25f, 1),
        Vector3(-1, 0.5f, 0), flat, ++seed);

  // The quarter turn about z lays the upright cylinder across the track. At length 7, centred on x
  // 1.5, it spans -2 to 5.
  GameObject* tube = Solid("Pipe", engine::ProceduralMeshes::Cylinder(0.6f, 7, 24), Color::WHITE,
                           Vector3(1.5f, 2.6f, 6), engine::Quat::Euler(0, 0, 90), ++seed);
  auto* renderer = tube->GetComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(
      engine::Resources::LoadMaterial("Prefabs/_Level/Materials/Theme01_Pipe"));
  auto* pipe = tube->AddComponent<game::Pipe>();
  pipe->theRenderer = renderer;
  // Taken after the theme material has been assigned, so the pipe keeps that one as its initial
  // material and not the plain one from Solid.
  pipe->initMaterial = renderer->GetSharedMaterial();
}

// The cell of the screen just drawn, picture and label, copied into the page.
void CopyCell(const engine::Texture2D& screen, engine::Texture2D& page, int column, int row) {
  const int left = column * WorldsPage::CELL_WIDTH;
  // Rows count from the top but pixels from the bottom, so row 0 gets the highest band. The same x
  // and y serve for reading and writing, which requires the screen to be laid out like the page.
  const int bottom = (WorldsPage::ROWS - 1 - row) * WorldsPage::CELL_HEIGHT;
  for (int y = bottom; y < bottom + WorldsPage::CELL_HEIGHT; ++y) {
    for (int x = left; x < left + WorldsPage::CELL_WIDTH; ++x) {
      page.SetPixel(x, y, screen.GetPixel(x, y));
    }
  }
}

}  // namespace

std::shared_ptr<engine::Texture2D> WorldsPage::Render(engine::Engine& engine) {
  auto& render = engine.GetOrAddSystem<engine::RenderSystem>();
  game::Layers::RegisterNames();
  engine::Resources::RegisterComponent<engine::MeshRenderer>();
  engine::PhysicsComponents::Register();
  engine::EffectComponents::Register();
  game::LevelComponents::Register();
  // The snowfall draws from the global generator: the same page every time.
  engine::Random::InitState(0);
  GameObject* canvas = GalleryStage(Vector3(50, -30, 0), 1);
  BuildCourse();

  std::vector<engine::Camera*> cameras;
  for (size_t i = 0; i < WORLDS.size(); ++i) {
    const int column = static_cast<int>(i) % COLUMNS;
    const int row = static_cast<int>(i) / COLUMNS;
    GRID.Camera("Cell Camera " + std::to_string(WORLDS[i]), column, row, EYE, LOOK_AT,
                static_cast<float>(i));
    GRID.Label(canvas, column, row, "World " + std::to_string(WORLDS[i]), 17);
    // The camera is found again by name, so the world numbers in the list must be unique for each
    // cell to get its own.
    engine::Camera* camera = engine::GameObject::Find("Cell Camera " + std::to_string(WORLDS[i]))
                                 ->GetComponent<engine::Camera>();
    // Each world is drawn through the game's own sky and fog.
    camera->clearFlags = engine::CameraClearFlags::Skybox;
    camera->fieldOfView = 50;
    // The course ends 329 units from the eye along z, so its far end is not clipped.
    camera->farClipPlane = 400;
    // All cameras start switched off, and the loop below enables one at a time, so no cell is
    // drawn under another world's sky.
    camera->SetEnabled(false);
    cameras.push_back(camera);
  }

  auto page = std::make_shared<engine::Texture2D>(WIDTH, HEIGHT);
  game::EnvironmentSetter* setter = game::EnvironmentSetter::instance();
  for (size_t i = 0; i < WORLDS.size(); ++i) {
    engine::Camera* camera = cameras[i];
    camera->SetEnabled(true);
    setter->SetUpEnvironment(WORLDS[i]);
    setter->RefreshSnow(nullptr, camera);
    if (game::FXSnowing* snow = game::FXSnowing::instance()) {
      // In frame-sized steps: one long step would give every flake the same age.
      if (engine::ParticleSystem* flakes = snow->particles.Get()) {
        // The step count follows the prewarm time: one second takes about 60 steps.
        for (float t = 0; t < SNOW_PREWARM; t += PREWARM_STEP) flakes->Simulate(PREWARM_STEP);
      }
    }
    for (int frame = 0; frame < FRAMES; ++frame) {
      render.DrawNextFrame();
      engine.RunFrame();
    }
    const std::shared_ptr<engine::Texture2D> screen = render.ReadScreen();
    // A failed read gives up the whole page, not just this cell.
    if (!screen) return nullptr;
    CopyCell(*screen, *page, static_cast<int>(i) % COLUMNS, static_cast<int>(i) / COLUMNS);
    camera->SetEnabled(false);
  }
  // Called once, after all the cells have been written, to make the pixel changes take effect in
  // the texture.
  page->Apply();
  return page;
}

}  // namespace vantu
