#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/TimeSpan.h"
#include "src/services/AdPlacement.h"
#include "src/services/AdViewInfo.h"
#include "src/services/upper/AnalyticsController.h"
#include "src/services/upper/AnalyticsEnums.h"
#include "src/services/upper/FirebaseRemoteConfigAdapter.h"

namespace game {

// The game's analytics: design events to the analytics SDK, most of them mirrored to the
// publisher SDK as twelve texts. Fire and forget: nothing here fails visibly. The counters and
// once-only flags live in the preference store and are written the moment they change.
//
// The machinery is in GameAnalyticsController.cpp; the events of economy, ads and play in
// GameAnalyticsPlayEvents.cpp, those of screens and features in GameAnalyticsScreenEvents.cpp.
class GameAnalyticsController : public engine::Component {
 public:
  static constexpr const char* ppKeyInstallDate = "skinstdt";
  static constexpr const char* ppKeyFireBaseTest = "fbtst_";
  static constexpr const char* ppKeyRVTicketSource = "pprvsrc";
  static constexpr const char* ppKeyRollingOfferShowScreenCount = "rosscnt";
  static constexpr const char* ppKeyRacesVersion = "rcVer";
  static constexpr const char* ppKeyRacesCount = "fbrc_";
  static constexpr const char* ppKeyBonusPortal = "GABPL";
  static constexpr const char* ppKeyRacesFirstScore = "GARacesFirstScore";

  // Raised when the analytics SDK's remote configuration arrives and is ready.
  static engine::Event<>& OnRemoteConfigsUpdated();

  // Created on first use on its own scene object, kept across scene changes.
  static GameAnalyticsController* Instance();

  // Once per start: the install date and the races version.
  void Initialize(int lastUnlockedLevel, int racesPlayedCount);

  // Economy, ads and play.
  void LogResources(ResCurrency currency, ResAction action, const std::string& context, int amount,
                    int lastUnlockedLevel);
  void LogCoins(ResAction action, const std::string& context, int amount, int lastUnlockedLevel);
  static void LogRVTicket_Earned(int count, RVTicketSource source);
  void LogRVTicket_Spent(int count);
  void LogRewardedAd(AdPlacement placement, const std::string& state, int lastUnlockedLevel,
                     const std::string& details);
  void LogInterstitialAd(AdPlacement placement, int lastUnlockedLevel, const std::string& details);
  void LogSkarvelRV(AdPlacement placement, RVButtonAction buttonAction, int lastUnlockedLevel);
  void LogAppActivated(bool isOnline, bool musicOn, bool soundOn, int lastUnlockedLevel);
  void LogLevelPlaytime(GameType gameType, float playtime);
  void LogLevelPlaytime(const std::string& levelType, float playtime);
  void LogLevelFinish(int levelNumber, GameType gameType, float levelTime, int lastUnlockedLevel);
  void LogLevelFinish(int levelNumber, const std::string& levelType, float levelTime,
                      int lastUnlockedLevel);
  void LogLevelFall(int levelNumber, const std::string& levelType, int spawnPoint, int deaths,
                    int levelProgressPercent, bool userUsedUIRespawnButton, int lastUnlockedLevel);
  void LogSkipForward(int gameNumber, int spawnPoint, int userTotalSkips, int lastUnlockedLevel);
  void LogNoSpheres(AnalyticsController::NoSpheresAction action, VantuSphereModels sphereModel,
                    int lastUnlockedLevel);
  void LogIngameFeaturesAction(IGFeature feature, IGFeatureAction action, int lastUnlockedLevel);
  void LogHardSectionAction(HardSectionAction action, int lastUnlockedLevel);
  void LogBonusPortalLevelAction(int levelID, BonusPortalLevelAction action);
  void LogPauseScreen(PauseScreenSource source, GameType gameType, int lastUnlockedLevel);
  void LogIdleGame(int seconds, int checkpoint, int lastUnlockedLevel);
  void LogGameModeScore(GameMode gameMode, int score);
  void LogRacesScore(int place);
  void LogRacesCount(int racesPlayed);
  void LogRacesPodiumFinished(int position);
  void LogRacesPodiumWonCount(int rings);
  void LogRacesPodiumInactivityHours(int hours);
  void LogRacesInteraction(RacesInteraction action, int lastUnlockedLevel);
  void LogCheckpointContinuousPlay(float seconds);
  void LogFirebaseTest(ABTestVersion testVersion, int segment);

