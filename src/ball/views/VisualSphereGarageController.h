#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "src/ball/views/VisualSphereBaseController.h"

namespace game {

class SphereManager;
class VantuTarget;

// The ball on the garage turntable: bobbing a little above the main ball state's position and
// turning slowly, with tweened moves in and out as the player browses skins. A move out ends
// with the view back in the pool.
class VisualSphereGarageController : public VisualSphereBaseController {
 public:
  static constexpr std::string_view TYPE_NAME = "VisualSphereGarageController";

  engine::Ref<VantuTarget> vantuTarget;
  // Not owned.
  SphereManager* sphereManager = nullptr;
  engine::Vector3 positionOffset{0, 0, 0};
  float rotation = 0;
  float rotationSpeed = -20;
  float rotationOffset = 0;
  engine::Tween tweenMove;
  engine::Vector3 tweenMoveFrom{0, 0, 0};
  engine::Vector3 tweenMoveTo{0, 0, 0};
  std::function<void()> OnMoveComplete;

  void SetView(VisualSphereView* sphereView) override;
  void SetVantuTarget(VantuTarget* target);
  void SetSphereManager(SphereManager* manager) { sphereManager = manager; }
  // From the resting place out to the offset; the callback runs, then the view is parked.
  void MoveTo(const engine::Vector3& offset, float duration, engine::EaseType ease,
              std::function<void()> onComplete);
  // From the offset in to the resting place; only the callback runs.
  void MoveFrom(const engine::Vector3& offset, float duration, engine::EaseType ease,
                std::function<void()> onComplete);

  void Update() override;
  void OnDisable() override;

 private:
  void Move(const engine::Vector3& from, const engine::Vector3& to, float duration,
            engine::EaseType ease, bool park);
};

}  // namespace game
