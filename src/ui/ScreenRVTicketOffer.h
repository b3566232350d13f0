/*
 * Declares a two-way offer, claim or exit, that leaves both outcomes to its owner. SetActions
 * stores the callbacks and the two handlers run them, while Fields() lists the title, buttons and
 * captions after the base window's entries.
 */
#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Label.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIWindow.h"

namespace game {

// The menu's offer of a skip ticket for a rewarded ad. Its captions are the layout's.
class ScreenRVTicketOffer : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenRVTicketOffer";

  std::function<void()> OnClaim;
  std::function<void()> OnExit;
  engine::Ref<engine::Label> title;
  engine::Ref<UIButton> buttonClaim;
  engine::Ref<engine::Label> buttonClaimLabel;
  engine::Ref<UIButton> buttonExit;
  engine::Ref<engine::Label> buttonExitLabel;

  void Init() override;
  using UIWindow::Show;
  void Show(bool instant) override;
  // Exit comes first here although OnClaim is declared first above. Both parameters have the same
  // type, so swapped arguments would still compile.
  void SetActions(std::function<void()> onExit, std::function<void()> onClaim);

  void OnButtonClaim();
  void OnButtonExit();

  static constexpr auto Fields() {
    // The base entries go first; the five references here follow in the order of their
    // declaration.
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(engine::Field("title", &ScreenRVTicketOffer::title),
                        engine::Field("buttonClaim", &ScreenRVTicketOffer::buttonClaim),
                        engine::Field("buttonClaimLabel", &ScreenRVTicketOffer::buttonClaimLabel),
                        engine::Field("buttonExit", &ScreenRVTicketOffer::buttonExit),
                        engine::Field("buttonExitLabel", &ScreenRVTicketOffer::buttonExitLabel)));
  }
};

}  // namespace game
