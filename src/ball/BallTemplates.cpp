/*
 * Builds the ball's game objects in code and files their builders under resource names. Register
 * hands over the functions; a builder is given a root, adds children and components to it, and
 * stores the pointers that the hub or a presenter needs later. BuildGame puts together the hub,
 * camera rig, ball and interface cameras, while the other builders make views from the small
 * helpers above them. Some positions are repeated as plain numbers in a helper and in its caller,
 * as with the jetpack's nozzles, and have to be changed together.
 */
#include "src/ball/BallTemplates.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Quat.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/ProceduralMeshes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "src/ball/Gameplay.h"
#include "src/ball/body/PhysicalSphere.h"
#include "src/ball/body/VantuFallDistanceReset.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/ball/input/GameInputProcessor.h"
#include "src/ball/views/JetpackPresenter.h"
#include "src/ball/views/PlayerNameSphereDisplay.h"
#include "src/ball/views/PlayerPositionSphereDisplay.h"
#include "src/ball/views/SkinArt.h"
#include "src/ball/views/SkinMeshBuilder.h"
#include "src/ball/views/SphereParts.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/foundation/Layers.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Badges float this high over the ball's centre, their canvases this many metres per pixel.
const Vector3 BADGE_POSITION{0, 1.0f, 0};
// At this scale a canvas of 320 by 72 pixels is 1.6 by 0.36 metres in the world.
constexpr float BADGE_SCALE = 0.005f;

GameObject* Child(GameObject& parent, const char* name) {
  GameObject* child = GameObject::Create(name, parent.GetScene());
  // Passing false keeps the local pose instead of the world pose, so a new child starts at its
  // parent's origin and follows the parent from there.
  child->GetTransform()->SetParent(parent.GetTransform(), false);
  return child;
}

// Both anchors sit at the parent's centre, so the size delta is the element's real size and the
// centre is an offset in pixels from the middle of the parent. An existing RectTransform is
// reused, as the object may already carry one.
engine::RectTransform* Rect(GameObject& go, Vector2 centre, Vector2 size) {
  auto* rect = go.GetComponent<engine::RectTransform>();
  if (!rect) rect = go.AddComponent<engine::RectTransform>();
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition(centre);
  rect->SetSizeDelta(size);
  return rect;
}

engine::Camera* InterfaceCamera(GameObject& root, const char* name, int layer, float depth) {
  GameObject* go = Child(root, name);
  go->SetLayer(layer);
  auto* camera = go->AddComponent<engine::Camera>();
  // The mask has a single bit set, the one numbered by the layer, so this camera draws nothing but
  // objects on that layer: layer 3 would give binary 1000.
  camera->cullingMask = 1u << static_cast<uint32_t>(layer);
  // Clearing depth alone leaves the picture drawn so far in place, so the interface layer goes
  // over it without being hidden by the scene's geometry.
  camera->clearFlags = engine::CameraClearFlags::Depth;
  camera->depth = depth;
  return camera;
}

// The badge's root is itself the canvas. Position and scale are written after Rect, so they have
// the last word on the pose.
engine::Canvas* BadgeCanvas(GameObject& root, Vector2 size) {
  auto* canvas = root.AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::WorldSpace;
  Rect(root, {0, 0}, size);
  root.GetTransform()->SetLocalPosition(BADGE_POSITION);
  root.GetTransform()->SetLocalScale(Vector3(BADGE_SCALE));
  return canvas;
}

engine::Image* Picture(GameObject& go, const char* sprite, const Color& color, bool sliced) {
  auto* image = go.AddComponent<engine::Image>();
  image->SetSprite(engine::SpriteAtlas::Default().Get(sprite));
  // A sliced sprite keeps its corners unstretched, which lets the round-ended pill fill a wide
  // background; icons and plain fills use the simple type.
  image->SetType(sliced ? engine::Image::Type::Sliced : engine::Image::Type::Simple);
  image->SetColor(color);
  // Badges and gauges are for display, so they must not catch pointer input meant for what lies
  // behind them.
  image->raycastTarget = false;
  return image;
}

