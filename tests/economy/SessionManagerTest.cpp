// The app session: statuses, play time across background stays and runs, and its stored record.
#include <gtest/gtest.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/storage/Prefs.h"
#include "src/economy/SessionManager.h"
#include "tests/economy/SessionFixture.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::Prefs;
using Status = GameSessionStatus;

// Play time is a sum of 1/60 second frames in floating point, so it meets whole seconds only
// approximately.
constexpr float EPSILON = 1e-3f;

class SessionManagerTest : public SessionFixture {
 protected:
  // Listens but creates no session manager: several tests need something in the store, or a look
  // at the state, before one exists.
  void SetUp() override {
    SessionFixture::SetUp();
    Listen();
  }
  // Listeners go with the static state at a relaunch.
  void Listen() {
    // Cleared with every registration, so a test that loops over cases counts only the events of
    // the current one.
    backgrounded.clear();
    resumed.clear();
    SessionManager::OnApplicationEnteredBackground().Add(
        [this](Status status) { backgrounded.push_back(status); });
    SessionManager::OnApplicationResumed().Add(
        [this](Status status) { resumed.push_back(status); });
  }
  // A new run on an empty store.
  void FreshRun() {
    // The order matters. Relaunch drops the listeners, so they are added after it, and the store
    // is emptied before the session manager is created, because that is when the stored record is
    // read.
    Relaunch();
    Prefs::DeleteAll();
    Listen();
    CreateSessionManager();
  }
  // The ordered kind keeps the keys as written; plain json would sort them and hide a wrong field
  // order. Parsing throws if there is no valid record.
  static nlohmann::ordered_json StoredRecord() {
    return nlohmann::ordered_json::parse(Prefs::GetString(SessionManagerData::STORAGE_KEY));
  }

  std::vector<Status> backgrounded;
  std::vector<Status> resumed;
};

TEST_F(SessionManagerTest, StatusMovesOnlyOnAChangeAndReturnsOnce) {
  EXPECT_EQ(SessionManager::CurrentSessionStatus(), Status::Unknown);
  CreateSessionManager();
  EXPECT_EQ(SessionManager::CurrentSessionStatus(), Status::Loading);
  EXPECT_EQ(SessionManager::PreviousSessionStatus(), Status::Unknown);

  SessionManager::SetSessionStatus(Status::Menu);
  // A repeat must leave the previous status alone. If it counted as a move, Previous would now be
  // Menu and not Loading.
  SessionManager::SetSessionStatus(Status::Menu);
  EXPECT_EQ(SessionManager::CurrentSessionStatus(), Status::Menu);
  EXPECT_EQ(SessionManager::PreviousSessionStatus(), Status::Loading);

  SessionManager::SetSessionStatus(Status::RewardedAd);
  // Going back uses up the previous status: from RewardedAd over Menu it leads to Menu over
  // Unknown. With nothing left to go back to, the second call changes nothing.
  SessionManager::ReturnToPreviousSessionStatus();
  EXPECT_EQ(SessionManager::CurrentSessionStatus(), Status::Menu);
  EXPECT_EQ(SessionManager::PreviousSessionStatus(), Status::Unknown);
  SessionManager::ReturnToPreviousSessionStatus();
  EXPECT_EQ(SessionManager::CurrentSessionStatus(), Status::Menu);
  EXPECT_EQ(SessionManager::PreviousSessionStatus(), Status::Unknown);
}

TEST_F(SessionManagerTest, AFirstRunStartsCleanAndStoresNothingBeforeTheBackground) {
  CreateSessionManager();
  // 120 frames of 1/60 second make 2 seconds.
  Play(120);
  EXPECT_EQ(SessionManager::TimeSinceQuit(), 0.0f);
  EXPECT_EQ(SessionManager::TimeSpentInBackground(), 0.0f);
  EXPECT_FALSE(SessionManager::ApplicationIsPaused());
  EXPECT_NEAR(SessionManager::TotalPlayTime(), 2.0f, EPSILON);
  EXPECT_NEAR(SessionManager::CurrentPlayTime(), 2.0f, EPSILON);
  EXPECT_FALSE(Prefs::HasKey(SessionManagerData::STORAGE_KEY));
}

