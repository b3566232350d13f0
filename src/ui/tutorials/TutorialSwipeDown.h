#pragma once

#include <string_view>

#include "src/ui/tutorials/TutorialSwipeHint.h"

namespace game {

// A hint before a tight stretch: swipe down to brake. Its coins sway across the course\n//
// (TutorialCollectableMover) and are easier to take, so braking to catch them pays.
class TutorialSwipeDown : public TutorialSwipeHint {
 public:
  static constexpr std::string_view TYPE_NAME = "TutorialSwipeDown";

  TutorialSwipeDown() = default;
  TutorialSwipeDown(const TutorialSwipeDown& other) = default;

  const Settings& GetSettings() const override;
  std::string_view TutorialName() const override { return TYPE_NAME; }

  static constexpr float COIN_TRIGGER_RADIUS = 0.666f;
  static constexpr float COIN_SWAY_SECONDS = 2;
  static constexpr float COIN_SWAY = 2;
  // Placeholders closer to their own position than this belong to the zone when its trigger is
  // among the colliders found there.
  static constexpr float ZONE_PICK_RADIUS = 0.1f;

  // The zone's coins become easier to take and sway across the course.
  void OnLevelStart() override;
};

}  // namespace game
