#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/json/Field.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Skybox.h"
#include "engine/resources/Material.h"
#include "engine/resources/ResourceJsonTraits.h"
#include "engine/resources/Texture2D.h"
#include "engine/ui/Image.h"
#include "src/foundation/Environment.h"
#include "src/level/LevelPart.h"

namespace game {

// The way into a bonus level: the ball enters its trigger (tagged "BonusLevel") and the play
// state takes it there. The level makes one where its bake left a place for it and gives its
// background picture the destination's look.
//
// The portal can also show a live sky through its two faces: a camera of its own renders the
// chosen world's sky from where the game camera stands into a screen-sized texture the faces
// show at their screen position. Nothing turns that on in play (it costs a second camera), so the
// portal shows its picture; when it is turned on, it is set up once the sky camera and the
// gameplay hub are there, late in a frame, and follows the game camera from the next frame on.
class BonusLevelPortal : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "BonusLevelPortal";
  static constexpr std::string_view PORTAL_SHADER = "Unlit/PortalShader";
  static constexpr float SKY_NEAR_CLIP = 0.01f;
  // The sky camera leaves out what the game camera draws on this layer.
  static constexpr int SKY_HIDDEN_LAYER = 1;
  static constexpr int SKY_DEPTH_BITS = 24;

  // The authoring step files the portal's pose in the level's place for its kind. Stored values:
  // never renumber.
  enum class PortalType : int32_t { Portal = 0, PortalGate = 1, HardcorePortal = 2 };

  PortalType portalType = PortalType::Portal;
  engine::Ref<engine::Collider> theCollider;
  engine::Ref<engine::Image> image;
  // Shown only while the level is authored.
  engine::Ref<engine::GameObject> debugArrows;
  // Holds the sky objects; active only while the sky is on.
  engine::Ref<engine::Transform> skyboxPortalParent;
  engine::Ref<engine::Camera> cameraSky;
  engine::Ref<engine::Renderer> portalRendererFront;
  engine::Ref<engine::Renderer> portalRendererBack;
  // The sky camera's own sky, found (or given to it) on first use.
  engine::Ref<engine::Skybox> cameraSkybox;
  std::shared_ptr<engine::Material> portalMaterial;
  std::shared_ptr<engine::RenderTexture> portalTexture;
  std::shared_ptr<engine::Texture2D> portalOverlay;
  // Replaces the world's sky when set.
  std::shared_ptr<engine::Material> debug_Skybox;
  std::shared_ptr<Environment> environment;
  bool initializedCameraSkybox = false;
  bool isCameraSkyboxActive = false;

  // Sets the sky up; nothing until the sky camera and the gameplay hub exist.
  void Init();
  void ActivateCameraSky(std::shared_ptr<Environment> sky);
  void DeactivateCameraSky();
  void SetRVActive(bool state) { (void)state; }
  void LateUpdate() override;
  void OnDestroy() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(
            engine::Field("portalType", &BonusLevelPortal::portalType),
            engine::Field("theCollider", &BonusLevelPortal::theCollider),
            engine::Field("image", &BonusLevelPortal::image),
            engine::Field("debugArrows", &BonusLevelPortal::debugArrows),
            engine::Field("skyboxPortalParent", &BonusLevelPortal::skyboxPortalParent),
            engine::Field("cameraSky", &BonusLevelPortal::cameraSky),
            engine::Field("portalRendererFront", &BonusLevelPortal::portalRendererFront),
            engine::Field("portalRendererBack", &BonusLevelPortal::portalRendererBack),
            engine::Field("portalOverlay", &BonusLevelPortal::portalOverlay),
            engine::Field("debug_Skybox", &BonusLevelPortal::debug_Skybox)));
  }

 private:
  void PutMaterialOnFaces();
};

}  // namespace game