TEST_F(SessionManagerTest, TheRecordIsIndentedJsonInFieldOrder) {
  CreateSessionManager();
  SessionManager::SetSessionStatus(Status::Worlds);
  Play(90);
  // Moves the wall clock without running a frame. The 42 seconds must show in the pause date and
  // not in the play time, which stays at 90 / 60 = 1.5 seconds.
  AdvanceUtc(42);
  GoToBackground();
  EXPECT_TRUE(SessionManager::ApplicationIsPaused());

  const std::string text = Prefs::GetString(SessionManagerData::STORAGE_KEY);
  EXPECT_TRUE(text.starts_with("{\n    \"TotalPlayTime\": ")) << text;
  // The status is stored as a number, and 9 is Worlds. Changing that value would give records
  // already stored another meaning.
  EXPECT_TRUE(text.ends_with(",\n    \"SessionStatusOnQuit\": 9\n}")) << text;
  const auto record = StoredRecord();
  std::vector<std::string> keys;
  for (const auto& [key, value] : record.items()) keys.push_back(key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{"TotalPlayTime", "RealTimeWhenApplicationPaused",
                                      "DateTimeOnApplicationPausedLong", "SessionStatusOnQuit"}));
  EXPECT_NEAR(record["TotalPlayTime"].get<float>(), 1.5f, EPSILON);
  EXPECT_NEAR(record["RealTimeWhenApplicationPaused"].get<float>(), 1.5f, EPSILON);
  // Compared as a 64-bit integer, since a double could not hold every tick count of this size
  // exactly.
  EXPECT_EQ(record["DateTimeOnApplicationPausedLong"].get<int64_t>(), utcTicks);
}

TEST_F(SessionManagerTest, AStayOfMoreThanHalfAnHourStartsANewSession) {
  struct Case {
    double away;
    bool sameSession;
  };
  // The limit itself still belongs to the old session: 1800 seconds continue it, 1801 start a new
  // one.
  for (const Case c : {Case{60, true}, Case{1800, true}, Case{1801, false}, Case{86400, false}}) {
    SCOPED_TRACE(c.away);
    FreshRun();
    // No play time is negative, so a listener that was never called fails the check below.
    float playTimeSeenOnResume = -1.0f;
    // Added after FreshRun, which would have dropped it. It refers to a local of this pass, and
    // the next FreshRun removes it before another resume can call it.
    SessionManager::OnApplicationResumed().Add(
        [&](Status) { playTimeSeenOnResume = SessionManager::CurrentPlayTime(); });
    // Ten seconds of play, which the current session keeps after a short stay and loses after a
    // long one. The total keeps them either way.
    Play(600);
    Away(c.away);
    EXPECT_NEAR(SessionManager::TimeSpentInBackground(), c.away, EPSILON);
    EXPECT_FLOAT_EQ(SessionManager::TimeSinceQuit(), static_cast<float>(c.away));
    const float played = c.sameSession ? 10.0f : 0.0f;
    EXPECT_NEAR(SessionManager::CurrentPlayTime(), played, EPSILON);
    // Listeners of the return already see the new session.
    EXPECT_NEAR(playTimeSeenOnResume, played, EPSILON);
    EXPECT_NEAR(SessionManager::TotalPlayTime(), 10.0f, EPSILON);
    // The frame spent away is not play time; play goes on from here.
    Play(60);
    EXPECT_NEAR(SessionManager::CurrentPlayTime(), played + 1.0f, EPSILON);
    EXPECT_NEAR(SessionManager::TotalPlayTime(), 11.0f, EPSILON);
  }
}

TEST_F(SessionManagerTest, ComingBackFromAnOverlayReturnsToWhatItCovered) {
  struct Case {
    Status shown;
    Status afterResume;
    Status previousAfterResume;
  };
  // After an overlay the game returns to LevelPlay and the overlay becomes the previous status,
  // unlike ReturnToPreviousSessionStatus, which leaves Unknown there. LevelFinish is not an
  // overlay, so coming back leaves both statuses as they were.
  const Case cases[] = {
      {Status::InterstitialAd, Status::LevelPlay, Status::InterstitialAd},
      {Status::RewardedAd, Status::LevelPlay, Status::RewardedAd},
      {Status::BannerAd, Status::LevelPlay, Status::BannerAd},
      {Status::GameCenter, Status::LevelPlay, Status::GameCenter},
      {Status::LevelFinish, Status::LevelFinish, Status::LevelPlay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shown));
    FreshRun();
    SessionManager::SetSessionStatus(Status::LevelPlay);
    SessionManager::SetSessionStatus(c.shown);
    Away(10);
    // Told the status at leaving, while the resume listeners are told the one already restored.
    // Comparing whole vectors also shows that each was called once.
    EXPECT_EQ(backgrounded, std::vector<Status>{c.shown});
    EXPECT_EQ(resumed, std::vector<Status>{c.afterResume});
    EXPECT_EQ(SessionManager::CurrentSessionStatus(), c.afterResume);
    EXPECT_EQ(SessionManager::PreviousSessionStatus(), c.previousAfterResume);
    // The record keeps what covered the game when it left.
    EXPECT_EQ(StoredRecord()["SessionStatusOnQuit"].get<int>(), static_cast<int>(c.shown));
  }
}

