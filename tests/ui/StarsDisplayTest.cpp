// The key stars: the counts a row shows (held to the row), partial stars, the pop-in timeline
// with its sound events, a range past the row (logged, cut to the row) and each star's own
// material.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/ui/StarsDisplay.h"
#include "tests/ui/UiHarness.h"

namespace game {
namespace {

using testing::UiHarnessTest;

class StarsDisplayTest : public UiHarnessTest {
 protected:
  void SetUp() override {
    engine::RectTransform* row = ui.Rect("Keys", nullptr, {300, 100});
    // The row is built inactive and switched on once starList is full, so start-up work that waits
    // for activation finds all three stars.
    row->GetGameObject()->SetActive(false);
    display = row->GetGameObject()->AddComponent<StarsDisplay>();
    for (int i = 0; i < 3; ++i) {
      auto* rect = ui.Rect("Star", row, {90, 90}, {-100.0f + 100 * i, 0});
      auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
      image->SetType(engine::Image::Type::Filled);
      auto* star = rect->GetGameObject()->AddComponent<Star>();
      display->starList.emplace_back(star);
    }
    row->GetGameObject()->SetActive(true);
    // The event is global and the handler holds this fixture, so TearDown has to remove it before
    // the fixture goes away.
    appeared = UIPublicEvents::OnUIStarAppeared().Add([this] { ++popped; });
  }
  void TearDown() override { UIPublicEvents::OnUIStarAppeared().Remove(appeared); }

  Star& At(int i) { return *display->starList[static_cast<size_t>(i)]; }
  // The fallback of -1 keeps a material without this value from passing as an empty or a full
  // star.
  float Interpolation(int i) { return At(i).imageMaterial->GetFloat(Star::INTERPOLATION, -1); }
  float Fill(int i) { return At(i).image->GetFillAmount(); }
  float Scale(int i) { return At(i).GetTransform()->GetLocalScale().x; }
  // 1 full, 0 empty, per star.
  std::vector<float> Shown() { return {Interpolation(0), Interpolation(1), Interpolation(2)}; }

  StarsDisplay* display = nullptr;
  engine::EventToken appeared;
  int popped = 0;
};

TEST_F(StarsDisplayTest, CountsAreHeldToTheRowAndAPartStarIsFilledPart) {
  struct Case {
    int n;
    std::vector<float> shown;
  };
  // Counts are cut to 0..3, so 5 fills the row and -1 empties it. Each case starts from what the
  // one before left, so 2 after -1 also checks that stars come back.
  const Case cases[] = {{5, {1, 1, 1}}, {-1, {0, 0, 0}}, {2, {1, 1, 0}}, {0, {0, 0, 0}}};
  for (const Case& c : cases) {
    display->SetNumberOfStars(c.n);
    EXPECT_EQ(Shown(), c.shown) << c.n;
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(At(i).GetGameObject()->IsActiveSelf()) << "an empty star stays visible";
      EXPECT_FLOAT_EQ(Fill(i), 1) << c.n;
    }
  }
  display->ShowStars(1.5f);
  // For a part count the material reads full on all three stars and the fill amount does the work:
  // star i gets 1.5 - i held to 0..1, so 1, 0.5 and 0.
  EXPECT_EQ(Shown(), (std::vector<float>{1, 1, 1}));
  EXPECT_FLOAT_EQ(Fill(0), 1);
  EXPECT_FLOAT_EQ(Fill(1), 0.5f);
  EXPECT_FLOAT_EQ(Fill(2), 0);
  // Each star draws with its own copy of the material.
  EXPECT_NE(At(0).imageMaterial, At(1).imageMaterial);
  EXPECT_EQ(At(0).image->GetMaterial(), At(0).imageMaterial);
}

TEST_F(StarsDisplayTest, ShowAnimatedPopsTheRangeIntervalApartWithOneEventEach) {
  // Star 0 is shown at once, then stars 1 and 2 pop, the end 3 being left out. Each pop lasts 0.3
  // s and they start 0.25 s apart.
  display->ShowAnimated(1, 3, 0.3f, 0.25f);
  EXPECT_EQ(Shown(), (std::vector<float>{1, 0, 0}));
  ui.Frames(1);
  EXPECT_EQ(popped, 1);
  EXPECT_EQ(Shown(), (std::vector<float>{1, 1, 0}));
  EXPECT_GT(Scale(1), 2.5f) << "star 1 pops from three times its size";
  ui.Seconds(0.15);
  EXPECT_GT(Scale(1), 1.05f);
  EXPECT_LT(Scale(1), 3);
  // The frame and the two waits together pass 0.25 s, when star 2 is due.
  ui.Seconds(0.1);
  EXPECT_EQ(popped, 2);
  EXPECT_EQ(Interpolation(2), 1);
  // Brings the time to about 0.6 s, past the last pop's end at 0.25 + 0.3 = 0.55 s.
  ui.Seconds(0.35);
  EXPECT_FLOAT_EQ(Scale(1), 1);
  EXPECT_FLOAT_EQ(Scale(2), 1);
  EXPECT_EQ(popped, 2);
  EXPECT_FLOAT_EQ(Scale(0), 1);
}

TEST_F(StarsDisplayTest, ARangePastTheRowIsCutToItAndLogged) {
  engine::LogCapture log;
  display->ShowAnimated(0, 5, 0.3f, 0.1f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[StarsDisplay]"));
  ui.Seconds(1);
  EXPECT_EQ(popped, 3);
  EXPECT_EQ(Shown(), (std::vector<float>{1, 1, 1}));
  // GetStar counts from 1, so 0 and 4 both lie outside the row of three.
  EXPECT_EQ(display->GetStar(0), nullptr);
  EXPECT_EQ(display->GetStar(4), nullptr);
  EXPECT_EQ(display->GetStar(3), &At(2));

  // A new show drops a pop that is still waiting.
  display->ShowAnimated(0, 3, 0.3f, 1);
  // No frame has run since the show, so all its pops are still waiting. The 3 s wait covers their
  // due times of 0, 1 and 2 s.
  display->HideAll();
  ui.Seconds(3);
  EXPECT_EQ(Shown(), (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(popped, 3);
}

}  // namespace
}  // namespace game
