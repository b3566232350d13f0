// The shared context on the game camera and the ball views: the road-trip filter's fades on game
// time (blend 0 shows the table, 1 hides it), what a missing filter texture leaves, and the
// progress the road-trip and rings-master balls are given with the current view.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/PngImage.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Texture2D.h"
#include "src/ball/Gameplay.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/ball/views/VisualSphereViewRingsMaster.h"
#include "src/ball/views/VisualSphereViewRoadTrip.h"
#include "tests/level/SharedDataFixture.h"
#include "tests/support/TempFolder.h"

namespace game::testing {
namespace {

// A hub whose camera operator holds the game camera, and the filter textures 01 and 02.
class RoadTripFilterTest : public SharedDataFixture {
 protected:
  // The root is remembered before anything that can fail, because TearDown runs even after a
  // failed SetUp and puts it back. The hub goes into the shared context last, once its operator
  // and camera are linked.
  void SetUp() override {
    SharedDataFixture::SetUp();
    previousRoot = engine::Resources::Root();
    std::filesystem::create_directories(content.Path() / "FX/LUT");
    for (const char* name : {"RoadTrip_01", "RoadTrip_02"}) {
      // The table's pixels play no part in these tests; it only has to load and carry its file's
      // name.
      engine::Texture2D table(16, 1);
      ASSERT_TRUE(
          engine::PngImage::Write(table, content.Path() / "FX/LUT" / (std::string(name) + ".png")));
    }
    engine::Resources::SetRoot(content.Path());
    // Clearing after the root changes, here and again in TearDown, keeps resources loaded under
    // one root from being served under another.
    engine::Resources::ClearCache();
    hub = engine::GameObject::Create("Game")->AddComponent<Gameplay>();
    hub->standAlone = false;
    camera = engine::GameObject::Create("Game Camera")->AddComponent<engine::Camera>();
    auto* cameraOperator = engine::GameObject::Create("Operator")->AddComponent<CameraOperator>();
    cameraOperator->theCamera = camera;
    hub->cameraOperator = cameraOperator;
    shared.gameplay = hub;
  }
  void TearDown() override {
    engine::Resources::SetRoot(previousRoot);
    engine::Resources::ClearCache();
    // The fade test stops game time, and the scale is global, so it is put back here even if that
    // test ends early.
    engine::Time::SetTimeScale(1);
    SharedDataFixture::TearDown();
  }

  // Without an effect this is NaN, which fails every float comparison, so a missing effect can't
  // pass for a blend of 0.
  float Blend() const { return shared.colorGrading ? shared.colorGrading->GetBlend() : NAN; }
  // Frames of 1/60 s for about that long.
  void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

