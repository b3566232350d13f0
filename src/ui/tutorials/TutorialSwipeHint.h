#pragma once

#include <string>

#include "src/ui/tutorials/TutorialBase.h"

namespace game {

// The unguided straight-swipe hints: shown on entering the zone and again, while inside,
// whenever the camera faces along the tutorial; hidden when it turns away or the ball leaves.
class TutorialSwipeHint : public TutorialBase {
 public:
  struct Settings {
    HandPath hand;
    float facingThreshold = 0.9f;
    bool flattenForward = false;
    std::string firstLabel;
    // After the first counted swipe; empty when the class does not count.
    std::string afterSwipeLabel;
    float bgAlpha = DEFAULT_BG_ALPHA;
  };

  virtual const Settings& GetSettings() const = 0;

  void Update() override;
  bool CanShowTutorial() const;
  void StartTutorial();
  void FinishTutorial() override;

 protected:
  void OnZoneEnter() override { StartTutorial(); }
  void OnZoneExit() override { FinishTutorial(); }
};

}  // namespace game
