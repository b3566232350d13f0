/*
 * Supplies the guided tutorial with a hand that follows two curves and a ghost sphere that moves
 * along with it. The ghost is made in OnStarting and destroyed in OnFinishing; in between,
 * StartHand's looped sequence calls SetHandOnPath, which places both from the mover's current
 * position.
 */
#include "src/ui/tutorials/TutorialLeftRight.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/primitives/Primitives.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "src/ball/Gameplay.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/ui/tutorials/BezierCurveMover.h"
#include "src/ui/tutorials/UITutorial.h"

namespace game {

const TutorialGuided::Settings& TutorialLeftRight::GetSettings() const {
  static const Settings settings{
      .hand = {.duration = PATH_SECONDS},
      .cameraDistanceScale = 1.5f,
      .cameraAngleVerticalAdd = 10,
      .vignette = true,
  };
  return settings;
}

void TutorialLeftRight::OnStarting() {
  if (ghostSphere) engine::Destroy(ghostSphere.Get());
  engine::GameObject* ghost = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Sphere);
  ghost->SetName("GhostSphere");
  // Removed at once, not at the end of the frame, so the ghost can't touch the ball or a trigger.
  if (auto* collider = ghost->GetComponent<engine::Collider>()) engine::DestroyImmediate(collider);
  ghost->GetTransform()->SetParent(GetTransform(), false);
  // Hidden until the first stroke places it, or it would show at the tutorial's origin during the
  // start delay.
  ghost->SetActive(false);
  ghostSphere = ghost;
}

void TutorialLeftRight::OnFinishing() {
  if (ghostSphere) engine::Destroy(ghostSphere.Get());
  ghostSphere = nullptr;
}

void TutorialLeftRight::StartHand() {
  StopHandAni();
  const auto stroke = [this](size_t index) {
    return engine::Tweens::To([] { return 0.0f; },
                              [this, index](const float& v) { SetHandOnPath(index, v); }, 1.0f,
                              PATH_SECONDS)
        .From(0.0f)
        .SetEase(engine::EaseType::InQuad);
  };
  ani = engine::Tweens::CreateSequence();
  // One loop lasts 1 + 0.3 + 1 = 2.3 seconds; the pause falls between the strokes, and the second
  // runs straight into the next first.
  ani.Append(stroke(0)).AppendInterval(PATH_PAUSE).Append(stroke(1));
  ani.SetLoops(-1, engine::LoopType::Restart).SetDelay(HAND_START_DELAY).SetLink(GetGameObject());
}

void TutorialLeftRight::SetHandOnPath(size_t index, float v) {
  BezierCurveMover* mover = index < curveMovers.size() ? curveMovers[index].Get() : nullptr;
  if (!mover) return;
  // Must come first: it updates currentPosition, which the hand and the ghost both read. The hand
  // needs its world point projected to the screen, the ghost takes it as it is.
  mover->SetPositionAt(v);
  const Gameplay* hub = gameplay();
  const CameraOperator* op = hub ? hub->GetCameraOperator() : nullptr;
  const engine::Camera* camera = op ? op->theCamera.Get() : nullptr;
  UITutorial* overlay = uiTutorial();
  if (camera && overlay) {
    overlay->SetHandAtScreenPoint(camera->WorldToScreenPoint(mover->currentPosition));
    overlay->SetHandAlpha(HandAlpha(v));
  }
  if (engine::GameObject* ghost = ghostSphere.Get()) {
    ghost->GetTransform()->SetPosition(mover->currentPosition);
    // v is already eased by InQuad (time squared), so 0.05 to 0.95 means about 0.22 to 0.97
    // seconds into the stroke.
    ghost->SetActive(v >= GHOST_FROM && v <= GHOST_TO);
  }
}

}  // namespace game
