#pragma once

#include <string>
#include <string_view>

#include "src/ui/tutorials/TutorialGuided.h"

namespace game {

// The first swipe of the game: the ball creeps forward on its own while the hand shows the
// upward stroke that sets it rolling.
class TutorialSwipeStart : public TutorialGuided {
 public:
  static constexpr std::string_view TYPE_NAME = "TutorialSwipeStart";

  TutorialSwipeStart() = default;
  TutorialSwipeStart(const TutorialSwipeStart& other) = default;

  const Settings& GetSettings() const override;
  std::string HelpText() const override { return "SWIPE\nTO ROLL THE BALL"; }
  std::string_view TutorialName() const override { return TYPE_NAME; }
  // After the ball's input has been switched for the frame.
  void LateUpdate() override { ReopenZone(); }

 protected:
  bool ReopensLate() const override { return true; }
};

}  // namespace game