TEST_F(SessionManagerTest, TheBackgroundFlushesAfterTheListenersAndTheNextRunGoesOn) {
  CreateSessionManager();
  SessionManager::SetSessionStatus(Status::Garage);
  // Written by a listener and not flushed by it. As Relaunch discards unflushed writes, the value
  // survives only if the session flushes after its listeners have run.
  SessionManager::OnApplicationEnteredBackground().Add(
      [](Status) { Prefs::SetString("savedByListener", "yes"); });
  // Listeners run once the pause is stamped, counted and saved.
  bool pausedSeenByListener = false;
  std::string recordSeenByListener;
  SessionManager::OnApplicationEnteredBackground().Add([&](Status) {
    pausedSeenByListener = SessionManager::ApplicationIsPaused();
    recordSeenByListener = Prefs::GetString(SessionManagerData::STORAGE_KEY);
  });
  Play(60);
  GoToBackground();
  EXPECT_EQ(backgrounded, std::vector<Status>{Status::Garage});
  EXPECT_TRUE(pausedSeenByListener);
  // Checked first, because parse would throw on a missing or broken record.
  ASSERT_TRUE(nlohmann::json::accept(recordSeenByListener)) << recordSeenByListener;
  const auto seen = nlohmann::json::parse(recordSeenByListener);
  EXPECT_NEAR(seen["TotalPlayTime"].get<float>(), 1.0f, EPSILON);
  EXPECT_EQ(seen["DateTimeOnApplicationPausedLong"].get<int64_t>(), utcTicks);
  EXPECT_EQ(seen["SessionStatusOnQuit"].get<int>(), static_cast<int>(Status::Garage));

  // The two hours pass while no run exists, so the next one can learn of them only from the stored
  // date.
  AdvanceUtc(7200);
  Relaunch();
  EXPECT_EQ(Prefs::GetString("savedByListener"), "yes");
  CreateSessionManager();
  EXPECT_EQ(SessionManager::CurrentSessionStatus(), Status::Loading);
  // The status at the end of the last run comes back as the previous one, while the new run itself
  // starts in Loading.
  EXPECT_EQ(SessionManager::PreviousSessionStatus(), Status::Garage);
  EXPECT_FLOAT_EQ(SessionManager::TimeSinceQuit(), 7200.0f);
  // The time between runs counts as time since the quit and not as a stay in the background, which
  // this run has not had yet.
  EXPECT_EQ(SessionManager::TimeSpentInBackground(), 0.0f);
  EXPECT_NEAR(SessionManager::TotalPlayTime(), 1.0f, EPSILON);
  EXPECT_NEAR(SessionManager::CurrentPlayTime(), 0.0f, EPSILON);
  Play(120);
  // One second from the stored record and two from this run.
  EXPECT_NEAR(SessionManager::TotalPlayTime(), 3.0f, EPSILON);
}

TEST_F(SessionManagerTest, QuittingWhileRunningIsOneBackgroundPass) {
  CreateSessionManager();
  SessionManager::SetSessionStatus(Status::LevelPlay);
  Play(120);
  // Nothing went to the background before, so the quit has to do the whole pass: stamp, save, call
  // the listeners and flush.
  engine->RequestQuit();
  ASSERT_TRUE(engine->HasQuit());
  EXPECT_EQ(backgrounded, std::vector<Status>{Status::LevelPlay});
  const int64_t pausedAt = utcTicks;

  Relaunch();
  // Read without creating a session manager, so this is what the last run wrote.
  const auto record = StoredRecord();
  EXPECT_NEAR(record["TotalPlayTime"].get<float>(), 2.0f, EPSILON);
  EXPECT_EQ(record["DateTimeOnApplicationPausedLong"].get<int64_t>(), pausedAt);
  EXPECT_EQ(record["SessionStatusOnQuit"].get<int>(), static_cast<int>(Status::LevelPlay));
}

