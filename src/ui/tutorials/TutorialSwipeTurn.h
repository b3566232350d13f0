#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "src/ui/tutorials/TutorialBase.h"

namespace game {

class CollectableContainer;

// A bend lined with coins: the hand sweeps left and right, and the hint cycles through
// "left, right" and "get all coins" as the player swipes, until every coin of the zone is taken
// and the camera looks along the zone again.
class TutorialSwipeTurn : public TutorialBase {
 public:
  static constexpr std::string_view TYPE_NAME = "TutorialSwipeTurn";
  static constexpr float FACING_THRESHOLD = 0.25f;
  static constexpr float ZONE_PICK_RADIUS = 0.2f;
  static constexpr const char* LABEL_LEFT_RIGHT = "SWIPE LEFT\nSWIPE RIGHT";
  static constexpr const char* LABEL_MORE = "SWIPE MORE\nGET ALL COINS";
  static constexpr const char* LABEL_SIDEWAYS = "SWIPE SIDEWAYS\nTO TURN";

  std::vector<engine::Ref<CollectableContainer>> collectableContainers;

  TutorialSwipeTurn() = default;
  TutorialSwipeTurn(const TutorialSwipeTurn& other) : TutorialBase(other) {}

  std::string_view TutorialName() const override { return TYPE_NAME; }
  static const HandPath& Hand();

  // Takes the zone's coins afresh.
  void OnLevelStart() override;
  void Update() override;
  int UncollectedCount() const;
  // Against the trigger's forward: the bend turns the tutorial's own heading.
  bool IsFacingOk() const;
  void StartTutorial();
  void FinishTutorial() override;

 protected:
  void OnZoneEnter() override { StartTutorial(); }
  void OnZoneExit() override { FinishTutorial(); }
};

}  // namespace game