engine::Label* Text(GameObject& go, const std::string& text, int size, engine::TextAnchor anchor) {
  auto* label = go.AddComponent<engine::Label>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(Color::WHITE);
  label->SetAlignment(anchor);
  label->SetFontStyle(engine::FontStyle::Bold);
  label->raycastTarget = false;
  return label;
}

// Takes the mesh by value and moves it into shared ownership. Both components are added without
// looking for existing ones, so call this once for an object.
void MeshOn(GameObject& go, engine::Mesh mesh, std::shared_ptr<engine::Material> material) {
  go.AddComponent<engine::MeshFilter>()->SetSharedMesh(
      std::make_shared<engine::Mesh>(std::move(mesh)));
  go.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}

// The height of -0.22 matches the metal cylinders in BuildJetpack, and x comes from the caller, so
// each flame starts at its own nozzle.
engine::ParticleSystem* Nozzle(GameObject& root, const char* name, float x) {
  GameObject* go = Child(root, name);
  go->GetTransform()->SetLocalPosition(Vector3(x, -0.22f, 0));
  go->GetTransform()->SetLocalRotation(engine::Quat::Euler(90, 0, 0));
  auto* flame = go->AddComponent<engine::ParticleSystem>();
  flame->SetSharedMaterial(SkinMeshBuilder::ParticleMaterial(true));
  // The flame stays off until something starts it; a freshly built jetpack shows no fire.
  flame->playOnAwake = false;
  // At 40 particles a second, each living 0.15 to 0.3 seconds, about 6 to 12 are alive at once.
  // With speeds of 2 to 3 they travel roughly 0.3 to 0.9 metres.
  flame->rateOverTime = 40;
  flame->startLifetime = engine::FloatRange(0.15f, 0.3f);
  flame->startSpeed = engine::FloatRange(2, 3);
  flame->startSize = engine::FloatRange(0.08f, 0.14f);
  flame->shapeRadius = 0.04f;
  flame->shapeAngle = 12;
  // Particles live in world space, so those already released stay behind as a trail when the ball
  // moves instead of being carried along.
  flame->simulationSpace = engine::ParticleSimulationSpace::World;
  flame->colorOverLifetime =
      engine::Gradient({{0, Color(1, 0.9f, 0.5f, 1)}, {1, Color(1, 0.3f, 0.05f, 0)}});
  return flame;
}

}  // namespace

// The views' templates get the sphere folder in front of their names, while the game and the
// jetpack are filed under their full paths. A loader has to build the same string, so take both
// halves from the shared constants.
void BallTemplates::Register() {
  engine::Resources::RegisterTemplate(std::string(GAME), BuildGame);
  const std::string folder(SphereParts::FOLDER);
  engine::Resources::RegisterTemplate(folder + std::string(VisualSphereView::SHADOW_CASTER),
                                      BuildShadowCaster);
  engine::Resources::RegisterTemplate(folder + std::string(VisualSphereView::LOADING_SPHERE),
                                      BuildLoadingSphere);
  engine::Resources::RegisterTemplate(folder + std::string(VisualSphereView::NAME_DISPLAY),
                                      BuildNameDisplay);
  engine::Resources::RegisterTemplate(folder + std::string(VisualSphereView::POSITION_DISPLAY),
                                      BuildPositionDisplay);
  engine::Resources::RegisterTemplate(std::string(VisualSphereView::JETPACK), BuildJetpack);
  SkinArt::Register();
}

