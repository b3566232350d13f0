#pragma once

#include <string_view>

#include "src/ui/tutorials/TutorialSwipeHint.h"

namespace game {

// A hint at a hairpin: swipe down to turn the ball back; the camera may already be\n// turning, so
// it shows from further off the course's heading.
class TutorialSwipeTurnBack : public TutorialSwipeHint {
 public:
  static constexpr std::string_view TYPE_NAME = "TutorialSwipeTurnBack";

  TutorialSwipeTurnBack() = default;
  TutorialSwipeTurnBack(const TutorialSwipeTurnBack& other) = default;

  const Settings& GetSettings() const override;
  std::string_view TutorialName() const override { return TYPE_NAME; }
};

}  // namespace game
