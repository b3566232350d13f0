/*
 * Registers the start targets that lead a run into a campaign level. The play target checks its
 * level argument and, at takeover, presses the start button of the menu; the existing campaign
 * target is registered again with a takeover that first makes the menu step aside. Both takeovers
 * look the menu up through CurrentMenu when they run, not at registration.
 */
#include "src/states/PlayStart.h"

#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "src/foundation/MainController.h"
#include "src/foundation/StartTargets.h"
#include "src/foundation/StateMachine.h"
#include "src/level/CampaignStart.h"
#include "src/states/StateMenu.h"

namespace game {

StateMenu* PlayStart::CurrentMenu(SharedData& shared) {
  const MainController* controller = MainController::Running();
  // Shared data other than the running controller's gets null, so a caller can't reach the menu of
  // a different game instance.
  if (!controller || controller->GetShared() != &shared) return nullptr;
  const StateMachine* machine = controller->GetStateMachine();
  return machine ? dynamic_cast<StateMenu*>(machine->CurrentState()) : nullptr;
}

void PlayStart::Register() {
  StartTargets::Register({
      .kind = std::string(CampaignStart::PLAY_KIND),
      .usage = "play:<N>",
      .summary = "the campaign's window of levels around level N, then the menu's start: level N "
                 "played by the campaign's play state, back to the menu after its finish",
      .check = [](std::string_view argument) -> std::string {
        if (argument.empty() && CampaignStart::ContentHasCampaign()) {
          return "a level number of 1 or more is needed, such as 1";
        }
        return CampaignStart::LevelRefusal(argument);
      },
      .takeOver =
          [](SharedData& shared, std::string_view) {
            StateMenu* menu = CurrentMenu(shared);
            if (!menu) {
              engine::Log::Error("[PlayStart] the menu is not the current state; nothing to start");
              return;
            }
            menu->OnButtonStart();
          },
  });
  // The level-chain's developer entry plays the window's level without a play state: the home
  // screen and its start would sit over that run, so the menu leaves first.
  if (const StartTargets::Target* campaign = StartTargets::Find(CampaignStart::KIND)) {
    StartTargets::Target withoutMenu = *campaign;
    // The earlier takeover is copied into the lambda, so the new target does not depend on the
    // entry it was copied from.
    withoutMenu.takeOver = [play = campaign->takeOver](SharedData& shared,
                                                       std::string_view argument) {
      if (StateMenu* menu = CurrentMenu(shared)) menu->StepAside();
      if (play) play(shared, argument);
    };
    StartTargets::Register(std::move(withoutMenu));
  }
}

}  // namespace game