void BallTemplates::BuildGame(GameObject& root) {
  // The hub is added first but gets its references at the end, when the rig, the ball and the
  // cameras they point to have been made.
  auto* gameplay = root.AddComponent<Gameplay>();

  // The rig comes first: the ball's input processor projects through its camera when it wakes.
  GameObject* rig = Child(root, CAMERA_RIG_OBJECT);
  GameObject* view = Child(*rig, CAMERA_OBJECT);
  view->SetTag(std::string(engine::Camera::MAIN_CAMERA_TAG));
  auto* camera = view->AddComponent<engine::Camera>();
  camera->farClipPlane = 400;
  // The interface cameras draw the views on their own layers.
  camera->cullingMask = ~(1u << static_cast<uint32_t>(Layers::VantuSphereUITransition) |
                          1u << static_cast<uint32_t>(Layers::VantuSphereUIFinal));
  auto* cameraOperator = rig->AddComponent<CameraOperator>();
  cameraOperator->theCamera = camera;

  GameObject* ball = Child(root, BALL_OBJECT);
  ball->SetLayer(Layers::VantuSphere);
  // The collider and the rigid body are already on the object when the ball's own components are
  // added below.
  ball->AddComponent<engine::SphereCollider>()->SetRadius(BALL_RADIUS);
  ball->AddComponent<engine::Rigidbody>();
  auto* record = ball->AddComponent<VantuTarget>();
  ball->AddComponent<GameInputProcessor>();
  auto* sphere = ball->AddComponent<PhysicalSphere>();
  ball->AddComponent<VantuFallDistanceReset>();
  // The operator was made before the ball, so its target can be filled in only now.
  cameraOperator->vantuTarget = record;

  engine::Camera* transition =
      InterfaceCamera(root, "CameraVantusphereUITransition", Layers::VantuSphereUITransition, 10);
  // The transition camera starts disabled, whereas the final one stays on. Depths 10 and 11 put
  // the final layer above the transition layer when both draw. Gameplay passes the transition
  // camera to the arrival animation on a respawn from a screen position.
  transition->SetEnabled(false);
  engine::Camera* final =
      InterfaceCamera(root, "CameraVantusphereUIFinal", Layers::VantuSphereUIFinal, 11);

  // Gameplay reads these references through null checks, so a forgotten assignment raises no
  // error: the calls that depend on it quietly do nothing.
  gameplay->physicalSphere = sphere;
  gameplay->cameraOperator = cameraOperator;
  gameplay->mainVantuTarget = record;
  gameplay->cameraVantusphereUITransition = transition;
  gameplay->cameraVantusphereUIFinal = final;
}

void BallTemplates::BuildShadowCaster(GameObject& root) {
  // Inside the ball: it throws one round, steady shadow whatever the skin's parts do.
  MeshOn(root, engine::ProceduralMeshes::Sphere(0.48f, 16, 10), SkinMeshBuilder::OpaqueMaterial());
  auto* renderer = root.GetComponent<engine::MeshRenderer>();
  // The mesh is left out of the picture and adds just its shadow. Its radius of 0.48 lies 0.02
  // inside the ball's 0.5.
  renderer->shadowsOnly = true;
  renderer->receiveShadows = false;
}

void BallTemplates::BuildLoadingSphere(GameObject& root) {
  SkinMeshBuilder b;
  b.Shell(
      [](const Vector3& d) {
        // A lighter band runs round the middle, across the x axis: a point with d.x of 0.1 gets
        // the light grey, one with 0.3 the darker grey. The band makes the placeholder's rolling
        // visible.
        return std::fabs(d.x) < 0.25f ? Color(0.78f, 0.8f, 0.84f, 1) : Color(0.62f, 0.64f, 0.7f, 1);
      },
      16, 10, Vector3(1, 0, 0));
  b.Apply(root, 300);
}

void BallTemplates::BuildNameDisplay(GameObject& root) {
  auto* display = root.AddComponent<PlayerNameSphereDisplay>();
  display->canvas = BadgeCanvas(root, {320, 72});
  GameObject* background = Child(root, "Bg");
  Rect(*background, {0, 0}, {320, 72});
  display->nameBg = Picture(*background, "pill", Color(0, 0, 0, 0.55f), true);
  GameObject* name = Child(root, "Name");
  // The text box is 20 pixels narrower and 8 lower than the background, which leaves a margin of
  // 10 at each side and 4 above and below.
  Rect(*name, {0, 0}, {300, 64});
  display->nameLabel = Text(*name, display->playerName, 40, engine::TextAnchor::MiddleCenter);
}

