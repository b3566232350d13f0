/*
 * Runs the overlay as a small state machine around currentOpenView. Both public show calls pass
 * through Show, which opens a role, swaps its action or hands the canvas to the other role, while
 * Close is the one way back to none. Each fresh opening starts a timer routine that reveals the
 * close button and then starts the clip routine. A tap on that button runs the stored action
 * before closing.
 */
#include "src/services/upper/AdControllerUI.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"

namespace game {

std::string_view AdControllerUI::ViewTypeName(ViewType view) {
  switch (view) {
    case ViewType::none:
      return "none";
    case ViewType::noConnection:
      return "noConnection";
    case ViewType::underAd:
      return "underAd";
  }
  return "none";
}

// Connects the button and hides everything, whatever state the template was saved in.
void AdControllerUI::Awake() {
  if (engine::Button* button = buttonClose.Get()) {
    button->onClick.Add(this, [this] { OnButtonClose(); });
  }
  SetCloseButtonShown(false);
  SetCanvasShown(false);
}

void AdControllerUI::ShowUnderAdView(bool show, std::function<void()> onClose, float buttonDelay) {
  Show(ViewType::underAd, show, std::move(onClose), buttonDelay);
}

void AdControllerUI::ShowNoConnectionView(bool show, std::function<void()> onClose, float delay) {
  Show(ViewType::noConnection, show, std::move(onClose), delay);
}

void AdControllerUI::Show(ViewType view, bool show, std::function<void()> onClose, float delay) {
  if (!show) {
    if (currentOpenView == view) Close();
    return;
  }
  // The running timer holds its own copy of the delay. A cover opened with 5 s and reopened with 1
  // s two seconds later still shows its button at 5 s.
  closeButtonDelay = delay;
  if (currentOpenView == view) {
    OnClose = std::move(onClose);
    return;
  }
  if (currentOpenView == ViewType::none) {
    SetCanvasShown(true);
  } else {
    // The other role's timer would otherwise reveal the button before the new role's delay is
    // over.
    StopCloseTimer();
  }
  SetCloseButtonShown(false);
  showCouroutine = StartRoutine(EnableCloseLater(closeButtonDelay));
  OnClose = std::move(onClose);
  currentOpenView = view;
  ShowCaptionOf(view);
}

void AdControllerUI::OnButtonClose() {
  // A copy: the action may open or close the overlay itself.
  if (std::function<void()> action = OnClose) action();
  // Runs after the action, so a view the action has just opened is closed as well.
  Close();
}

void AdControllerUI::Close() {
  StopCloseTimer();
  SetCanvasShown(false);
  currentOpenView = ViewType::none;
}

// Close leaves the button's own object active, so the open role has to be checked too.
bool AdControllerUI::IsCloseButtonShown() const {
  const engine::Button* button = buttonClose.Get();
  return button && button->GetGameObject()->IsActiveSelf() && currentOpenView != ViewType::none;
}

void AdControllerUI::SetCanvasShown(bool shown) {
  engine::Canvas* view = canvas.Get();
  if (!view) return;
  // The close button needs someone to hand it the taps; the interface's event system does,
  // and before there is one the overlay brings its own.
  if (shown && !engine::EventSystem::Current()) {
    ownEventSystem = GetGameObject()->AddComponent<engine::EventSystem>();
  } else if (!shown && ownEventSystem) {
    // Deferred: the close button that hides the cover is handled by this very system.
    engine::Destroy(ownEventSystem);
    ownEventSystem = nullptr;
  }
  view->GetGameObject()->SetActive(shown);
}

void AdControllerUI::SetCloseButtonShown(bool shown) {
  if (engine::Button* button = buttonClose.Get()) button->GetGameObject()->SetActive(shown);
}

void AdControllerUI::ShowCaptionOf(ViewType view) {
  if (engine::GameObject* caption = captionUnderAd.Get()) {
    caption->SetActive(view == ViewType::underAd);
  }
  if (engine::GameObject* caption = captionNoConnection.Get()) {
    caption->SetActive(view == ViewType::noConnection);
  }
}

void AdControllerUI::StopCloseTimer() {
  StopRoutine(showCouroutine);
  showCouroutine = {};
}

// Clears its handle at the end, so the handle stands only for a timer still pending.
engine::Routine AdControllerUI::EnableCloseLater(float delay) {
  co_await engine::WaitForSecondsRealtime(delay);
  SetCloseButtonShown(true);
  // An earlier run of the clip may still be going and would sample the same button.
  StopRoutine(playing);
  playing = StartRoutine(Play());
  showCouroutine = {};
}

// Samples before it waits, so the button starts in the clip's first pose. With a 0.5 s clip and
// 0.3 s frames it samples 0, 0.3 and then 0.5, clamped from 0.6, so the last pose is always
// reached. A missing button ends the loop.
engine::Routine AdControllerUI::Play() {
  const float length = closeButtonImageAnim.GetLength();
  float position = 0;
  float last = engine::Time::RealtimeSinceStartup();
  while (engine::Button* button = buttonClose.Get()) {
    // Normalised time position / length, sampled as the clip's time.
    closeButtonImageAnim.SampleAnimation(*button->GetGameObject(), std::min(position, length));
    if (position >= length) break;
    co_await engine::WaitForEndOfFrame();
    const float now = engine::Time::RealtimeSinceStartup();
    position += now - last;
    last = now;
  }
  playing = {};
}

}  // namespace game
