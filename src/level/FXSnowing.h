#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/json/Field.h"
#include "engine/render/Camera.h"
#include "src/ball/body/VantuTarget.h"
#include "src/foundation/CustomBehaviour.h"

namespace game {

// The snowfall of the snow world: one effect at most, kept ahead of the camera in the direction
// the ball rolls, so flakes fall where the player is about to look.
class FXSnowing : public CustomBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "FXSnowing";
  static constexpr std::string_view RESOURCE = "Fx/Snow/Snow_Dense";
  static constexpr std::string_view OBJECT_NAME = "FX Snowing";
  // Seconds of the ball's travel the snow leads by.
  static constexpr float LEAD_SECONDS = 0.25f;
  static constexpr float DROP = 2;

  engine::Ref<VantuTarget> vantuTarget;
  engine::Ref<engine::Camera> theCamera;
  engine::Ref<engine::ParticleSystem> particles;

  // The one effect, or none.
  static FXSnowing* instance();
  // Makes the effect when there is none; an existing one follows the given ball and camera from
  // now on. None (logged) when the resource is missing.
  static FXSnowing* Create(VantuTarget* target, engine::Camera* camera);
  static void Destroy();

  // The camera's position, led by the ball's velocity and dropped by DROP; stays put without a
  // camera.
  void SetLocation();
  void LateUpdate() override;
  void OnDestroy() override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("particles", &FXSnowing::particles));
  }
};

}  // namespace game