TEST_F(SessionManagerTest, QuittingWhilePausedOnlyFlushes) {
  CreateSessionManager();
  Play(120);
  GoToBackground();
  const int64_t pausedAt = utcTicks;
  // An hour passes on both clocks after the pause. A second stamp at the quit would move the
  // stored date by 3600 seconds and the stored real time from 2 to about 3602.
  StayAway(3600);
  // Later than the flush made on going to the background, so only one made by the quit can save
  // it.
  Prefs::SetString("writtenWhileAway", "yes");
  engine->RequestQuit();
  ASSERT_TRUE(engine->HasQuit());
  EXPECT_EQ(backgrounded.size(), 1u);

  Relaunch();
  EXPECT_EQ(Prefs::GetString("writtenWhileAway"), "yes");
  const auto record = StoredRecord();
  EXPECT_EQ(record["DateTimeOnApplicationPausedLong"].get<int64_t>(), pausedAt);
  EXPECT_NEAR(record["RealTimeWhenApplicationPaused"].get<float>(), 2.0f, EPSILON);
  EXPECT_NEAR(record["TotalPlayTime"].get<float>(), 2.0f, EPSILON);
}

TEST_F(SessionManagerTest, ATerminationSignalSavesLikeAnyQuit) {
  engine::Engine::InstallSignalHandlers();
  CreateSessionManager();
  SessionManager::SetSessionStatus(Status::Menu);
  Play(60);
  std::raise(SIGTERM);
  // The quit is looked for after a further frame, not directly after the signal.
  engine->RunFrame();
  // Signal handlers belong to the whole process. They are put back before the first ASSERT, which
  // could otherwise end the test with them still installed.
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
  ASSERT_TRUE(engine->HasQuit());
  EXPECT_EQ(backgrounded, std::vector<Status>{Status::Menu});

  Relaunch();
  EXPECT_EQ(StoredRecord()["SessionStatusOnQuit"].get<int>(), static_cast<int>(Status::Menu));
}

TEST_F(SessionManagerTest, AnUnreadableRecordKeepsTheDefaultsAndIsReplacedAtTheNextSave) {
  // One text is cut off, one is valid JSON with the wrong type for a number, and one is empty. All
  // three must end in the same defaults.
  for (const char* stored : {"{\"TotalPlayTime\": 12", "{\"TotalPlayTime\": \"long\"}", ""}) {
    SCOPED_TRACE(stored);
    // The steps of FreshRun by hand, because FreshRun creates the session manager at once and the
    // bad record has to be stored before that.
    Relaunch();
    Prefs::DeleteAll();
    Listen();
    Prefs::SetString(SessionManagerData::STORAGE_KEY, stored);
    // Must exist before the session manager, which reads the record and logs the error while it is
    // being created.
    engine::LogCapture log;
    CreateSessionManager();
    EXPECT_TRUE(log.Contains(LogLevel::Error, SessionManagerData::STORAGE_KEY));
    EXPECT_TRUE(log.Contains(LogLevel::Error, stored));
    EXPECT_EQ(SessionManager::PreviousSessionStatus(), Status::Unknown);
    EXPECT_EQ(SessionManager::TimeSinceQuit(), 0.0f);
    EXPECT_NEAR(SessionManager::TotalPlayTime(), 0.0f, EPSILON);

    GoToBackground();
    // The save replaces the unreadable text with a full record; StoredRecord would throw if any of
    // it were left.
    EXPECT_EQ(StoredRecord()["SessionStatusOnQuit"].get<int>(), static_cast<int>(Status::Loading));
  }
}

TEST_F(SessionManagerTest, KeysTheRecordLacksAreIgnored) {
  // Holds one unknown key and lacks both pause fields. The known keys still count: 40 seconds of
  // play, and status 8, which is Garage.
  Prefs::SetString(SessionManagerData::STORAGE_KEY,
                   R"({"TotalPlayTime": 40, "FutureField": [1, 2], "SessionStatusOnQuit": 8})");
  engine::LogCapture log;
  CreateSessionManager();
  // Neither an extra key nor a missing one is an error, so records with more or fewer fields can
  // still be read.
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  EXPECT_NEAR(SessionManager::TotalPlayTime(), 40.0f, EPSILON);
  EXPECT_EQ(SessionManager::PreviousSessionStatus(), Status::Garage);
  // No pause time in the text: never been away.
  EXPECT_EQ(SessionManager::TimeSinceQuit(), 0.0f);
}

}  // namespace
}  // namespace game
