#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "src/ui/tutorials/TutorialBase.h"

namespace game {

// The guided tutorials of the first metres: once the player controls the ball, entering the zone
// takes it on an autopilot along the tutorial, pulls the camera back to its tutorial pose and
// keeps the player's swipes away for a second of real time, so the hand is seen before the
// first push. The tutorial ends when the ball rolls faster than 1 after input is back, or
// leaves the zone.
class TutorialGuided : public TutorialBase {
 public:
  struct Settings {
    HandPath hand;
    float cameraDistanceScale = 1.1f;
    float cameraAngleVerticalAdd = 0;
    bool vignette = false;
  };
  static constexpr float AUTOPILOT_SPEED = 0.05f;
  static constexpr float INPUT_LOCK_SECONDS = 1;
  static constexpr float FINISH_SPEED = 1;

  bool gameplayInteractable = true;
  bool isLevelStarted = false;

  TutorialGuided() = default;
  TutorialGuided(const TutorialGuided& other) : TutorialBase(other) {}

  virtual const Settings& GetSettings() const = 0;
  virtual std::string HelpText() const = 0;

  // The zone stays closed after a start or reset until the ball takes input.
  void OnLevelStart() override;
  void OnLevelReset() override;
  void Update() override;
  void OnDestroy() override;

  void StartTutorial();
  void FinishTutorial() override;

 protected:
  void OnZoneEnter() override { StartTutorial(); }
  void OnZoneExit() override { FinishTutorial(); }
  // Reopens the zone once the ball takes input.
  void ReopenZone();
  // Both guided tutorials do the reopening in different parts of the frame.
  virtual bool ReopensLate() const { return false; }
  // The hand's own motion; the default slides along the settings' path.
  virtual void StartHand() { StartHandAni(GetSettings().hand); }
  virtual void OnStarting() {}
  virtual void OnFinishing() {}

 private:
  void CloseZone();
  engine::Tween inputLock;
};

}  // namespace game
