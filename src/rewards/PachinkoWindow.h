#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIPachinko.h"

namespace game {

class UI;

// The pachinko window made in code: the board's own camera far from the level, captions for the
// five target values, the two prizes and the piggy bank, the progress caption and the buttons.
class PachinkoWindow : public UIPachinko {
 public:
  static constexpr std::string_view TYPE_NAME = "PachinkoWindow";
  // Where the board's camera stands, out of sight of any level.
  static constexpr engine::Vector3 CAMERA_POSITION{0, 1000, 0};
  // The percent caption, rounded half to even.
  static std::string PercentText(float progress);

  // A new window on the registry's main canvas.
  static PachinkoWindow* Create(UI& ui);

  engine::Ref<engine::Camera> theCamera;

  void Show(bool instant) override;
  void Hide(bool instant) override;
  void SetActions(Actions actions) override;
  void SetTargetsCoins(const std::vector<int>& coins) override;
  void SetIsPrizeAlive(int index, bool alive) override;
  void SetPrizeDetails(int index, float progress, PachinkoPrize type, VantuSphereModels ball,
                       bool animated, bool bothInPiggy) override;
  void SetPiggyCoins(int coins, int prizes, bool animated, float delay) override;
  void SetProgress(float value) override;
  void ShowButtons(bool showDrop, bool showClaim) override;
  void SetClaimAmount(int balls) override;
  void PlayTargetCoins(int index) override;
  void SetPiggyBreakRewards(int coins, int tickets, int rvTickets, VantuSphereModels ball) override;
  void ShowBreakPiggy(bool state) override;
  void ShowBreakButton(bool state) override;
  void PlayBreak() override;

  void OnDestroy() override;
  // Keeps the board's captions over its bins and prizes whatever the window's shape.
  void LateUpdate() override;

  // The parts, for the tests and the run report.
  std::array<engine::Ref<engine::Label>, 5> targetLabels;
  std::array<engine::Ref<engine::Label>, 2> prizeLabels;
  engine::Ref<engine::Label> piggyLabel;
  engine::Ref<engine::Label> progressLabel;
  engine::Ref<engine::Label> rewardsLabel;
  engine::Ref<UIButton> buttonDrop, buttonClaim, buttonExit, buttonClaimBreak, buttonExitBreak,
      buttonBreak;
  engine::Ref<engine::Label> claimLabel;

 private:
  void Build();
  Actions actions;
  std::array<bool, 2> prizeAlive{true, true};
};

}  // namespace game
