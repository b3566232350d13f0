/*
 * Runs a tutorial that takes the ball over on entering a zone and gives it back at the end. A
 * level start or reset shuts the zone, and Update reopens it once the level has started and the
 * ball takes input. StartTutorial sets autopilot, camera, input lock, hand and label;
 * FinishTutorial undoes them. The end comes from speed, from leaving the zone or from destruction.
 */
#include "src/ui/tutorials/TutorialGuided.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/ball/Gameplay.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/ball/camera/GameTutorialCameraPoseProvider.h"
#include "src/ui/tutorials/UITutorial.h"

namespace game {

void TutorialGuided::CloseZone() {
  if (TutorialZoneTrigger* trigger = tutorialZoneTrigger.Get()) {
    trigger->GetGameObject()->SetActive(false);
  }
}

void TutorialGuided::OnLevelStart() {
  CloseZone();
  isLevelStarted = true;
}

void TutorialGuided::OnLevelReset() {
  CloseZone();
  isLevelStarted = false;
}

void TutorialGuided::ReopenZone() {
  TutorialZoneTrigger* trigger = tutorialZoneTrigger.Get();
  if (!trigger || trigger->GetGameObject()->IsActiveSelf() || !isLevelStarted) return;
  const Gameplay* hub = gameplay();
  const PhysicalSphere* ball = hub ? hub->physicalSphere.Get() : nullptr;
  if (ball && ball->isInteractable()) trigger->GetGameObject()->SetActive(true);
}

void TutorialGuided::Update() {
  if (!ReopensLate()) ReopenZone();
  // Speed is not tested until the input lock has run out, so a ball that enters the zone already
  // rolling fast doesn't end the tutorial at once.
  if (!tutorialActive || !gameplayInteractable) return;
  const Gameplay* hub = gameplay();
  if (hub && hub->GetSphereSpeed() > FINISH_SPEED) FinishTutorial();
}

void TutorialGuided::OnDestroy() {
  // A disabled tutorial has finished already; destroyed while showing, it hands the ball back.
  FinishTutorial();
  // The delayed call captures this, so it must not outlive the component.
  inputLock.Kill();
  TutorialBase::OnDestroy();
}

void TutorialGuided::StartTutorial() {
  const Settings& settings = GetSettings();
  // Runs before anything is shown, so a subclass can create what its StartHand needs.
  OnStarting();
  Gameplay* hub = gameplay();
  if (hub) {
    const OrientedPoint snap =
        ballSnapLocation ? OrientedPoint(*ballSnapLocation) : OrientedPoint::none();
    // The heading is this object's own forward, not the zone's; without a snap location the
    // autopilot gets OrientedPoint::none().
    hub->AutoPilot(GetTransform()->Forward(), AUTOPILOT_SPEED, snap);
    if (CameraOperator* camera = hub->GetCameraOperator()) {
      if (auto* pose = dynamic_cast<GameTutorialCameraPoseProvider*>(
              camera->ProviderFor(CameraOperatorMode::gameTutorial))) {
        // The pose is adjusted before the switch to tutorial mode below, so the camera doesn't
        // enter that mode with another tutorial's values.
        pose->distanceScale = settings.cameraDistanceScale;
        pose->angleVerticalAdd = settings.cameraAngleVerticalAdd;
      }
    }
    hub->SetCameraMode(CameraOperatorMode::gameTutorial);
    hub->SetInteractable(false);
  }
  gameplayInteractable = false;
  inputLock.Kill();
  // Real time: a slowed or paused game must not hold the player's input away longer.
  inputLock = engine::Tweens::DelayedCall(
                  INPUT_LOCK_SECONDS,
                  [this] {
                    if (Gameplay* current = gameplay()) current->SetInteractable(true);
                    gameplayInteractable = true;
                  },
                  true)
                  .SetLink(GetGameObject());
  StartHand();
  if (UITutorial* overlay = uiTutorial()) {
    overlay->SetActiveLabelBottom(true, HelpText(), DEFAULT_BG_ALPHA);
    if (settings.vignette) overlay->SetVignetteActive(true);
  }
  tutorialActive = true;
}

void TutorialGuided::FinishTutorial() {
  // Several events can end the same tutorial; the first does the work and later ones stop here, so
  // they don't reset the camera or input again.
  if (!tutorialActive) return;
  OnFinishing();
  if (Gameplay* hub = gameplay()) {
    hub->StopAutoPilot();
    hub->SetCameraMode(CameraOperatorMode::game);
    hub->SetInteractable(true);
  }
  StopHandAni();
  HideHand();
  // Existing() rather than uiTutorial(), since teardown must not create an overlay just to hide
  // it.
  if (UITutorial* overlay = UITutorial::Existing()) overlay->SetVignetteActive(false);
  HideLabel();
  tutorialActive = false;
}

}  // namespace game
