#include "app/demo/DemoCourse.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/demo/DemoRun.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/RandomGenerator.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/ProceduralMeshes.h"
#include "engine/mesh/ToyLook.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "src/ball/BallTemplates.h"
#include "src/ball/Gameplay.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/camera/CameraModes.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/ball/views/SphereManager.h"
#include "src/foundation/Layers.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/StartTargets.h"
#include "src/foundation/VantuSphereModels.h"

namespace vantu {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

constexpr float TRACK_WIDTH = 6;
constexpr float SLAB_THICKNESS = 1;

const Color TRACK_A(0.55f, 0.80f, 0.78f, 1);
const Color TRACK_B(0.93f, 0.90f, 0.80f, 1);
const Color RAIL(0.96f, 0.55f, 0.25f, 1);
const Color POST(0.92f, 0.40f, 0.55f, 1);
const Color GATE(0.98f, 0.82f, 0.25f, 1);
const Color BRIDGE(0.72f, 0.52f, 0.36f, 1);
const Color ISLAND(0.62f, 0.70f, 0.50f, 1);

class Builder {
 public:
  explicit Builder(engine::Scene& target) : scene(target) {
    material = std::make_shared<engine::Material>("Standard");
    material->name = "Toy";
  }

  // A solid with the toy look; its collider matches the mesh it was built from.
  GameObject* Add(const std::string& name, const engine::Mesh& shape, const Color& color,
                  const Vector3& position, const Quaternion& rotation) {
    engine::ToyLookOptions look;
    look.color = color;
    look.seed = ++seed;
    GameObject* go = GameObject::Create(name, &scene);
    go->GetTransform()->SetPositionAndRotation(position, rotation);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        std::make_shared<engine::Mesh>(engine::ToyLook::Apply(shape, look)));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
  }

  // Ground the ball rolls on; rails and posts are obstacles.
  GameObject* Block(const std::string& name, const Vector3& size, const Color& color,
                    const Vector3& position, const Quaternion& rotation,
                    int layer = game::Layers::TerrainStatic) {
    GameObject* go = Add(name, engine::ProceduralMeshes::Box(size), color, position, rotation);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    go->SetLayer(layer);
    return go;
  }

  // A straight slab of track from the cursor, sloping down by `drop` over its length (up when
  // negative), with rails on both sides; the cursor moves to its far end.
  void Track(float length, float drop, bool rails, float width = TRACK_WIDTH,
             const Color* colorOverride = nullptr) {
    float pitch = std::atan2(drop, length);
    float run = std::sqrt(length * length + drop * drop);
    Quaternion rotation = engine::Quat::Euler(glm::degrees(pitch), yaw, 0);
    Vector3 forward = rotation * Vector3(0, 0, 1);
    Vector3 up = rotation * Vector3(0, 1, 0);
    Vector3 centre = cursor + forward * (run * 0.5f) - up * (SLAB_THICKNESS * 0.5f);
    Color color = colorOverride ? *colorOverride : (slabs % 2 == 0) ? TRACK_A : TRACK_B;
    ++slabs;
    Block("Track" + std::to_string(slabs), Vector3(width, SLAB_THICKNESS, run), color, centre,
          rotation);
    if (rails) {
      Vector3 right = rotation * Vector3(1, 0, 0);
      for (float side : {-1.0f, 1.0f}) {
        Vector3 at =
            cursor + forward * (run * 0.5f) + right * (side * (width * 0.5f - 0.2f)) + up * 0.25f;
        Block("Rail", Vector3(0.4f, 0.5f, run), RAIL, at, rotation, game::Layers::Obstacle);
      }
    }
    cursor += forward * run;
  }

  // A bend made of short flat slabs, each turned a little further.
  void Bend(float degrees, int steps) {
    for (int i = 0; i < steps; ++i) {
      yaw += degrees / static_cast<float>(steps) * 0.5f;
      Track(3.2f, 0, false);
      yaw += degrees / static_cast<float>(steps) * 0.5f;
    }
  }

  // Open air: the cursor moves on by `length` and down by `drop`.
  void Gap(float length, float drop) {
    cursor += engine::Quat::Euler(0, yaw, 0) * Vector3(0, 0, length) - Vector3(0, drop, 0);
  }

  void Post(float across, float along) {
    Quaternion rotation = engine::Quat::Euler(0, yaw, 0);
    Vector3 at = cursor + rotation * Vector3(across, 0.75f, along);
    GameObject* go =
        Add("Post", engine::ProceduralMeshes::Cylinder(0.45f, 1.5f, 10), POST, at, rotation);
    go->SetLayer(game::Layers::Obstacle);
    auto* collider = go->AddComponent<engine::CapsuleCollider>();
    collider->SetRadius(0.45f);
    collider->SetHeight(1.5f);
  }

