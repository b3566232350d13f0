/*
 * Sends the game's design events to the analytics SDK and mirrors them to the publisher SDK,
 * counting both for the run. Initialize settles the install date and the races version from the
 * preference store, and the races version is then shared through static state. Ticket counters and
 * the last reported test segments also live in the store, so they carry over between starts. While
 * the component is enabled it listens to the ad controller and the SDK, turning ad results into ad
 * events and passing on the arrival of remote configuration.
 */
#include "src/services/upper/GameAnalyticsController.h"

#include <algorithm>
#include <optional>
#include <random>

#include "engine/base/Log.h"
#include "engine/platform/PlatformServices.h"
#include "src/economy/UserPrefs.h"
#include "src/foundation/DeveloperFlags.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/foundation/Single.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/AnalyticsFormat.h"

namespace game {

namespace {

// Kept apart from the component because the static members use it: sending, counting and reading
// the races version work without a controller object.
struct Statics {
  engine::Event<> onRemoteConfigsUpdated;
  GameAnalyticsController::Counts sent;
  RacesVersions racesVersion = RacesVersions::none;
};
Statics& S() { return Single<Statics>::State(); }

engine::AnalyticsService& Sdk() { return engine::PlatformServices::Get().Analytics(); }

}  // namespace

engine::Event<>& GameAnalyticsController::OnRemoteConfigsUpdated() {
  return S().onRemoteConfigsUpdated;
}

GameAnalyticsController* GameAnalyticsController::Instance() {
  return Single<GameAnalyticsController>::GetOrCreate(
      [] { return ObjectExtensions::CreateKept_<GameAnalyticsController>("GAController"); });
}

RacesVersions GameAnalyticsController::RacesVersion() { return S().racesVersion; }

GameAnalyticsController::Counts GameAnalyticsController::SentThisRun() { return S().sent; }

void GameAnalyticsController::Send(const std::string& id) {
  // Counted before the SDK is called, so the number tells how many events were handed over, not
  // how many arrived.
  ++S().sent.designEvents;
  Sdk().RecordDesignEvent(id, std::nullopt);
}

void GameAnalyticsController::Send(const std::string& id, float value) {
  ++S().sent.designEvents;
  Sdk().RecordDesignEvent(id, value);
}

void GameAnalyticsController::HalvaneDraskel_TrackDesignEvent(
    const std::array<std::string, 6>& customs) {
  engine::PublisherService& publisher = engine::PlatformServices::Get().Publisher();
  // Dropped, not queued: a late mirror would carry a stale level and test segment.
  if (!publisher.IsReady()) {
    ++S().sent.mirrorsDropped;
    return;
  }
  std::array<std::string, engine::PublisherService::DESIGN_EVENT_TEXTS> texts;
  // The caller's six texts fill places 0 to 5. The test pair has the fixed places 6 and 7, and
  // whatever is not assigned stays an empty string.
  std::copy(customs.begin(), customs.end(), texts.begin());
  FirebaseRemoteConfigAdapter* remote = FirebaseRemoteConfigAdapter::Instance();
  // Being part of the test is not enough: the pair is added only once its activation has been
  // recorded, so players who have not met the test yet are not counted in a segment.
  if (remote->IsPartOfAbTest(ABTestVersion::ABTest_5) &&
      remote->ABTestIsActivated(ABTestVersion::ABTest_5)) {
    texts[6] = Name(ABTestVersion::ABTest_5);
    texts[7] = std::to_string(remote->ABTestSegment(ABTestVersion::ABTest_5));
  }
  ++S().sent.mirrors;
  publisher.TrackDesignEvent(texts);
}

void GameAnalyticsController::Initialize(int lastUnlockedLevel, int racesPlayedCount) {
  haveInstallDate = false;
  const engine::DateTime now = engine::DateTime::UtcNow();
  if (UserPrefs::HasKey(ppKeyInstallDate)) {
    const std::optional<engine::DateTime> stored =
        UserPrefs::DateFromText(UserPrefs::GetString(ppKeyInstallDate, ""));
    // Both conditions matter: the date must read, and it must not lie in the future. A date equal
    // to now is accepted.
    haveInstallDate = stored && *stored <= now;
    if (haveInstallDate) {
      installDate = *stored;
    } else {
      // A clock that was set back would make days since install negative for as long as it
      // lasts; a date that does not read would count every start as day 0. Both are dropped.
      if (!stored) {
        engine::Log::Warning(std::string("[GameAnalyticsController] the stored install date \"") +
                             ppKeyInstallDate + "\" does not read; dropped");
      }
      // No new date is written in this call, so the install date is unknown for this run. At the
      // next start the key is missing, and a player still at level 1 or below gets a fresh one.
      UserPrefs::DeleteKey(ppKeyInstallDate);
    }
  } else if (lastUnlockedLevel <= 1) {
    // Only a player at level 1 or below is taken as new. For someone further on with no stored
    // date, today would be a wrong install day, so haveInstallDate stays false.
    installDate = now;
    UserPrefs::SetDate(ppKeyInstallDate, installDate);
    haveInstallDate = true;
  }
  SetUpRacesVersion(lastUnlockedLevel, racesPlayedCount);
}

void GameAnalyticsController::SetUpRacesVersion(int lastUnlockedLevel, int racesPlayedCount) {
  // A version is drawn once, for players with almost no progress and no races, and then stored so
  // that later starts keep it. The test for an empty list also protects the size minus one below,
  // which would wrap around to a huge upper bound.
  if (lastUnlockedLevel <= 2 && racesPlayedCount == 0 && !currentRacesVersions.empty() &&
      !UserPrefs::HasKey(ppKeyRacesVersion)) {
    std::random_device device;
    // The distribution includes its upper bound, hence the minus one: three versions give picks 0
    // to 2.
    std::uniform_int_distribution<size_t> pick(0, currentRacesVersions.size() - 1);
    UserPrefs::SetString(ppKeyRacesVersion, Name(currentRacesVersions[pick(device)]));
  }
  // Both values are reset before the early returns, so a missing or unreadable version leaves no
  // result from an earlier call.
  sendRacesEvents = false;
  S().racesVersion = RacesVersions::none;
  if (!UserPrefs::HasKey(ppKeyRacesVersion)) return;
  RacesVersions stored = RacesVersions::none;
  if (!TryParseRacesVersions(UserPrefs::GetString(ppKeyRacesVersion, ""), stored)) return;
  S().racesVersion = stored;
  // A stored version that is no longer in the list is still reported by RacesVersion, but its
  // events are switched off.
  sendRacesEvents = std::find(currentRacesVersions.begin(), currentRacesVersions.end(), stored) !=
                    currentRacesVersions.end();
}

void GameAnalyticsController::LogRVTicket_Earned(int count, RVTicketSource source) {
  // Looks the controller up without creating it. When there is none, the tickets are neither
  // counted nor reported.
  if (GameAnalyticsController* controller = Single<GameAnalyticsController>::Get()) {
    controller->_LogRVTicket_Earned(count, source);
  }
}

void GameAnalyticsController::_LogRVTicket_Earned(int count, RVTicketSource source) {
  const std::string key = std::string(ppKeyRVTicketSource) + Name(source);
  // The counter per source is what LogRVTicket_Spent later draws from, so each earning has to be
  // added here as well as sent.
  UserPrefs::SetInt(key, UserPrefs::GetInt(key, 0) + count);
  Send("RVTicket:Earned:" + Name(source), static_cast<float>(count));
  Send("RVTicket:Earned:Total", static_cast<float>(count));
}

void GameAnalyticsController::LogRVTicket_Spent(int count) {
  int uncovered = count;
  // Sources are emptied in this order. Spending 5 with RV 2, Play 1, Free 0 and Unknown 1 takes 2,
  // 1, 0 and 1, and the last ticket is reported below as uncovered.
  for (RVTicketSource source :
       {RVTicketSource::RV, RVTicketSource::Play, RVTicketSource::Free, RVTicketSource::Unknown}) {
    uncovered -= SpendFromSource(source, uncovered);
  }
  if (uncovered <= 0) return;
  // Tickets held from before the counters existed: reported, but no counter to take them from.
  Send("RVTicket:Spent:" + Name(RVTicketSource::Unknown), static_cast<float>(uncovered));
  Send("RVTicket:Spent:Total", static_cast<float>(uncovered));
}

int GameAnalyticsController::SpendFromSource(RVTicketSource source, int wanted) {
  const std::string key = std::string(ppKeyRVTicketSource) + Name(source);
  const int held = UserPrefs::GetInt(key, 0);
  // Stops before anything is sent or written when the spending is already covered or the source is
  // empty, so no events with the value 0 go out.
  if (wanted <= 0 || held <= 0) return 0;
  const int taken = std::min(wanted, held);
  UserPrefs::SetInt(key, held - taken);
  Send("RVTicket:Spent:" + Name(source), static_cast<float>(taken));
  // Each source sends its own part as Total, so the whole spending is the sum of these events: 2,
  // 1, 1 and the uncovered 1 make 5 in the example above.
  Send("RVTicket:Spent:Total", static_cast<float>(taken));
  return taken;
}

void GameAnalyticsController::LogFirebaseTest(ABTestVersion testVersion, int segment) {
  const std::string key = std::string(ppKeyFireBaseTest) + Name(testVersion);
  // Reports a segment only when it differs from the last one stored for this test. The default of
  // -1000 stands for never reported, so segment 0 is still sent the first time.
  if (UserPrefs::GetInt(key, -1000) == segment) return;
  UserPrefs::SetInt(key, segment);
  Send("FirebaseTest:" + Name(testVersion) + ":Segment_" + std::to_string(segment));
}

void GameAnalyticsController::SetCustomDimension01(CustomDimension01 dimension) {
  Sdk().SetFirstCustomDimension(dimension == CustomDimension01::none ? "" : Name(dimension));
}

bool GameAnalyticsController::IsStartRacesWithLeaderboard() { return true; }

Difficulty GameAnalyticsController::GetDifficulty() const {
  if (!Sdk().HasRemoteConfig()) return Difficulty::Dynamic;
  const std::string text = Sdk().RemoteConfigText("Difficulty", Name(Difficulty::Dynamic));
  // Only the exact name of Fixed selects it; an unknown text falls back to Dynamic, the same
  // answer as without remote configuration.
  return text == Name(Difficulty::Fixed) ? Difficulty::Fixed : Difficulty::Dynamic;
}

PVPMode GameAnalyticsController::GetPVPMode() const {
  if (!Sdk().HasRemoteConfig()) return PVPMode::Disabled;
  const std::string text = Sdk().RemoteConfigText("PVPMode", Name(PVPMode::Disabled));
  if (text == Name(PVPMode::Disabled)) return PVPMode::Disabled;
  // The fallback differs from GetDifficulty: once remote configuration is there, any text other
  // than the name of Disabled enables the mode.
  return PVPMode::Enabled;
}

void GameAnalyticsController::RewardedAdCallback(const AdViewInfo& info) {
  std::optional<engine::AnalyticsAdAction> action;
  if (info.result == AdResult::Failed) action = engine::AnalyticsAdAction::ShowFailed;
  // A rewarded ad counts as shown when it closes, and the reward is a separate result with its own
  // event. Results not listed here leave the action empty and send nothing.
  if (info.result == AdResult::RewardedClosed) action = engine::AnalyticsAdAction::Shown;
  if (info.result == AdResult::RewardedReceivedReward) {
    action = engine::AnalyticsAdAction::RewardGranted;
  }
  if (!action) return;
  Sdk().RecordAdEvent(*action, engine::AnalyticsAdType::Rewarded, "unknown",
                      info.adLocation.value_or(""));
}

void GameAnalyticsController::InterstitialAdCallback(const AdViewInfo& info) {
  std::optional<engine::AnalyticsAdAction> action;
  if (info.result == AdResult::Failed) action = engine::AnalyticsAdAction::ShowFailed;
  // Interstitials count as shown when they open, unlike rewarded ads, which count on closing.
  if (info.result == AdResult::Opened) action = engine::AnalyticsAdAction::Shown;
  if (info.result == AdResult::Clicked) action = engine::AnalyticsAdAction::Clicked;
  if (!action) return;
  Sdk().RecordAdEvent(*action, engine::AnalyticsAdType::Interstitial, "unknown",
                      info.adLocation.value_or(""));
}

void GameAnalyticsController::OnEnable() {
  engine::AnalyticsService& sdk = Sdk();
  // Remembered only to be compared in OnDisable; it is not used to reach the service.
  listeningTo = &sdk;
  sdk.OnRemoteConfigReceived.Add(this, [] {
    if (Sdk().HasRemoteConfig()) S().onRemoteConfigsUpdated.Raise();
  });
  AdController* ads = AdController::Instance();
  // These listeners capture this, so they must be removed in OnDisable before the component goes
  // away. Registering with this as the owner is what lets RemoveAll find them.
  ads->RewardedResultEvent.Add(this, [this](const AdViewInfo& info) { RewardedAdCallback(info); });
  ads->InterstitialResultEvent.Add(
      this, [this](const AdViewInfo& info) { InterstitialAdCallback(info); });
}

void GameAnalyticsController::OnDisable() {
  engine::AnalyticsService& sdk = Sdk();
  // A replaced service took its listeners with it.
  if (listeningTo == &sdk) sdk.OnRemoteConfigReceived.RemoveAll(this);
  listeningTo = nullptr;
  // Uses Get, not Instance, so that switching off does not create an ad controller just to remove
  // listeners from it.
  if (AdController* ads = Single<AdController>::Get()) {
    ads->RewardedResultEvent.RemoveAll(this);
    ads->InterstitialResultEvent.RemoveAll(this);
  }
}

void GameAnalyticsController::LogCoins(ResAction action, const std::string& context, int amount,
                                       int lastUnlockedLevel) {
  LogResources(ResCurrency::Coin, action, context, amount, lastUnlockedLevel);
}

void GameAnalyticsController::LogResources(ResCurrency currency, ResAction action,
                                           const std::string& context, int amount,
                                           int lastUnlockedLevel) {
  // A developer-menu install plays with granted resources: its economy would skew the real one.
  if (DeveloperFlags::Get().isCheater) return;
  // The level closes the id as five digits, so level 42 ends in ":00042". The amount travels as
  // the event's value and not in the id, which keeps the number of different ids small.
  Send("Resources:" + Name(currency) + ":" + Name(action) + ":" + context + ":" +
           analytics::Level5(lastUnlockedLevel),
       static_cast<float>(amount));
}

}  // namespace game
