#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/CoinsDisplay.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIWindow.h"

namespace game {

// Three social-network cards, each with its coin reward, and continue. The owner animates visited
// cards away and puts them back at the positions taken when the window was set up.
class ScreenSocialsJoin : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenSocialsJoin";

  std::function<void()> OnSocialTikTok;
  std::function<void()> OnSocialInstagram;
  std::function<void()> OnSocialDiscord;
  std::function<void()> OnContinue;
  engine::Ref<engine::RectTransform> parentTikTok;
  engine::Ref<engine::RectTransform> parentInstagram;
  engine::Ref<engine::RectTransform> parentDiscord;
  engine::Ref<CoinsDisplay> coinsTikTok;
  engine::Ref<CoinsDisplay> coinsInstagram;
  engine::Ref<CoinsDisplay> coinsDiscord;
  engine::Ref<UIButton> buttonSocialTikTok;
  engine::Ref<UIButton> buttonSocialInstagram;
  engine::Ref<UIButton> buttonSocialDiscord;
  engine::Ref<UIButton> buttonContinue;
  // The whole window behind the cards also continues.
  engine::Ref<UIButton> buttonContinueTransparent;
  engine::Vector2 initPosTikTok{0, 0};
  engine::Vector2 initPosInstagram{0, 0};
  engine::Vector2 initPosDiscord{0, 0};

  ScreenSocialsJoin() = default;
  // A copy holds its own parts and none of the original's callbacks.
  ScreenSocialsJoin(const ScreenSocialsJoin& other);

  void Init() override;

  void SetActions(std::function<void()> onSocialTikTok, std::function<void()> onSocialInstagram,
                  std::function<void()> onSocialDiscord, std::function<void()> onContinue);
  void OnButtonSocialTikTok();
  void OnButtonSocialInstagram();
  void OnButtonSocialDiscord();
  // Hides the window, then calls OnContinue.
  void OnButtonContinue();

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(
            engine::Field("parentTikTok", &ScreenSocialsJoin::parentTikTok),
            engine::Field("parentInstagram", &ScreenSocialsJoin::parentInstagram),
            engine::Field("parentDiscord", &ScreenSocialsJoin::parentDiscord),
            engine::Field("coinsTikTok", &ScreenSocialsJoin::coinsTikTok),
            engine::Field("coinsInstagram", &ScreenSocialsJoin::coinsInstagram),
            engine::Field("coinsDiscord", &ScreenSocialsJoin::coinsDiscord),
            engine::Field("buttonSocialTikTok", &ScreenSocialsJoin::buttonSocialTikTok),
            engine::Field("buttonSocialInstagram", &ScreenSocialsJoin::buttonSocialInstagram),
            engine::Field("buttonSocialDiscord", &ScreenSocialsJoin::buttonSocialDiscord),
            engine::Field("buttonContinue", &ScreenSocialsJoin::buttonContinue),
            engine::Field("buttonContinueTransparent",
                          &ScreenSocialsJoin::buttonContinueTransparent)));
  }
};

}  // namespace game
