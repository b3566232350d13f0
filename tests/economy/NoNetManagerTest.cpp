/*
 * Checks the lock that closes the game's screen while there is no network. A fake probe and a fake
 * ping feed the connection checker; the manager follows the checker and, while switched on, calls
 * the lock window and raises its events. Time passes by running engine frames, since the checker
 * notices a change at its next check and not at once. The manager's hooks and events are static,
 * so the fixture sets them up before a test and takes them away afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "src/economy/InternetConnection.h"
#include "src/economy/NoNetManager.h"
#include "src/foundation/SharedData.h"

namespace game {
namespace {

using engine::NetworkReachability;

// A ping that has its answer from the start, so that the probe's reachability alone decides
// whether the game counts as online.
class AnsweredPing final : public InternetConnection::PendingPing {
 public:
  bool IsDone() const override { return true; }
  int GetTime() const override { return 30; }
};

class NoNetManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The probe reads the member on each call, so a test goes offline by assigning to network and
    // running frames.
    engine::Reachability::SetProbe([this] { return network; });
    InternetConnection::SetPingFactory(
        [](const std::string&) { return std::make_unique<AnsweredPing>(); });
    NoNetManager::releaseSpawnpointNoNetObjects = [this] { ++releases; };
    // Window calls and events go into the same list, which lets a test check their order as well
    // as their number.
    NoNetManager::showLockWindow = [this](bool shown) {
      events.push_back(shown ? "show" : "hide");
    };
    lockedToken = NoNetManager::OnScreenLocked.Add([this] { events.push_back("locked"); });
    unlockedToken = NoNetManager::OnScreenUnlocked.Add([this] { events.push_back("unlocked"); });
  }
  // The hooks and listeners hold a pointer to this fixture and would outlive it if they were not
  // removed here.
  void TearDown() override {
    engine::Reachability::SetProbe({});
    InternetConnection::SetPingFactory({});
    NoNetManager::releaseSpawnpointNoNetObjects = nullptr;
    NoNetManager::showLockWindow = nullptr;
    NoNetManager::OnScreenLocked.Remove(lockedToken);
    NoNetManager::OnScreenUnlocked.Remove(unlockedToken);
  }

  engine::EventToken lockedToken;
  engine::EventToken unlockedToken;

  // Runs whole frames until the unscaled time has passed. The small tolerance keeps float rounding
  // from adding one more frame at the end.
  void RunFor(float seconds) {
    const float end = engine::Time::UnscaledTime() + seconds;
    while (engine::Time::UnscaledTime() < end - 1e-4f) engine.RunFrame();
  }
  // Stands in for level objects: only their identity matters to the manager.
  Level* LevelAt(int index) { return reinterpret_cast<Level*>(&levelSlots[index]); }

  engine::Engine engine;
  SharedData shared;
  NetworkReachability network = NetworkReachability::ReachableViaLocalAreaNetwork;
  int releases = 0;
  // Window calls and lock events, in the order they came.
  std::vector<std::string> events;
  int levelSlots[2] = {};
};

TEST_F(NoNetManagerTest, WithoutAManagerEverythingIsAllowedAndNothingHappens) {
  network = NetworkReachability::NotReachable;
  // The static calls must do nothing when there is no manager: they create none, release nothing
  // and leave spawnpoints usable even offline.
  NoNetManager::SetActive(true);
  NoNetManager::SetCurrentLevel(LevelAt(0));
  RunFor(1);
  EXPECT_EQ(NoNetManager::instance(), nullptr);
  EXPECT_TRUE(NoNetManager::spawnpointsActive());
  EXPECT_EQ(releases, 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(NoNetManagerTest, InitReplacesTheManagerWithAFreshOne) {
  NoNetManager::Init(&shared);
  NoNetManager* first = NoNetManager::instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetGameObject()->GetName(), "NoNetManager");
  EXPECT_EQ(first->Shared(), &shared);
  EXPECT_FALSE(first->IsActive());
  // Switched on so that the last check means something: the new manager must start switched off
  // and not take over this state.
  NoNetManager::SetActive(true);

  SharedData other;
  NoNetManager::Init(&other);
  // The frame gives the replaced manager time to go before the managers are counted.
  engine.RunFrame();
  const auto managers = engine::GameObject::FindObjectsOfType<NoNetManager>();
  ASSERT_EQ(managers.size(), 1u);
  EXPECT_EQ(managers[0], NoNetManager::instance());
  EXPECT_EQ(managers[0]->Shared(), &other);
  EXPECT_FALSE(managers[0]->IsActive());
}

TEST_F(NoNetManagerTest, LockNeverSwitchedOnIgnoresTheNetwork) {
  NoNetManager::Init(&shared);
  for (NetworkReachability state :
       {NetworkReachability::NotReachable, NetworkReachability::ReachableViaLocalAreaNetwork,
        NetworkReachability::NotReachable}) {
    network = state;
    // Long enough for the checker to notice the change, so the missing lock is due to the switch
    // and not to a check still to come.
    RunFor(11);
    EXPECT_TRUE(NoNetManager::spawnpointsActive());
  }
  EXPECT_FALSE(NoNetManager::instance()->IsScreenLocked());
  EXPECT_TRUE(events.empty());
}

TEST_F(NoNetManagerTest, SwitchedOnLockFollowsReachabilityWithOneEventPerChange) {
  // The checker has made its first check by the time anyone could switch the lock on; before it,
  // both of its flags read false.
  InternetConnection::Instance();
  engine.RunFrame();
  NoNetManager::Init(&shared);
  NoNetManager::SetActive(true);
  RunFor(1);
  EXPECT_TRUE(NoNetManager::spawnpointsActive());
  EXPECT_TRUE(events.empty());

  network = NetworkReachability::NotReachable;
  RunFor(10);  // the checker notices at its next check
  EXPECT_FALSE(NoNetManager::spawnpointsActive());
  EXPECT_TRUE(NoNetManager::instance()->IsScreenLocked());
  // Staying offline through further checks must not repeat anything; the window and the event
  // answer a change, not a state.
  RunFor(15);
  EXPECT_EQ(events, (std::vector<std::string>{"show", "locked"}));

  // Mobile data counts as online just as the local network does.
  network = NetworkReachability::ReachableViaCarrierDataNetwork;
  RunFor(10);
  EXPECT_TRUE(NoNetManager::spawnpointsActive());
  EXPECT_FALSE(NoNetManager::instance()->IsScreenLocked());
  EXPECT_EQ(events, (std::vector<std::string>{"show", "locked", "hide", "unlocked"}));

  // Switched off while offline: spawnpoints work again and the window is left alone.
  network = NetworkReachability::NotReachable;
  RunFor(10);
  NoNetManager::SetActive(false);
  // Going offline with the lock still on has added a window call and an event. They are dropped
  // here, so that anything in the list later would come from the switched-off lock.
  events.clear();
  RunFor(11);
  EXPECT_TRUE(NoNetManager::spawnpointsActive());
  EXPECT_TRUE(events.empty());
}

TEST_F(NoNetManagerTest, MarkersAreReleasedOnlyWhenTheLevelChanges) {
  NoNetManager::Init(&shared);
  struct Step {
    int level;  // -1: no level (a play state leaving)
    int releasesAfter;
  };
  // The first level counts as a change from none, so releases go to 1, and setting it again adds
  // nothing. Leaving for no level counts once, which gives 3, and returning to a level gives 4.
  const Step steps[] = {{0, 1}, {0, 1}, {1, 2}, {-1, 3}, {-1, 3}, {1, 4}};
  for (const Step& step : steps) {
    NoNetManager::SetCurrentLevel(step.level < 0 ? nullptr : LevelAt(step.level));
    EXPECT_EQ(releases, step.releasesAfter) << "level " << step.level;
  }
}

}  // namespace
}  // namespace game
