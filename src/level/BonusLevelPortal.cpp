/*
 * Renders another world's sky into a texture and shows it on the portal's two faces.
 * ActivateCameraSky chooses the sky and raises a flag; LateUpdate then runs Init until it
 * succeeds, and from the next frame on copies the game camera's pose to the sky camera. The
 * texture is shared by the material, which shows it, and the sky camera, which draws into it, so
 * both must be given the new one whenever its size changes.
 */
#include "src/level/BonusLevelPortal.h"

#include <string>

#include "engine/input/Screen.h"
#include "engine/math/Vec3.h"
#include "src/ball/Gameplay.h"
#include "src/ball/camera/CameraOperator.h"

namespace game {
namespace {

engine::Camera* GameCamera(const Gameplay& hub) {
  const CameraOperator* camera = hub.GetCameraOperator();
  return camera ? camera->theCamera.Get() : nullptr;
}

}  // namespace

void BonusLevelPortal::PutMaterialOnFaces() {
  for (const auto& face : {portalRendererFront, portalRendererBack}) {
    if (engine::Renderer* renderer = face.Get()) renderer->SetSharedMaterial(portalMaterial);
  }
}

void BonusLevelPortal::Init() {
  engine::Camera* sky = cameraSky.Get();
  const Gameplay* hub = Gameplay::Instance();
  // Leaving before initializedCameraSkybox is set makes LateUpdate try again next frame.
  if (!sky || !hub) return;
  // The texture has to exist before the material and the sky camera are pointed at it below.
  engine::RenderTexture::MatchSize(portalTexture, engine::Screen::Width(), engine::Screen::Height(),
                                   SKY_DEPTH_BITS);
  if (!portalMaterial) {
    portalMaterial = std::make_shared<engine::Material>(std::string(PORTAL_SHADER));
  }
  if (portalOverlay) portalMaterial->SetTexture("_Overlay", portalOverlay);
  portalMaterial->SetTexture("_MainTex", portalTexture->AsTexture());
  PutMaterialOnFaces();

  // The copy comes first so that the mask, pose, near plane and target set below are not
  // overwritten by the game camera's values.
  if (const engine::Camera* game = GameCamera(*hub)) sky->CopyFrom(*game);
  // Clears a single bit, 1 << 1 = 2, and keeps the other layers as the game camera has them.
  sky->cullingMask &= ~(1u << SKY_HIDDEN_LAYER);
  engine::Transform* skyPose = sky->GetTransform();
  skyPose->SetLocalPosition(engine::Vec3::ZERO);
  skyPose->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
  skyPose->SetLocalScale(engine::Vec3::ONE);
  sky->nearClipPlane = SKY_NEAR_CLIP;
  sky->targetTexture = portalTexture;
  initializedCameraSkybox = true;
}

void BonusLevelPortal::ActivateCameraSky(std::shared_ptr<Environment> sky) {
  engine::Camera* camera = cameraSky.Get();
  // Without a sky camera nothing changes, not even the active flag.
  if (!camera) return;
  environment = std::move(sky);
  if (!cameraSkybox) {
    engine::GameObject* holder = camera->GetGameObject();
    engine::Skybox* found = holder->GetComponent<engine::Skybox>();
    cameraSkybox = found ? found : holder->AddComponent<engine::Skybox>();
  }
  // The debug sky wins over the environment's; with neither, the material is cleared.
  if (debug_Skybox) {
    cameraSkybox->material = debug_Skybox;
  } else {
    cameraSkybox->material = environment ? environment->skybox : nullptr;
  }
  if (engine::Transform* parent = skyboxPortalParent.Get()) {
    parent->GetGameObject()->SetActive(true);
  }
  isCameraSkyboxActive = true;
}

void BonusLevelPortal::DeactivateCameraSky() {
  if (!cameraSky) return;
  if (engine::Transform* parent = skyboxPortalParent.Get()) {
    parent->GetGameObject()->SetActive(false);
  }
  // initializedCameraSkybox stays set, so switching on again reuses the texture, material and
  // camera setup.
  isCameraSkyboxActive = false;
}

void BonusLevelPortal::LateUpdate() {
  if (!isCameraSkyboxActive) return;
  // The frame that sets the sky up does only that.
  if (!initializedCameraSkybox) {
    Init();
    return;
  }
  const Gameplay* hub = Gameplay::Instance();
  const engine::Camera* game = hub ? GameCamera(*hub) : nullptr;
  engine::Camera* sky = cameraSky.Get();
  if (game && sky) {
    const engine::Transform* from = game->GetTransform();
    sky->GetTransform()->SetPositionAndRotation(from->GetPosition(), from->GetRotation());
  }
  // A resized window gets a sky picture of its new size rather than a stretched old one.
  if (engine::RenderTexture::MatchSize(portalTexture, engine::Screen::Width(),
                                       engine::Screen::Height(), SKY_DEPTH_BITS)) {
    // The material and the camera would otherwise go on using the texture of the old size.
    portalMaterial->SetTexture("_MainTex", portalTexture->AsTexture());
    if (sky) sky->targetTexture = portalTexture;
  }
  // Repeated each frame, so a material put on the faces from elsewhere does not stay.
  PutMaterialOnFaces();
}

void BonusLevelPortal::OnDestroy() {
  if (portalTexture) portalTexture->Release();
  LevelPart::OnDestroy();
}

}  // namespace game