  engine::Scene& scene;
  std::shared_ptr<engine::Material> material;
  Vector3 cursor{0};
  float yaw = 0;
  int slabs = 0;
  int seed = 0;
};

void BuildTrack(Builder& b) {
  b.Block("StartPad", Vector3(8, SLAB_THICKNESS, 8), TRACK_B, Vector3(0, -0.5f, 0),
          Quaternion(1, 0, 0, 0));
  b.cursor = Vector3(0, 0, 4);
  b.Track(12, 0, true);
  b.Post(-1.4f, -5);
  b.Track(16, 4, true);  // the slope
  b.Track(8, 0, true);
  b.Post(1.6f, -4);
  b.Track(5, -1.2f, false);  // the kicker of the jump
  b.Gap(4, 1.5f);
  b.Track(10, 0, true);  // the landing
  b.Bend(-40, 4);
  b.Track(4, 0, false);
  b.Track(16, 0, false, 1.8f, &BRIDGE);  // the narrow bridge
  b.Track(4, 0, false);
  b.Track(6, 0, true);

  Quaternion facing = engine::Quat::Euler(0, b.yaw, 0);
  Vector3 pad = b.cursor + facing * Vector3(0, -0.5f, 4);
  b.Block("FinishPad", Vector3(9, SLAB_THICKNESS, 8), GATE, pad, facing);
  // The gate: a ring standing across the track.
  b.Add("Gate", engine::ProceduralMeshes::Torus(3.4f, 0.3f, 32, 10), GATE,
        b.cursor + facing * Vector3(0, 0, 1.5f), facing * engine::Quat::Euler(90, 0, 0));

  // Floating islands around the course give depth to the fog.
  engine::RandomGenerator random(7);
  auto range = [&random](float low, float high) { return low + (high - low) * random.NextFloat(); };
  for (int i = 0; i < 14; ++i) {
    float angle = range(0.0f, 6.2831853f);
    float radius = range(30.0f, 90.0f);
    Vector3 at(std::cos(angle) * radius, range(-14.0f, -4.0f), 20 + std::sin(angle) * radius);
    float size = range(3.0f, 9.0f);
    b.Add("Island", engine::ProceduralMeshes::Box(Vector3(size, size * 0.6f, size)), ISLAND, at,
          engine::Quat::Euler(0, range(0.0f, 90.0f), 0));
  }
}

}  // namespace

std::shared_ptr<engine::Texture2D> DemoCourse::WarmGradingTable() {
  auto table = std::make_shared<engine::Texture2D>(256, 16);
  auto curve = [](float v) {
    // A soft S around mid grey.
    float s = v + 0.12f * (v - 0.5f) * (1 - std::abs(2 * v - 1)) * 2;
    return std::clamp(s, 0.0f, 1.0f);
  };
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 256; ++x) {
      float r = curve(static_cast<float>(x % 16) / 15) * 1.03f;
      float g = curve(static_cast<float>(y) / 15);
      float b = curve(static_cast<float>(x / 16) / 15) * 0.95f;
      auto byte = [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
      };
      table->SetPixel(x, y, engine::Color32(byte(r), byte(g), byte(b), 255));
    }
  }
  table->Apply();
  return table;
}

