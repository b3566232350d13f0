#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/platform/NotificationService.h"
#include "engine/serviceview/OverlayView.h"

namespace engine {

// A notification that came due while the game runs, as a toast at the top of the screen for a
// few seconds; ones arriving meanwhile follow in turn. It takes no taps: the game below stays
// playable.
class NotificationToast : public OverlayView {
 public:
  static constexpr double SHOW_SECONDS = 4;

  explicit NotificationToast(std::weak_ptr<OverlayStack> stack);

  void Show(const ScheduledNotification& notification);

  void Update(OverlayFrame& frame) override;
  void Draw(OverlayCanvas& canvas, const OverlayFrame& frame) const override;

  static Rect Panel(const OverlayFrame& frame);

 private:
  struct Toast {
    std::string title;
    std::string text;
    double shownAt = -1;  // not yet on screen
  };

  std::deque<Toast> queue;
};

}  // namespace engine
