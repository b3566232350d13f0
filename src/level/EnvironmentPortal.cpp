/*
 * Draws the view through a portal between two worlds and changes the scene's world when the game
 * camera passes it. Activate loads both worlds, puts their skies on the portal cameras and fixes
 * three planes from the pose; LateUpdate does the rest. Its first active frame with a gameplay hub
 * only builds the material and texture, and later frames move the cameras, work out the camera's
 * side, show the faces, narrow the drawn area and test for a crossing last. That order matters,
 * since both the faces and the crossing test read the sides found in the same frame. Events and
 * switch counts are shared by all portals.
 */
#include "src/level/EnvironmentPortal.h"

#include <cstddef>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/math/Vec3.h"
#include "src/ball/Gameplay.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/foundation/CameraUtils.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/Single.h"
#include "src/level/EnvironmentSetter.h"

namespace game {
namespace {

constexpr const char* TAG = "[EnvironmentPortal] ";

// One instance, reached through Single, serves every portal, so a listener tells portals apart by
// the pointer it is passed.
struct Crossings {
  engine::OwnedEvent<EnvironmentPortal, EnvironmentPortal*> onEnvironmentChanged;
  engine::OwnedEvent<EnvironmentPortal, EnvironmentPortal*> onEnvironmentChangedBack;
  // Switches over the run, whoever listens.
  int changed = 0;
  int changedBack = 0;
};

// Null while the hub, its camera operator or the camera itself is absent. Callers ask again each
// time rather than keep the pointer.
engine::Camera* GameCamera() {
  const Gameplay* hub = Gameplay::Instance();
  const CameraOperator* camera = hub ? hub->GetCameraOperator() : nullptr;
  return camera ? camera->theCamera.Get() : nullptr;
}

// Switches the whole game object, not just the component. A part that isn't assigned is skipped.
void SetShown(const engine::Component* part, bool shown) {
  if (part) part->GetGameObject()->SetActive(shown);
}

// The camera's own sky component, given to it when it has none.
void TakeSkybox(engine::Ref<engine::Skybox>& skybox, engine::Camera* camera) {
  if (skybox || !camera) return;
  engine::GameObject* holder = camera->GetGameObject();
  engine::Skybox* found = holder->GetComponent<engine::Skybox>();
  skybox = found ? found : holder->AddComponent<engine::Skybox>();
}

// The debug sky wins; a world without an asset leaves the sky the camera had.
void PutSky(engine::Skybox* skybox, const std::shared_ptr<engine::Material>& debugSky,
            const std::shared_ptr<Environment>& environment, int environmentID) {
  if (!skybox) return;
  // Tested first, so a missing world goes unlogged while a debug sky covers it.
  if (debugSky) {
    skybox->material = debugSky;
  } else if (environment) {
    skybox->material = environment->skybox;
  } else {
    engine::Log::Error(std::string(TAG) + "environment " + std::to_string(environmentID) +
                       " not found: the portal keeps its camera's sky");
  }
}

}  // namespace

engine::OwnedEvent<EnvironmentPortal, EnvironmentPortal*>&
EnvironmentPortal::OnEnvironmentChanged() {
  return Single<Crossings>::State().onEnvironmentChanged;
}

engine::OwnedEvent<EnvironmentPortal, EnvironmentPortal*>&
EnvironmentPortal::OnEnvironmentChangedBack() {
  return Single<Crossings>::State().onEnvironmentChangedBack;
}

int EnvironmentPortal::ChangedCount() { return Single<Crossings>::State().changed; }

int EnvironmentPortal::ChangedBackCount() { return Single<Crossings>::State().changedBack; }

// A debug sky therefore has to be assigned after Awake, and before Activate for the portal cameras
// to show it.
void EnvironmentPortal::Awake() {
  debug_Skybox0 = nullptr;
  debug_Skybox1 = nullptr;
}

void EnvironmentPortal::Start() { HideAll(); }

void EnvironmentPortal::HideAll() {
  SetShown(portalRendererFront.Get(), false);
  SetShown(portalRendererBack.Get(), false);
  SetShown(camera0.Get(), false);
  SetShown(camera1.Get(), false);
}

// The planes are computed only here, so a portal that is moved needs another Activate before its
// crossings match its new place.
void EnvironmentPortal::Activate(int id0, int id1) {
  environmentID0 = id0;
  environmentID1 = id1;
  environment0 = ResourceHandler::LoadEnvironment(id0);
  environment1 = ResourceHandler::LoadEnvironment(id1);
  TakeSkybox(cameraSkybox0, camera0.Get());
  TakeSkybox(cameraSkybox1, camera1.Get());
  PutSky(cameraSkybox0.Get(), debug_Skybox0, environment0, id0);
  PutSky(cameraSkybox1.Get(), debug_Skybox1, environment1, id1);

  const engine::Transform* pose = GetTransform();
  const engine::Vector3 forward = pose->Forward();
  const engine::Vector3 position = pose->GetPosition();
  portalPlane = engine::Plane(forward, position);
  // With the surface at z = 10 facing +z, the planes lie at 9.7 and 10.3.
  portalPlane0 = engine::Plane(forward, position - PLANE_OFFSET * forward);
  portalPlane1 = engine::Plane(forward, position + PLANE_OFFSET * forward);
  isActive = true;
  engine::GameObject* object = GetGameObject();
  object->SetName(object->GetName() + " (" + std::to_string(id0) + " -> " + std::to_string(id1) +
                  ")");
}

void EnvironmentPortal::Deactivate() {
  HideAll();
  // Stops LateUpdate, which would otherwise show the faces again. The texture and material stay,
  // so a later activation needs no new Init.
  isActive = false;
}

void EnvironmentPortal::SetShowOffMode(bool state) { showOffMode = state; }

void EnvironmentPortal::SetEnvironment(int environmentID) {
  EnvironmentSetter* setter = EnvironmentSetter::instance();
  setter->SetUpEnvironment(environmentID);
  // Comes after the world is set up, so the debug sky is the last one put on.
  if (debug_Skybox0 && environmentID == environmentID0) setter->ReplaceSkybox(debug_Skybox0);
  if (debug_Skybox1 && environmentID == environmentID1) setter->ReplaceSkybox(debug_Skybox1);
}

void EnvironmentPortal::BindTexture() {
  portalMaterial->SetTexture("_MainTex", portalTexture->AsTexture());
  for (const auto& face : {portalRendererFront, portalRendererBack}) {
    if (engine::Renderer* renderer = face.Get()) renderer->SetSharedMaterial(portalMaterial);
  }
  for (const auto& camera : {camera0, camera1}) {
    if (engine::Camera* portalCamera = camera.Get()) portalCamera->targetTexture = portalTexture;
  }
}

void EnvironmentPortal::Init() {
  // Leaves initialized false, so LateUpdate calls again next frame.
  if (!Gameplay::Instance()) return;
  engine::RenderTexture::MatchSize(portalTexture, engine::Screen::Width(), engine::Screen::Height(),
                                   TEXTURE_DEPTH_BITS);
  if (!portalMaterial) {
    portalMaterial = std::make_shared<engine::Material>(std::string(PORTAL_SHADER));
  }
  if (portalOverlay) portalMaterial->SetTexture("_Overlay", portalOverlay);

  const engine::Camera* game = GameCamera();
  for (const auto& camera : {camera0, camera1}) {
    engine::Camera* portalCamera = camera.Get();
    if (!portalCamera) continue;
    // Copied before the settings below, so that the portal's own mask, pose and near plane replace
    // the game camera's.
    if (game) portalCamera->CopyFrom(*game);
    // Clears one bit and keeps the others: with layer 1, a mask of binary 0111 becomes 0101.
    portalCamera->cullingMask &= ~(1u << CAMERA_HIDDEN_LAYER);
    engine::Transform* pose = portalCamera->GetTransform();
    // With no offset of their own, the cameras take exactly the pose LateUpdate gives their
    // parent.
    pose->SetLocalPosition(engine::Vec3::ZERO);
    pose->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    pose->SetLocalScale(engine::Vec3::ONE);
    portalCamera->nearClipPlane = CAMERA_NEAR_CLIP;
  }
  BindTexture();
  initialized = true;
}

void EnvironmentPortal::FollowScreenSize() {
  if (engine::RenderTexture::MatchSize(portalTexture, engine::Screen::Width(),
                                       engine::Screen::Height(), TEXTURE_DEPTH_BITS)) {
    BindTexture();
  }
}

void EnvironmentPortal::UpdateSides(const engine::Vector3& cameraPosition) {
  isOnSide = portalPlane.GetSide(cameraPosition) ? 1 : 0;
  isOnSide0 = !portalPlane0.GetSide(cameraPosition);
  isOnSide1 = portalPlane1.GetSide(cameraPosition);
  // In the band neither flag is set, so commingFrom keeps its last value.
  if (isOnSide0) commingFrom = 0;
  if (isOnSide1) commingFrom = 1;
}

void EnvironmentPortal::ShowFaces() {
  // The surface shows the world on the far side of it.
  SetShown(camera0.Get(), isOnSide == 1);
  SetShown(camera1.Get(), isOnSide == 0);
  for (const auto& face : {portalRendererFront, portalRendererBack}) {
    engine::Renderer* renderer = face.Get();
    if (!renderer) continue;
    SetShown(renderer, true);
    renderer->SetSharedMaterial(portalMaterial);
  }
}

engine::Rect EnvironmentPortal::ScreenPart(const engine::Camera& game) const {
  engine::Bounds faces[2];
  // Counts only the faces present, so a missing one adds no empty box to the cover.
  size_t count = 0;
  for (const auto& face : {portalRendererFront, portalRendererBack}) {
    if (const engine::Renderer* renderer = face.Get()) faces[count++] = renderer->GetBounds();
  }
  return CameraUtils::ViewportCover(game, {faces, count}, SCREEN_MARGIN);
}

void EnvironmentPortal::SwitchTo(int environmentID, bool forwards) {
  SetEnvironment(environmentID);
  Crossings& crossings = Single<Crossings>::State();
  auto& event = forwards ? OnEnvironmentChanged() : OnEnvironmentChangedBack();
  // Counted before the event is raised, so a listener reading the count already finds this switch
  // in it.
  ++(forwards ? crossings.changed : crossings.changedBack);
  if (event.HasListeners()) event.Raise(this);
}

// Coming from behind, entering the band switches to world 1, and backing out of it restores world
// 0; from the front it is the mirror image. In the 9.7 to 10.3 example, a camera going from 9.6 to
// 9.8 switches forwards. One that jumps from 9.6 to 10.5 in a frame already has commingFrom 1, and
// the last branch makes the switch. If the current world is neither of the two, nothing happens.
void EnvironmentPortal::Cross(int current) {
  if (commingFrom == 0) {
    if (current == environmentID0 && !isOnSide0) {
      SwitchTo(environmentID1, true);
    } else if (current == environmentID1 && isOnSide0) {
      SwitchTo(environmentID0, false);
    }
  }
  if (commingFrom == 1) {
    if (current == environmentID1 && !isOnSide1) {
      SwitchTo(environmentID0, false);
    } else if (current == environmentID0 && isOnSide1) {
      SwitchTo(environmentID1, true);
    }
  }
}

void EnvironmentPortal::LateUpdate() {
  if (!isActive) return;
  // The frame that sets the view up does only that.
  if (!initialized) {
    Init();
    return;
  }
  const engine::Camera* game = GameCamera();
  if (!game) return;
  FollowScreenSize();
  const engine::Transform* from = game->GetTransform();
  const engine::Vector3 cameraPosition = from->GetPosition();
  if (engine::Transform* parent = cameraParent.Get()) {
    parent->SetPositionAndRotation(cameraPosition, from->GetRotation());
  }
  UpdateSides(cameraPosition);
  ShowFaces();
  const engine::Rect part = ScreenPart(*game);
  for (const auto& camera : {camera0, camera1}) {
    if (engine::Camera* portalCamera = camera.Get()) portalCamera->scissorRect = part;
  }
  // With equal ids, a camera in the band would meet a switch condition every frame and raise the
  // event each time.
  if (showOffMode || environmentID0 == environmentID1) return;
  Cross(EnvironmentSetter::instance()->environmentID);
}

void EnvironmentPortal::OnDestroy() {
  // Null when Init never got as far as making the texture.
  if (portalTexture) portalTexture->Release();
}

}  // namespace game
