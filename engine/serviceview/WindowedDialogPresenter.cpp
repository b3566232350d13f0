/*
 * Shows yes-or-no dialogs one at a time from a first-in, first-out queue. Present only appends;
 * Update matches a tap against the front dialog's buttons, posts the answer and removes it, and
 * Draw paints whichever dialog is in front. Both buttons are laid out from Panel, and Update and
 * Draw use the same rectangles, so the picture and the tap areas move together when the frame
 * changes size.
 */
#include "engine/serviceview/WindowedDialogPresenter.h"

#include <utility>

namespace engine {
namespace {

// An alpha of 150 out of 255 darkens what lies behind by about 59 percent and leaves it visible.
constexpr Color32 SHADE{0, 0, 0, 150};
constexpr Color32 PANEL{244, 244, 248, 255};
constexpr Color32 TITLE{20, 22, 30, 255};
constexpr Color32 BODY{60, 64, 76, 255};
constexpr Color32 ACCEPT{46, 120, 220, 255};
constexpr Color32 DECLINE{210, 212, 220, 255};
constexpr Color32 ACCEPT_TEXT{255, 255, 255, 255};
constexpr Color32 DECLINE_TEXT{30, 32, 40, 255};

std::pair<const char*, const char*> Labels(ServiceDialogKind kind) {
  switch (kind) {
    case ServiceDialogKind::TrackingRequest:
      return {"Allow", "Don't allow"};
    case ServiceDialogKind::Review:
      return {"Rate now", "Not now"};
    case ServiceDialogKind::PrivacySettings:
      break;
  }
  // Privacy settings, and a kind without a case of its own, get these general labels.
  return {"Accept", "Decline"};
}

}  // namespace

WindowedDialogPresenter::WindowedDialogPresenter(ServiceContext& serviceContext,
                                                 std::weak_ptr<OverlayStack> stack)
    : OverlayView(std::move(stack)), context(serviceContext) {}

WindowedDialogPresenter::~WindowedDialogPresenter() { context.Forget(this); }

void WindowedDialogPresenter::Present(const ServiceDialog& dialog,
                                      std::function<void(bool)> closed) {
  queue.push_back(Open{dialog, std::move(closed)});
}

// Centred, with at least 12 units free on each side. With a unit of 1, an 800 by 600 frame gives a
// 400 by 200 panel at (200, 200), while a frame 300 wide narrows it to 276.
Rect WindowedDialogPresenter::Panel(const OverlayFrame& frame) {
  const float u = frame.Unit();
  const float width = std::min(frame.width - 24 * u, 400 * u);
  const float height = std::min(frame.height - 24 * u, 200 * u);
  return Rect((frame.width - width) / 2, (frame.height - height) / 2, width, height);
}

Rect WindowedDialogPresenter::AcceptButton(const OverlayFrame& frame) {
  const Rect panel = Panel(frame);
  const float u = frame.Unit();
  // The 48 units are three gaps of 16: left, between the buttons and right. A panel 400 wide gets
  // two buttons of 176.
  const float width = (panel.width - 48 * u) / 2;
  return Rect(panel.x + panel.width - 16 * u - width, panel.y + 16 * u, width, 36 * u);
}

Rect WindowedDialogPresenter::DeclineButton(const OverlayFrame& frame) {
  const Rect panel = Panel(frame);
  const float u = frame.Unit();
  return Rect(panel.x + 16 * u, panel.y + 16 * u, (panel.width - 48 * u) / 2, 36 * u);
}

void WindowedDialogPresenter::Update(OverlayFrame& frame) {
  if (queue.empty()) return;
  frame.modal = true;
  if (!frame.tap) return;
  const Vector2 tap = *frame.tap;
  // The tap is taken before the buttons are tested, so one that misses both is used up and the
  // dialog stays open.
  frame.tap.reset();
  const bool accepted = AcceptButton(frame).Contains(tap);
  if (!accepted && !DeclineButton(frame).Contains(tap)) return;
  // The callback is moved out first because the pop destroys its entry. One tap answers one
  // dialog; the next in the queue needs a tap of its own.
  context.Post(this, 0, [closed = std::move(queue.front().closed), accepted] { closed(accepted); });
  queue.pop_front();
}

void WindowedDialogPresenter::Draw(OverlayCanvas& canvas, const OverlayFrame& frame) const {
  if (queue.empty()) return;
  const ServiceDialog& dialog = queue.front().dialog;
  const float u = frame.Unit();
  canvas.AddRect(Rect(0, 0, frame.width, frame.height), SHADE);
  const Rect panel = Panel(frame);
  canvas.AddRect(panel, PANEL);

  const float margin = 16 * u;
  // Upper edge of the next line of text. The y axis points up, so each line lowers it.
  float top = panel.y + panel.height - margin;
  canvas.AddText(panel.x + margin, top, dialog.title, 3 * u, TITLE);
  top -= OverlayCanvas::LineHeight(3 * u) + 6 * u;
  const float bodyScale = 2 * u;
  // Lowest point the text may reach: with a unit of 1 and the panel at y 200, the buttons end at
  // 252 and the text stops at 260.
  const float bottom = AcceptButton(frame).y + AcceptButton(frame).height + 8 * u;
  for (const std::string& line :
       OverlayCanvas::Wrap(dialog.text, panel.width - 2 * margin, bodyScale)) {
    // Text that does not fit above the buttons is cut rather than drawn over them.
    if (top - OverlayCanvas::LineHeight(bodyScale) < bottom) break;
    canvas.AddText(panel.x + margin, top, line, bodyScale, BODY);
    top -= OverlayCanvas::LineHeight(bodyScale);
  }

  const auto [accept, decline] = Labels(dialog.kind);
  const Rect acceptButton = AcceptButton(frame);
  const Rect declineButton = DeclineButton(frame);
  canvas.AddRect(acceptButton, ACCEPT);
  canvas.AddCenteredText(acceptButton, accept, 2 * u, ACCEPT_TEXT);
  canvas.AddRect(declineButton, DECLINE);
  canvas.AddCenteredText(declineButton, decline, 2 * u, DECLINE_TEXT);
}

}  // namespace engine
