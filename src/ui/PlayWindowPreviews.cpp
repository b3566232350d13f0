/*
 * Hands UIScreenPreviews one callback for each screen name; a callback looks its screen up in the
 * UI registry and does nothing when it is absent. Windows with buttons get their actions and
 * sample data first and are shown last, while the in-game bar and the hints are shown first and
 * filled afterwards.
 */
#include "src/ui/PlayWindowPreviews.h"

#include "engine/core/GameObject.h"
#include "src/ui/UI.h"
#include "src/ui/UIScreenPreviews.h"

namespace game {
namespace {

// Passed where a window wants an action, so its buttons have something to call that starts
// nothing.
void Nothing() {}

}  // namespace

void PlayWindowPreviews::Register() {
  // A paused side mode: it offers leaving the level, never a restart.
  UIScreenPreviews::Register("Pause", [](UI& ui, SharedData&) {
    ScreenPause* pause = ui.screenPause.Get();
    if (!pause) return;
    // A null action differs from Nothing: it can be tested for and found absent, while Nothing
    // counts as a handler.
    pause->SetActions(Nothing, Nothing, Nothing, Nothing, nullptr);
    // Both toggles get a fixed value and are not read from a saved setting.
    if (pause->buttonMusic) pause->buttonMusic->SetToggle(true);
    if (pause->buttonSound) pause->buttonSound->SetToggle(true);
    pause->Show(false);
  });
  UIScreenPreviews::Register("NoSpheres", [](UI& ui, SharedData&) {
    if (ScreenNoSpheres* window = ui.screenNoSpheres.Get()) {
      window->SetActions(Nothing, Nothing);
      window->Show(false);
    }
  });
  UIScreenPreviews::Register("Revive", [](UI& ui, SharedData&) {
    if (ScreenRevive* window = ui.screenRevive.Get()) {
      window->SetActions(Nothing, Nothing);
      window->Show(false);
    }
  });
  // The duel's intro as the goal-ball state fills it; the opponent shows after the first wait.
  UIScreenPreviews::Register("PVPStart", [](UI& ui, SharedData&) {
    if (ScreenPVPStart* window = ui.screenPVPStart.Get()) {
      window->SetActions(Nothing, Nothing, Nothing, nullptr, Nothing);
      window->SetDetails("Player", "Rolling Rita", 0, 300, true);
      window->Show(false);
    }
  });
  UIScreenPreviews::Register("PVPIngame", [](UI& ui, SharedData&) {
    if (ScreenPVPIngame* bar = ui.screenPVPIngame.Get()) {
      bar->Show(true);
      bar->SetDetails("Player", "Rolling Rita");
      // The two scores differ, so the sides can be told apart.
      bar->SetScore(2, 1);
    }
  });
  UIScreenPreviews::Register("SkipForwardHelp", [](UI& ui, SharedData&) {
    if (ScreenSkipForwardHelp* hint = ui.screenSkipForwardHelp.Get()) {
      hint->Show(true);
      hint->ShowScreen(0);
    }
  });
  UIScreenPreviews::Register("GameplayHelp", [](UI& ui, SharedData&) {
    if (ScreenGameplayHelp* hint = ui.screenGameplayHelp.Get()) hint->Show(true);
  });
  UIScreenPreviews::Register("GarageHelp", [](UI& ui, SharedData&) {
    if (ScreenGarageHelp* hint = ui.screenGarageHelp.Get()) {
      hint->Show(true);
      hint->ShowScreen(0);
    }
  });
}

}  // namespace game
