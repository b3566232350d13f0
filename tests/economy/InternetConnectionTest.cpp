/*
 * Drives the connection checker with a scripted network and scripted pings, so no real traffic is
 * needed and time moves by engine frames. The fixture hands the checker a probe that reports the
 * network kind and a factory that records each ping and builds its answer. Tests change the
 * fixture's fields, run frames up to a point on the unscaled clock, and then read the two flags
 * and the list of pings. The hooks are static and point into the fixture, so they are set before
 * the checker starts and cleared after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DeterministicFrameClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "src/economy/InternetConnection.h"

namespace game {
namespace {

using engine::NetworkReachability;

// Answers (or fails) a given time after it was sent, like a reply arriving on the platform side.
class ScriptedPing final : public InternetConnection::PendingPing {
 public:
  // The send time is taken at construction, so the answer delay counts from the moment the factory
  // was called.
  ScriptedPing(float answerAfter, int timeMs)
      : sentAt(engine::Time::UnscaledTime()), answerAfter(answerAfter), timeMs(timeMs) {}
  bool IsDone() const override { return engine::Time::UnscaledTime() - sentAt >= answerAfter; }
  // Gives -1 while the answer is pending. A scripted time of -1 stays -1 after that, which makes a
  // ping that is done but has failed.
  int GetTime() const override { return IsDone() ? timeMs : -1; }

 private:
  float sentAt;
  float answerAfter;
  int timeMs;
};

class InternetConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda reads the field at each call, so a test can change the network while the checker
    // is running.
    engine::Reachability::SetProbe([this] { return network; });
    // The delay and the answer are read when a ping is made. Changing them later affects the next
    // ping, not one already sent.
    InternetConnection::SetPingFactory([this](const std::string& address) {
      pinged.push_back({address, engine::Time::UnscaledTime()});
      return std::make_unique<ScriptedPing>(answerAfter, answerMs);
    });
  }
  void TearDown() override {
    // Both hooks hold a pointer to this fixture and would dangle in the next test if they stayed
    // set.
    engine::Reachability::SetProbe({});
    InternetConnection::SetPingFactory({});
    InternetConnection::SetPingAddress("");
  }

  // Runs frames until the unscaled clock has reached the given time.
  void RunUntil(float unscaledTime) {
    while (engine::Time::UnscaledTime() < unscaledTime - 1e-4f) engine.RunFrame();
  }
  // The first frame: the checker starts and runs its first check.
  void StartChecker() {
    // Instance() creates the checker, but the ping is sent in the frame, so both steps are needed.
    InternetConnection::Instance();
    engine.RunFrame();
  }

  struct Sent {
    std::string address;
    float at;
  };

  engine::Engine engine;
  NetworkReachability network = NetworkReachability::ReachableViaLocalAreaNetwork;
  float answerAfter = 0.1f;
  int answerMs = 40;
  std::vector<Sent> pinged;
};

TEST_F(InternetConnectionTest, CreatesOneCheckerOnFirstUse) {
  InternetConnection* checker = InternetConnection::Instance();
  ASSERT_NE(checker, nullptr);
  EXPECT_EQ(checker->GetGameObject()->GetName(), "Internet Connection Checker");
  EXPECT_EQ(InternetConnection::Instance(), checker);
  // Reading a flag goes through the same object, so the count below stays at one.
  InternetConnection::isOnline();
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<InternetConnection>().size(), 1u);
}

TEST_F(InternetConnectionTest, FlagsFollowTheNetworkKind) {
  struct Case {
    NetworkReachability network;
    bool reachable;
  };
  const Case cases[] = {
      {NetworkReachability::NotReachable, false},
      {NetworkReachability::ReachableViaCarrierDataNetwork, true},
      {NetworkReachability::ReachableViaLocalAreaNetwork, true},
  };
  for (const Case& c : cases) {
    // Each case has an engine of its own, so no checker, ping or clock time carries over from the
    // case before.
    engine::Engine local;
    pinged.clear();
    network = c.network;
    InternetConnection::Instance();
    local.RunFrame();
    EXPECT_EQ(InternetConnection::isInternetReachable(), c.reachable) << int(c.network);
    // The reachable flag follows the network at once, while the online flag waits for the answer,
    // still 0.1 s away.
    EXPECT_FALSE(InternetConnection::isOnline()) << "no answer yet";
    ASSERT_EQ(pinged.size(), c.reachable ? 1u : 0u);
    for (int i = 0; i < 30; ++i) local.RunFrame();
    EXPECT_EQ(InternetConnection::isOnline(), c.reachable) << int(c.network);
  }
}

TEST_F(InternetConnectionTest, PingsTheConfiguredAddress) {
  EXPECT_EQ(InternetConnection::PingAddress(), InternetConnection::DEFAULT_PING_ADDRESS);
  InternetConnection::SetPingAddress("9.9.9.9");
  StartChecker();
  ASSERT_EQ(pinged.size(), 1u);
  EXPECT_EQ(pinged[0].address, "9.9.9.9");
  InternetConnection::SetPingAddress("");
  EXPECT_EQ(InternetConnection::PingAddress(), InternetConnection::DEFAULT_PING_ADDRESS);
}

TEST_F(InternetConnectionTest, FlightModeDropsBothFlagsWithoutPinging) {
  StartChecker();
  RunUntil(1);
  ASSERT_TRUE(InternetConnection::isOnline());

  network = NetworkReachability::NotReachable;
  // Just past the ten-second interval, so the second check has run. It finds no network, drops
  // both flags and sends no ping, which leaves the count at one.
  RunUntil(10.2f);
  EXPECT_FALSE(InternetConnection::isInternetReachable());
  EXPECT_FALSE(InternetConnection::isOnline());
  EXPECT_EQ(pinged.size(), 1u);
}

TEST_F(InternetConnectionTest, AnswersCountOnlyWithinTheWaitingTime) {
  struct Case {
    float answerAfter;
    int timeMs;
    bool online;
  };
  const Case cases[] = {
      {0.5f, 0, true},      // 0 ms is an answer
      {1.9f, 1900, true},   // just inside the wait
      {0.2f, -1, false},    // failed
      {2.5f, 2500, false},  // too late: given up at 2 s
  };
  for (const Case& c : cases) {
    engine::Engine local;
    pinged.clear();
    answerAfter = c.answerAfter;
    answerMs = c.timeMs;
    InternetConnection::Instance();
    local.RunFrame();
    while (engine::Time::UnscaledTime() < 3) local.RunFrame();
    EXPECT_EQ(InternetConnection::isOnline(), c.online) << c.answerAfter;
    // A failed or late ping affects the online flag alone; the network itself is still there.
    EXPECT_TRUE(InternetConnection::isInternetReachable());
    // At 3 s the next check is not due, so a lost ping is not repeated early.
    EXPECT_EQ(pinged.size(), 1u);
  }
}

// Quarter-second frames land exactly on the limits.
TEST_F(InternetConnectionTest, TheWaitEndsAtTwoSecondsSharp) {
  struct Case {
    float answerAfter;
    bool online;
  };
  const Case cases[] = {
      {2.0f, true},   // the answer arrives in the frame the wait runs out: it still counts
      {2.1f, false},  // given up in that frame, before the answer's frame
  };
  for (const Case& c : cases) {
    // 0.25 is exact in binary, so eight frames add up to exactly 2 s. At that frame an answer due
    // at 2.0 is done and is looked at before the limit; one due at 2.1 would be seen at 2.25.
    engine::Engine local(std::make_unique<engine::DeterministicFrameClock>(0.25));
    pinged.clear();
    answerAfter = c.answerAfter;
    InternetConnection::Instance();
    while (engine::Time::UnscaledTime() < 3) local.RunFrame();
    EXPECT_EQ(InternetConnection::isOnline(), c.online) << c.answerAfter;
    EXPECT_EQ(pinged.size(), 1u);
  }
}

TEST_F(InternetConnectionTest, NextCheckOnlyOnceMoreThanTenSecondsHavePassed) {
  engine.SetFrameClock(std::make_unique<engine::DeterministicFrameClock>(0.25));
  answerAfter = 0.25f;
  StartChecker();
  RunUntil(25);
  ASSERT_EQ(pinged.size(), 3u);
  // After 40 frames exactly 10 s have passed, which is not yet more than ten, so the check comes a
  // frame later.
  EXPECT_EQ(pinged[1].at - pinged[0].at, 10.25f);
  EXPECT_EQ(pinged[2].at - pinged[1].at, 10.25f);
}

TEST_F(InternetConnectionTest, ChecksEveryTenSecondsFromTheStartOfTheLastCheck) {
  // The abandoned ping tells the two ways of counting apart: from the end of a check, the next
  // would come after about 12 s, not 10.
  answerAfter = 2.5f;  // each ping is abandoned after 2 s
  StartChecker();
  RunUntil(9.9f);
  EXPECT_FALSE(InternetConnection::isOnline());
  EXPECT_EQ(pinged.size(), 1u);
  RunUntil(10.1f);
  ASSERT_EQ(pinged.size(), 2u);
  RunUntil(20.1f);
  ASSERT_EQ(pinged.size(), 3u);
  // The tolerance is two frames at 60 frames a second.
  EXPECT_NEAR(pinged[1].at - pinged[0].at, 10, 2.0 / 60);
  EXPECT_NEAR(pinged[2].at - pinged[1].at, 10, 2.0 / 60);
}

TEST_F(InternetConnectionTest, ReturningFromTheBackgroundChecksOnTheNextFrame) {
  StartChecker();
  RunUntil(3);
  ASSERT_EQ(pinged.size(), 1u);
  // Going to the background and coming back each ask for a check, long before the ten seconds are
  // over.
  for (bool paused : {true, false}) {
    const size_t before = pinged.size();
    engine.SetApplicationPaused(paused);
    engine.RunFrame();
    EXPECT_EQ(pinged.size(), before + 1) << "paused " << paused;
    // One second is enough for the answer after 0.1 s. A ping still pending would hold back the
    // check of the next round.
    RunUntil(engine::Time::UnscaledTime() + 1);
  }
}

TEST_F(InternetConnectionTest, NoNewCheckWhileAPingIsPending) {
  answerAfter = 1.0f;
  StartChecker();
  RunUntil(0.5f);
  // Both changes fall while the first ping is still out. The check they ask for is put off, not
  // dropped, and two requests lead to one ping.
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  RunUntil(0.95f);
  EXPECT_EQ(pinged.size(), 1u);
  RunUntil(1.1f);
  EXPECT_TRUE(InternetConnection::isOnline());
  EXPECT_EQ(pinged.size(), 2u) << "the due check follows the answer in the same frame";
}

}  // namespace
}  // namespace game
