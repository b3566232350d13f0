#pragma once

#include <string_view>

#include "src/ui/tutorials/TutorialSwipeHint.h"

namespace game {

// A hint on a ramp: swipe up again to roll faster.
class TutorialSwipeUp : public TutorialSwipeHint {
 public:
  static constexpr std::string_view TYPE_NAME = "TutorialSwipeUp";

  TutorialSwipeUp() = default;
  TutorialSwipeUp(const TutorialSwipeUp& other) = default;

  const Settings& GetSettings() const override;
  std::string_view TutorialName() const override { return TYPE_NAME; }
};

}  // namespace game
