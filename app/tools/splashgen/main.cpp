// vantu-splashgen --out <file.png>: draws the start-up's splash picture off-screen, the game's
// name over a ball on a slab in the flat toy look, and saves it as a PNG. The picture the game
// shows is content/Splash/Splash.png, made with this tool.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/tools/OffscreenPicture.h"
#include "app/tools/ToolArgs.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/ProceduralMeshes.h"
#include "engine/mesh/ToyLook.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Half of the 1080 x 1920 canvas reference in BuildTitle, in the same proportions. The usage text
// repeats the size and has to be changed with it.
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
constexpr const char* USAGE =
    "usage: vantu-splashgen --out <file.png>\n"
    "Draws the splash picture (540 x 960, portrait) without a display and saves it.\n";

// The game's colours: the course's teal and cream, a warm ball, the title's ink.
const Color SKY_TOP(0.36f, 0.62f, 0.95f, 1);
const Color SKY_HORIZON(0.88f, 0.94f, 0.99f, 1);
const Color SKY_BOTTOM(0.98f, 0.90f, 0.78f, 1);
const Color SLAB(0.55f, 0.80f, 0.78f, 1);
const Color SLAB_EDGE(0.93f, 0.90f, 0.80f, 1);
const Color BALL(0.98f, 0.50f, 0.30f, 1);
const Color INK(0.10f, 0.13f, 0.30f, 1);

// The colour goes into the mesh through the ToyLook options, not into the material, so each solid
// can use a plain "Standard" material. The seed is different for each solid in the scene.
void Solid(const std::string& name, const engine::Mesh& shape, const Color& color,
           const Vector3& position, int seed) {
  engine::ToyLookOptions look;
  look.color = color;
  look.seed = seed;
  GameObject* go = GameObject::Create(name);
  go->GetTransform()->SetPosition(position);
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(
      std::make_shared<engine::Mesh>(engine::ToyLook::Apply(shape, look)));
  go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
      std::make_shared<engine::Material>("Standard"));
}

void BuildWorld() {
  auto sky = std::make_shared<engine::Material>("Skybox/Gradient");
  sky->SetColor("_TopColor", SKY_TOP);
  sky->SetColor("_HorizonColor", SKY_HORIZON);
  sky->SetColor("_BottomColor", SKY_BOTTOM);
  sky->SetFloat("_Exponent", 0.6f);
  // The sky, ambient light, sun and shadow values are global settings, not part of an object, so
  // they have to be in place before the frames are run.
  engine::RenderSettings::skybox = sky;
  engine::RenderSettings::ambientLight = Color(0.50f, 0.52f, 0.58f, 1);

  GameObject* eye = GameObject::Create("Main Camera");
  eye->GetTransform()->SetPosition(Vector3(0, 2.6f, -8.5f));
  // From 2.6 high and 8.5 back, the camera aims at a point 1.6 high, a tilt of about 7 degrees
  // downwards. That shows the top of the slab while leaving the upper part of the portrait picture
  // for the title.
  eye->GetTransform()->LookAt(Vector3(0, 1.6f, 0));
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->fieldOfView = 50;

  GameObject* sunObject = GameObject::Create("Sun");
  sunObject->GetTransform()->SetEulerAngles(Vector3(50, -30, 0));
  auto* sun = sunObject->AddComponent<engine::Light>();
  sun->color = Color(1, 0.96f, 0.88f, 1);
  sun->intensity = 0.8f;
  sun->shadowStrength = 0.5f;
  sun->shadows = engine::LightShadows::Soft;
  engine::RenderSettings::sun = sun;
  // The far side of the slab is about 11 units in front of the camera, so 20 covers the whole
  // scene without spreading the shadow map over empty distance.
  engine::RenderSettings::shadowDistance = 20;
  engine::RenderSettings::shadowMapSize = 2048;

  // The box is 0.8 thick and centred at -0.4, which puts its top at height 0. The ball's centre
  // height of 1.1 equals its size argument, so it rests on that surface; change the two together.
  Solid("Slab", engine::ProceduralMeshes::Box(Vector3(5.2f, 0.8f, 5.2f)), SLAB,
        Vector3(0, -0.4f, 0), 3);
  // Covers z from -3.8 to -2.6 and so meets the front face of the slab, which ends at -2.6,
  // without overlapping it. Its top is level with the slab's.
  Solid("Edge", engine::ProceduralMeshes::Box(Vector3(5.2f, 0.8f, 1.2f)), SLAB_EDGE,
        Vector3(0, -0.4f, -3.2f), 4);
  Solid("Ball", engine::ProceduralMeshes::Sphere(1.1f, 16, 11), BALL, Vector3(0, 1.1f, 0), 5);
}

void Title(GameObject* canvas, const std::string& text, float y, int size) {
  GameObject* go = GameObject::Create(text);
  go->GetTransform()->SetParent(canvas->GetTransform(), false);
  auto* rect = go->AddComponent<engine::RectTransform>();
  // Both anchors sit on the canvas's top centre, so y is an offset from the top edge, negative
  // going down, and the size delta is the box's real size.
  rect->SetAnchorMin({0.5f, 1});
  rect->SetAnchorMax({0.5f, 1});
  rect->SetAnchoredPosition({0, y});
  // The box grows with the font to leave room for the line: size 230 gives a height of 299 units.
  rect->SetSizeDelta({1000, static_cast<float>(size) * 1.3f});
  auto* label = go->AddComponent<engine::Label>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetFontStyle(engine::FontStyle::Bold);
  label->SetColor(INK);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  go->AddComponent<engine::Outline>()->SetEffectColor(Color(1, 1, 1, 0.8f));
}

void BuildTitle() {
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<engine::Canvas>();
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  // The picture is exactly half the reference in both directions, so the scale is 0.5 whichever
  // side is matched, and the 230 unit title is drawn at 115 pixels.
  scaler->referenceResolution = Vector2(1080, 1920);
  scaler->matchWidthOrHeight = 0.5f;
  Title(root, "VANTU", -300, 230);
  Title(root, "SPHERE", -520, 170);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<std::filesystem::path> argument = vantu::OutArgument(argc, argv, USAGE);
  // No output path was obtained, so the tool stops with exit code 2 before any engine work starts.
  if (!argument) return 2;
  const std::filesystem::path& out = *argument;

  // The scene is built inside the callback because it needs the running engine; the callback's
  // return value is the picture that gets saved.
  return vantu::WriteOffscreenPicture("splashgen", WIDTH, HEIGHT, out, [](engine::Engine& engine) {
    auto& render = engine.GetOrAddSystem<engine::RenderSystem>();
    BuildWorld();
    BuildTitle();
    // The first frame lays the title out; the second is the picture.
    engine.RunFrame();
    engine.RunFrame();
    return render.ReadScreen();
  });
}
