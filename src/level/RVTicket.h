#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "src/level/LevelPart.h"

namespace game {

// The skip-ticket pickup. Collecting turns the trigger (tagged "RVTicket") off at once, so a
// second contact during the fly-away does nothing; the ticket then rises 10 m in 0.2 s and hides.
// Only SetCollected(false) shows it again, back at its rest pose.
class RVTicket : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "RVTicket";
  static constexpr float FLY_HEIGHT = 10;
  static constexpr float FLY_SECONDS = 0.2f;

  engine::Ref<engine::Collider> triggerCollider;
  engine::Ref<engine::GameObject> ticket;
  bool isCollected = false;
  // The running fly-away, or a dead handle.
  engine::Tween tweenMove;

  // Nothing to prepare: the ticket's rest pose is its local origin.
  void Init() {}
  void EnablePhysics(bool state);
  void SetCollected(bool state);
  void Collect(bool instant);
  void DoAnimation();
  void StopTweens();

  void OnLevelInit() override {}
  void OnLevelEnablePhysics(bool state) override;
  void OnDestroy() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(engine::Field("triggerCollider", &RVTicket::triggerCollider),
                        engine::Field("ticket", &RVTicket::ticket),
                        engine::Field("isCollected", &RVTicket::isCollected)));
  }
};

}  // namespace game
