/*
 * Switches a slot machine between standing in the level and being collected, and keeps its two
 * reel units restorable. Init records their local poses once, and SetCollected(false) puts them
 * back by those records, so Init has to run first. Until it is collected, Update keeps the reel
 * container turned towards lookAt.
 */
#include "src/level/SlotMachine.h"

#include "src/foundation/Layers.h"
#include "src/foundation/Utils.h"
#include "src/level/StationFacing.h"

namespace game {
namespace {

// The reels sound in the world at the station and flat in the reward window.
constexpr float SPATIAL_IN_LEVEL = 1;
constexpr float SPATIAL_IN_WINDOW = 0;

// The parent is set first, since the recorded pose is local to the container. The layer is reset
// for the whole subtree.
void PutBack(engine::Transform* unit, engine::Transform* container, const engine::Vector3& position,
             const engine::Quaternion& rotation, const engine::Vector3& scale) {
  if (!unit) return;
  unit->SetParent(container, false);
  unit->SetLocalPosition(position);
  unit->SetLocalRotation(rotation);
  unit->SetLocalScale(scale);
  Utils::SetLayerWithChildren(unit, Layers::Default);
}

}  // namespace

void SlotMachine::Awake() {
  LevelPart::Awake();
  Init();
}

void SlotMachine::Init() {
  // Awake and OnLevelInit both call this; a second recording could take a moved pose for the
  // initial one.
  if (initialized) return;
  initialized = true;
  if (engine::Transform* unit = slots.Get()) {
    slotsInitPosition = unit->GetLocalPosition();
    slotsInitRotation = unit->GetLocalRotation();
    slotsInitScale = unit->GetLocalScale();
  }
  if (engine::Transform* unit = slotsJackpot.Get()) {
    slotsJackpotInitPosition = unit->GetLocalPosition();
    slotsJackpotInitRotation = unit->GetLocalRotation();
    slotsJackpotInitScale = unit->GetLocalScale();
  }
  activeSlots = slots;
}

void SlotMachine::SetLookAt(engine::Transform* value) { lookAt = value; }

void SlotMachine::EnablePhysics(bool state) {
  if (engine::Collider* trigger = triggerCollider.Get()) trigger->SetEnabled(state);
}

void SlotMachine::SetCollected(bool state) {
  isCollected = state;
  EnablePhysics(!state);
  GetGameObject()->SetActive(!state);
  if (engine::AudioSource* audio = audioSourceSlots.Get()) {
    audio->spatialBlend = state ? SPATIAL_IN_WINDOW : SPATIAL_IN_LEVEL;
  }
  // Only the return to the level moves the reels; collecting leaves them where they are.
  if (!state) ResetSlotsLocation();
}

void SlotMachine::ResetSlotsLocation() {
  engine::Transform* container = slotsContainer.Get();
  PutBack(slots.Get(), container, slotsInitPosition, slotsInitRotation, slotsInitScale);
  PutBack(slotsJackpot.Get(), container, slotsJackpotInitPosition, slotsJackpotInitRotation,
          slotsJackpotInitScale);
}

void SlotMachine::OnLevelInit() { Init(); }

void SlotMachine::OnLevelEnablePhysics(bool state) { EnablePhysics(state); }

void SlotMachine::Update() {
  if (!isCollected) FaceAboutVertical(slotsContainer.Get(), lookAt.Get());
}

}  // namespace game
