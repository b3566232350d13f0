/*
 * Turns an argument of three numbers into a jump straight to a campaign level's finish.
 * Registration hands the start-target registry two callbacks, and both go through the same parser:
 * one to report a refusal, one to read the numbers before acting. The take-over stores the
 * unlocked level and moves the level window at once, then leaves the rest to the callback of the
 * window's load, because the finish gate is looked up on the loaded window.
 */
#include "src/states/FinishStart.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "src/economy/Economy.h"
#include "src/economy/EconomySettings.h"
#include "src/economy/UserInventory.h"
#include "src/foundation/Counters.h"
#include "src/foundation/MainController.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/StartTargets.h"
#include "src/foundation/StateMachine.h"
#include "src/level/CampaignStart.h"
#include "src/level/LevelManager.h"
#include "src/states/CampaignFinish.h"
#include "src/states/StateGame.h"

namespace game {
namespace {

constexpr const char* TAG = "[FinishStart] ";
// Far more coins than any level holds.
constexpr int32_t MAX_RUN_COINS = 100000;
// The refusal texts are fixed literals, so changing either bound stops the build here until the
// texts are brought in line.
static_assert(MAX_LEVEL_NUMBER == 1000000 && EconomySettings::maxKeys == 3,
              "the refusals below name these bounds");

}  // namespace

// The first failing field, in the order level, coins, keys, decides the text: 0:7:9 is refused for
// its level, though 9 keys are over the limit too. On success `error` is left as it was.
std::optional<FinishStart::Request> FinishStart::Parse(std::string_view argument,
                                                       std::string* error) {
  auto refuse = [error](const char* why) -> std::optional<Request> {
    if (error) *error = why;
    return std::nullopt;
  };
  const std::vector<std::string> parts = engine::Text::Split(argument, ':');
  if (parts.size() != 3)
    return refuse("three numbers are needed: <level>:<coins>:<keys>, such as 4:7:1");
  const std::optional<int32_t> level = engine::Text::ParseInt(parts[0]);
  const std::optional<int32_t> coins = engine::Text::ParseInt(parts[1]);
  const std::optional<int32_t> keys = engine::Text::ParseInt(parts[2]);
  if (!level || *level < 1) return refuse("the level is a number of 1 or more");
  if (*level > MAX_LEVEL_NUMBER) return refuse("the level is at most 1000000");
  if (!coins || *coins < 0) return refuse("the coins are a number of 0 or more");
  if (*coins > MAX_RUN_COINS) return refuse("the coins are at most 100000");
  if (!keys || *keys < 0) return refuse("the keys are a number of 0 or more");
  if (*keys > EconomySettings::maxKeys) return refuse("the keys are at most 3");
  return Request{*level, *coins, *keys};
}

void FinishStart::Register() {
  StartTargets::Register({
      .kind = std::string(CampaignStart::FINISH_KIND),
      .usage = "finish:<N>:<coins>:<keys>",
      .summary = "levels up to N unlocked, then level N's finish flow at once after a run that "
                 "collected that many coins and keys",
      .check = [](std::string_view argument) -> std::string {
        if (!CampaignStart::ContentHasCampaign()) return "the content holds no campaign levels";
        std::string error;
        if (!Parse(argument, &error)) return error;
        return "";
      },
      .takeOver =
          [](SharedData& shared, std::string_view argument) {
            if (const std::optional<Request> request = Parse(argument)) TakeOver(shared, *request);
          },
  });
}

void FinishStart::TakeOver(SharedData& shared, const Request& request) {
  const MainController* controller = MainController::Running();
  StateMachine* machine = controller ? controller->GetStateMachine() : nullptr;
  if (!shared.economy || !shared.levelManager || !machine) {
    engine::Log::Error(std::string(TAG) + "no economy, level window or state machine");
    return;
  }
  UserInventory& inventory = shared.economy->Debug_GetUserInvetory();
  // This is an assignment, not a maximum: with a request for level 4, an inventory that had
  // reached level 9 goes back to 4 before the save.
  inventory.lastUnlockedLevel = request.level;
  shared.economy->Save();
  shared.levelManager->SetCurrentLevelID(request.level);
  // The request is copied into the callback because the caller's object may be gone when the load
  // ends; `shared` is held by reference and has to outlive the load.
  shared.levelManager->LoadLevels([&shared, machine, request] {
    auto* game = machine->FindState<StateGame>();
    if (!game || !shared.levelManager || !shared.levelManager->currentFinishGate()) {
      engine::Log::Error(std::string(TAG) + "no campaign state or no finish gate on level " +
                         std::to_string(request.level));
      return;
    }
    shared.economy->StartSession(request.level);
    machine->ChangeState(typeid(*game));
    // Written after the state change, so that anything the change resets does not wipe the
    // requested counts.
    game->runCollectedCoins = request.coins;
    game->runCollectedKeys = request.keys;
    game->gameState = StateGameBase::GameState::runInProgress;
    game->Finish().FinishGate_OnGateEnter(shared.levelManager->currentFinishGate());
  });
}

}  // namespace game