  // Screens and features.
  void LogHomeScreenAction(HomeScreenAction action, int lastUnlockedLevel);
  void LogGarageAction(VantuSphereModels sphereModel, GarageAction action, int lastUnlockedLevel);
  void LogEnvironmentsAction(int environment, EnvironmentsAction action, int lastUnlockedLevel);
  void LogLUTAction(LUTAction action, int lutNumber, int lastUnlockedLevel);
  void LogWOFEnter(WOFOption option, bool isSpinAvailable, int lastUnlockedLevel);
  void LogWOFExit(WOFOption option, bool isSpinAvailable, int lastUnlockedLevel);
  void LogWOFSpin(int spinCount, int lastUnlockedLevel);
  void LogWOFPlay(WOFOption option, int lastUnlockedLevel);
  void LogWOFSkip(WOFOption option, int lastUnlockedLevel);
  void LogRollingOfferShowScreen(int rollingOfferCount, engine::TimeSpan timeSinceStarted);
  void LogRollingOfferClaim(int rollingOfferCount, int offerIndex,
                            engine::TimeSpan timeSinceStarted);
  void LogMissionsAction(MissionsAction action, int lastUnlockedLevel, int completedCount);
  void LogMissionsTabAction(int tabIndex, MissionsTabAction action, int completedCount,
                            int lastUnlockedLevel);
  void LogTimedChestAction(TimedChestAction action, int lastUnlockedLevel);
  void LogRoadTripAction(RoadTripAction action, int lastUnlockedLevel,
                         engine::TimeSpan timeSinceJoined);
  void LogSeasonAction(SeasonID season, SeasonAction action, int lastUnlockedLevel,
                       engine::TimeSpan timeSinceJoined);
  void LogSocialAction(SocialAction action, SocialSource source, int lastUnlockedLevel);
  void LogPlayerNameAction(PlayerNameAction action, int lastUnlockedLevel);
  void LogPickAGameAction(PickAGameAction action, int lastUnlockedLevel, GameMode gameMode);
  void LogGiftAction(GiftAction action, int lastUnlockedLevel);
  void LogPachinkoAction(PachinkoAction action, int lastUnlockedLevel);
  void LogMatchThreeAction(MatchThreeAction action, int lastUnlockedLevel);
  void LogChestsScreenAction(ChestsScreenAction action, int lastUnlockedLevel);
  void LogDebugMenuShow(int lastUnlockedLevel);
  void LogMiniGameAction(MiniGameAction action);

  static void SetCustomDimension01(CustomDimension01 dimension);
  static bool IsStartRacesWithLeaderboard();
  Difficulty GetDifficulty() const;
  PVPMode GetPVPMode() const;
  SpherePrices GetSpherePrices() const { return SpherePrices::Ascending; }
  std::string WOFVersion() const { return ""; }

  bool HaveInstallDate() const { return haveInstallDate; }
  engine::DateTime InstallDate() const { return installDate; }
  static RacesVersions RacesVersion();
  bool SendRacesEvents() const { return sendRacesEvents; }

  // What this run sent (the run report's "analytics").
  struct Counts {
    int designEvents = 0;
    int mirrors = 0;
    int mirrorsDropped = 0;
  };
  static Counts SentThisRun();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void _LogRVTicket_Earned(int count, RVTicketSource source);
  int SpendFromSource(RVTicketSource source, int wanted);
  void RewardedAdCallback(const AdViewInfo& info);
  void InterstitialAdCallback(const AdViewInfo& info);
  void SetUpRacesVersion(int lastUnlockedLevel, int racesPlayedCount);

  // The design event, without a value or with one.
  static void Send(const std::string& id);
  static void Send(const std::string& id, float value);
  // The publisher's mirror: the caller's texts (at most six), the A/B-test-5 pair, four empty.
  static void HalvaneDraskel_TrackDesignEvent(const std::array<std::string, 6>& customs);

  bool haveInstallDate = false;
  engine::DateTime installDate;
  int logDebugMenuShowCount = 0;
  // The races analytics versions in use: none, so no versioned races event is ever sent.
  std::vector<RacesVersions> currentRacesVersions;
  bool sendRacesEvents = false;
  const void* listeningTo = nullptr;
};

}  // namespace game