void BallTemplates::BuildPositionDisplay(GameObject& root) {
  auto* display = root.AddComponent<PlayerPositionSphereDisplay>();
  display->canvas = BadgeCanvas(root, {170, 96});
  GameObject* background = Child(root, "Bg");
  Rect(*background, {0, 0}, {170, 96});
  display->nameBg = Picture(*background, "pill", Color(0.1f, 0.12f, 0.22f, 0.8f), true);
  GameObject* icon = Child(root, "Crown");
  // The icon is centred 70 above the middle and is 64 high, so its lower edge is at 38. The
  // background ends at 48, and the icon overlaps its top by 10 pixels.
  Rect(*icon, {0, 70}, {64, 64});
  display->positionIcon = Picture(*icon, "star", Color(1, 0.82f, 0.2f, 1), false);
  GameObject* place = Child(root, "Position");
  Rect(*place, {-14, 0}, {100, 90});
  // Right alignment makes a longer number grow to the left, away from the suffix. The suffix box
  // spans 24 to 84, just inside the background's edge at 85.
  display->positionLabel = Text(*place, "0", 64, engine::TextAnchor::MiddleRight);
  GameObject* suffix = Child(root, "Sufix");
  Rect(*suffix, {54, 12}, {60, 50});
  display->positionSufixLabel = Text(*suffix, "th", 34, engine::TextAnchor::MiddleLeft);
}

void BallTemplates::BuildJetpack(GameObject& root) {
  SkinMeshBuilder b;
  const Color metal(0.62f, 0.66f, 0.72f, 1);
  const Color red(0.9f, 0.22f, 0.2f, 1);
  // Each pass adds one tank and its nozzle, mirrored about x = 0. All the solids gather in one
  // builder and reach the root together in Apply.
  for (float x : {-0.14f, 0.14f}) {
    b.Solid(engine::ProceduralMeshes::Capsule(0.1f, 0.44f, 12, 4), red,
            SkinMeshBuilder::Place(Vector3(x, 0, 0)));
    b.Solid(engine::ProceduralMeshes::Cylinder(0.07f, 0.08f, 10), metal,
            SkinMeshBuilder::Place(Vector3(x, -0.22f, 0)));
  }
  // The plate is 0.34 wide and so reaches 0.17 to each side, past the tank centres at 0.14, which
  // joins the two tanks.
  b.Solid(engine::ProceduralMeshes::Box(Vector3(0.34f, 0.26f, 0.08f)), metal,
          SkinMeshBuilder::Place(Vector3(0, 0.02f, 0.06f)));
  b.Apply(root, 301);
  auto* presenter = root.AddComponent<JetpackPresenter>();
  presenter->particlesL = Nozzle(root, "NozzleL", -0.14f);
  presenter->particlesR = Nozzle(root, "NozzleR", 0.14f);

  // The charge gauge on the pack's back.
  GameObject* gauge = Child(root, "Gauge");
  auto* canvas = gauge->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::WorldSpace;
  Rect(*gauge, {0, 0}, {40, 160});
  gauge->GetTransform()->SetLocalPosition(Vector3(0, 0.02f, -0.06f));
  gauge->GetTransform()->SetLocalRotation(engine::Quat::Euler(0, 180, 0));
  // At this scale the gauge of 40 by 160 pixels measures 0.06 by 0.24 metres.
  gauge->GetTransform()->SetLocalScale(Vector3(0.0015f));
  GameObject* track = Child(*gauge, "Track");
  Rect(*track, {0, 0}, {40, 160});
  Picture(*track, "white", Color(0, 0, 0, 0.5f), false);
  GameObject* fill = Child(*gauge, "Fill");
  // Four pixels smaller than the track on each side, so the track shows as a dark frame around the
  // charge.
  Rect(*fill, {0, 0}, {32, 152});
  engine::Image* image = Picture(*fill, "white", Color(0.35f, 0.95f, 0.45f, 1), false);
  // Picture has just set the simple type, so the filled type has to be set after it; the fill
  // method needs that type to show a partial charge.
  image->SetType(engine::Image::Type::Filled);
  image->SetFillMethod(engine::Image::FillMethod::Vertical);
  presenter->gauge = image;
}

}  // namespace game
