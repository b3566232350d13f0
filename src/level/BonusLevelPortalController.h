#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/resources/Material.h"
#include "engine/resources/Texture2D.h"

namespace engine {
class Camera;
}

namespace game {

// A picture of another world seen through an opening: the opening's quad writes this portal's
// stencil reference, the picture's quad draws only where it finds it. The picture moves against
// the camera so the opening reads as a window onto a distant place: it slides opposite to where
// the camera looks, rises and shrinks as the camera comes close, and sits a little behind the
// opening from either side. Off when created; only the developer tester switches one on.
class BonusLevelPortalController : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "BonusLevelPortalController";
  static constexpr std::string_view STENCIL_REF = "_StencilRef";
  static constexpr std::string_view MAIN_TEX = "_MainTex";
  // References handed out run 1 to this plus one, then start again at 1; the renderer keeps
  // the ones seen together apart in its 8-bit stencil.
  static constexpr int LAST_COUNTER = 1000;
  // How far ahead of the camera the look-at point lies.
  static constexpr float LOOK_DISTANCE = 5;
  // Full scale from this camera distance along z on; 30 % at the opening.
  static constexpr float SCALE_DISTANCE = 15;
  static constexpr float MIN_SCALE = 0.3f;
  // The picture's rise fades out over this distance.
  static constexpr float RISE_DISTANCE = 20;
  static constexpr float RISE = 2;
  static constexpr float SLIDE = 11;
  static constexpr float DEPTH = 0.1f;

  engine::Ref<engine::Transform> WriteStencilTransform;
  engine::Ref<engine::Transform> ReadStencilTransform;
  // Optional: shows the look-at point.
  engine::Ref<engine::Transform> DebugCube;
  engine::Ref<engine::ParticleSystem> portalParticles;
  // The last side test of DebugPortal.
  float dotProduct = 0;
  std::shared_ptr<engine::Material> ReadStencilMat;
  engine::Vector3 initialLocalPos{0};
  engine::Vector3 initialLocalScale{1};
  int stencilId = 0;
  bool isActive = false;

  // The reference the next controller takes is one above this.
  static int instanceID();
  static void SetInstanceID(int value);

  // On: the opening and the picture show this texture, with the particles; off: all put away.
  void SetActive(bool flag, const std::shared_ptr<engine::Texture2D>& texture);
  // The picture's pose for the main camera now.
  void UpdateParallax(const engine::Camera& camera);
  // The marker to the picture, and the side test into dotProduct.
  void DebugPortal(const engine::Camera& camera);

  void Awake() override;
  void Update() override;

  static constexpr auto Fields() {
    return std::make_tuple(
        engine::Field("WriteStencilTransform", &BonusLevelPortalController::WriteStencilTransform),
        engine::Field("ReadStencilTransform", &BonusLevelPortalController::ReadStencilTransform),
        engine::Field("DebugCube", &BonusLevelPortalController::DebugCube),
        engine::Field("portalParticles", &BonusLevelPortalController::portalParticles));
  }

 private:
  // Positive or zero on the side the opening's up axis points to.
  float Side(const engine::Vector3& cameraPosition) const;
};

}  // namespace game