  engine::testing::TempFolder content;
  std::filesystem::path previousRoot;
  Gameplay* hub = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(RoadTripFilterTest, OnAtOnceShowsTheTableFullyOnTheGameCamera) {
  // The arguments are on or off, the table's number, the fade's length and its delay, both in
  // seconds. A length of 0 applies the change within the call, which is why no frame is run in
  // this test.
  shared.SetActiveRoadTripLUT(true, 1, 0, 0);
  ASSERT_TRUE(shared.colorGrading);
  EXPECT_EQ(shared.colorGrading->GetGameObject(), camera->GetGameObject());
  EXPECT_TRUE(shared.IsActiveRoadTripLUT());
  EXPECT_FLOAT_EQ(Blend(), 0);
  ASSERT_NE(camera->colorGradingLut, nullptr);
  EXPECT_EQ(camera->colorGradingLut->name, "RoadTrip_01");
  EXPECT_FLOAT_EQ(camera->colorGradingContribution, 1) << "blend 0: the table counts fully";

  shared.SetActiveRoadTripLUT(true, 2, 0, 0);
  EXPECT_EQ(camera->colorGradingLut->name, "RoadTrip_02") << "the same effect, another table";

  shared.SetActiveRoadTripLUT(false, 2, 0, 0);
  EXPECT_FALSE(shared.colorGrading) << "off at once destroys the effect";
  EXPECT_FALSE(shared.IsActiveRoadTripLUT());
  EXPECT_EQ(camera->colorGradingLut, nullptr);
  EXPECT_EQ(camera->GetGameObject()->GetComponent<engine::ColorGrading>(), nullptr);

  shared.SetActiveRoadTripLUT(true, 1, 0, 0);
  EXPECT_TRUE(shared.colorGrading) << "a new effect";
  EXPECT_NE(camera->colorGradingLut, nullptr);
}

// The fade in takes blend from 1 to 0, the fade out from 0 to 1.
TEST_F(RoadTripFilterTest, FadesRunOnGameTimeAfterTheirDelayWithAnOutSineCurve) {
  shared.SetActiveRoadTripLUT(true, 1, 2, 0.5f);
  EXPECT_FLOAT_EQ(Blend(), 1) << "the fade in starts from nothing shown";
  EXPECT_TRUE(shared.IsActiveRoadTripLUT());
  Seconds(0.5f);
  EXPECT_NEAR(Blend(), 1, 1e-3f) << "still in the delay";
  // One second into a fade of two: sin(0.5 * pi / 2) is 0.707, which leaves a blend of about
  // 0.293. The tolerance allows for a frame more or less.
  Seconds(1);
  EXPECT_NEAR(Blend(), 1 - std::sin(M_PI / 4), 0.02f) << "half-way on the out-sine curve";

  engine::Time::SetTimeScale(0);
  const float paused = Blend();
  Seconds(3);
  EXPECT_FLOAT_EQ(Blend(), paused) << "game time stands still";
  engine::Time::SetTimeScale(1);
  // One second of the fade was left when time stopped; the extra 0.2 s makes sure its end is
  // passed.
  Seconds(1.2f);
  EXPECT_FLOAT_EQ(Blend(), 0);

  shared.SetActiveRoadTripLUT(false, 1, 1, 0);
  EXPECT_FALSE(shared.IsActiveRoadTripLUT()) << "reported off as the fade out starts";
  EXPECT_FLOAT_EQ(Blend(), 0);
  Seconds(0.5f);
  // Half-way the out-sine curve is already at about 0.707, clearly above the 0.5 of a straight
  // line.
  EXPECT_GT(Blend(), 0.5f);
  ASSERT_TRUE(shared.colorGrading);
  Seconds(0.6f);
  EXPECT_FALSE(shared.colorGrading) << "destroyed when the fade out completes";
  EXPECT_EQ(camera->colorGradingLut, nullptr);
}

TEST_F(RoadTripFilterTest, ANewRequestKillsTheRunningFade) {
  shared.SetActiveRoadTripLUT(true, 1, 2, 0);
  Seconds(0.5f);
  shared.SetActiveRoadTripLUT(false, 1, 0, 0);
  EXPECT_FALSE(shared.tweenColorGradingBlend.IsActive());
  // Longer than the 1.5 s the killed fade in still had to go, so it would have shown itself if it
  // were running.
  Seconds(3);
  EXPECT_FALSE(shared.colorGrading);

  shared.SetActiveRoadTripLUT(true, 1, 0, 0);
  shared.SetActiveRoadTripLUT(false, 1, 1, 0);
  Seconds(0.5f);
  shared.SetActiveRoadTripLUT(true, 2, 0, 0);
  // Passes the moment at which the fade out would have completed and destroyed the effect.
  Seconds(1);
  ASSERT_TRUE(shared.colorGrading) << "the killed fade out destroys nothing";
  EXPECT_FLOAT_EQ(Blend(), 0);
  EXPECT_TRUE(shared.IsActiveRoadTripLUT());
}

// The filter is reported on only once it shows; a missing texture leaves it as it was.
TEST_F(RoadTripFilterTest, AMissingTextureLeavesTheFilterAsItWasAndReportedAsItIs) {
  // Only tables 01 and 02 were written in SetUp, so 7 here and 9 below can't be found.
  shared.SetActiveRoadTripLUT(true, 7, 0, 0);
  EXPECT_FALSE(shared.IsActiveRoadTripLUT());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "FX/LUT/RoadTrip_07"));
  EXPECT_EQ(camera->colorGradingLut, nullptr) << "nothing is shown";

  shared.SetActiveRoadTripLUT(true, 1, 0, 0);
  shared.SetActiveRoadTripLUT(true, 9, 0, 0);
  EXPECT_TRUE(shared.IsActiveRoadTripLUT()) << "the first filter still shows";
  EXPECT_EQ(camera->colorGradingLut->name, "RoadTrip_01");

  // A context without a hub has no camera to put the filter on; the request must leave it off and
  // create no effect.
  SharedData noHub;
  noHub.SetActiveRoadTripLUT(true, 1, 0, 0);
  EXPECT_FALSE(noHub.IsActiveRoadTripLUT());
  EXPECT_FALSE(noHub.colorGrading);
}

// Runs on the plain fixture, as it needs no filter tables or camera. Making a view current is what
// hands it the player's progress: the completed road trips as stickers, the rings as a count.
TEST_F(SharedDataFixture, TheCurrentViewOfAProgressBallGetsThePlayersProgress) {
  Collection({VantuSphereModels::Quastel}, {0}, {1});
  Inventory().roadTripsCompleted = {1, 3};
  Inventory().ringsMasterRings = 4;
  auto* roadTrip = engine::GameObject::Create("RoadTrip")->AddComponent<VisualSphereViewRoadTrip>();
  roadTrip->SetSphereName();
  auto* rings = engine::GameObject::Create("Rings")->AddComponent<VisualSphereViewRingsMaster>();
  rings->SetSphereName();

  shared.SetCurrentSphereView(roadTrip);
  EXPECT_EQ(shared.currentSphereView, roadTrip);
  EXPECT_TRUE(roadTrip->stickersSet);
  EXPECT_EQ(roadTrip->stickers, (std::vector<int32_t>{1, 3}));
  EXPECT_FALSE(roadTrip->forcedUpdate);
  shared.SetCurrentSphereView(rings);
  EXPECT_EQ(rings->ringsCount, 4);

  // A fresh context still records the current view, but has no progress to pass on, so the view's
  // stickers stay unset.
  SharedData early;
  auto* later = engine::GameObject::Create("Later")->AddComponent<VisualSphereViewRoadTrip>();
  later->SetSphereName();
  early.SetCurrentSphereView(later);
  EXPECT_EQ(early.currentSphereView, later);
  EXPECT_FALSE(later->stickersSet) << "no economy yet: nothing to show";
}

}  // namespace
}  // namespace game::testing
