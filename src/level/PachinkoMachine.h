#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"
#include "src/level/LevelPart.h"

namespace game {

// The machine that holds the pachinko board. Like the slot machine it records the board's local
// pose under `container` once, puts it back on every reset to not collected, and faces `lookAt`
// about the vertical while not collected.
class PachinkoMachine : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "PachinkoMachine";

  engine::Ref<engine::Collider> triggerCollider;
  engine::Ref<engine::ParticleSystem> particles;
  engine::Ref<engine::Transform> container;
  // The board's object; its behaviour belongs to the reward flows.
  engine::Ref<engine::Transform> pachinko;
  bool isCollected = false;
  bool initialized = false;
  engine::Vector3 initPosition{0, 0, 0};
  engine::Quaternion initRotation{1, 0, 0, 0};
  engine::Vector3 initScale{1, 1, 1};
  engine::Ref<engine::Transform> lookAt;

  // Records the board's local pose the first time; later calls change nothing.
  void Init();
  void SetLookAt(engine::Transform* value);
  void EnablePhysics(bool state);
  void SetCollected(bool state);
  // Back under the container at the recorded pose, on the "Default" layer.
  void ResetSlotsLocation();

  void Awake() override;
  void OnLevelInit() override;
  void OnLevelEnablePhysics(bool state) override;
  void Update() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(engine::Field("triggerCollider", &PachinkoMachine::triggerCollider),
                        engine::Field("particles", &PachinkoMachine::particles),
                        engine::Field("container", &PachinkoMachine::container),
                        engine::Field("pachinko", &PachinkoMachine::pachinko),
                        engine::Field("isCollected", &PachinkoMachine::isCollected),
                        engine::Field("lookAt", &PachinkoMachine::lookAt)));
  }
};

}  // namespace game
