// The start scene's game side as the program builds it: the frames the controller waits, the
// state it enters and the first step, and the run-report keys of the states over a whole
// start-up with the shipped splash screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/effects/EffectComponents.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTextComponents.h"
#include "src/foundation/RunReport.h"
#include "src/services/HwCrossPromoInstance.h"
#include "src/states/GameStates.h"
#include "src/states/SplashScreen.h"
#include "tests/states/StartupFixture.h"

namespace game {
namespace {

// Uses the scene from GameStates::BuildStartScene instead of StartupFixture::Launch, so the
// controller's setup is the program's own. The engine, the fake publisher and the store still come
// from StartupFixture, and the publisher stays not ready until a test calls PublisherReady.
class GameStatesTest : public testing::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    engine::EffectComponents::Register();
    engine::Resources::RegisterComponent<engine::Camera>();
    // The report is process-wide, so it is cleared before and after each test to keep one test's
    // sections out of the next.
    RunReport::Clear();
    GameStates::Register();
  }
  void TearDown() override {
    RunReport::Clear();
    engine::LayerMask::ResetNames();
    StartupFixture::TearDown();
  }

  // The program's start scene over the publisher the test makes ready.
  void Build() {
    // StartEngine has to come first: it resets the singles and creates the engine whose live scene
    // is filled here. Setting the controller is what makes InMenu and Machine usable.
    StartEngine();
    controller = GameStates::BuildStartScene(engine->GetLiveScene());
  }
};

TEST_F(GameStatesTest, TheControllerWaitsSixFramesEntersLoadingAndStartsTheFirstStep) {
  // Capturing starts before Build, so the error count at the end covers the building of the scene
  // as well as the frames.
  engine::LogCapture log;
  Build();
  engine::GameObject* publisherObject = engine::GameObject::Find(GameStates::PUBLISHER_OBJECT);
  ASSERT_NE(publisherObject, nullptr);
  EXPECT_NE(engine::GameObject::Find(GameStates::SPLASH_OBJECT), nullptr);
  // The cross-promotion holder sits under the publisher's controller, its view switched off.
  engine::CrossPromotionView* view = HwCrossPromoInstance::View();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetName(), GameStates::CROSS_PROMOTION_OBJECT);
  EXPECT_EQ(view->GetTransform()->GetParent(), publisherObject->GetTransform());
  EXPECT_FALSE(HwCrossPromoInstance::IsActive());
  // Six frames of waiting, a seventh that builds the machine and enters StateLoading, and an
  // eighth that runs the first step.
  Frames(8);
  std::vector<std::string> trace;
  for (const engine::LogEntry& entry : log.Entries()) {
    if (entry.message.starts_with("[MainController]") ||
        entry.message.starts_with("[StateLoading] frame")) {
      trace.push_back(entry.message);
    }
  }
  EXPECT_EQ(trace, (std::vector<std::string>{
                       "[MainController] frame 1: waiting (1 of 6)",
                       "[MainController] frame 2: waiting (2 of 6)",
                       "[MainController] frame 3: waiting (3 of 6)",
                       "[MainController] frame 4: waiting (4 of 6)",
                       "[MainController] frame 5: waiting (5 of 6)",
                       "[MainController] frame 6: waiting (6 of 6)",
                       "[MainController] frame 7: building the state machine",
                       "[MainController] frame 7: entered StateLoading",
                       "[StateLoading] frame 8: step 1 LoadGenerics",
                   }));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(GameStatesTest, TheReportFollowsTheStartUpToTheMenuAndTheSplashToItsEnd) {
  Build();
  RunReport::Value report = RunReport::Collect();
  // No frame has run, so there is no current state yet, but the splash is already in the scene.
  EXPECT_TRUE(report["state"].is_null());
  EXPECT_EQ(report["loading"], RunReport::Value::parse(R"({"stepFrames": [], "finishedFrame": null,
                                                           "progress": [], "waiting": null})"));
  EXPECT_EQ(report["splash"], true);

  // The SDK has been asked to initialize but is not ready, which holds the loading at its consent
  // step.
  ASSERT_TRUE(RunUntil([this] { return publisher->initializations > 0; }));
  report = RunReport::Collect();
  EXPECT_EQ(report["state"], "StateLoading");
  EXPECT_EQ(report["loading"]["waiting"], "LoadConsent");
  EXPECT_EQ(report["loading"]["stepFrames"].size(), 5u);

  PublisherReady();
  ASSERT_TRUE(RunUntil([this] { return InMenu(); }));
  report = RunReport::Collect();
  EXPECT_EQ(report["state"], "StateMenu");
  EXPECT_EQ(report["splash"], true);  // still fading out
  // RunUntil tests its condition before running another frame, so Frame() is still the one in
  // which the menu became current.
  EXPECT_EQ(report["loading"]["finishedFrame"], Frame());
  EXPECT_EQ(report["loading"]["progress"].size(), 13u);
  // The fade-out takes roughly 35 frames (about 10 before it starts, 20 at 3 alpha per second, and
  // a few to destroy the screen), so 60 leaves room.
  ASSERT_TRUE(RunUntil([] { return !RunReport::Collect()["splash"].get<bool>(); }, 60));
  EXPECT_EQ(engine::GameObject::FindObjectOfType<SplashScreen>(true), nullptr);
}

}  // namespace
}  // namespace game
