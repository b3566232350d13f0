#pragma once

#include <functional>
#include <string_view>

#include "engine/core/TimeSpan.h"
#include "src/ui/UIItem.h"

namespace game {

// The collection event's widget on the home screen. The home screen only holds it; the menu
// state shows and fills it. Without a themed view (no season asset at its first show) every call
// does nothing, which is what this slot does until the themed slot derives from it.
class UISeasonHomeContainer : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "UISeasonHomeContainer";

  virtual void SetAction(std::function<void()> action) { (void)action; }
  virtual void SetCompletedMilestones(int completed) { (void)completed; }
  virtual void SetProgress(int amount) { (void)amount; }
  virtual void SetProgress(int from, int to, float duration, float delay) {
    (void)from, (void)to, (void)duration, (void)delay;
  }
  // Time left shows the doubler countdown; none hides it with its transition.
  virtual void SetDoubler(engine::TimeSpan remaining) { (void)remaining; }
};

}  // namespace game
