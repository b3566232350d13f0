#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "src/foundation/CustomBehaviour.h"

namespace game {

// Sits on a cinematic piece's trigger volume and hands whatever enters it to the piece.
class CinematicCameraTrigger : public CustomBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "CinematicCameraTrigger";

  std::function<void(engine::Collider*)> TriggerEnter;

  void OnTriggerEnter(engine::Collider* other) override;
};

// A scene piece with its own camera and a trigger volume. When the player's ball enters the
// volume, the piece's camera takes the game camera's settings and pose and glides to its own
// authored pose (read at the piece's start); it stays on afterwards. Each entry restarts the
// glide from wherever the game camera is. Nothing happens without a game camera.
class CinematicCamera : public CustomBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "CinematicCamera";

  float moveDuration = 1;
  engine::EaseType moveEase = engine::EaseType::InOutSine;
  float rotateDuration = 1;
  engine::EaseType rotateEase = engine::EaseType::InOutSine;
  // The trigger volume's own renderer, hidden at start.
  engine::Ref<engine::Renderer> theRenderer;
  engine::Ref<engine::Collider> theCollider;
  engine::Ref<engine::Camera> theCamera;
  engine::Vector3 camPosition{0, 0, 0};
  engine::Quaternion camRotation{1, 0, 0, 0};
  engine::Tween tweenMove;
  engine::Tween tweenRotate;

  // Finds the trigger and the camera among the children when not linked, hides the volume,
  // wires the trigger, switches the camera off and records its pose.
  void Start() override;
  // Only the player's ball ("VantuSphere") starts a glide.
  void TriggerEnter(engine::Collider* other);

  // The gameplay hub's camera; none without a hub.
  static engine::Camera* GetGameCamera();

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("moveDuration", &CinematicCamera::moveDuration),
                           engine::Field("moveEase", &CinematicCamera::moveEase),
                           engine::Field("rotateDuration", &CinematicCamera::rotateDuration),
                           engine::Field("rotateEase", &CinematicCamera::rotateEase),
                           engine::Field("theRenderer", &CinematicCamera::theRenderer),
                           engine::Field("theCollider", &CinematicCamera::theCollider),
                           engine::Field("theCamera", &CinematicCamera::theCamera));
  }
};

}  // namespace game
