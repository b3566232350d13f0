#pragma once

#include <functional>
#include <string_view>

#include "engine/core/TimeSpan.h"
#include "src/ui/UIItem.h"

namespace game {

// The road trip's widget on the home screen. The home screen only holds it; the menu state shows
// and fills it. Without its layout these calls do nothing, which is what this base does until the
// laid-out button derives from it.
class UIRoadTripHomeButton : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "UIRoadTripHomeButton";

  virtual void SetAction(std::function<void()> action) { (void)action; }
  virtual void SetRewardsDetails(int roadTrip) { (void)roadTrip; }
  virtual void SetProgress(int amount) { (void)amount; }
  virtual void SetProgress(int from, int to, float duration, float delay) {
    (void)from, (void)to, (void)duration, (void)delay;
  }
  // Time left shows the doubler countdown; none hides it with its transition.
  virtual void SetDoubler(engine::TimeSpan remaining) { (void)remaining; }
};

}  // namespace game
