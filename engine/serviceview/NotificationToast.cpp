/*
 * Queues due notifications and shows the front one until its time is up, then the next. Show only
 * appends, Update times the front toast and drops it, and Draw paints whatever is at the front.
 * Neither touches the frame's tap or modal flag.
 */
#include "engine/serviceview/NotificationToast.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Color32 PANEL{30, 34, 46, 235};
constexpr Color32 ACCENT{236, 196, 64, 255};
constexpr Color32 TITLE{255, 255, 255, 255};
constexpr Color32 TEXT{200, 204, 216, 255};
constexpr size_t MAX_TEXT_LINES = 2;

}  // namespace

NotificationToast::NotificationToast(std::weak_ptr<OverlayStack> stack)
    : OverlayView(std::move(stack)) {}

void NotificationToast::Show(const ScheduledNotification& notification) {
  queue.push_back(Toast{notification.title, notification.text});
}

void NotificationToast::Update(OverlayFrame& frame) {
  while (!queue.empty()) {
    Toast& toast = queue.front();
    // The clock starts when a toast reaches the front, so waiting in the queue costs it no screen
    // time. After a pop the loop starts the next toast in the same frame.
    if (toast.shownAt < 0) toast.shownAt = frame.now;
    if (frame.now - toast.shownAt < SHOW_SECONDS) return;
    queue.pop_front();
  }
}

Rect NotificationToast::Panel(const OverlayFrame& frame) {
  // At 1280x720 the unit is 2, so the panel is 880 by 184 at x 200, y 512.
  const float u = frame.Unit();
  const float width = std::min(frame.width - 24 * u, 440 * u);
  // Room for the title and two lines of text.
  const float height = 92 * u;
  return Rect((frame.width - width) / 2, frame.height - 12 * u - height, width, height);
}

void NotificationToast::Draw(OverlayCanvas& canvas, const OverlayFrame& frame) const {
  if (queue.empty()) return;
  const Toast& toast = queue.front();
  const float u = frame.Unit();
  const Rect panel = Panel(frame);
  canvas.AddRect(panel, PANEL);
  canvas.AddRect(Rect(panel.x, panel.y, 6 * u, panel.height), ACCENT);
  const float x = panel.x + 18 * u;
  float top = panel.y + panel.height - 10 * u;
  canvas.AddText(x, top, toast.title, 2.5f * u, TITLE);
  top -= OverlayCanvas::LineHeight(2.5f * u);
  const auto lines = OverlayCanvas::Wrap(toast.text, panel.x + panel.width - 12 * u - x, 2 * u);
  for (size_t i = 0; i < std::min(lines.size(), MAX_TEXT_LINES); ++i) {
    // The dots go on the second line only when a third was wrapped and is left out.
    const bool cut = i + 1 == MAX_TEXT_LINES && lines.size() > MAX_TEXT_LINES;
    canvas.AddText(x, top, cut ? lines[i] + "..." : lines[i], 2 * u, TEXT);
    top -= OverlayCanvas::LineHeight(2 * u);
  }
}

}  // namespace engine
