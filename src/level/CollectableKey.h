#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "src/level/LevelPart.h"

namespace game {

// A key placed by the designer, one per difficulty number; a level keeps the keys of the
// difficulties its loader asks for. Collecting turns the trigger off and lifts the model 10 m in
// 0.2 s before hiding it (or hides it at once); every reset puts it back where it was, a rise in
// progress included.
class CollectableKey : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "CollectableKey";
  static constexpr float RISE_METRES = 10;
  static constexpr float RISE_SECONDS = 0.2f;

  int64_t uniqueID = -1;
  int32_t difficulty = 0;
  engine::Ref<engine::Collider> triggerCollider;
  engine::Ref<engine::GameObject> key;
  // Nothing reads it.
  float aniSpeedRotate = 1;
  bool isCollected = false;
  bool initilized = false;
  engine::Vector3 initialPosition{0, 0, 0};
  engine::Quaternion initialRotation{1, 0, 0, 0};
  engine::Tween tweenMove;

  // Captures the model's world pose.
  void Init();
  void Collect(bool instant);
  void DoAnimation();
  void OnCollectComplete();
  void StopTweens();

  void OnLevelReset() override;
  void OnLevelEnablePhysics(bool state) override;
  void OnDestroy() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(engine::Field("uniqueID", &CollectableKey::uniqueID),
                        engine::Field("difficulty", &CollectableKey::difficulty),
                        engine::Field("triggerCollider", &CollectableKey::triggerCollider),
                        engine::Field("key", &CollectableKey::key),
                        engine::Field("aniSpeedRotate", &CollectableKey::aniSpeedRotate)));
  }
};

}  // namespace game
