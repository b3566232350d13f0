#pragma once

#include <string_view>

#include "src/ui/seasonal/UIEventDoublerTimer.h"

namespace game {

// The countdown of a running road-trip doubler (the garage, the home button, the road-trip
// windows). Screens hide it and clear OnComplete when they clear their action area, so an ended
// countdown cannot refresh a ball that is no longer on show.
class UIRoadTripDoublerTimer : public UIEventDoublerTimer {
 public:
  static constexpr std::string_view TYPE_NAME = "UIRoadTripDoublerTimer";
};

}  // namespace game
