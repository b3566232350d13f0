/*
 * Runs the shop window: button presses go to callbacks set by SetActions, and the list of entries
 * is stacked by code each time the window shows. RefreshContentLayout places the active children
 * of the content, sizes the content to fit them and then scrolls to the top. It can also be called
 * alone after entries are switched on or off.
 */
#include "src/ui/ScreenShop.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "src/ui/UI.h"

namespace game {
namespace {

void RunIfSet(const std::function<void()>& callback) {
  if (callback) callback();
}

}  // namespace

// The three callbacks are left out on purpose; a copy needs its own SetActions call before its
// buttons do anything.
ScreenShop::ScreenShop(const ScreenShop& other)
    : UIWindow(other),
      scrollContentSpacing(other.scrollContentSpacing),
      scrollRect(other.scrollRect),
      scrollRectContent(other.scrollRectContent),
      buttonExit(other.buttonExit),
      buttonExitLabel(other.buttonExitLabel),
      buttonRewardedAdTicket(other.buttonRewardedAdTicket),
      buttonUseTicket(other.buttonUseTicket),
      buttonUseTicketLabel(other.buttonUseTicketLabel) {}

void ScreenShop::Init() {
  if (buttonExit) buttonExit->AddListener(this, &ScreenShop::OnButtonExit);
  if (buttonRewardedAdTicket) {
    buttonRewardedAdTicket->AddListener(this, &ScreenShop::OnButtonRewardedAdTicket);
  }
  if (buttonUseTicket) buttonUseTicket->AddListener(this, &ScreenShop::OnButtonUseTicket);
  UIWindow::Init();
}

// Layout follows the base Show, so active flags and heights are read after the base has done its
// part.
void ScreenShop::Show(bool instant) {
  UIWindow::Show(instant);
  RefreshContentLayout();
}

void ScreenShop::Hide(bool instant) { UIWindow::Hide(instant); }

void ScreenShop::SetActions(std::function<void()> onExit, std::function<void()> onRewardedAdTicket,
                            std::function<void()> onUseTicket) {
  OnExit = std::move(onExit);
  OnRewardedAdTicket = std::move(onRewardedAdTicket);
  OnUseTicket = std::move(onUseTicket);
}

void ScreenShop::OnButtonExit() { RunIfSet(OnExit); }
void ScreenShop::OnButtonRewardedAdTicket() { RunIfSet(OnRewardedAdTicket); }
void ScreenShop::OnButtonUseTicket() { RunIfSet(OnUseTicket); }

void ScreenShop::SetUseTicketCoinsDetails(int amount) {
  if (buttonUseTicketLabel) {
    buttonUseTicketLabel->SetText(std::string(USE_TICKET_PREFIX) + UI::FormatHighAmount(amount));
  }
}

// With spacing 20 and active entries 100 and 60 high, the offset starts at 10, the entries land at
// y -60 and -160, the offset ends at 210 and the content becomes 270 high.
void ScreenShop::RefreshContentLayout() {
  if (!scrollRectContent) return;
  const float spacing = scrollContentSpacing;
  float at = spacing / 2;
  engine::Transform* content = scrollRectContent->GetTransform();
  for (int i = 0; i < content->GetChildCount(); ++i) {
    engine::GameObject* entry = content->GetChild(i)->GetGameObject();
    if (!entry->IsActiveSelf()) continue;
    auto* rect = entry->GetComponent<engine::RectTransform>();
    if (!rect) continue;
    const float height = rect->GetRect().height;
    // Y runs downwards as negative values, and the position marks the entry's middle, hence the
    // half height.
    rect->SetAnchoredPosition({0, -height / 2 - at});
    at += height + spacing;
  }
  const engine::Vector2 size = scrollRectContent->GetSizeDelta();
  scrollRectContent->SetSizeDelta({size.x, at + END_SPACINGS * spacing});
  engine::RectTransform* view =
      scrollRect ? scrollRect->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
  // Rebuilds from the scroll view when it has a RectTransform, otherwise from the content alone.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(view ? view : scrollRectContent.Get());
  // Done last, because a normalized position is relative to the content's size, which must be
  // final by now.
  if (scrollRect) scrollRect->SetNormalizedPosition({1, 1});
}

}  // namespace game
