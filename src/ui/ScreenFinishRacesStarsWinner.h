#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIWindow.h"

namespace game {

// The window the menu shows once a tournament has ended with the player on its podium: the three
// winners and the rewards of the player's place.
class ScreenFinishRacesStarsWinner : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenFinishRacesStarsWinner";
  static constexpr int PODIUM_SIZE = 3;
  // The reward block sits lower for first place, which shows the extra rings above it.
  static constexpr float REWARDS_Y_WITH_RINGS = -16;
  static constexpr float REWARDS_Y = 16;

  std::function<void()> OnContinue;
  engine::Ref<UIButton> buttonContinue;
  engine::Ref<engine::Label> buttonContinueLabel;
  engine::Ref<engine::Image> rewardSphere;
  engine::Ref<engine::Image> rewardSphereCollect;
  engine::Ref<engine::Label> podium1Name;
  engine::Ref<engine::Image> podium1Ball;
  engine::Ref<engine::Label> podium2Name;
  engine::Ref<engine::Image> podium2Ball;
  engine::Ref<engine::Label> podium3Name;
  engine::Ref<engine::Image> podium3Ball;
  engine::Ref<engine::RectTransform> rewardsContainer;
  engine::Ref<engine::Label> rewardCoinsLabel;
  engine::Ref<engine::Image> rewardCoinsIcon;
  engine::Ref<engine::Label> rewardTicketsLabel;
  engine::Ref<engine::Image> rewardTicketsIcon;
  engine::Ref<engine::Label> rewardRVTicketsLabel;
  engine::Ref<engine::Image> rewardRVTicketsIcon;

  ScreenFinishRacesStarsWinner() = default;
  // A copy holds its own parts and none of the original's callbacks.
  ScreenFinishRacesStarsWinner(const ScreenFinishRacesStarsWinner& other);

  void Init() override;
  using UIWindow::Show;
  void Show(bool instant) override;
  void Hide(bool instant) override;

  void SetActions(std::function<void()> onContinue);
  // The podium from the first three names and icons; a list too short for a place leaves that
  // place without a name or an icon (logged).
  void SetDetails(const std::vector<std::string>& playersNames,
                  const std::vector<std::shared_ptr<engine::Sprite>>& playersSprites,
                  int earnedCoins, int earnedTickets, int earnedRVTickets, bool earnedRings);
  void OnButtonContinue();

  static constexpr auto Fields() {
    using S = ScreenFinishRacesStarsWinner;
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(engine::Field("buttonContinue", &S::buttonContinue),
                        engine::Field("buttonContinueLabel", &S::buttonContinueLabel),
                        engine::Field("rewardSphere", &S::rewardSphere),
                        engine::Field("rewardSphereCollect", &S::rewardSphereCollect),
                        engine::Field("podium1Name", &S::podium1Name),
                        engine::Field("podium1Ball", &S::podium1Ball),
                        engine::Field("podium2Name", &S::podium2Name),
                        engine::Field("podium2Ball", &S::podium2Ball),
                        engine::Field("podium3Name", &S::podium3Name),
                        engine::Field("podium3Ball", &S::podium3Ball)),
        std::make_tuple(engine::Field("rewardsContainer", &S::rewardsContainer),
                        engine::Field("rewardCoinsLabel", &S::rewardCoinsLabel),
                        engine::Field("rewardCoinsIcon", &S::rewardCoinsIcon),
                        engine::Field("rewardTicketsLabel", &S::rewardTicketsLabel),
                        engine::Field("rewardTicketsIcon", &S::rewardTicketsIcon),
                        engine::Field("rewardRVTicketsLabel", &S::rewardRVTicketsLabel),
                        engine::Field("rewardRVTicketsIcon", &S::rewardRVTicketsIcon)));
  }
};

}  // namespace game
