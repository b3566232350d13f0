#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIWindow.h"

namespace game {

// The shop: a scrolling list of entries (earn a skip ticket by an ad, spend one for coins) that is
// laid out again, and scrolled to the top, every time the window shows.
class ScreenShop : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenShop";
  static constexpr std::string_view USE_TICKET_PREFIX = "Use a SKIP'IT for ";
  // Room left under the last entry, in spacings.
  static constexpr float END_SPACINGS = 3;

  std::function<void()> OnRewardedAdTicket;
  std::function<void()> OnUseTicket;
  std::function<void()> OnExit;
  float scrollContentSpacing = 0;
  engine::Ref<engine::ScrollRect> scrollRect;
  // Its children are the entries.
  engine::Ref<engine::RectTransform> scrollRectContent;
  engine::Ref<UIButton> buttonExit;
  engine::Ref<engine::Label> buttonExitLabel;
  engine::Ref<UIButton> buttonRewardedAdTicket;
  engine::Ref<UIButton> buttonUseTicket;
  engine::Ref<engine::Label> buttonUseTicketLabel;

  ScreenShop() = default;
  // A copy holds its own parts and none of the original's callbacks.
  ScreenShop(const ScreenShop& other);

  void Init() override;
  using UIWindow::Show;
  void Show(bool instant) override;
  void Hide(bool instant) override;

  void SetActions(std::function<void()> onExit, std::function<void()> onRewardedAdTicket,
                  std::function<void()> onUseTicket);
  void OnButtonExit();
  void OnButtonRewardedAdTicket();
  void OnButtonUseTicket();
  void SetUseTicketCoinsDetails(int amount);
  // Active entries stacked from the top, half a spacing above the first and a spacing between;
  // inactive ones keep their place and take no room.
  void RefreshContentLayout();

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(
            engine::Field("scrollContentSpacing", &ScreenShop::scrollContentSpacing),
            engine::Field("scrollRect", &ScreenShop::scrollRect),
            engine::Field("scrollRectContent", &ScreenShop::scrollRectContent),
            engine::Field("buttonExit", &ScreenShop::buttonExit),
            engine::Field("buttonExitLabel", &ScreenShop::buttonExitLabel),
            engine::Field("buttonRewardedAdTicket", &ScreenShop::buttonRewardedAdTicket),
            engine::Field("buttonUseTicket", &ScreenShop::buttonUseTicket),
            engine::Field("buttonUseTicketLabel", &ScreenShop::buttonUseTicketLabel)));
  }
};

}  // namespace game
