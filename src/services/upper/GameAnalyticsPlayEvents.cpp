// The events of economy, ads and play.

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "src/economy/EconomySettings.h"
#include "src/economy/UserPrefs.h"
#include "src/services/HalvaneController.h"
#include "src/services/upper/AnalyticsFormat.h"
#include "src/services/upper/GameAnalyticsController.h"

namespace game {

using analytics::FormatNumber;
using analytics::FormatTime;
using analytics::Level5;
using analytics::Pad;

namespace {

// Empty details add nothing, so the event id does not end in a bare colon; details of "x" become
// ":x".
std::string Suffix(const std::string& details) { return details.empty() ? "" : ":" + details; }
std::string OnOff(bool on) { return on ? "On" : "Off"; }

// Thins out high level numbers: each level below 150 passes, then multiples of 50 below 500, then
// multiples of 500. So 149, 150, 450, 500 and 1000 pass, while 151 and 550 do not.
bool IsReportedLevel(int level) {
  return level < 150 || (level < 500 && level % 50 == 0) || level % 500 == 0;
}

// A coarser sieve for the install-age event: each level below 10, then tens below 100, then
// hundreds. So 9, 10, 90 and 200 pass, while 11 and 110 do not.
bool IsReportedInstallLevel(int level) {
  return level < 10 || (level < 100 && level % 10 == 0) || level % 100 == 0;
}

}  // namespace

// One call can send the same ad event up to three times: once tagged with the missions version,
// once with the level generator version, and once plain. The tagged copies add to the plain one
// and do not replace it, so summing all three counts an ad more than once. With missions at 2 and
// state "Start" the first id begins "RewardedAd:Start_MissionsV2".
void GameAnalyticsController::LogRewardedAd(AdPlacement placement, const std::string& state,
                                            int lastUnlockedLevel, const std::string& details) {
  const std::string name = Name(placement);
  const std::string tail = ":" + name + Suffix(details);
  if (const int missions = HalvaneController::GetMissions(); missions > 0) {
    Send("RewardedAd:" + state + "_MissionsV" + std::to_string(missions) + tail);
  }
  if (const int generator = HalvaneController::GetLevelGenerator(); generator > 0) {
    Send("RewardedAd:" + state + "_LevelGenV" + std::to_string(generator) + tail);
  }
  Send("RewardedAd:" + state + tail);
  // This event carries the last unlocked level but neither the details nor the version tags.
  HalvaneDraskel_TrackDesignEvent({"RewardedAd:" + state, name, Level5(lastUnlockedLevel)});
  // The comparison is exact, so "Start" is the one state that reaches the remote config adapter; a
  // caller that spells it differently still gets the events above but is not logged there as a
  // shown ad.
  if (state == "Start") FirebaseRemoteConfigAdapter::Instance()->LogShowAd_RV();
}

// Follows the rewarded path without a state or a missions copy. As there is no state to test, each
// call also tells the remote config adapter of a shown ad, so call it once per ad.
void GameAnalyticsController::LogInterstitialAd(AdPlacement placement, int lastUnlockedLevel,
                                                const std::string& details) {
  const std::string name = Name(placement);
  const std::string tail = ":" + name + Suffix(details);
  if (const int generator = HalvaneController::GetLevelGenerator(); generator > 0) {
    Send("InterstitialAd:Placement_LevelGenV" + std::to_string(generator) + tail);
  }
  Send("InterstitialAd:Placement" + tail);
  HalvaneDraskel_TrackDesignEvent({"InterstitialAd", name, Level5(lastUnlockedLevel)});
  FirebaseRemoteConfigAdapter::Instance()->LogShowAd_Int();
}

void GameAnalyticsController::LogSkarvelRV(AdPlacement placement, RVButtonAction buttonAction,
                                           int lastUnlockedLevel) {
  const std::string name = Name(placement);
  const std::string action = Name(buttonAction);
  const std::string level = Level5(lastUnlockedLevel);
  // The same press goes out twice with placement and action swapped, which lets the ids be broken
  // down by either one first. Adding the two branches together would double the presses.
  Send("SkarvelRV:Placement:" + name + ":" + action + ":" + level);
  Send("SkarvelRV:Action:" + action + ":" + name + ":" + level);
  HalvaneDraskel_TrackDesignEvent({"SkarvelRV", name, action, level});
}

void GameAnalyticsController::LogAppActivated(bool isOnline, bool musicOn, bool soundOn,
                                              int lastUnlockedLevel) {
  const std::string status = isOnline ? "Online" : "Offline";
  Send("AppActivated:InternetStatus:" + status);
  Send("AppActivated:Music:" + OnOff(musicOn));
  Send("AppActivated:Sound:" + OnOff(soundOn));
  // Strictly above 20: a player whose last unlocked level is 20 is still left out of this pair.
  // Players past it appear in both pairs of music and sound events.
  if (lastUnlockedLevel > 20) {
    Send("AppActivated:MusicAflerLevel20:" + OnOff(musicOn));
    Send("AppActivated:SoundAflerLevel20:" + OnOff(soundOn));
  }
  Send("AppActivated:AppVersion:" + engine::Application::Version());
  HalvaneDraskel_TrackDesignEvent(
      {"AppActivated:InternetStatus", status, Level5(lastUnlockedLevel)});
}

// Turns the enum into its name and hands over to the text overload, so both forms produce
// identical ids.
void GameAnalyticsController::LogLevelPlaytime(GameType gameType, float playtime) {
  LogLevelPlaytime(Name(gameType), playtime);
}

void GameAnalyticsController::LogLevelPlaytime(const std::string& levelType, float playtime) {
  // The playtime travels as the value of the event, not as part of its id, so the number of
  // distinct ids does not grow with it.
  Send("Playtime:GameType:" + levelType, playtime);
  if (const int generator = HalvaneController::GetLevelGenerator(); generator > 0) {
    Send("Playtime:GameType_LevelGenV" + std::to_string(generator) + ":" + levelType, playtime);
  }
}

void GameAnalyticsController::LogLevelFinish(int levelNumber, GameType gameType, float levelTime,
                                             int lastUnlockedLevel) {
  LogLevelFinish(levelNumber, Name(gameType), levelTime, lastUnlockedLevel);
}

void GameAnalyticsController::LogLevelFinish(int levelNumber, const std::string& levelType,
                                             float levelTime, int lastUnlockedLevel) {
  const std::string level = Pad(levelNumber, 4);
  // The sieve limits just the per-level ids sent here. For level 151 this block is skipped, yet
  // the events below and the adapter call still happen.
  if (IsReportedLevel(levelNumber)) {
    Send("LevelFinish:Levels:" + levelType + ":" + level, levelTime);
    if (const int generator = HalvaneController::GetLevelGenerator(); generator > 0) {
      Send("LevelFinish:Levels_LevelGenV" + std::to_string(generator) + ":" + levelType + ":" +
               level,
           levelTime);
    }
  }
  HalvaneDraskel_TrackDesignEvent({"LevelFinish:Levels", levelType, level});
  const std::string time = FormatTime(levelTime) + "seconds";
  Send("LevelFinish:Time:" + time);
  HalvaneDraskel_TrackDesignEvent({"LevelFinish:Time", time, Level5(lastUnlockedLevel)});
  // Three conditions must hold: the install date is known, the type text is exactly "Normal", and
  // the level passes the coarser sieve. Because the text overload is compared by name, renaming
  // that type would silently end this event.
  if (haveInstallDate && levelType == "Normal" && IsReportedInstallLevel(levelNumber)) {
    const int days = (engine::DateTime::UtcNow() - installDate).Days();
    // The level is padded to width 5 here but to width 4 in the level events above, so the two
    // texts cannot be matched without converting them.
    Send("LevelFinish:DaysSinceInstall:" + Pad(levelNumber, 5) + ":" + Pad(days, 4), levelTime);
  }
  // Stands outside the conditions above, so the adapter hears of each finish, including levels
  // whose own ids were sieved out.
  FirebaseRemoteConfigAdapter::Instance()->LogAnyLevelFinish();
}

void GameAnalyticsController::LogLevelFall(int levelNumber, const std::string& levelType,
                                           int spawnPoint, int deaths, int levelProgressPercent,
                                           bool userUsedUIRespawnButton, int lastUnlockedLevel) {
  const std::string key = userUsedUIRespawnButton ? "LevelUIRespawn" : "LevelFall";
  // Eleven is the overflow bucket: 11 deaths or more become "Deaths_10plus", exactly 10 keeps its
  // own number, and a negative count is reported as 0. This bounds the number of distinct ids.
  const int capped = std::clamp(deaths, 0, 11);
  const std::string deathsText = "Deaths_" + (capped == 11 ? "10plus" : Pad(capped, 2));
  const std::string level = Pad(levelNumber, 4);
  const std::string spawn = "SP_" + Pad(spawnPoint, 2);
  Send(key + ":" + levelType + ":" + level + ":" + spawn + ":" + deathsText);
  Send(key + ":" + levelType + ":" + level + ":LevelPercent:" + Pad(levelProgressPercent, 3));
  // A respawn asked for through the UI ends here, so the event below counts falls alone and its
  // fixed "LevelFall" name stays true.
  if (userUsedUIRespawnButton) return;
  HalvaneDraskel_TrackDesignEvent(
      {"LevelFall", levelType, level, spawn, deathsText, Level5(lastUnlockedLevel)});
}

void GameAnalyticsController::LogSkipForward(int gameNumber, int spawnPoint, int userTotalSkips,
                                             int lastUnlockedLevel) {
  const std::string game = "Game" + Pad(gameNumber, 4);
  const std::string spawn = "SP" + Pad(spawnPoint, 2);
  const std::string total = Pad(userTotalSkips, 3);
  Send("SkipForward:" + game + ":" + spawn);
  Send("SkipForward:TotalSkips" + total);
  HalvaneDraskel_TrackDesignEvent({"SkipForward", game, spawn, Level5(lastUnlockedLevel)});
  HalvaneDraskel_TrackDesignEvent({"SkipForward:TotalSkips", total, Level5(lastUnlockedLevel)});
}

void GameAnalyticsController::LogNoSpheres(AnalyticsController::NoSpheresAction action,
                                           VantuSphereModels, int lastUnlockedLevel) {
  Send("NoSpheres:" + Name(action) + ":Lvl" + Pad(lastUnlockedLevel, 4));
  HalvaneDraskel_TrackDesignEvent({"NoSpheres", Name(action), Level5(lastUnlockedLevel)});
}

void GameAnalyticsController::LogIngameFeaturesAction(IGFeature feature, IGFeatureAction action,
                                                      int) {
  Send("IngameFeatures:" + Name(feature) + ":Action:" + Name(action));
}

void GameAnalyticsController::LogHardSectionAction(HardSectionAction action,
                                                   int lastUnlockedLevel) {
  Send("HardSection:Action:" + Name(action) + ":" + Level5(lastUnlockedLevel));
  HalvaneDraskel_TrackDesignEvent({"HardSection:Action_", Name(action), Level5(lastUnlockedLevel)});
}

void GameAnalyticsController::LogBonusPortalLevelAction(int levelID,
                                                        BonusPortalLevelAction action) {
  // Leaves before the preferences are touched, so levels above 80 store no keys. Level 80 itself
  // is still reported.
  if (levelID > 80) return;
  if (action == BonusPortalLevelAction::Available || action == BonusPortalLevelAction::Entered ||
      action == BonusPortalLevelAction::Finish) {
    // These three actions are reported once per level. The stored key joins the prefix, the level
    // number and the action name, so changing any of them makes old installs report again. Other
    // actions skip this block and go out on each call.
    const std::string once = std::string(ppKeyBonusPortal) + std::to_string(levelID) + Name(action);
    if (UserPrefs::HasKey(once)) return;
    // The mark is set before the events are sent, so a repeated call cannot send them twice.
    UserPrefs::SetInt(once, 1);
  }
  const std::string level = Pad(levelID, 4);
  Send("BonusPortalLevel:Level" + level + ":Action:" + Name(action));
  HalvaneDraskel_TrackDesignEvent({"BonusPortalLevel:Level", level, Name(action)});
}

void GameAnalyticsController::LogPauseScreen(PauseScreenSource source, GameType gameType,
                                             int lastUnlockedLevel) {
  Send("PauseScreen:Source:" + Name(source) + ":" + Name(gameType));
  HalvaneDraskel_TrackDesignEvent(
      {"PauseScreen:Source", Name(source), Name(gameType), Level5(lastUnlockedLevel)});
}

void GameAnalyticsController::LogIdleGame(int seconds, int checkpoint, int lastUnlockedLevel) {
  const std::string secondsText = Pad(seconds, 2) + "_seconds";
  const std::string checkpointText = "cp_" + std::to_string(checkpoint);
  Send("IdleGame:" + secondsText + ":" + checkpointText);
  HalvaneDraskel_TrackDesignEvent(
      {"IdleGame", secondsText, checkpointText, Level5(lastUnlockedLevel)});
}

void GameAnalyticsController::LogGameModeScore(GameMode gameMode, int score) {
  // Groups scores in fives to keep the ids few: 13 becomes 10 and -3 becomes -5. The divisor must
  // stay 5.0, since integer division would truncate before the floor could act.
  if (gameMode == GameMode::BananaFrenzy) {
    // Floored, not truncated, so that a negative score falls into its own bucket below.
    score = static_cast<int>(std::floor(score / 5.0)) * 5;
  }
  const std::string scoreText = Pad(score, 4);
  Send("GameMode:" + Name(gameMode) + ":Score:" + scoreText);
  HalvaneDraskel_TrackDesignEvent({"GameMode", Name(gameMode), scoreText});
}

void GameAnalyticsController::LogRacesScore(int place) {
  Send("Races:Score:" + Pad(place, 2));
  // The first call sends both ids and sets the flag; later calls stop here after the plain score.
  // The flag lives in the preferences, not in this object.
  if (UserPrefs::HasKey(ppKeyRacesFirstScore)) return;
  UserPrefs::SetInt(ppKeyRacesFirstScore, 1);
  Send("Races:FirstScore:" + Pad(place, 2));
}

void GameAnalyticsController::LogRacesCount(int racesPlayed) {
  // Counts that the shared sampling rule turns down send nothing at all.
  if (analytics::IsSampledCount(racesPlayed)) Send("Races:Count:" + Pad(racesPlayed, 4));
}

void GameAnalyticsController::LogRacesPodiumFinished(int position) {
  Send("Races:PodiumFinished:" + FormatNumber(position));
}

void GameAnalyticsController::LogRacesPodiumWonCount(int rings) {
  Send("Races:PodiumWonCount:" + FormatNumber(rings));
}

void GameAnalyticsController::LogRacesPodiumInactivityHours(int hours) {
  const int limit = static_cast<int>(EconomySettings::tournamentDuration.TotalHours());
  // Negative hours collapse to -1 and anything above the tournament length to 999, while the limit
  // itself is reported as it is. The limit drops fractions of an hour: a length of 71.5 hours
  // gives 71, so 72 is reported as 999.
  const int reported = hours < 0 ? -1 : (hours > limit ? 999 : hours);
  Send("Races:PodiumInactivityHours:" + std::to_string(reported));
}

void GameAnalyticsController::LogRacesInteraction(RacesInteraction action, int) {
  Send("Races:Interaction:" + Name(action));
}

void GameAnalyticsController::LogCheckpointContinuousPlay(float) {}

}  // namespace game
