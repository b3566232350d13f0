// The duel and race displays: the intro's waits for an opponent and the name edit, scores and win
// marks, the scored banner, the start countdown's look and steps with their sound events, and the
// world-anchored markers (size by distance, clamping, a ball behind the camera, references a
// template forgot).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteAtlas.h"
#include "src/ball/body/PowerBomb.h"
#include "src/ball/body/VantuTarget.h"
#include "src/foundation/GameCommon.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/ui/GameStartCountdown.h"
#include "src/ui/OpponentIcon.h"
#include "src/ui/PlayerProgress.h"
#include "src/ui/ScreenPVPIngame.h"
#include "src/ui/ScreenPVPStart.h"
#include "src/ui/SphereSprites.h"
#include "tests/ui/PlayScreenTemplate.h"
#include "tests/ui/UiHarness.h"

namespace game {
namespace {

using testing::LoadPlayScreen;

// Checks the duel and race displays by putting templates or bare markers on a UiHarness canvas,
// stepping its clock and reading back text, activity, size and position. Time moves when a test
// calls Frames, Seconds or WaitForOpponent, or taps, so each test sets state, steps, then looks.
// RaceDuelHudTest owns the harness that the other fixtures inherit. CountdownTest adds listeners
// that log each countdown event with its game time and label text, and MarkerTest adds a camera
// and two balls whose positions the tests set by hand. A marker places itself during a frame, so
// at least one frame must run between moving a ball and reading the marker.
bool Active(const engine::Component* part) {
  return part && part->GetGameObject()->IsActiveInHierarchy();
}

class RaceDuelHudTest : public ::testing::Test {
 protected:
  testing::UiHarness ui;
};

// Unscaled seconds until the intro reports its opponent, at most `limit`.
double WaitForOpponent(testing::UiHarness& ui, const int& ready, double limit) {
  const double start = ui.UnscaledNow();
  // The intro's callback raises the caller's counter while ui.Frames runs below, which is why
  // `ready` comes in by reference. A copy would never change and each wait would run to the limit.
  const int before = ready;
  while (ready == before && ui.UnscaledNow() - start < limit) ui.Frames(1);
  // The result is a whole number of frames, so callers allow about a frame and a half of slack. A
  // timeout is not reported here: it comes back as roughly `limit`, which then fails the caller's
  // range check.
  return ui.UnscaledNow() - start;
}

TEST_F(RaceDuelHudTest, TheIntroWaitsTwoSecondsFirstThenOneToThreeAndAHideCancels) {
  auto* intro = LoadPlayScreen<ScreenPVPStart>(ui, "ScreenPVPStart");
  ASSERT_NE(intro, nullptr);
  int ready = 0;
  // Only the last slot, the one that reports the opponent, is wired. The four null actions are not
  // needed because this test taps nothing.
  intro->SetActions(nullptr, nullptr, nullptr, nullptr, [&ready] { ++ready; });
  intro->SetDetails("Player", "Rolling Rita", 0, 300, true);
  // The intro waits on real time, even with the game stopped.
  ui.SetTimeScale(0);

  intro->Show(false);
  EXPECT_TRUE(Active(intro->detailsLoading.Get()));
  EXPECT_FALSE(Active(intro->detailsMatch.Get()));
  // SetDetails has already handed over the opponent's name, yet the label must not reveal it while
  // the search is still running.
  EXPECT_EQ(intro->player2Label->GetText().find("Rolling Rita"), std::string::npos);
  EXPECT_FALSE(intro->buttonPlay->isVisible);
  EXPECT_FALSE(intro->buttonQuit->isVisible);
  // The limit of 5 s lies well above the longest wait of 3 s, so a report that never comes shows
  // up as a wrong time and not as a hang.
  EXPECT_NEAR(WaitForOpponent(ui, ready, 5), 2.0, 1.5 * ui.FrameDelta());
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(intro->player2Label->GetText(), "Rolling Rita");
  EXPECT_FALSE(intro->player2Loading->IsEnabled()) << "the dots stop over the name";
  EXPECT_FALSE(Active(intro->detailsLoading.Get()));
  EXPECT_TRUE(Active(intro->detailsMatch.Get()));

  // Later shows wait a random time from 1 to 3 s.
  engine::Random::InitState(37);
  // The fixed seed above makes the six waits the same on every run, so comparing the first with
  // the last below cannot fail by chance.
  std::vector<double> waits;
  for (int i = 0; i < 6; ++i) {
    intro->Hide(true);
    intro->Show(false);
    EXPECT_TRUE(Active(intro->detailsLoading.Get())) << "show " << i;
    waits.push_back(WaitForOpponent(ui, ready, 5));
    // The first show's fixed 2 s would also fit this range, so the check that the first and last
    // waits differ is what proves the times are drawn.
    EXPECT_GE(waits.back(), 1.0 - ui.FrameDelta()) << "show " << i;
    EXPECT_LE(waits.back(), 3.0 + 1.5 * ui.FrameDelta()) << "show " << i;
  }
  // One report from the first show and one from each of the six in the loop.
  EXPECT_EQ(ready, 7);
  EXPECT_NE(waits.front(), waits.back()) << "drawn afresh each show";
  EXPECT_EQ(intro->showCount, 7);

  // Hidden during the wait: no opponent is ever reported.
  intro->Hide(true);
  intro->Show(false);
  // Half a second is shorter than the shortest wait of 1 s, so the report is certainly still
  // pending when the intro is hidden.
  ui.Seconds(0.5);
  intro->Hide(true);
  // Together with the 0.5 s above this passes the longest wait of 3 s, so a wait that survived the
  // hide would have reported by now.
  ui.Seconds(4);
  EXPECT_EQ(ready, 7);
}

TEST_F(RaceDuelHudTest, EditedNamesAreCleanedAndNeverReadAsMarkup) {
  auto* intro = LoadPlayScreen<ScreenPVPStart>(ui, "ScreenPVPStart");
  ASSERT_NE(intro, nullptr);
  // The loop below dereferences all three, so a template that lost one ends the test here instead
  // of crashing it.
  ASSERT_TRUE(intro->player1Input && intro->player1Button && intro->player1Label);
  int editing = 0;
  std::vector<std::string> changed;
  intro->SetActions(
      nullptr, nullptr, [&editing] { ++editing; },
      [&changed](const std::string& name) { changed.push_back(name); }, nullptr);
  // Both names carry tags. With rich text off the labels draw them as plain characters, so a name
  // cannot recolour or restyle the screen.
  intro->SetDetails("<color=red>Bo</color>", "<b>Rita</b>", 0, 300, true);
  intro->Show(true);
  // Just past the first show's wait of 2 s, so the opponent's name has reached its label too.
  ui.Seconds(2.1);
  EXPECT_EQ(intro->player1Label->GetText(), "<color=red>Bo</color>");
  EXPECT_FALSE(intro->player1Label->GetSupportRichText());
  EXPECT_FALSE(intro->player2Label->GetSupportRichText());

  struct Case {
    std::string typed;
    std::string expected;  // empty: the generated default name
  };
  // The first literal is split because a hex escape takes every hex digit after it, so "\x01b"
  // would be read as one character. Its control characters go, also from the middle and the end,
  // leaving "Robin". The second case loses its leading two-byte sequence but keeps the one at the
  // end, so bytes above 0x7F are not simply stripped. The last two hold nothing but white space
  // and count as blank.
  for (const Case& c :
       {Case{"Ro\x01"
             "b\nin\x7f",
             "Robin"},
        Case{"\xC2\x85Zo\xC3\xA9", "Zo\xC3\xA9"}, Case{"   ", ""}, Case{"\t\r\n", ""}}) {
    // One tap swaps the label for the input field and locks the button, so a second tap cannot
    // open another edit on top of this one.
    ui.TapOn(intro->player1Button->rectTransform());
    EXPECT_TRUE(Active(intro->player1Input.Get()));
    EXPECT_FALSE(Active(intro->player1Label.Get()));
    EXPECT_FALSE(intro->player1Button->interactable());
    // The edit ends through the field itself, as a Return or a tap elsewhere ends it.
    intro->player1Input->SetText(c.typed);
    intro->player1Input->DeactivateInputField();
    // No frame runs between ending the edit and this check, so the change must be reported from
    // within DeactivateInputField. The assertion also guards the call to back() below.
    ASSERT_FALSE(changed.empty());
    const std::string& name = changed.back();
    if (c.expected.empty()) {
      // rfind with start position 0 can only match at the very beginning, which makes this a
      // prefix test. What follows "Player" is left open.
      EXPECT_EQ(name.rfind("Player", 0), 0u) << "blank gives the default name, got " << name;
    } else {
      EXPECT_EQ(name, c.expected);
    }
    EXPECT_EQ(intro->player1Label->GetText(), name);
    // The label, the stored name and the reported name must agree, so the cleaned text is used
    // everywhere and the raw input nowhere.
    EXPECT_EQ(intro->player1Name, name);
    EXPECT_FALSE(Active(intro->player1Input.Get()));
    EXPECT_TRUE(Active(intro->player1Label.Get()));
    EXPECT_TRUE(intro->player1Button->interactable());
  }
  // Four cases give four edit starts and four reports, so a blank entry is reported as well, with
  // its default name.
  EXPECT_EQ(editing, 4);
  EXPECT_EQ(changed.size(), 4u);
}

TEST_F(RaceDuelHudTest, WinMarksShowAtExactlyThreeGoals) {
  auto* bar = LoadPlayScreen<ScreenPVPIngame>(ui, "ScreenPVPIngame");
  ASSERT_NE(bar, nullptr);
  bar->Show(true);
  EXPECT_FALSE(Active(bar->player1Win.Get()));
  struct Case {
    int score1, score2;
    bool win1, win2;
  };
  // The order matters: 3:1 lights the first mark and 2:2 must put it out again, then 1:3 does the
  // same for the second. 4:1 shows that the test is for equality with three, not for three or
  // more.
  for (const Case& c : {Case{3, 1, true, false}, Case{2, 2, false, false}, Case{1, 3, false, true},
                        Case{0, 0, false, false}, Case{4, 1, false, false}}) {
    bar->SetScore(c.score1, c.score2);
    const std::string at = std::to_string(c.score1) + ":" + std::to_string(c.score2);
    EXPECT_EQ(bar->player1Score->GetText(), std::to_string(c.score1)) << at;
    EXPECT_EQ(bar->player2Score->GetText(), std::to_string(c.score2)) << at;
    EXPECT_EQ(Active(bar->player1Win.Get()), c.win1) << at;
    EXPECT_EQ(Active(bar->player2Win.Get()), c.win2) << at;
  }
  bar->Show(true);
  bar->Hide(true);
  bar->Show(true);
  EXPECT_FALSE(Active(bar->player1Win.Get())) << "a new show starts without marks";
}

TEST_F(RaceDuelHudTest, TheScoredBannerGrowsInItsFirstHalfAndGoesAfterASecondsHold) {
  auto* bar = LoadPlayScreen<ScreenPVPIngame>(ui, "ScreenPVPIngame");
  ASSERT_NE(bar, nullptr);
  bar->Show(true);
  const auto scale = [bar] { return bar->infoLabel->GetTransform()->GetLocalScale().x; };
  bar->ShowScored("Rita");
  EXPECT_EQ(bar->infoLabel->GetText(), "Rita SCORED!");
  EXPECT_TRUE(Active(bar->infoLabel.Get()));
  // Read before any frame has run, so ShowScored itself sets the starting size and the label never
  // flashes at full scale.
  EXPECT_FLOAT_EQ(scale(), 0.2f);
  // The growth eases in: full size once the eased value passes one half, a third of a second in.
  ui.Seconds(0.25);
  // At 0.25 s the banner is still growing. The next step takes it to 0.35 s, just past the point
  // where it reaches full size.
  EXPECT_GT(scale(), 0.2f);
  EXPECT_LT(scale(), 0.9f);
  ui.Seconds(0.1);
  EXPECT_NEAR(scale(), 1.0f, 1e-4f);
  // 0.25 + 0.1 + 1.1 makes 1.45 s, just short of the end. The 0.06 s that follow take it to 1.51
  // s, just past it.
  ui.Seconds(1.1);
  EXPECT_TRUE(Active(bar->infoLabel.Get()));
  ui.Seconds(0.06);
  EXPECT_FALSE(Active(bar->infoLabel.Get())) << "gone 1.5 s after it popped";

  // Hidden mid-banner: the banner goes with the bar and does not come back.
  bar->ShowScored("Bo");
  // Still within the growth, so the hide has a running tween to end.
  ui.Seconds(0.2);
  bar->Hide(true);
  bar->Show(true);
  EXPECT_FALSE(Active(bar->infoLabel.Get()));
  // A tween left running would go on changing the label during the next show, so it must be dead
  // and not merely out of sight.
  EXPECT_FALSE(bar->tweenScored.IsActive());
}

class CountdownTest : public RaceDuelHudTest {
 protected:
  void SetUp() override {
    countdown = LoadPlayScreen<GameStartCountdown>(ui, "GameStartCountdown");
    ASSERT_NE(countdown, nullptr);
    ASSERT_TRUE(countdown->label && countdown->outline && countdown->rectTransform);
    // Both events are reached through static functions and outlive the fixture, and the listeners
    // capture `this`. The tokens are kept so that TearDown can take them off again.
    numbers = UIPublicEvents::OnUIStarCountNo().Add([this] { Heard("number"); });
    gos = UIPublicEvents::OnUIStarCountGo().Add([this] { Heard("go"); });
  }
  void TearDown() override {
    // Without the removal a countdown in a later test would call into a destroyed fixture.
    UIPublicEvents::OnUIStarCountNo().Remove(numbers);
    UIPublicEvents::OnUIStarCountGo().Remove(gos);
  }
  void Heard(const std::string& event) {
    // The label is read at the moment of the event, so an entry such as "number 3" also proves
    // that the text was changed before the event was raised.
    heard.push_back({ui.GameNow(), event + " " + countdown->label->GetText()});
  }
  struct Raised {
    double at;
    std::string what;
  };

