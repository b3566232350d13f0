#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "src/level/BowlingPin.h"
#include "src/level/LevelPart.h"

namespace game {

// The older numbered checkpoint: a gate whose body is a bowling pin. Its state changes only
// through SetActivated (the developer play states and respawn panel call it); a reset stands the
// pin up again where it was.
class Checkpoint : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "Checkpoint";
  static constexpr float COLLECT_SECONDS = 0.2f;

  int32_t checkpointNumber = 0;
  bool isActivated = false;
  engine::Ref<engine::Collider> triggerCollider;
  // Carries the BowlingPin.
  engine::Ref<engine::GameObject> body;
  engine::Ref<engine::GameObject> partKey;
  engine::Ref<engine::GameObject> partFrame;
  engine::Ref<engine::GameObject> partShineContainer;
  engine::Ref<engine::GameObject> partShine;
  float aniSpeedRotateKey = 90;
  float aniSpeedRotateFrame = -90;
  float aniSpeedRotateShine = 20;
  bool initilized = false;
  // The body's local pose.
  engine::Vector3 initialPosition{0, 0, 0};
  engine::Quaternion initialRotation{1, 0, 0, 0};
  // The game camera, taken at every reset.
  engine::Ref<engine::Camera> theCamera;
  engine::Ref<BowlingPin> bowlingPin;
  engine::Tween tweenCollect;

  void Init();
  void SetActivated(bool state);
  // The body shoots 10 m forward in 0.2 s, then the key, frame and shine hide.
  void StartCollectAnimation();
  void StopCollectAnimation();

  void OnLevelReset() override;
  void OnLevelEnablePhysics(bool state) override;
  void OnDestroy() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(engine::Field("checkpointNumber", &Checkpoint::checkpointNumber),
                        engine::Field("triggerCollider", &Checkpoint::triggerCollider),
                        engine::Field("body", &Checkpoint::body),
                        engine::Field("partKey", &Checkpoint::partKey),
                        engine::Field("partFrame", &Checkpoint::partFrame),
                        engine::Field("partShineContainer", &Checkpoint::partShineContainer),
                        engine::Field("partShine", &Checkpoint::partShine),
                        engine::Field("aniSpeedRotateKey", &Checkpoint::aniSpeedRotateKey),
                        engine::Field("aniSpeedRotateFrame", &Checkpoint::aniSpeedRotateFrame),
                        engine::Field("aniSpeedRotateShine", &Checkpoint::aniSpeedRotateShine)));
  }
};

}  // namespace game
