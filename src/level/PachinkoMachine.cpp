/*
 * Keeps the board's home pose and switches the station between shown and collected. Awake and the
 * level's init both lead to Init, the first of them records the pose, and SetCollected(false)
 * later restores it through ResetSlotsLocation.
 */
#include "src/level/PachinkoMachine.h"

#include "src/foundation/Layers.h"
#include "src/foundation/Utils.h"
#include "src/level/StationFacing.h"

namespace game {

void PachinkoMachine::Awake() {
  LevelPart::Awake();
  Init();
}

void PachinkoMachine::Init() {
  // Without this, a second call after the board has moved would record the moved pose as the home
  // one.
  if (initialized) return;
  initialized = true;
  if (engine::Transform* board = pachinko.Get()) {
    initPosition = board->GetLocalPosition();
    initRotation = board->GetLocalRotation();
    initScale = board->GetLocalScale();
  }
}

void PachinkoMachine::SetLookAt(engine::Transform* value) { lookAt = value; }

void PachinkoMachine::EnablePhysics(bool state) {
  if (engine::Collider* trigger = triggerCollider.Get()) trigger->SetEnabled(state);
}

void PachinkoMachine::SetCollected(bool state) {
  isCollected = state;
  EnablePhysics(!state);
  GetGameObject()->SetActive(!state);
  if (!state) ResetSlotsLocation();
}

void PachinkoMachine::ResetSlotsLocation() {
  engine::Transform* board = pachinko.Get();
  if (!board) return;
  // The parent comes first: the recorded pose is local to the container, so it only fits once the
  // board is back under it.
  board->SetParent(container.Get(), false);
  board->SetLocalPosition(initPosition);
  board->SetLocalRotation(initRotation);
  board->SetLocalScale(initScale);
  Utils::SetLayerWithChildren(board, Layers::Default);
}

void PachinkoMachine::OnLevelInit() { Init(); }

void PachinkoMachine::OnLevelEnablePhysics(bool state) { EnablePhysics(state); }

void PachinkoMachine::Update() {
  if (!isCollected) FaceAboutVertical(container.Get(), lookAt.Get());
}

}  // namespace game
