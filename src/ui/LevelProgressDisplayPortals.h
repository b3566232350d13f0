#pragma once

#include <string_view>

#include "src/ui/LevelProgressDisplay.h"

namespace game {

// The portal run's bar: progress counted in portals passed.
class LevelProgressDisplayPortals : public LevelProgressDisplay {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelProgressDisplayPortals";
  // A portal run has this many portals.
  static constexpr int PORTALS = 9;

  using LevelProgressDisplay::SetProgress;
  void SetProgress(int portals);
};

}  // namespace game
