/*
 * Turns the chosen start target into a level number and adds the state of the level window to the
 * run report. Register gives StartTargets a check and a take-over; the take-over ignores its
 * argument, and StartLevelID reads the number from the chosen request instead. The check and
 * StartLevelID parse through the same helper and accept the same range, 1 to MAX_LEVEL_NUMBER.
 */
#include "src/level/CampaignStart.h"

#include <optional>
#include <string>

#include "engine/base/Text.h"
#include "engine/resources/Resources.h"
#include "src/foundation/Counters.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/RunReport.h"
#include "src/foundation/Single.h"
#include "src/foundation/StartTargets.h"
#include "src/level/LevelManager.h"
#include "src/level/LevelRun.h"

namespace game {
namespace {

std::string FirstLevelPath() {
  return ResourceHandler::GetLevelResourcePath(ResourceHandler::GetLevelResourceName(1, 1));
}

// The level asked for; none for an empty argument.
std::optional<int32_t> AskedLevel(std::string_view argument) {
  if (argument.empty()) return std::nullopt;
  return engine::Text::ParseInt(argument);
}

// The manager is looked up at each call, so a report made while there is none holds a null value.
// The reader is a plain function pointer, so the lambdas passed in cannot capture anything.
RunReport::Value WindowReport(RunReport::Value (*read)(const LevelManager&)) {
  const LevelManager* manager = Single<LevelManager>::Get();
  return manager ? read(*manager) : RunReport::Value(nullptr);
}

}  // namespace

bool CampaignStart::ContentHasCampaign() {
  return engine::Resources::FileFor(FirstLevelPath(), ResourceHandler::sceneFileExtension)
      .has_value();
}

// A missing, unreadable or out-of-range number falls back to lastUnlocked, which is returned
// unchecked.
int32_t CampaignStart::StartLevelID(int32_t lastUnlocked) {
  const std::optional<StartTargets::Request>& chosen = StartTargets::Chosen();
  if (!chosen) return lastUnlocked;
  std::string_view argument = chosen->argument;
  if (chosen->kind == FINISH_KIND) {
    // "6:120:2" is cut at its first colon to "6", giving level 6. Without a colon, find returns
    // npos and the whole argument is kept.
    argument = argument.substr(0, argument.find(':'));
  } else if (chosen->kind != KIND && chosen->kind != PLAY_KIND) {
    return lastUnlocked;
  }
  const std::optional<int32_t> asked = AskedLevel(argument);
  return asked && *asked >= 1 && *asked <= MAX_LEVEL_NUMBER ? *asked : lastUnlocked;
}

std::string CampaignStart::LevelRefusal(std::string_view argument) {
  // Tested before the argument, so even an empty one is refused when the first level has no file.
  if (!ContentHasCampaign()) {
    return "the content holds no campaign levels (no \"" + FirstLevelPath() + "\")";
  }
  if (argument.empty()) return "";
  const std::optional<int32_t> asked = AskedLevel(argument);
  if (!asked || *asked < 1) return "a level number of 1 or more is needed, such as 6";
  if (*asked > MAX_LEVEL_NUMBER) {
    return "a level number of at most " + std::to_string(MAX_LEVEL_NUMBER) + " is needed";
  }
  return "";
}

void CampaignStart::Register() {
  StartTargets::Register({
      .kind = std::string(KIND),
      .usage = "campaign[:<n>]",
      .summary = "the campaign's window of levels around level n (the last unlocked one without "
                 "n), its current level played at once, without the menu",
      .check = LevelRefusal,
      .takeOver = [](SharedData& shared, std::string_view) { LevelRun::BeginCampaign(shared); },
  });
  RunReport::Add("levels", [] {
    return WindowReport(
        [](const LevelManager& m) { return RunReport::Value(m.CurrentLevelsToString()); });
  });
  RunReport::Add("currentLevel", [] {
    return WindowReport([](const LevelManager& m) { return RunReport::Value(m.currentLevelID); });
  });
  RunReport::Add("loadedLevels", [] {
    return WindowReport(
        [](const LevelManager& m) { return RunReport::Value(m.LoadedLevelsCount()); });
  });
}

}  // namespace game
