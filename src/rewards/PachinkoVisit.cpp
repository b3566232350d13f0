/*
 * Runs one visit to the pachinko board, from loading the machine to handing control back. Open
 * loads the machine, gets or builds its board, creates the window, moves the board in front of the
 * window's camera and lets it grow before play starts. The callback given to the mediator tears
 * down machine and window and then calls onClose. Because the tween and that callback run later,
 * they hold Refs and test them before use.
 */
#include "src/rewards/PachinkoVisit.h"

#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/foundation/FlowStartTargets.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/SharedData.h"
#include "src/level/Level.h"
#include "src/level/PachinkoMachine.h"
#include "src/rewards/MediatorPachinko.h"
#include "src/rewards/PachinkoBoard.h"
#include "src/rewards/PachinkoBoardLayout.h"
#include "src/rewards/PachinkoWindow.h"
#include "src/ui/UI.h"

namespace game {

PachinkoMachine* ResourceHandler::LoadPachinkoMachine() {
  return InstantiateWith<PachinkoMachine>("Prefabs/_Level/PachinkoMachine", "PachinkoMachine");
}

namespace {

constexpr const char* TAG = "[PachinkoVisit] ";
// The layout places the hammer's mount at local z -10, so at full scale this distance puts it
// level with the camera.
constexpr float CAMERA_DISTANCE = 10;

// The machine's board object with its behaviour, built from the layout the first time.
PachinkoBehaviour* BoardOf(PachinkoMachine& machine) {
  engine::Transform* boardObject = machine.pachinko.Get();
  if (!boardObject) return nullptr;
  // A board that already exists is reused, and the layout is not read again.
  if (auto* board = boardObject->GetGameObject()->GetComponent<PachinkoBehaviour>()) return board;
  // The station's small stand-in board makes way for the playable one.
  for (int i = 0; i < boardObject->GetChildCount(); ++i) {
    // This has to happen before Build, which adds its parts under the same object and would have
    // them hidden too.
    boardObject->GetChild(i)->GetGameObject()->SetActive(false);
  }
  return PachinkoBoardLayout::Load().Build(*boardObject);
}

}  // namespace

MediatorPachinko* PachinkoVisit::Open(SharedData& shared, std::function<void()> onClose) {
  // Nothing is instantiated unless both the interface and the mediator manager exist.
  PachinkoMachine* machine =
      shared.UI && shared.mediatorManager ? ResourceHandler::LoadPachinkoMachine() : nullptr;
  PachinkoBehaviour* board = machine ? BoardOf(*machine) : nullptr;
  if (!board) {
    engine::Log::Error(std::string(TAG) + "no interface, machine or board: nothing won");
    // The machine may have loaded without a usable board, so it is removed here. onClose still
    // runs, which lets the caller's flow go on.
    if (machine) engine::Destroy(machine->GetGameObject());
    if (onClose) onClose();
    return nullptr;
  }
  PachinkoWindow* window = PachinkoWindow::Create(*shared.UI);
  machine->GetGameObject()->SetActive(true);
  machine->Init();
  machine->ResetSlotsLocation();
  // The board leaves the machine for the window's camera, far from the level, growing from
  // nothing; its balls collide with the board alone.
  engine::Transform* camera = window->theCamera->GetTransform();
  engine::Transform* boardTransform = board->GetTransform();
  boardTransform->SetParent(nullptr, true);
  boardTransform->SetPosition(camera->GetPosition() + camera->Forward() * CAMERA_DISTANCE);
  // With the camera's rotation the board's local -z side, where the front glass is, faces the
  // viewer.
  boardTransform->SetRotation(camera->GetRotation());
  boardTransform->SetLocalScale({0, 0, 0});
  board->SetupLayers();
  board->SetEnabled(true);

  const engine::Ref<PachinkoMachine> machineRef = machine;
  const engine::Ref<PachinkoWindow> windowRef = window;
  MediatorPachinko* visit =
      MediatorPachinko::Create(shared, *window, *board, [machineRef, windowRef, onClose] {
        if (PachinkoMachine* m = machineRef.Get()) {
          m->ResetSlotsLocation();
          engine::Destroy(m->GetGameObject());
        }
        if (PachinkoWindow* w = windowRef.Get()) engine::Destroy(w->GetGameObject());
        // Called last, after the machine and window have been dealt with, and even if both were
        // already gone.
        if (onClose) onClose();
      });
  // The buttons stay hidden until the board has reached full size.
  window->ShowButtons(false, false);
  const engine::Ref<PachinkoBehaviour> boardRef = board;
  engine::Tweens::Scale(boardTransform, 1.0f, SHOW_DURATION)
      .SetEase(engine::EaseType::OutBack)
      .SetUpdate(true)
      .OnComplete([boardRef, windowRef] {
        PachinkoBehaviour* b = boardRef.Get();
        PachinkoWindow* w = windowRef.Get();
        // Either object may have been destroyed while the board was growing.
        if (!b || !w) return;
        b->SetActivePhysicalBoard(true);
        b->PrepareToDrop(1);
        w->ShowButtons(true, false);
      });
  // Returned while the board is still growing; play begins in the tween's completion.
  return visit;
}

void PachinkoVisit::RegisterStartTarget() {
  // Over the menu and back to it as it was: the visit's end needs no continuation.
  FlowStartTargets::Add(std::string(FLOW_NAME), [](SharedData& shared) { Open(shared, nullptr); });
}

}  // namespace game
