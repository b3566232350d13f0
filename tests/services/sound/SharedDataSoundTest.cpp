// The shared context at the sound controller's rank: the app-activated report (one report 15 s
// of real time after the last of a burst of requests, even while the game is paused, with what
// the economy and the sound settings say when it is sent), and the sound hooks the resume uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "src/foundation/SharedData.h"
#include "src/level/SharedDataHooks.h"
#include "src/services/sound/SoundComponents.h"
#include "src/services/sound/SphereSoundController.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "tests/services/upper/AdsFixture.h"

namespace game {
namespace {

using testing::AdsFixture;

class SharedDataSoundTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    shared.gameAnalyticsController = GameAnalyticsController::Instance();
  }

  // The app-activated reports so far, as their internet-status mirror texts.
  std::vector<std::string> Reports() const {
    std::vector<std::string> reports;
    for (const auto& texts : publisher->designEvents) {
      if (texts[0] == "AppActivated:InternetStatus") reports.push_back(texts[1] + " " + texts[2]);
    }
    return reports;
  }

  SharedData shared;
};

TEST_F(SharedDataSoundTest, ABurstOfRequestsReportsOnce15SecondsAfterTheLast) {
  shared.AppActivated();
  RunFor(10);
  shared.AppActivated();
  EXPECT_TRUE(shared.appActivationCall.IsActive());
  RunFor(14.9);
  EXPECT_TRUE(Reports().empty()) << "the first request was replaced";
  RunFor(0.2);
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_FALSE(shared.appActivationCall.IsActive()) << "the handle is cleared when it reports";
  RunFor(30);
  EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(SharedDataSoundTest, ThePausedGameStillReportsOnRealTime) {
  engine::Time::SetTimeScale(0);
  shared.AppActivated();
  RunFor(15.1);
  EXPECT_EQ(Reports().size(), 1u);
}

// No economy yet: the level is reported as -1, as the controller would write it for -1.
TEST_F(SharedDataSoundTest, WithoutAnEconomyTheLevelIsMinusOne) {
  network = engine::NetworkReachability::NotReachable;
  shared.SendAppActivatedEvent();
  const std::vector<std::string> sent = Reports();
  publisher->designEvents.clear();
  shared.gameAnalyticsController->LogAppActivated(false, true, true, -1);
  EXPECT_EQ(Reports(), sent);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 8), "Offline ");
}

TEST_F(SharedDataSoundTest, TheSoundLibrarySetsTheBallSoundsPitchForTheResume) {
  SharedDataHooks::hooks() = {};
  SoundComponents::Register();
  const SharedDataHooks& hooks = SharedDataHooks::hooks();
  ASSERT_TRUE(hooks.sphereSoundControllerSetPitchScale);
  ASSERT_TRUE(hooks.soundControllerOnSphereStopMoving);
  SphereSoundController::pitchScale = 0.4f;
  hooks.sphereSoundControllerSetPitchScale(1);
  EXPECT_FLOAT_EQ(SphereSoundController::pitchScale, 1);
}

}  // namespace
}  // namespace game