  GameStartCountdown* countdown = nullptr;
  engine::EventToken numbers;
  engine::EventToken gos;
  std::vector<Raised> heard;
};

TEST_F(CountdownTest, TheTransitionRaisesGrowsAndFadesTheNumber) {
  struct Case {
    float value;
    float y, scale, alpha;
    bool outline;
  };
  // The rows follow y = 250 + 150 * value and scale = 1 + value: 0.5 gives 325 and 1.5. Alpha
  // climbs by 20 * value at the start, so 0.02 gives 0.4, and falls as 10 * (1 - value) at the
  // end, so 0.95 gives 0.5 and 0.995 gives 0.05, with 1 as the ceiling between. The outline is off
  // at alpha 0.05 and below, and on at 0.4 and above.
  for (const Case& c : {Case{0.5f, 325, 1.5f, 1, true}, Case{0.95f, 392.5f, 1.95f, 0.5f, true},
                        Case{0.02f, 253, 1.02f, 0.4f, true}, Case{0, 250, 1, 0, false},
                        Case{0.995f, 399.25f, 1.995f, 0.05f, false}, Case{1, 400, 2, 0, false}}) {
    countdown->SetTransition(c.value);
    EXPECT_NEAR(countdown->rectTransform->GetAnchoredPosition().x, 0, 1e-4f) << c.value;
    EXPECT_NEAR(countdown->rectTransform->GetAnchoredPosition().y, c.y, 1e-3f) << c.value;
    EXPECT_NEAR(countdown->GetTransform()->GetLocalScale().x, c.scale, 1e-5f) << c.value;
    EXPECT_NEAR(countdown->GetTransform()->GetLocalScale().y, c.scale, 1e-5f) << c.value;
    // Only x and y grow; the depth scale is left alone.
    EXPECT_FLOAT_EQ(countdown->GetTransform()->GetLocalScale().z, 1) << c.value;
    EXPECT_NEAR(countdown->label->GetColor().a, c.alpha, 1e-4f) << c.value;
    EXPECT_EQ(countdown->outline->IsEnabled(), c.outline) << c.value;
  }
}

TEST_F(CountdownTest, StepsPerModeRaiseANumberEventEachThenTheGoEvent) {
  struct Case {
    const char* mode;
    bool longCountdown;
    float step;
    std::vector<std::string> events;
  };
  // The long form counts 3, 2, 1 and the short one starts at 1. The step length is passed
  // separately, so race and duel share the same events at a different pace.
  const std::vector<Case> cases = {
      {"race start",
       true,
       GameStartCountdown::STEP_SECONDS_RACE,
       {"number 3", "number 2", "number 1", "go GO!"}},
      {"duel start",
       true,
       GameStartCountdown::STEP_SECONDS_DUEL,
       {"number 3", "number 2", "number 1", "go GO!"}},
      {"duel after a goal", false, GameStartCountdown::STEP_SECONDS_DUEL, {"number 1", "go GO!"}},
  };
  for (const Case& c : cases) {
    heard.clear();
    int started = 0;
    const double start = ui.GameNow();
    countdown->Play(c.longCountdown, c.step, [&started] { ++started; });
    EXPECT_TRUE(Active(countdown));
    // The first event comes after a lead of 0.5 s and each later one a step after it. The time run
    // here covers the lead, one step per event including "GO!", and 0.1 s of margin for the
    // switch-off.
    ui.Seconds(0.5 + c.step * static_cast<float>(c.events.size()) + 0.1);
    // The loop indexes the expected events by what was heard, so the sizes must match before it
    // runs.
    ASSERT_EQ(heard.size(), c.events.size()) << c.mode;
    for (size_t i = 0; i < heard.size(); ++i) {
      EXPECT_EQ(heard[i].what, c.events[i]) << c.mode;
      EXPECT_NEAR(heard[i].at - start, 0.5 + c.step * static_cast<double>(i), 1.5 / 60) << c.mode;
    }
    EXPECT_EQ(started, 1) << c.mode;
    EXPECT_FALSE(Active(countdown)) << c.mode << ": switched off at the end";
    // The transition leaves the scale as high as 2, so the end has to put it back for the next
    // Play.
    EXPECT_FLOAT_EQ(countdown->GetTransform()->GetLocalScale().x, 1) << c.mode;
  }

  // Stopped before "GO!": the run is not started and the countdown is gone.
  heard.clear();
  int started = 0;
  countdown->Play(true, GameStartCountdown::STEP_SECONDS_RACE, [&started] { ++started; });
  ui.Seconds(1.0);
  countdown->Stop();
  ui.Seconds(3);
  EXPECT_EQ(started, 0);
  // Only the first number, due at 0.5 s, came before the stop at 1 s. The three seconds after it
  // added nothing.
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_FALSE(Active(countdown));
}

// A ball camera at the origin looking along +z over the harness's 1080x1920 overlay canvas, and
// two balls; markers sit on the canvas.
class MarkerTest : public RaceDuelHudTest {
 protected:
  void SetUp() override {
    camera = engine::GameObject::Create("GameCamera")->AddComponent<engine::Camera>();
    player = engine::GameObject::Create("Player")->AddComponent<VantuTarget>();
    opponent = engine::GameObject::Create("Opponent")->AddComponent<VantuTarget>();
    // Tags aim 1.6 above a ball, so at y = -1.6 that point is level with the camera and projects
    // to the middle height of the screen.
    player->position = {0, -1.6f, 10};
  }
  template <class T>
  T* Marker(bool wired = true) {
    auto* rect = ui.Rect("Marker", ui.Root(), SIZE);
    T* marker = rect->GetGameObject()->template AddComponent<T>();
    // Unwired markers keep their references unset, as when a template forgot them.
    if (wired) {
      marker->theCamera = camera;
      marker->vantuTarget = opponent;
      marker->vantuTargetPlayer = player;
    }
    return marker;
  }
  // Where the camera puts the point above the opponent, on the canvas.
  engine::Vector2 Projected(float up) const {
    // Screen points count from the lower left corner and anchored positions from the canvas
    // centre, so half the size is taken off: (540, 960) becomes (0, 0). No scaling is needed
    // because the canvas is as large as the screen.
    const engine::Vector3 s =
        camera->WorldToScreenPoint(opponent->position + engine::Vector3(0, up, 0));
    return {s.x - testing::UiHarness::WIDTH / 2.0f, s.y - testing::UiHarness::HEIGHT / 2.0f};
  }

