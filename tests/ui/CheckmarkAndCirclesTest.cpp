// The check mark's two quads by percent (corners, channels, the second stroke only past half)
// and the circles' hand-timed timeline: one circle's visibility and alpha blinks at duration 2,
// and Play ignored while it plays.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/ui/CheckmarkMask.h"
#include "src/ui/CirclesAnimation.h"
#include "tests/ui/UiHarness.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

// Sets animationPercent by hand and reads the rebuilt mesh for the check mark, and runs frames
// against the clock for the circles, sampling visibility and alpha at chosen times. The check mark
// test needs only the bare harness; the timeline tests share a fixture that wires eight images
// into a CirclesAnimation lasting 2 s. Times in those tests count from the call to Play, since the
// component does not start by itself.
class CheckmarkAndCirclesTest : public testing::UiHarnessTest {};

TEST_F(CheckmarkAndCirclesTest, TheCheckMarkDrawsItsStrokesOneAfterTheOther) {
  auto* mask = ui.Rect("Tick", nullptr, {200, 200})->GetGameObject()->AddComponent<CheckmarkMask>();
  mask->StartTL = {-60, 10};
  mask->StartTR = {-50, 20};
  mask->StartBR = {-50, 0};
  mask->StartBL = {-60, -10};
  mask->EndTL = {-10, -30};
  mask->EndTR = {0, -20};
  mask->EndBR = {0, -40};
  mask->EndBL = {-10, -50};
  mask->StartP1 = {-10, -30};
  mask->StartP2 = {0, -20};
  mask->StartP3 = {0, -40};
  mask->StartP4 = {-10, -50};
  mask->EndP1 = {70, 70};
  mask->EndP2 = {80, 80};
  mask->EndP3 = {80, 60};
  mask->EndP4 = {70, 50};
  struct Case {
    float percent;
    float first;   // how far the first stroke has grown
    float second;  // the second's, negative when it is not drawn
  };
  // Each stroke takes half of the percentage: the first grows by twice the percent, the second by
  // twice the percent less one, both held within 0 and 1. So 0.75 gives a full first stroke and
  // half of the second. At exactly 0.5 the second is not drawn yet, and values outside 0 to 1 act
  // like the nearest end.
  const Case cases[] = {{0, 0, -1}, {0.25f, 0.5f, -1}, {0.5f, 1, -1}, {0.75f, 1, 0.5f},
                        {1, 1, 1},  {1.7f, 1, 1},      {-0.3f, 0, -1}};
  for (const Case& c : cases) {
    mask->animationPercent = c.percent;
    ui.Frames(1);
    const engine::VertexHelper& mesh = mask->Rebuild();
    const auto& v = mesh.Vertices();
    // Fatal, because the lambda below indexes v without a bounds check.
    ASSERT_EQ(v.size(), c.second < 0 ? 4u : 8u) << c.percent;
    EXPECT_EQ(mesh.Indices(),
              (c.second < 0 ? std::vector<uint32_t>{0, 1, 2, 2, 3, 0}
                            : std::vector<uint32_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}))
        << c.percent;
    // Each corner moves in a straight line from its start to its end: at percent 0.25 vertex 0 is
    // halfway from (-60, 10) to (-10, -30), at (-35, -10).
    auto expect = [&](int i, Vector2 start, Vector2 end, float t) {
      const Vector2 at = start + (end - start) * t;
      EXPECT_NEAR(v[i].position.x, at.x, 1e-4f) << c.percent << " vertex " << i;
      EXPECT_NEAR(v[i].position.y, at.y, 1e-4f) << c.percent << " vertex " << i;
      EXPECT_EQ(v[i].position.z, 0);
      EXPECT_EQ(v[i].color, engine::Color32(0, 255, 0, 255));
      EXPECT_EQ(v[i].normal, Vector3(0));
      EXPECT_EQ(v[i].tangent, engine::Vector4(0));
      EXPECT_EQ(v[i].uv0, engine::Vector4(0));
      EXPECT_EQ(v[i].uv1, engine::Vector4(0));
      EXPECT_EQ(v[i].uv2, engine::Vector4(0));
    };
    expect(0, mask->StartTL, mask->EndTL, c.first);
    expect(1, mask->StartTR, mask->EndTR, c.first);
    expect(2, mask->StartBR, mask->EndBR, c.first);
    expect(3, mask->StartBL, mask->EndBL, c.first);
    if (c.second >= 0) {
      expect(4, mask->StartP1, mask->EndP1, c.second);
      expect(7, mask->StartP4, mask->EndP4, c.second);
    }
  }
}

