// The level progress bars: the slider easing towards the target by the clamped share of each
// frame, the portals bar counting nine portals, and the races bar's markers taking their targets
// across the track, easing per axis, ignoring unknown indexes, showing and hiding.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "src/ui/LevelProgressDisplay.h"
#include "src/ui/LevelProgressDisplayPortals.h"
#include "src/ui/LevelProgressDisplayRaces.h"
#include "tests/ui/HudFixture.h"

namespace game {
namespace {

class LevelProgressDisplayTest : public testing::HudTest {};

TEST_F(LevelProgressDisplayTest, TheSliderEasesByTheClampedShareOfEachFrame) {
  auto* bar = Load<LevelProgressDisplay>("LevelProgressDisplay");
  ASSERT_TRUE(bar && bar->slider);
  bar->ResetProgress();
  bar->SetProgress(0.6f);
  ui.Frames(1);
  // 4 x 1/60 of the gap each frame.
  const float share = 4.0f / 60.0f;
  EXPECT_NEAR(bar->slider->GetValue(), 0.6f * share, 1e-5f);
  ui.Frames(1);
  EXPECT_NEAR(bar->slider->GetValue(), 0.6f * (1 - (1 - share) * (1 - share)), 1e-5f);

  // A frame of a quarter second or more closes the whole gap, never overshooting it.
  ui.SetFrameDelta(0.5);
  ui.Frames(1);
  EXPECT_FLOAT_EQ(bar->slider->GetValue(), 0.6f);

  // Paused, the bar stands still; a reset is at once.
  ui.SetFrameDelta(1.0 / 60);
  bar->SetProgress(1);
  ui.SetTimeScale(0);
  ui.Frames(10);
  EXPECT_FLOAT_EQ(bar->slider->GetValue(), 0.6f);
  bar->ResetProgress();
  EXPECT_EQ(bar->slider->GetValue(), 0);
  EXPECT_EQ(bar->progress, 0);
}

TEST_F(LevelProgressDisplayTest, TheTitleTakesTextAndColour) {
  auto* bar = Load<LevelProgressDisplay>("LevelProgressDisplay");
  ASSERT_TRUE(bar && bar->text);
  bar->SetLabel("BONUS LEVEL", {1, 235 / 255.0f, 4 / 255.0f, 1});
  EXPECT_EQ(bar->text->GetText(), "BONUS LEVEL");
  EXPECT_FLOAT_EQ(bar->text->GetColor().g, 235 / 255.0f);
}

TEST_F(LevelProgressDisplayTest, ThePortalsBarCountsNinePortals) {
  auto* bar = Load<LevelProgressDisplayPortals>("LevelProgressDisplayPortals");
  ASSERT_TRUE(bar);
  for (auto [portals, target] : {std::pair{0, 0.0f}, {3, 1.0f / 3}, {9, 1.0f}}) {
    bar->SetProgress(portals);
    EXPECT_FLOAT_EQ(bar->progress, target) << portals << " portals";
  }
}

class RacesBarTest : public testing::HudTest {
 protected:
  void SetUp() override {
    bar = Load<LevelProgressDisplayRaces>("LevelProgressDisplayRaces");
    ASSERT_TRUE(bar && bar->opponentsParent);
    ASSERT_EQ(bar->opponents.size(), 8u);
    width = bar->opponentsParent->GetRect().width;
    ASSERT_GT(width, 0);
  }
  engine::Vector2 At(int i) const { return bar->opponents[i]->GetAnchoredPosition(); }

  LevelProgressDisplayRaces* bar = nullptr;
  float width = 0;
};

TEST_F(RacesBarTest, MarkersStartAimedAtTheTracksLeftEndAndEasePerAxis) {
  ASSERT_EQ(bar->opponentsPositions.size(), 8u);
  const float firstY = At(0).y;
  for (const engine::Vector2& target : bar->opponentsPositions) {
    EXPECT_FLOAT_EQ(target.x, -width / 2);
    EXPECT_FLOAT_EQ(target.y, firstY);
  }

  // Instant: there at once, at its own height; clamped into the track.
  bar->SetOpponentProgress(1, 0.25f, true);
  EXPECT_FLOAT_EQ(At(1).x, -width / 2 + 0.25f * width);
  bar->SetOpponentProgress(2, 7, true);
  EXPECT_FLOAT_EQ(At(2).x, width / 2);
  bar->SetOpponentProgress(3, -1, true);
  EXPECT_FLOAT_EQ(At(3).x, -width / 2);

  // Eased: each axis closes 4 x dt of its own gap per frame.
  bar->opponents[4]->SetAnchoredPosition({0, 40});
  bar->opponentsPositions[4] = {100, 0};
  ui.Frames(1);
  const float share = 4.0f / 60.0f;
  EXPECT_NEAR(At(4).x, 100 * share, 1e-3f);
  EXPECT_NEAR(At(4).y, 40 - 40 * share, 1e-3f);
  ui.SetFrameDelta(1);
  ui.Frames(1);
  EXPECT_NEAR(At(4).x, 100, 1e-3f);
  EXPECT_NEAR(At(4).y, 0, 1e-3f);
}

TEST_F(RacesBarTest, UnknownMarkerIndexesAreIgnored) {
  const auto targets = bar->opponentsPositions;
  auto ball = engine::SpriteAtlas::Default().Get("ball");
  for (int index : {8, 9, -1, 1000}) {
    bar->SetOpponentProgress(index, 0.5f, true);
    bar->ShowOpponent(index, ball);
  }
  EXPECT_EQ(bar->opponentsPositions, targets);
  for (const auto& marker : bar->opponents) EXPECT_FALSE(Active(marker.Get()));
}

TEST_F(RacesBarTest, ShownOpponentsGetTheirIconOnAGreyFrameAndHideBackAtTheStart) {
  auto ball = engine::SpriteAtlas::Default().Get("ball");
  bar->ShowOpponent(5, ball);
  ASSERT_TRUE(Active(bar->opponents[5].Get()));
  auto* frame = bar->opponents[5]
                    ->GetTransform()
                    ->GetChild(0)
                    ->GetGameObject()
                    ->GetComponent<engine::Image>();
  auto* icon = bar->opponents[5]
                   ->GetTransform()
                   ->GetChild(1)
                   ->GetGameObject()
                   ->GetComponent<engine::Image>();
  ASSERT_TRUE(frame && icon);
  EXPECT_EQ(icon->GetSprite(), ball);
  EXPECT_EQ(frame->GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  bar->ShowPlayerSphere(ball);
  EXPECT_TRUE(Active(bar->playerSphere.Get()));

  bar->SetOpponentProgress(5, 0.8f, true);
  bar->HideSpheres();
  EXPECT_FALSE(Active(bar->opponents[5].Get()));
  EXPECT_FALSE(Active(bar->playerSphere.Get()));
  EXPECT_FLOAT_EQ(At(5).x, -width / 2);
}

}  // namespace
}  // namespace game
