#pragma once

#include <string_view>
#include <tuple>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"
#include "src/level/LevelPart.h"

namespace game {

// The in-level slot machine. Its reel unit (and an optional jackpot unit) is a child object the
// slot-machine flow borrows for its reward window, moving it, re-parenting it and changing its
// layer; the station records each unit's local pose under `slotsContainer` once and puts it back
// whenever it is reset to not collected. While shown and not collected, the container turns
// about the vertical to face `lookAt` (the play state gives it the game camera).
//
// Collected, the station hides itself and its trigger (tagged "SlotMachine") goes off; the reels'
// sound turns 2D for the window and back to 3D when the machine returns to the level.
class SlotMachine : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "SlotMachine";

  engine::Ref<engine::Collider> triggerCollider;
  engine::Ref<engine::ParticleSystem> particles;
  engine::Ref<engine::Transform> slotsContainer;
  // The reel unit's object; its behaviour belongs to the reward flows.
  engine::Ref<engine::Transform> slots;
  engine::Ref<engine::Transform> slotsJackpot;
  // The unit the flows play with: always `slots`.
  engine::Ref<engine::Transform> activeSlots;
  // The reel unit's audio source.
  engine::Ref<engine::AudioSource> audioSourceSlots;
  bool isCollected = false;
  bool initialized = false;
  engine::Vector3 slotsInitPosition{0, 0, 0};
  engine::Quaternion slotsInitRotation{1, 0, 0, 0};
  engine::Vector3 slotsInitScale{1, 1, 1};
  engine::Vector3 slotsJackpotInitPosition{0, 0, 0};
  engine::Quaternion slotsJackpotInitRotation{1, 0, 0, 0};
  engine::Vector3 slotsJackpotInitScale{1, 1, 1};
  engine::Ref<engine::Transform> lookAt;

  // Records the units' local poses the first time; later calls change nothing.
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
        std::make_tuple(engine::Field("triggerCollider", &SlotMachine::triggerCollider),
                        engine::Field("particles", &SlotMachine::particles),
                        engine::Field("slotsContainer", &SlotMachine::slotsContainer),
                        engine::Field("slots", &SlotMachine::slots),
                        engine::Field("slotsJackpot", &SlotMachine::slotsJackpot),
                        engine::Field("activeSlots", &SlotMachine::activeSlots),
                        engine::Field("audioSourceSlots", &SlotMachine::audioSourceSlots),
                        engine::Field("isCollected", &SlotMachine::isCollected),
                        engine::Field("lookAt", &SlotMachine::lookAt)));
  }
};

}  // namespace game
