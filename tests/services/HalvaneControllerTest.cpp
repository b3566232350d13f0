/*
 * Checks the controller's static config getters, its start-up handshake and the calls it passes
 * on, all against the fake publisher. A value is looked up first as a developer override in the
 * preference store, then in the publisher's config, and last as the caller's default, but only
 * while a controller component exists. Start-up runs from Init() to the publisher's OnReady
 * notice, which answers the waiting callers and turns on network tracking in the ad service. Tests
 * that need the waiting state must clear the publisher's ready flag before Init(), since the fake
 * is ready by default.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "src/foundation/Single.h"
#include "src/services/HalvaneController.h"
#include "tests/services/ServicesFixture.h"

namespace game {
namespace {

using testing::ServicesFixture;

class HalvaneControllerTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    Singles::ResetForTests();
  }
  HalvaneController* CreateController() {
    return engine::GameObject::Create("Halvane")->AddComponent<HalvaneController>();
  }
};

TEST_F(HalvaneControllerTest, WithoutControllerEveryValueIsTheDefault) {
  publisher->config = {{"WeekendEvent", 4}, {"Missions", 2}};
  // The static setter can be called without a controller, but neither this 5 nor the publisher's 2
  // is returned below until a component exists.
  HalvaneController::DebugSetConfigValue("Missions", 5);
  EXPECT_EQ(HalvaneController::instance(), nullptr);
  EXPECT_EQ(HalvaneController::GetWeekendEvent(), 0);
  EXPECT_EQ(HalvaneController::GetMissions(), 0);
  // The caller's own default comes back, so the 0 of the named getters above is their default and
  // not a fixed answer.
  EXPECT_EQ(HalvaneController::GetConfigValue("Missions", 9), 9);
}

TEST_F(HalvaneControllerTest, InstanceLastsAsLongAsTheComponent) {
  HalvaneController* controller = CreateController();
  EXPECT_EQ(HalvaneController::instance(), controller);
  engine::DestroyImmediate(controller->GetGameObject());
  EXPECT_EQ(HalvaneController::instance(), nullptr);
}

TEST_F(HalvaneControllerTest, EachGetterReadsItsOwnKeyWithDefaultZero) {
  CreateController();
  // With an empty config the fake returns the default it is handed, so these zeros come from the
  // getters themselves.
  EXPECT_EQ(HalvaneController::GetWeekendEvent(), 0);
  EXPECT_EQ(HalvaneController::GetLevelGenerator(), 0);
  EXPECT_EQ(HalvaneController::GetMissions(), 0);
  publisher->config = {{"WeekendEvent", 3}, {"LevelGenerator", 2}, {"Missions", 7}};
  EXPECT_EQ(HalvaneController::GetWeekendEvent(), 3);
  EXPECT_EQ(HalvaneController::GetLevelGenerator(), 2);
  EXPECT_EQ(HalvaneController::GetMissions(), 7);
}

TEST_F(HalvaneControllerTest, AsksTheSdkOnEveryRead) {
  CreateController();
  // Readiness doesn't gate reads: the value is passed on while the publisher is still not ready,
  // and the change from 2 to 3 shows that nothing is cached.
  publisher->ready = false;
  publisher->config["LevelGenerator"] = 2;
  EXPECT_EQ(HalvaneController::GetLevelGenerator(), 2);
  publisher->config["LevelGenerator"] = 3;
  EXPECT_EQ(HalvaneController::GetLevelGenerator(), 3);
  EXPECT_EQ(HalvaneController::GetConfigValue("Unknown", -4), -4);
}

TEST_F(HalvaneControllerTest, DeveloperOverrideWinsUntilDeleted) {
  CreateController();
  publisher->config["WeekendEvent"] = 1;
  HalvaneController::DebugSetConfigValue("WeekendEvent", 3);
  // The override is stored under the config key with "debug" in front, so "WeekendEvent" becomes
  // "debugWeekendEvent". Deleting that key is what ends the override.
  EXPECT_EQ(engine::Prefs::GetInt("debugWeekendEvent"), 3);
  EXPECT_EQ(HalvaneController::GetWeekendEvent(), 3);
  publisher->config["WeekendEvent"] = 6;
  EXPECT_EQ(HalvaneController::GetWeekendEvent(), 3);
  // The override of one key leaves the others to the SDK.
  publisher->config["Missions"] = 2;
  EXPECT_EQ(HalvaneController::GetMissions(), 2);

  engine::Prefs::DeleteKey("debugWeekendEvent");
  EXPECT_EQ(HalvaneController::GetWeekendEvent(), 6);
}

TEST_F(HalvaneControllerTest, OverrideOfZeroStillWins) {
  CreateController();
  publisher->config["LevelGenerator"] = 3;
  // An override counts by being present, not by being non-zero: the stored 0 beats the publisher's
  // 3.
  HalvaneController::DebugSetConfigValue("LevelGenerator", 0);
  EXPECT_EQ(HalvaneController::GetLevelGenerator(), 0);
}

TEST_F(HalvaneControllerTest, InitCallsBackOnceWhenTheSdkIsReady) {
  HalvaneController* controller = CreateController();
  publisher->ready = false;
  int first = 0;
  int second = 0;
  controller->Init([&first] { ++first; });
  controller->Init([&second] { ++second; });
  // Each Init() made while the publisher isn't ready calls Initialize() again, so two callers give
  // 2. Both callbacks wait for the notice.
  EXPECT_EQ(publisher->initializations, 2);
  EXPECT_EQ(first + second, 0);

  publisher->ready = true;
  publisher->OnReady.Raise();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  // A later notice calls nobody twice.
  publisher->OnReady.Raise();
  // A waiting callback is dropped once it has been called, so the second notice leaves the count
  // at 1.
  EXPECT_EQ(first, 1);

  // Once ready, a new caller is answered at once without starting the SDK again.
  int late = 0;
  controller->Init([&late] { ++late; });
  EXPECT_EQ(late, 1);
  EXPECT_EQ(publisher->initializations, 2);
}

TEST_F(HalvaneControllerTest, TheReadyNoticeIsRaisedAndTheNetworkTracksTheConnection) {
  HalvaneController* controller = CreateController();
  EXPECT_FALSE(HalvaneController::initialized());
  EXPECT_FALSE(HalvaneController::ready());
  int notices = 0;
  HalvaneController::OnHalvaneReady().Add([&notices] { ++notices; });
  publisher->ready = false;
  // A null callback is accepted, and the start-up still goes ahead.
  controller->Init(nullptr);
  EXPECT_TRUE(HalvaneController::initialized());
  EXPECT_FALSE(HalvaneController::ready());
  // Init() alone doesn't turn tracking on; that waits for the ready notice.
  EXPECT_FALSE(ads->trackingNetwork);

  publisher->ready = true;
  publisher->OnReady.Raise();
  EXPECT_TRUE(HalvaneController::ready());
  EXPECT_TRUE(ads->trackingNetwork);
  EXPECT_EQ(notices, 1);
  // Both stay set for the run, whatever becomes of the component.
  engine::DestroyImmediate(controller->GetGameObject());
  EXPECT_TRUE(HalvaneController::initialized());
  EXPECT_TRUE(HalvaneController::ready());
}

TEST_F(HalvaneControllerTest, LevelNoticesPrivacyAndTrackingGoToTheSdk) {
  HalvaneController* controller = CreateController();
  int finished = 0;
  controller->NotifyLevelStarted(12, [&finished] { ++finished; });
  controller->NotifyLevelCompleted(12, nullptr);
  controller->NotifyLevelFailed(13, [&finished] { ++finished; });
  using Notice = testing::FakePublisher::LevelNotice;
  // The third value tells whether a callback reached the publisher, so the null one for level 12
  // must arrive empty and not wrapped.
  EXPECT_EQ(publisher->levelNotices, (std::vector<Notice>{{"started", 12, true, ""},
                                                          {"completed", 12, false, ""},
                                                          {"failed", 13, true, ""}}));
  // Only the two real callbacks were kept, so running them all brings the count to 2.
  for (auto& callback : publisher->levelCallbacks) callback();
  EXPECT_EQ(finished, 2);

  int closed = 0;
  controller->OpenPrivacy([&closed] { ++closed; });
  EXPECT_EQ(publisher->privacyPages, 1);
  // Calling an empty std::function would throw, so the test stops here if no callback was passed
  // on.
  ASSERT_TRUE(publisher->privacyClosed);
  publisher->privacyClosed();
  EXPECT_EQ(closed, 1);
  controller->OpenPrivacy(nullptr);
  EXPECT_EQ(publisher->privacyPages, 2);

  controller->RequestAttAuthorization();
  EXPECT_EQ(publisher->trackingRequests, 1);
}

}  // namespace
}  // namespace game