void DemoCourse::Build(engine::Scene& scene) {
  using engine::RenderSettings;
  auto sky = std::make_shared<engine::Material>("Skybox/Gradient");
  sky->SetColor("_TopColor", Color(0.30f, 0.55f, 0.92f, 1));
  sky->SetColor("_HorizonColor", Color(0.86f, 0.92f, 0.98f, 1));
  sky->SetColor("_BottomColor", Color(0.60f, 0.66f, 0.76f, 1));
  sky->SetFloat("_Exponent", 0.7f);
  RenderSettings::skybox = sky;
  RenderSettings::ambientLight = Color(0.46f, 0.48f, 0.55f, 1);
  RenderSettings::fog = true;
  RenderSettings::fogColor = Color(0.86f, 0.92f, 0.98f, 1);
  RenderSettings::fogStartDistance = 40;
  RenderSettings::fogEndDistance = 160;

  GameObject* sunObject = GameObject::Create("Sun", &scene);
  sunObject->GetTransform()->SetEulerAngles(Vector3(52, -35, 0));
  auto* sun = sunObject->AddComponent<engine::Light>();
  sun->color = Color(1, 0.96f, 0.88f, 1);
  sun->intensity = 0.75f;
  sun->shadowStrength = 0.6f;
  // Blended edges over a tighter range: hard steps show on the near rails otherwise. The
  // smaller map keeps a software rasteriser inside the frame budget and still looks the same.
  sun->shadows = engine::LightShadows::Soft;
  RenderSettings::shadowDistance = 40;
  RenderSettings::shadowMapSize = 1024;
  RenderSettings::sun = sun;

  Builder builder(scene);
  BuildTrack(builder);

  // The gameplay object as the start-up finds it in the scene ("Game"): its camera films the
  // course, its ball is the player's. A start-up drives it, so it is not stand-alone.
  const GameObject* gameTemplate = engine::Resources::LoadTemplate(game::BallTemplates::GAME);
  GameObject* gameObject = gameTemplate ? engine::Instantiate(gameTemplate) : nullptr;
  if (!gameObject) {
    engine::Log::Error("[DemoCourse] no template " + std::string(game::BallTemplates::GAME));
    return;
  }
  gameObject->SetName(GAME_NAME);
  auto* gameplay = gameObject->GetComponent<game::Gameplay>();
  gameplay->SetStandaloneMode(false);
  if (game::VantuTarget* record = gameplay->GetVantuTarget()) {
    record->GetTransform()->SetPosition(START_POSITION);
  }
  if (engine::Camera* camera = gameplay->GetCameraOperator()->theCamera.Get()) {
    camera->colorGradingLut = WarmGradingTable();
  }

  GameObject* runObject = GameObject::Create("DemoRun", &scene);
  auto* run = runObject->AddComponent<DemoRun>();
  run->gameplay = gameplay;
  run->startPose = game::OrientedPoint(START_POSITION, Quaternion(1, 0, 0, 0));
}

void DemoCourse::Register() {
  game::StartTargets::Register({
      .kind = "demo",
      .usage = "demo",
      .summary = "the demo course: the ball on a small course, filmed by the chase camera (the "
                 "default while the content holds no campaign levels)",
      .buildScene = [](engine::Scene& scene, std::string_view) { Build(scene); },
      .ownCourse = true,
  });
  // A skin for this run only, as the garage's try-out does: the saved choice stays.
  game::StartTargets::Register({
      .kind = "skin",
      .usage = "skin:<ModelName>",
      .summary = "the demo course with the ball wearing that skin for this run (Bling, Cat ...)",
      .check = [](std::string_view name) -> std::string {
        game::VantuSphereModels model{};
        if (game::TryParseVantuSphereModels(name, model)) return "";
        return "no ball skin \"" + std::string(name) + "\"";
      },
      .buildScene = [](engine::Scene& scene, std::string_view) { Build(scene); },
      .takeOver =
          [](game::SharedData& shared, std::string_view name) {
            if (!shared.sphereManager) return;
            game::VisualSphereView* view = shared.currentSphereView;
            if (shared.sphereManager->UseSkinForRun(name, view)) shared.SetCurrentSphereView(view);
          },
      .ownCourse = true,
  });
  // A world is tried out on the demo course, the stage a world put on at the end of start-up
  // is seen on.
  if (const game::StartTargets::Target* world = game::StartTargets::Find("environment")) {
    game::StartTargets::Target onCourse = *world;
    onCourse.summary =
        "the demo course under that world, put on once start-up has finished (1 "
        "... 20, 806 the snow world)";
    onCourse.buildScene = [](engine::Scene& scene, std::string_view) { Build(scene); };
    onCourse.ownCourse = true;
    game::StartTargets::Register(std::move(onCourse));
  }
  // A screen preview is seen over the demo course, as the menu's screens are over the level.
  if (const game::StartTargets::Target* screen = game::StartTargets::Find("screen")) {
    game::StartTargets::Target onCourse = *screen;
    onCourse.summary =
        "the demo course under the registry's screen<Name>, filled by its preview "
        "once start-up has finished";
    onCourse.buildScene = [](engine::Scene& scene, std::string_view) { Build(scene); };
    onCourse.ownCourse = true;
    game::StartTargets::Register(std::move(onCourse));
  }
  // The developer's switch of the game camera, on the demo course as its stage.
  game::StartTargets::Register({
      .kind = "camera",
      .usage = "camera:<mode>",
      .summary = "the demo course with the game camera switched to that mode (menu, garage ...)",
      .check = [](std::string_view mode) -> std::string {
        if (game::CameraModes::FromName(mode)) return "";
        return "no camera mode \"" + std::string(mode) + "\"";
      },
      .buildScene = [](engine::Scene& scene, std::string_view) { Build(scene); },
      .takeOver =
          [](game::SharedData&, std::string_view mode) {
            if (game::CameraOperator* camera = game::CameraOperator::Instance()) {
              camera->ChangeMode(mode);
            }
          },
      .ownCourse = true,
  });
}

}  // namespace vantu
