#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/Mission.h"
#include "src/ui/ScreenMissionsMission.h"
#include "src/ui/ScreenParts.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIWindow.h"

namespace game {

// The result of a run started from a pro mission: the mission's row, a big continue after a
// success, or the claim that completes the mission anyway with a late small continue.
class ScreenFinishMission : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenFinishMission";
  // Seconds from SetDetails to the row's completion animation.
  static constexpr float COMPLETED_ANIMATION_DELAY = 0.5f;

  std::function<void()> OnClaim;
  std::function<void()> OnContinue;
  engine::Ref<engine::RectTransform> titleWin;
  engine::Ref<engine::Label> titleWinLabel;
  engine::Ref<engine::RectTransform> titleLose;
  engine::Ref<engine::Label> titleLoseLabel;
  engine::Ref<ScreenMissionsMission> missionDisplay;
  engine::Ref<UIButton> buttonClaim;
  engine::Ref<engine::Label> buttonClaimLabel;
  engine::Ref<UIButton> buttonContinueSmall;
  engine::Ref<engine::Label> labelContinueSmall;
  engine::Ref<UIButton> buttonContinueBig;
  engine::Ref<engine::Label> labelContinueBig;
  engine::Tween tweenShowContinue;

  void Init() override;
  using UIWindow::Show;
  void Show(bool instant) override;
  // A hide before the delay ends keeps the small continue from appearing.
  void Hide(bool instant) override;
  void OnDestroy() override;
  void SetActions(std::function<void()> onClaim, std::function<void()> onContinue);
  // Called right after Show; success means the run met the mission's goal.
  void SetDetails(const Mission* mission, bool success);
  void ShowButtonContinueSmall();

  void OnButtonClaim();
  void OnButtonContinue();

  static constexpr auto Fields() {
    using S = ScreenFinishMission;
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(engine::Field("titleWin", &S::titleWin),
                        engine::Field("titleWinLabel", &S::titleWinLabel),
                        engine::Field("titleLose", &S::titleLose),
                        engine::Field("titleLoseLabel", &S::titleLoseLabel),
                        engine::Field("missionDisplay", &S::missionDisplay),
                        engine::Field("buttonClaim", &S::buttonClaim),
                        engine::Field("buttonClaimLabel", &S::buttonClaimLabel),
                        engine::Field("buttonContinueSmall", &S::buttonContinueSmall),
                        engine::Field("labelContinueSmall", &S::labelContinueSmall),
                        engine::Field("buttonContinueBig", &S::buttonContinueBig),
                        engine::Field("labelContinueBig", &S::labelContinueBig)));
  }

 private:
  screen_parts::ResultButtons Buttons() const;
};

}  // namespace game
