#pragma once

#include <functional>
#include <string_view>

#include "src/ui/UIItem.h"

namespace game {

// The countdown of a running road-trip doubler in the garage. Screens hide it and clear
// OnComplete when they clear their action area, so an ended countdown cannot refresh a ball that
// is no longer on show.
class UIRoadTripDoublerTimer : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "UIRoadTripDoublerTimer";

  // Runs when the countdown ends.
  std::function<void()> OnComplete;

  UIRoadTripDoublerTimer() = default;
  // A copy starts without the original's owner callback.
  UIRoadTripDoublerTimer(const UIRoadTripDoublerTimer& other) : UIItem(other) {}
};

}  // namespace game