  const engine::Vector2 SIZE{200, 80};
  static constexpr float HALF_W = testing::UiHarness::WIDTH / 2.0f;
  static constexpr float HALF_H = testing::UiHarness::HEIGHT / 2.0f;
  engine::Camera* camera = nullptr;
  VantuTarget* player = nullptr;
  VantuTarget* opponent = nullptr;
};

TEST_F(MarkerTest, TagsShrinkWithTheXYDistanceOnlyAndFollowTheBall) {
  auto* tag = Marker<OpponentIcon>();
  struct Case {
    engine::Vector3 offset;  // from the player
    float scale;
  };
  // The scale is 1 up to a distance of 2, then drops by 0.05 per unit to 0.5 at 12 and stays
  // there. An offset of (3, 4) is 5 away, 3 beyond the start, so 1 - 0.15 = 0.85 and the tag
  // measures 170 by 68. The rows with only a z offset, or a large one, show that depth does not
  // count.
  for (const Case& c :
       {Case{{1, 0, 0}, 1}, Case{{0, 2, 0}, 1}, Case{{7, 0, 0}, 0.75f}, Case{{0, 0, 30}, 1},
        Case{{0, 12, 0}, 0.5f}, Case{{30, 0, 40}, 0.5f}, Case{{3, 4, 0}, 0.85f}}) {
    opponent->position = player->position + c.offset;
    ui.Frames(1);
    const std::string at = std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y) + ", " +
                           std::to_string(c.offset.z);
    EXPECT_NEAR(tag->_rectTransform->GetSizeDelta().x, SIZE.x * c.scale, 1e-3f) << at;
    EXPECT_NEAR(tag->_rectTransform->GetSizeDelta().y, SIZE.y * c.scale, 1e-3f) << at;
  }
  // In view, the tag sits where the camera sees the point 1.6 above the ball.
  opponent->position = {1, -1, 20};
  ui.Frames(1);
  EXPECT_FALSE(tag->isOusideView);
  const engine::Vector2 expected = Projected(OpponentIcon::HEIGHT_ABOVE);
  EXPECT_NEAR(tag->_rectTransform->GetAnchoredPosition().x, expected.x, 0.5f);
  EXPECT_NEAR(tag->_rectTransform->GetAnchoredPosition().y, expected.y, 0.5f);
  // The size has been rescaled many times by now. Working from the current size instead of this
  // first reading would compound the scales, and the tag could not grow back from 0.5 to 0.85.
  EXPECT_EQ(tag->initialSize, SIZE) << "read once, on the first frame";
}

TEST_F(MarkerTest, MarkersAreClampedInsideTheCanvasAndABallBehindStaysOnItsSide) {
  auto* tag = Marker<OpponentIcon>();
  // Far to the right and above, in front of the camera: held at the upper right corner.
  opponent->position = {40, 60, 10};
  ui.Frames(1);
  // The size is read after the frame because the clamp uses the scaled tag. This ball is far
  // beyond 12 units from the player, so the tag is 100 by 40 and its centre stops at (490, 940),
  // with its edges on the canvas border.
  const float w = tag->_rectTransform->GetSizeDelta().x;
  const float h = tag->_rectTransform->GetSizeDelta().y;
  EXPECT_TRUE(tag->isOusideView);
  EXPECT_NEAR(tag->_rectTransform->GetAnchoredPosition().x, HALF_W - w / 2, 1e-3f);
  EXPECT_NEAR(tag->_rectTransform->GetAnchoredPosition().y, HALF_H - h / 2, 1e-3f);

  // Behind the camera and to the left: the projection mirrors it to the right, the negation
  // brings it back, so the tag waits at the left edge.
  opponent->position = {-3, -1.6f, -10};
  const engine::Vector3 raw =
      camera->WorldToScreenPoint(opponent->position + engine::Vector3(0, 1.6f, 0));
  // This and the next check cover the setup, not the tag: the ball must really be behind the
  // camera and its raw projection on the wrong side, or the result below would prove nothing.
  ASSERT_LT(raw.z, 0);
  ASSERT_GT(raw.x, HALF_W) << "mirrored without the negation";
  ui.Frames(1);
  EXPECT_TRUE(tag->isOusideView);
  // The ball is 3 away from the player, so the scale is 0.95 and the tag 190 wide. Its centre
  // stops at -540 + 95 = -445.
  EXPECT_NEAR(tag->_rectTransform->GetAnchoredPosition().x,
              -HALF_W + tag->_rectTransform->GetSizeDelta().x / 2, 1e-3f);
}

TEST_F(MarkerTest, AMarkerWithoutItsReferencesSkipsItsFramesAndSaysSoOnce) {
  engine::LogCapture log;
  auto* tag = Marker<OpponentIcon>(false);
  tag->_rectTransform->SetAnchoredPosition({10, 20});
  // Thirty frames are thirty chances to complain; a message per frame would flood the log.
  ui.Frames(30);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "theCamera"));
  EXPECT_EQ(tag->_rectTransform->GetAnchoredPosition(), engine::Vector2(10, 20));
  EXPECT_EQ(tag->GetOnScreenHeight(), 0);
  // Set late, the references take effect on the next frame.
  tag->theCamera = camera;
  tag->vantuTarget = opponent;
  tag->vantuTargetPlayer = player;
  opponent->position = {0, -1.6f, 20};
  ui.Frames(1);
  EXPECT_NEAR(tag->_rectTransform->GetAnchoredPosition().x, 0, 0.5f);
  EXPECT_GT(tag->GetOnScreenHeight(), 0);
  // The total is still the one error from before, so wiring the marker late raises no further
  // message.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(MarkerTest, TheBombBarShowsOnlyWhileTheBallHoldsABombInView) {
  auto* bar = Marker<PlayerProgress>();
  auto* slider = ui.Rect("Slider", bar, {180, 30})->GetGameObject()->AddComponent<engine::Slider>();
  bar->slider = slider;
  opponent->position = {0, -1.2f, 20};
  bar->_rectTransform->SetAnchoredPosition({300, 300});
  ui.Frames(1);
  // The slider's object is what gets switched, not the bar's own, so the bar keeps receiving
  // frames and can show the slider again later.
  EXPECT_FALSE(slider->GetGameObject()->IsActiveSelf()) << "no bomb";
  // Without a bomb the bar also skips its placement and stays where the test put it.
  EXPECT_EQ(bar->_rectTransform->GetAnchoredPosition(), engine::Vector2(300, 300));

  opponent->powerBomb = engine::GameObject::Create("Bomb")->AddComponent<PowerBomb>();
  ui.Frames(1);
  EXPECT_TRUE(slider->GetGameObject()->IsActiveSelf());
  EXPECT_NEAR(bar->_rectTransform->GetAnchoredPosition().x, 0, 0.5f);
  EXPECT_NEAR(bar->_rectTransform->GetAnchoredPosition().y,
              Projected(PlayerProgress::HEIGHT_ABOVE).y, 0.5f);
  bar->SetSliderValue(0.25f);
  EXPECT_FLOAT_EQ(slider->GetValue(), 0.25f);

  // 80 up at only 20 ahead is far above the view. The bomb is still held, so the slider goes off
  // for the position alone.
  opponent->position = {0, 80, 20};
  ui.Frames(1);
  EXPECT_TRUE(bar->isOusideView);
  EXPECT_FALSE(slider->GetGameObject()->IsActiveSelf()) << "out of view";
}

