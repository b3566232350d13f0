#include "src/ui/FinishScreenPreviews.h"

#include <string>

#include "src/foundation/VantuSphereModels.h"
#include "src/ui/Mission.h"
#include "src/ui/UI.h"
#include "src/ui/UIScreenPreviews.h"

namespace game {
namespace {

void Nothing() {}

// The pro mission a banana run has just completed.
class PreviewMission final : public Mission {
 public:
  bool IsCompleted() const override { return true; }
  std::string GetTitle() const override { return "COLLECT 50 BANANAS"; }
  std::string GetDescription() const override { return "50 / 50"; }
};

// A campaign finish as its flow leaves it: the multiplier games off unless the mode has one.
void Fill(ScreenFinish& screen, int levelID, int coins, int multiplier) {
  screen.SetActions(Nothing, Nothing);
  screen.SetDetails(levelID, coins, multiplier);
  screen.SetRefillOfferDetails(0, VantuSphereModels::none);
}

}  // namespace

void FinishScreenPreviews::Register() {
  // Level 7 finished with two balls to win back.
  UIScreenPreviews::Register("FinishNormal", [](UI& ui, SharedData&) {
    if (ScreenFinish* screen = ui.screenFinishNormal.Get()) {
      Fill(*screen, 7, 120, 2);
      screen->SetRefillOfferDetails(2, VantuSphereModels::Melon);
      screen->Show(false);
    }
  });
  // The group's bonus level (8); the boxes join with the level-finish flows.
  UIScreenPreviews::Register("FinishBonus", [](UI& ui, SharedData&) {
    if (ScreenFinish* screen = ui.screenFinishBonus.Get()) {
      Fill(*screen, 8, 250, 3);
      screen->Show(false);
    }
  });
  UIScreenPreviews::Register("FinishSBL", [](UI& ui, SharedData&) {
    if (ScreenFinish* screen = ui.screenFinishSBL.Get()) {
      Fill(*screen, 12, 500, 2);
      screen->Show(false);
    }
  });
  // Side modes pass no level: the group stays hidden.
  UIScreenPreviews::Register("FinishChallengeLevel", [](UI& ui, SharedData&) {
    if (ScreenFinish* screen = ui.screenFinishChallengeLevel.Get()) {
      Fill(*screen, 0, 180, 2);
      screen->Show(false);
    }
  });
  UIScreenPreviews::Register("FinishBananaLevel", [](UI& ui, SharedData&) {
    if (ScreenFinishBanana* screen = ui.screenFinishBananaLevel.Get()) {
      Fill(*screen, -1, 0, 2);
      screen->SetDetails(-1, 148, 2, 37);
      screen->Show(false);
    }
  });
  // All nine portals reached: the chest is the reward.
  UIScreenPreviews::Register("FinishPortalRunLevel", [](UI& ui, SharedData&) {
    if (ScreenFinishPortals* screen = ui.screenFinishPortalRunLevel.Get()) {
      Fill(*screen, -1, 0, 2);
      screen->SetDetails(-1, 270, 2, 9);
      screen->Show(false);
    }
  });
  UIScreenPreviews::Register("FinishRaceLevel", [](UI& ui, SharedData&) {
    if (ScreenFinishRace* screen = ui.screenFinishRaceLevel.Get()) {
      Fill(*screen, -1, 0, 2);
      screen->SetDetails(-1, 200, 2, 2);
      screen->Show(false);
    }
  });
  UIScreenPreviews::Register("FinishMission", [](UI& ui, SharedData&) {
    if (ScreenFinishMission* window = ui.screenFinishMission.Get()) {
      static const PreviewMission mission;
      window->SetActions(Nothing, Nothing);
      window->Show(false);
      window->SetDetails(&mission, true);
    }
  });
  // A won duel as the goal-ball state fills it: 300 coins, doubled by the claim.
  UIScreenPreviews::Register("FinishPVP", [](UI& ui, SharedData&) {
    if (ScreenFinishPVP* window = ui.screenFinishPVP.Get()) {
      window->SetActions(Nothing, Nothing);
      window->Show(false);
      window->SetDetails(true, 300, 2);
    }
  });
}

}  // namespace game
