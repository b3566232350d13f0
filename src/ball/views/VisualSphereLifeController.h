#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Tween.h"
#include "src/ball/views/VisualSphereBaseController.h"

namespace engine {
class Camera;
}

namespace game {

// A life icon of the in-game lives display: it swings back and forth in its slot (each slot a
// quarter second behind the one before) and can fly from wherever it stands into its slot.
class VisualSphereLifeController : public VisualSphereBaseController {
 public:
  static constexpr std::string_view TYPE_NAME = "VisualSphereLifeController";
  static constexpr float FLIGHT_SECONDS = 0.666f;
  static constexpr float FLIGHT_END_SCALE = 0.4f;
  static constexpr float RESTING_SCALE = 0.19f;
  // How far in front of its camera the icon sits.
  static constexpr float CAMERA_DISTANCE = 10;

  engine::Ref<engine::Camera> camTransition;
  engine::Ref<engine::Camera> camFinal;
  // Pixels: where the icon rests or its flight ends.
  engine::Vector3 screenPos{0, 0, 0};
  // Degrees per second of the swing cycle.
  float rotationSpeed = 120;
  int32_t slotIndex = 0;
  float rotationOffsetY = 0;
  engine::Tween tweenCollect;
  engine::Vector3 startPos{0, 0, 0};
  engine::Vector3 finalPos{0, 0, 0};
  engine::Quaternion startRot{1, 0, 0, 0};
  engine::Vector3 startScale{1, 1, 1};
  engine::Vector3 finalScale{1, 1, 1};
  std::function<void()> OnCollecFinished;

  void SetView(VisualSphereView* sphereView) override;
  void Hide() override;
  void StartCollectAnimation(std::function<void()> onCollecFinished);
  // Rests the icon in its slot at once.
  void SetCollected();
  void StopAnimations();

  // The swing's yaw, before the skin's offset, at a game time.
  float SwingYaw(float gameTime) const;

  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetCollectTransition(float v);
  void OnCollectCompleted();
};

}  // namespace game
