#pragma once

#include <string_view>
#include <tuple>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/json/Field.h"
#include "engine/physics/Collider.h"
#include "src/level/LevelPart.h"

namespace game {

// The pick-a-card station: a fan of cards that turns about the vertical to face `lookAt` while
// not collected. Collected, it hides and its trigger (tagged "PickGameCards") goes off; shown
// again, the cards go back to their idle play.
class PickGameCards : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "PickGameCards";
  static constexpr std::string_view IDLE_PARAMETER = "playIdle";

  engine::Ref<engine::Collider> triggerCollider;
  engine::Ref<engine::Transform> cardsContainer;
  engine::Ref<engine::Animator> cardsAnimator;
  bool isCollected = false;
  engine::Ref<engine::Transform> lookAt;

  void SetLookAt(engine::Transform* value);
  void EnablePhysics(bool state);
  void SetCollected(bool state);
  void ShowIdle();

  void OnLevelEnablePhysics(bool state) override;
  void Update() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(engine::Field("triggerCollider", &PickGameCards::triggerCollider),
                        engine::Field("cardsContainer", &PickGameCards::cardsContainer),
                        engine::Field("cardsAnimator", &PickGameCards::cardsAnimator),
                        engine::Field("isCollected", &PickGameCards::isCollected),
                        engine::Field("lookAt", &PickGameCards::lookAt)));
  }
};

}  // namespace game