class CirclesTimelineTest : public testing::UiHarnessTest {
 protected:
  void SetUp() override {
    engine::RectTransform* root = ui.Rect("Circles", nullptr, {300, 300});
    // Kept off until the images and the duration are assigned, so the component is first switched
    // on with all these references filled.
    root->GetGameObject()->SetActive(false);
    circles = root->GetGameObject()->AddComponent<CirclesAnimation>();
    engine::Ref<engine::Image>* fields[] = {&circles->circleOutterSlim0, &circles->circleOutterBig,
                                            &circles->circleOutterSlim1, &circles->circleInnerBig1,
                                            &circles->circleInnerBig2,   &circles->circleInnerBig3,
                                            &circles->circleInnerBig4,   &circles->circleInner};
    for (auto* field : fields) {
      *field = ui.Rect("Circle", root, {200, 200})->GetGameObject()->AddComponent<engine::Image>();
    }
    circles->duration = 2;
    root->GetGameObject()->SetActive(true);
  }
  bool Visible(const engine::Ref<engine::Image>& circle) const {
    return circle->GetGameObject()->IsActiveSelf();
  }

  CirclesAnimation* circles = nullptr;
};

TEST_F(CirclesTimelineTest, TheBigOuterCircleShowsToSixTenthsAndBlinksItsAlpha) {
  EXPECT_FALSE(Visible(circles->circleOutterBig)) << "the circles start hidden";
  ui.Frames(5);
  EXPECT_FALSE(Visible(circles->circleOutterBig)) << "played by itself";
  circles->Play();
  ui.SetFrameDelta(0.01);
  struct Sample {
    double at;
    bool visible;
    float alpha;
  };
  // Six tenths of 2 s is 1.2 s, so the circle is still on at 1.15 and gone at 1.25. From 0.85 to
  // 1.15 the samples are 0.1 s apart and the alpha swaps between 0.5 and 0, a blink that wider
  // spacing could miss.
  const Sample samples[] = {{0.05, true, 0},  {0.6, true, 0.25f}, {0.85, true, 0.5f},
                            {0.95, true, 0},  {1.05, true, 0.5f}, {1.15, true, 0},
                            {1.25, false, 0}, {1.9, false, 0}};
  double now = 0;
  for (const Sample& s : samples) {
    ui.Seconds(s.at - now);
    now = s.at;
    EXPECT_EQ(Visible(circles->circleOutterBig), s.visible) << s.at;
    if (s.visible) {
      EXPECT_NEAR(circles->circleOutterBig->GetColor().a, s.alpha, 0.02f) << s.at;
    }
  }
  // The thin outer ring stays to the end.
  EXPECT_TRUE(Visible(circles->circleOutterSlim0));
  // Brings the clock from 1.9 s to the full 2 s.
  ui.Seconds(0.1);
  EXPECT_FALSE(Visible(circles->circleOutterSlim0));
}

TEST_F(CirclesTimelineTest, PlayWhilePlayingIsIgnoredAndAFinishedTimelineReplays) {
  circles->Play();
  ui.Seconds(1.0);
  // The clock stands at 1 s here. With this call ignored it reaches 1.25 s below and the big
  // circle is off; a restart would put it at 0.25 s, when that circle still shows.
  circles->Play();
  ui.Seconds(0.25);
  EXPECT_FALSE(Visible(circles->circleOutterBig)) << "a second Play restarted the timeline";
  // This makes 2.25 s in all, past the 2 s duration.
  ui.Seconds(1.0);
  EXPECT_FALSE(circles->tween.IsPlaying());
  circles->Play();
  ui.Seconds(0.3);
  EXPECT_TRUE(Visible(circles->circleOutterBig)) << "the kept timeline did not replay";
  EXPECT_TRUE(Visible(circles->circleOutterSlim0));
}

}  // namespace
}  // namespace game
