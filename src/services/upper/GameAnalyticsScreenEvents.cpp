// The events of screens and features. None carries a value.

#include <algorithm>

#include "src/economy/UserPrefs.h"
#include "src/services/HalvaneController.h"
#include "src/services/upper/AnalyticsFormat.h"
#include "src/services/upper/GameAnalyticsController.h"

namespace game {

using analytics::Level5;
using analytics::Pad;

namespace {

// The caps in this group fit the widths used with Pad below: two digits for views, completed
// missions and days, three for hours. Raising one past its width would make the texts uneven, so
// change both together.
constexpr int MAX_VIEWS = 99;
constexpr int MAX_COMPLETED = 99;
constexpr int MAX_DURATION_HOURS = 999;
constexpr int MAX_DURATION_DAYS = 50;

std::string SpinState(bool isSpinAvailable) { return isSpinAvailable ? "spin" : "play"; }

// Each offer number has its own preference key, so views of one offer do not add to those of
// another. The number is appended without padding; changing that form would restart the stored
// counts.
std::string RollingOfferKey(int rollingOfferCount) {
  return std::string(GameAnalyticsController::ppKeyRollingOfferShowScreenCount) +
         std::to_string(rollingOfferCount);
}

// Computes the number of the next view without storing it, which lets the show event save it and
// the claim event merely read it. With nothing stored the result is 1, and from 99 on it stays at
// 99.
int NextViews(int rollingOfferCount) {
  return std::clamp(UserPrefs::GetInt(RollingOfferKey(rollingOfferCount), 0) + 1, 0, MAX_VIEWS);
}

// The cast drops part minutes, so 90 seconds count as 1. Unlike the hour and day helpers there is
// no upper cap here.
std::string Minutes3(engine::TimeSpan span) {
  return Pad(static_cast<long long>(span.TotalMinutes()), 3);
}

// The cap is applied while the number is still a double, so a very long span cannot overflow the
// conversion to int. 12.9 hours give 12 and 1200 hours give 999. Only the upper end is limited.
int DurationHours(engine::TimeSpan span) {
  return static_cast<int>(std::min<double>(span.TotalHours(), MAX_DURATION_HOURS));
}

// Works like the hours but stops at 50, so a reported 50 means fifty days or more.
int DurationDays(engine::TimeSpan span) {
  return static_cast<int>(std::min<double>(span.TotalDays(), MAX_DURATION_DAYS));
}

}  // namespace

void GameAnalyticsController::LogHomeScreenAction(HomeScreenAction action, int lastUnlockedLevel) {
  if (const int missions = HalvaneController::GetMissions(); missions > 0) {
    // The copy tagged with the missions version is sent in addition to the plain one below, so the
    // two must not be summed.
    Send("HomeScreen:Action_MissionsV" + std::to_string(missions) + ":" + Name(action));
  }
  Send("HomeScreen:Action:" + Name(action));
  HalvaneDraskel_TrackDesignEvent({"HomeScreen:Action", Name(action), Level5(lastUnlockedLevel)});
}

void GameAnalyticsController::LogGarageAction(VantuSphereModels sphereModel, GarageAction action,
                                              int lastUnlockedLevel) {
  Send("Garage:Action:" + Name(action) + ":" + Name(sphereModel));
  HalvaneDraskel_TrackDesignEvent(
      {"Garage:Action", Name(action), Name(sphereModel), Level5(lastUnlockedLevel)});
}

void GameAnalyticsController::LogEnvironmentsAction(int environment, EnvironmentsAction action,
                                                    int lastUnlockedLevel) {
  // The environment number is written plainly here but padded to width 2 in the event below, so
  // the two texts can differ for the same environment.
  Send("Environments:Action:" + Name(action) + ":" + std::to_string(environment));
  HalvaneDraskel_TrackDesignEvent(
      {"Environments:Action", Name(action), Pad(environment, 2), Level5(lastUnlockedLevel)});
}

void GameAnalyticsController::LogLUTAction(LUTAction action, int lutNumber, int) {
  Send("LUT:Action:" + Name(action) + ":" + Pad(lutNumber, 2));
}

void GameAnalyticsController::LogWOFEnter(WOFOption option, bool isSpinAvailable, int) {
  // Option and spin state are joined with an underscore into one part of the id, so each pair is a
  // separate value and there is no total per option without adding both.
  Send("WOF:Enter:" + Name(option) + "_" + SpinState(isSpinAvailable));
}

void GameAnalyticsController::LogWOFExit(WOFOption option, bool isSpinAvailable, int) {
  Send("WOF:Exit:" + Name(option) + "_" + SpinState(isSpinAvailable));
}

void GameAnalyticsController::LogWOFSpin(int spinCount, int lastUnlockedLevel) {
  const std::string spins = "Spins_" + Pad(spinCount, 5);
  // Sampling thins out just this call. The event below goes out for each spin, so the two totals
  // are not comparable.
  if (analytics::IsSampledCount(spinCount)) Send("WOF:Spins:" + spins);
  HalvaneDraskel_TrackDesignEvent({"WOF:Spins", spins, Level5(lastUnlockedLevel)});
}

void GameAnalyticsController::LogWOFPlay(WOFOption option, int lastUnlockedLevel) {
  Send("WOF:Play:" + Name(option));
  HalvaneDraskel_TrackDesignEvent({"WOF:Play", Name(option), Level5(lastUnlockedLevel)});
}

void GameAnalyticsController::LogWOFSkip(WOFOption option, int lastUnlockedLevel) {
  Send("WOF:Skip:" + Name(option));
  HalvaneDraskel_TrackDesignEvent({"WOF:Skip", Name(option), Level5(lastUnlockedLevel)});
}

void GameAnalyticsController::LogRollingOfferShowScreen(int rollingOfferCount,
                                                        engine::TimeSpan timeSinceStarted) {
  const int views = NextViews(rollingOfferCount);
  // The new count has to be stored before the next show or claim reads it; without this line each
  // show would report the same view. At the cap the same 99 is written again.
  UserPrefs::SetInt(RollingOfferKey(rollingOfferCount), views);
  const std::string offer = Pad(rollingOfferCount, 2);
  // This id leaves out the offer number and so mixes the counts of different offers, while the
  // next one keeps them apart.
  Send("RollingOffer:ShowScreenCount:" + Pad(views, 2));
  Send("RollingOffer:ShowScreenCountPerRO:" + offer + ":" + Pad(views, 2));
  HalvaneDraskel_TrackDesignEvent(
      {"RollingOffer_ShowScreenCount", offer, Pad(views, 2), Minutes3(timeSinceStarted)});
}

// Reads the view count but leaves it unchanged, so several claims between two shows report the
// same number. After three stored views each claim reports 4.
void GameAnalyticsController::LogRollingOfferClaim(int rollingOfferCount, int offerIndex,
                                                   engine::TimeSpan timeSinceStarted) {
  // The claim follows a view already counted: it reports the view it would be, without storing.
  const std::string views = Pad(NextViews(rollingOfferCount), 2);
  const std::string offer = Pad(rollingOfferCount, 2);
  // The index counts from zero and the reported step from one: index 0 is sent as step 1.
  const std::string step = Pad(offerIndex + 1, 2);
  Send("RollingOffer:RollingOffer_" + offer + ":ClaimOffer:" + step + ":ScreenShow_" + views);
  HalvaneDraskel_TrackDesignEvent(
      {"RollingOffer_Claim", offer, step, views, Minutes3(timeSinceStarted)});
}

void GameAnalyticsController::LogMissionsAction(MissionsAction action, int lastUnlockedLevel,
                                                int completedCount) {
  // The count is limited to 0 to 99, so a negative input becomes 0 here, whereas the tab event
  // below treats a negative count as a state of its own.
  const int count = std::clamp(completedCount, 0, MAX_COMPLETED);
  // Just the two completing actions carry the count in their id. For the others it is dropped,
  // which keeps one id per action.
  if (action == MissionsAction::CompleteDaily || action == MissionsAction::CompletePro) {
    Send("Missions:Action:" + Name(action) + ":" + Pad(count, 2));
  } else {
    Send("Missions:Action:" + Name(action));
  }
  HalvaneDraskel_TrackDesignEvent({"Missions:Action", Name(action), Level5(lastUnlockedLevel)});
}

void GameAnalyticsController::LogMissionsTabAction(int tabIndex, MissionsTabAction action,
                                                   int completedCount, int lastUnlockedLevel) {
  // Index 0 is the daily tab and any other value, even a negative one, is reported as the pro tab.
  const std::string tab = std::string("Missions:TabAction_") + (tabIndex == 0 ? "Daily" : "Pro");
  // A negative count is the caller's way to say that no count exists. Zero is a real result: 0
  // gives "Completed_0" and -1 gives "Unavailable".
  const std::string result =
      completedCount < 0 ? "Unavailable" : "Completed_" + std::to_string(completedCount);
  Send(tab + ":" + Name(action) + ":" + result);
  HalvaneDraskel_TrackDesignEvent({tab, Name(action), result, Level5(lastUnlockedLevel)});
}

void GameAnalyticsController::LogTimedChestAction(TimedChestAction action, int lastUnlockedLevel) {
  Send("TimedChest:Action:" + Name(action));
  HalvaneDraskel_TrackDesignEvent({"TimedChest:Action", Name(action), Level5(lastUnlockedLevel)});
}

void GameAnalyticsController::LogRoadTripAction(RoadTripAction action, int lastUnlockedLevel,
                                                engine::TimeSpan timeSinceJoined) {
  const std::string level = Level5(lastUnlockedLevel);
  Send("RoadTrip:Action:" + Name(action));
  HalvaneDraskel_TrackDesignEvent({"RoadTrip:Action", Name(action), level});
  // The time since joining matters for completion alone; other actions end after the two events
  // above and their time span is ignored.
  if (action != RoadTripAction::Completed) return;
  // The same span is reported in two scales, each cut down to whole units: 30.5 hours give 30
  // hours and 1 day.
  const std::string hours = Pad(DurationHours(timeSinceJoined), 3);
  const std::string days = Pad(DurationDays(timeSinceJoined), 2);
  Send("RoadTrip:DurationHours:" + Name(action) + ":" + hours);
  HalvaneDraskel_TrackDesignEvent({"RoadTrip:DurationHours", Name(action), hours, level});
  Send("RoadTrip:DurationDays:" + Name(action) + ":" + days);
  HalvaneDraskel_TrackDesignEvent({"RoadTrip:DurationDays", Name(action), days, level});
}

void GameAnalyticsController::LogSeasonAction(SeasonID season, SeasonAction action,
                                              int lastUnlockedLevel,
                                              engine::TimeSpan timeSinceJoined) {
  // The season name is part of the prefix, so each season gets its own family of ids for actions
  // and durations alike.
  const std::string prefix = "Season:" + Name(season);
  const std::string level = Level5(lastUnlockedLevel);
  Send(prefix + ":Action:" + Name(action));
  HalvaneDraskel_TrackDesignEvent({prefix + ":Action", Name(action), level});
  // Milestones report their time as well as completion does, and the action name in the duration
  // ids keeps the three apart. A new timed action has to be added to this test, or its duration is
  // not sent.
  if (action != SeasonAction::Milestone1 && action != SeasonAction::Milestone2 &&
      action != SeasonAction::Completed) {
    return;
  }
  const std::string hours = Pad(DurationHours(timeSinceJoined), 3);
  const std::string days = Pad(DurationDays(timeSinceJoined), 2);
  Send(prefix + ":DurationHours:" + Name(action) + ":" + hours);
  HalvaneDraskel_TrackDesignEvent({prefix + ":DurationHours", Name(action), hours, level});
  Send(prefix + ":DurationDays:" + Name(action) + ":" + days);
  HalvaneDraskel_TrackDesignEvent({prefix + ":DurationDays", Name(action), days, level});
}

void GameAnalyticsController::LogSocialAction(SocialAction action, SocialSource source,
                                              int lastUnlockedLevel) {
  Send("Social:Action:" + Name(action) + ":" + Name(source));
  // The labels "Action_" and "Source_" mark which part is which in this event; the id sent above
  // has the bare names.
  HalvaneDraskel_TrackDesignEvent(
      {"Social", "Action_" + Name(action), "Source_" + Name(source), Level5(lastUnlockedLevel)});
}

void GameAnalyticsController::LogPlayerNameAction(PlayerNameAction action, int) {
  Send("PlayerName:Action:" + Name(action));
}

void GameAnalyticsController::LogPickAGameAction(PickAGameAction action, int lastUnlockedLevel,
                                                 GameMode gameMode) {
  // The game mode enters this id just for the three actions that start or choose a game. The event
  // below carries the mode for each action, so a caller must pass a valid one even when this
  // branch leaves it out.
  if (action == PickAGameAction::Select || action == PickAGameAction::SelectMore ||
      action == PickAGameAction::PlayWithRV) {
    Send("PickAGame:Action:" + Name(action) + ":" + Name(gameMode));
  } else {
    Send("PickAGame:Action:" + Name(action));
  }
  HalvaneDraskel_TrackDesignEvent(
      {"PickAGame:Action", Name(action), Name(gameMode), Level5(lastUnlockedLevel)});
}

void GameAnalyticsController::LogGiftAction(GiftAction action, int lastUnlockedLevel) {
  // The id sent here has an "Action" part that the event below leaves out. The other mini games
  // that follow keep the same pattern, so their ids can be compared with each other.
  Send("MiniGame_Gift:Action:" + Name(action));
  HalvaneDraskel_TrackDesignEvent({"MiniGame_Gift", Name(action), Level5(lastUnlockedLevel)});
}

void GameAnalyticsController::LogPachinkoAction(PachinkoAction action, int lastUnlockedLevel) {
  Send("MiniGame_Pachinko:Action:" + Name(action));
  HalvaneDraskel_TrackDesignEvent({"MiniGame_Pachinko", Name(action), Level5(lastUnlockedLevel)});
}

void GameAnalyticsController::LogMatchThreeAction(MatchThreeAction action, int lastUnlockedLevel) {
  Send("MiniGame_MatchThree:Action:" + Name(action));
  HalvaneDraskel_TrackDesignEvent({"MiniGame_MatchThree", Name(action), Level5(lastUnlockedLevel)});
}

void GameAnalyticsController::LogChestsScreenAction(ChestsScreenAction action,
                                                    int lastUnlockedLevel) {
  Send("ChestsScreen:Action:" + Name(action));
  HalvaneDraskel_TrackDesignEvent({"ChestsScreen:Action", Name(action), Level5(lastUnlockedLevel)});
}

void GameAnalyticsController::LogDebugMenuShow(int lastUnlockedLevel) {
  // Raised before it is formatted, so the first opening after a start from zero is reported as 1.
  // The count is kept in the controller and is not written to the preferences here.
  ++logDebugMenuShowCount;
  const std::string count = Pad(logDebugMenuShowCount, 4);
  Send("DebugMenuShow:Count" + count);
  HalvaneDraskel_TrackDesignEvent({"DebugMenuShow:Count", count, Level5(lastUnlockedLevel)});
}

void GameAnalyticsController::LogMiniGameAction(MiniGameAction) {}

}  // namespace game