TEST_F(MarkerTest, TagDetailsNameTheTagAfterTheBallAndShowTheNameAsTyped) {
  auto* sprites = engine::GameObject::Create("SphereSprites")->AddComponent<SphereSprites>();
  // Every icon slot gets the same sprite, so whichever index the model maps to yields one and the
  // check below does not depend on the order of the icons.
  sprites->spritesSpheres.assign(SphereSprites::ICON_COUNT,
                                 engine::SpriteAtlas::Default().Get("ball"));
  auto* tag = Marker<OpponentIcon>();
  tag->image = ui.Rect("Icon", tag, {60, 60})->GetGameObject()->AddComponent<engine::Image>();
  tag->nameLabel = ui.Rect("Name", tag, {200, 60})->GetGameObject()->AddComponent<engine::Label>();
  tag->SetDetails(VantuSphereModels::Melon, "<b>Rita</b>");
  EXPECT_EQ(tag->GetGameObject()->GetName(), "opponent Melon");
  EXPECT_EQ(tag->nameLabel->GetText(), "<b>Rita</b>");
  EXPECT_FALSE(tag->nameLabel->GetSupportRichText());
  EXPECT_NE(tag->image->GetSprite(), nullptr);
  EXPECT_FALSE(tag->image->IsEnabled());
}

}  // namespace
}  // namespace game
