// The event widgets' shared parts: where a bar sits (past its maximum too), the road-trip van's
// pose along it, the milestone markers, the bar's eased count in whole steps, the trip stickers
// by number, and the sticker wall's parse, colours and endless scroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WallClock.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "src/foundation/ColorUtils.h"
#include "src/ui/UIRoadTripDoublerTimer.h"
#include "src/ui/seasonal/EventBarRules.h"
#include "src/ui/seasonal/SeasonThemedView.h"
#include "src/ui/seasonal/UIEventBadge.h"
#include "src/ui/seasonal/UIEventDoublerTimer.h"
#include "src/ui/seasonal/UIEventProgressBars.h"
#include "src/ui/seasonal/UIRoadTripStickerWall.h"
#include "tests/ui/UiHarness.h"

namespace game {
namespace {

using engine::GameObject;
using testing::UiHarnessTest;

// Checks the event widgets from the bottom up: first the plain arithmetic of event_bar, then the
// bars, sticker wall, countdowns and themed views that run on the interface harness. The widgets
// are put together by hand, with the tests filling in the references a layout would supply. Bars
// and the wall move with the harness's frames, while the countdown tests also replace the wall
// clock and must advance both together. Sprites are blank 4x4 textures told apart only by name,
// which is what the sticker code reads its trip numbers from.
std::shared_ptr<engine::Sprite> Named(const std::string& name) {
  auto sprite = engine::Sprite::Whole(std::make_shared<engine::Texture2D>(4, 4));
  sprite->name = name;
  return sprite;
}

// The fraction is the way from low to high, held within 0 to 1: 15 on 0..30 gives 0.5, 150 on
// 0..100 stops at 1 and -3 at 0. A range of no length, 5..5, gives 0 instead of dividing by zero.
TEST(EventBarRulesTest, ABarSitsAtItsFractionClampedToItsRange) {
  struct Case {
    int amount, low, high;
    float t;
  };
  const Case cases[] = {{40, 0, 100, 0.4f}, {150, 0, 100, 1.0f}, {-3, 0, 100, 0.0f},
                        {15, 0, 30, 0.5f},  {30, 0, 30, 1.0f},   {7, 5, 5, 0.0f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(event_bar::Fraction(c.amount, c.low, c.high), c.t)
        << c.amount << " on " << c.low << ".." << c.high;
  }
}

TEST(EventBarRulesTest, TheVanRidesAShallowArc) {
  struct Case {
    float t, height, tilt;
  };
  // The van follows a circle of radius 186, its height being 188 - 186 * cos(angle), with the
  // angle reaching 22 degrees at both ends. In the middle that is 188 - 186 = 2, the lowest value;
  // at the ends cos(22) is about 0.927, which gives 15.54. The tilt runs from -11 to 11, half the
  // angle.
  const float end = 188.0f - 186.0f * std::cos(22.0f * 3.14159265f / 180.0f);  // about 15.5
  const Case cases[] = {{0.0f, end, -11.0f}, {0.5f, 2.0f, 0.0f}, {1.0f, end, 11.0f}};
  for (const Case& c : cases) {
    const event_bar::VanPose pose = event_bar::VanAt(c.t);
    EXPECT_NEAR(pose.height, c.height, 1e-3f) << c.t;
    EXPECT_NEAR(pose.tilt, c.tilt, 1e-4f) << c.t;
  }
  EXPECT_NEAR(end, 15.54f, 0.01f);
}

// The text "stickers_" is taken out in a single pass and what is left must be a whole number. So
// "stickers_stickers_3" gives 3, but "ststickers_ickers_7" leaves "stickers_7", which is not
// searched again and has no number. The prefix is not required ("12" gives 12), while an empty
// rest or a trailing letter gives none.
TEST(EventBarRulesTest, AWallPictureTellsItsTripByItsSpriteName) {
  struct Case {
    const char* name;
    std::optional<int> number;
  };
  const Case cases[] = {{"stickers_5", 5},
                        {"stickers_16", 16},
                        {"stickers_stickers_3", 3},
                        {"ststickers_ickers_7", std::nullopt},
                        {"stickers_", std::nullopt},
                        {"van", std::nullopt},
                        {"stickers_2b", std::nullopt},
                        {"12", 12}};
  for (const Case& c : cases) {
    EXPECT_EQ(event_bar::StickerNumberOf(c.name), c.number) << c.name;
  }
}

// A panel moves by speed * dt and jumps three widths back once it is more than one and a half
// widths from the centre. With width 400 the limit is 600 and the jump 1200: 590 + 20 = 610
// becomes -590, and the same holds mirrored. Exactly 600 stays where it is.
TEST(EventBarRulesTest, WallPanelsWrapByThreeWidths) {
  struct Case {
    float x, width, dt, speed, after;
  };
  const Case cases[] = {{590, 400, 1, 20, -590},
                        {-590, 400, 1, -20, 590},
                        {0, 400, 0.5f, 10, 5},
                        {600, 400, 0, 10, 600}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(event_bar::ScrollWall(c.x, c.width, c.dt, c.speed), c.after) << c.x;
  }
}

class EventWidgetsTest : public UiHarnessTest {
 protected:
  // Builds a bar with only a label and a slider, which it also hands back through the two
  // reference parameters. Other references of the bar stay unset, so a test that needs a van,
  // stickers or markers adds them itself.
  template <class Bar>
  Bar* MakeBar(engine::Label*& label, engine::Slider*& slider) {
    engine::RectTransform* rect = ui.Rect("Bar", nullptr, {300, 40});
    auto* bar = rect->GetGameObject()->AddComponent<Bar>();
    label = ui.Rect("Label", rect, {60, 40})->GetGameObject()->AddComponent<engine::Label>();
    slider = ui.Rect("Slider", rect, {200, 20})->GetGameObject()->AddComponent<engine::Slider>();
    bar->progressLabel = label;
    bar->progressSlider = slider;
    return bar;
  }
};

// The season bar runs to 100, so 40 puts the slider at 0.4. Only the slider is clamped: at 150 it
// stops at 1 while the label goes on showing the true count. The one-argument SetProgress takes
// effect without a frame.
TEST_F(EventWidgetsTest, ASeasonBarPastItsMaximumSitsAtTheEndAndSaysTheCount) {
  engine::Label* label = nullptr;
  engine::Slider* slider = nullptr;
  auto* bar = MakeBar<UISeasonProgressBar>(label, slider);
  bar->SetProgress(40);
  EXPECT_FLOAT_EQ(slider->GetValue(), 0.4f);
  bar->SetProgress(150);
  EXPECT_FLOAT_EQ(slider->GetValue(), 1.0f);
  EXPECT_EQ(label->GetText(), "150");
}

TEST_F(EventWidgetsTest, ABarCountsInWholeStepsAfterItsDelay) {
  engine::Label* label = nullptr;
  engine::Slider* slider = nullptr;
  auto* bar = MakeBar<UISeasonProgressBar>(label, slider);
  // Counts from 0 to 70 over 1 s after a delay of 0.3 s, so the check at 0.28 s still falls inside
  // the delay.
  bar->SetProgress(0, 70, 1, 0.3f);
  ui.Seconds(0.28);
  EXPECT_EQ(label->GetText(), "0");
  std::vector<int> seen;
  // 80 frames are about 1.33 s, which together with the 0.28 s above goes past the end of the
  // count at 1.3 s. Each call runs one frame, and a number is noted only when it differs from the
  // last one.
  for (int i = 0; i < 80; ++i) {
    ui.Seconds(1.0 / 60);
    const int shown = std::stoi(label->GetText());
    if (seen.empty() || seen.back() != shown) seen.push_back(shown);
  }
  EXPECT_EQ(seen.back(), 70);
  // The noted numbers must rise strictly: easing may skip numbers or dwell on one, but the label
  // must never step back.
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
  EXPECT_EQ(bar->amount(), 70);
  // Starts a fresh count and overrides it before any frame runs. Had the first one stayed alive,
  // it would have brought the label to 70 within the 1.5 s.
  bar->SetProgress(0, 70, 1, 0);
  bar->SetProgress(5);
  ui.Seconds(1.5);
  EXPECT_EQ(label->GetText(), "5") << "a new SetProgress replaces the running count";
}

TEST_F(EventWidgetsTest, MilestoneMarkersStayAtOrAboveTheCount) {
  engine::Label* label = nullptr;
  engine::Slider* slider = nullptr;
  auto* bar = MakeBar<UISeasonProgressBar>(label, slider);
  std::vector<GameObject*> markers;
  for (int i = 0; i < 3; ++i) {
    markers.push_back(GameObject::Create("Marker" + std::to_string(i)));
    bar->milestones.push_back(markers.back());
  }
  // Row n is the state after n milestones: marker i shows while i >= n, so the first n are hidden.
  // With n = 3 none is left.
  const std::vector<std::vector<bool>> shown = {
      {true, true, true}, {false, true, true}, {false, false, true}, {false, false, false}};
  for (int n = 0; n <= 3; ++n) {
    bar->SetCompletedMilestones(n);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(markers[static_cast<size_t>(i)]->IsActiveSelf(),
                shown[static_cast<size_t>(n)][static_cast<size_t>(i)])
          << n << " collected, marker " << i;
    }
  }
}

// The road-trip bar runs to 30, so 15 is its middle, where the van is at height 2 and level, and
// 30 is its end, at height 15.54 and tilt 11. The numbers are those of event_bar::VanAt, here read
// back from the van's position and rotation.
TEST_F(EventWidgetsTest, TheRoadTripBarPlacesItsVanAndShowsStickersByNumber) {
  engine::Label* label = nullptr;
  engine::Slider* slider = nullptr;
  auto* bar = MakeBar<UIRoadTripProgressBar>(label, slider);
  engine::RectTransform* van = ui.Rect("Van", nullptr, {40, 20});
  bar->progressVan = van;
  bar->stickerImage =
      ui.Rect("Sticker", nullptr, {40, 40})->GetGameObject()->AddComponent<engine::Image>();
  for (int n = 1; n <= 3; ++n)
    bar->stickerSprites.push_back(Named("stickers_" + std::to_string(n)));

  bar->SetProgress(15);
  EXPECT_FLOAT_EQ(slider->GetValue(), 0.5f);
  EXPECT_NEAR(van->GetAnchoredPosition().y, 2.0f, 1e-3f);
  EXPECT_NEAR(van->GetTransform()->GetLocalEulerAngles().z, 0.0f, 1e-3f);
  bar->SetProgress(30);
  EXPECT_NEAR(van->GetAnchoredPosition().y, 15.54f, 0.01f);
  EXPECT_NEAR(van->GetTransform()->GetLocalEulerAngles().z, 11.0f, 1e-3f);

  struct Case {
    int trip;
    const char* sprite;
  };
  // Trips count from 1, so with three sprites both 0 and 4 fall outside. The 0 comes right after a
  // valid 3 on purpose: the picture on show has to be removed, not kept.
  const Case cases[] = {
      {2, "stickers_2"}, {3, "stickers_3"}, {0, nullptr}, {4, nullptr}, {-1, nullptr}};
  for (const Case& c : cases) {
    bar->SetSticker(c.trip);
    const std::shared_ptr<engine::Sprite>& shown = bar->stickerImage->GetSprite();
    if (c.sprite) {
      ASSERT_TRUE(shown) << c.trip;
      EXPECT_EQ(shown->name, c.sprite);
    } else {
      EXPECT_FALSE(shown) << c.trip << " has no picture";
    }
  }
}

TEST_F(EventWidgetsTest, TheWallLightsCompletedTripsAndScrollsWithoutEnd) {
  engine::RectTransform* root = ui.Rect("Wall", nullptr, {1200, 200});
  auto* wall = root->GetGameObject()->AddComponent<UIRoadTripStickerWall>();
  std::vector<engine::Image*> images;
  for (int p = 0; p < 3; ++p) {
    engine::RectTransform* panel = ui.Rect("Panel" + std::to_string(p), root, {400, 200});
    // Three panels of width 400 side by side, centred at -400, 0 and 400.
    panel->SetAnchoredPosition({-400.0f + 400.0f * static_cast<float>(p), 0});
    wall->walls.push_back(panel);
    for (int n = 1; n <= 2; ++n) {
      auto* image = ui.Rect("S" + std::to_string(n), panel, {50, 50})
                        ->GetGameObject()
                        ->AddComponent<engine::Image>();
      // The numbers overlap from panel to panel: 1 and 2, then 2 and 3, then 3 and 4. That makes
      // four distinct stickers, with 2 and 3 on two panels each, so lighting a trip has to reach
      // more than one image.
      image->SetSprite(Named("stickers_" + std::to_string(n + p)));
      images.push_back(image);
    }
    auto* van = ui.Rect("Deco", panel, {50, 50})->GetGameObject()->AddComponent<engine::Image>();
    van->SetSprite(Named("van"));
  }
  wall->wallSpeed = 0;
  wall->Init();
  ASSERT_EQ(wall->stickerImages.size(), 4u) << "stickers 1 to 4; the van is skipped";
  EXPECT_EQ(wall->stickerImages[2].size(), 2u) << "sticker 2 on two panels";

  // The hex digits are red, green, blue, alpha: AA is 170 of 255, 22 is 34 and 44 is 68. The
  // checks below pin that order, so a mix-up in the parser can't hide in the colour comparisons.
  const engine::Color on = *ColorUtils::FromHex("FFFFFFAA");
  const engine::Color off = *ColorUtils::FromHex("22222244");
  EXPECT_NEAR(on.a, 170.0f / 255, 1e-4f);
  EXPECT_NEAR(off.r, 34.0f / 255, 1e-4f);
  EXPECT_NEAR(off.a, 68.0f / 255, 1e-4f);
  // Trip 9 has no picture on this wall and must simply be passed over, while both images of
  // sticker 2 light up.
  wall->SetActiveStickers({2, 9});
  for (const auto& [number, list] : wall->stickerImages) {
    for (const auto& image : list) {
      EXPECT_EQ(image->GetColor(), number == 2 ? on : off) << "sticker " << number;
    }
  }
  // An empty set darkens the whole wall, including sticker 2, which was lit a moment ago. The
  // check goes through the test's own list of images, not the wall's map.
  wall->SetActiveStickers({});
  for (engine::Image* image : images) EXPECT_EQ(image->GetColor(), off);

  wall->wallSpeed = 100;
  const engine::RectTransform* last = wall->walls[2].Get();
  // At 100 units a second 2.1 s is a move of about 210. The last panel goes from 400 to 610,
  // passes the limit of 600 and lands near -590; the other two reach about -190 and 210, which
  // keeps the spread at 800.
  ui.Seconds(2.1);
  EXPECT_LT(last->GetAnchoredPosition().x, 0) << "past 600 it jumped back by 1200";
  float low = 1e9f, high = -1e9f;
  for (const auto& panel : wall->walls) {
    low = std::min(low, panel->GetAnchoredPosition().x);
    high = std::max(high, panel->GetAnchoredPosition().x);
  }
  EXPECT_NEAR(high - low, 800, 1) << "the panels stay side by side";
}

class EventDoublerTimerTest : public UiHarnessTest {
 protected:
  // The wall clock reads the fixture's tick count afresh at every call, so a test moves time by
  // adding to now. The fixed start keeps the results independent of the real date.
  void SetUp() override {
    now = engine::DateTime::FromCalendar(2026, 6, 15, 12, 0, 0, 0, engine::DateTimeKind::Utc)
              ->Ticks();
    engine::WallClock::SetSource([this] { return now; });
  }
  // The clock source holds a pointer to this fixture and must be dropped before the fixture goes
  // away.
  void TearDown() override { engine::WallClock::Reset(); }
  // A countdown widget with its two labels and its countdown on objects of their own.
  template <class Timer>
  Timer* Make() {
    engine::RectTransform* rect = ui.Rect("Doubler", nullptr, {200, 60});
    auto* widget = rect->GetGameObject()->AddComponent<Timer>();
    widget->labelDoubleSmall =
        ui.Rect("Small", rect, {100, 30})->GetGameObject()->AddComponent<engine::Label>();
    widget->labelDoubleBig =
        ui.Rect("Big", rect, {100, 30})->GetGameObject()->AddComponent<engine::Label>();
    engine::RectTransform* countdown = ui.Rect("Countdown", rect, {100, 30});
    countdown->GetGameObject()->AddComponent<engine::Label>();
    widget->textTimer = countdown->GetGameObject()->AddComponent<TextTimer>();
    // Begins hidden, so that whatever a test sees afterwards was brought up by its own Show call.
    widget->Hide(true);
    return widget;
  }
  // Looks only at the object's own switch, not at its parents', so it tells which parts the widget
  // chose whether or not the widget itself is up.
  static bool Shown(const engine::Component* part) { return part->GetGameObject()->IsActiveSelf(); }
  // Frames of 1/60 s with the wall clock moving along.
  void Run(double seconds) {
    // The wall clock moves before the frame runs, so the widgets' updates in that frame already
    // see the new time.
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      now += engine::TimeSpan::FromSeconds(1.0 / 60).ticks;
      ui.Frames(1);
    }
  }

  int64_t now = 0;
};

// With a countdown the small label and the timer show, and the big label stays off. After 0.45 s
// of the 0.5 s the widget is still up; another 0.1 s takes it past the end, where it hides and
// calls back exactly once.
TEST_F(EventDoublerTimerTest, ARunningDoublerHidesItselfWithinAFrameOfItsEnd) {
  auto* doubler = Make<UISeasonDoublerTimer>();
  int completed = 0;
  // The owner's answer clears the callback, as a refresh does: the widget calls a copy.
  doubler->SetAction([&] {
    ++completed;
    doubler->OnComplete = nullptr;
  });
  doubler->Show(engine::TimeSpan::FromSeconds(0.5));
  EXPECT_TRUE(doubler->isVisible);
  EXPECT_TRUE(doubler->hasTimer);
  EXPECT_TRUE(Shown(doubler->labelDoubleSmall.Get()));
  EXPECT_FALSE(Shown(doubler->labelDoubleBig.Get()));
  EXPECT_TRUE(Shown(doubler->textTimer.Get()));
  Run(0.45);
  EXPECT_TRUE(doubler->isVisible);
  Run(0.1);
  EXPECT_FALSE(doubler->isVisible);
  EXPECT_EQ(completed, 1);
}

TEST_F(EventDoublerTimerTest, AnAnnouncedDoublerShowsTheBigLabelAndStays) {
  auto* doubler = Make<UIRoadTripDoublerTimer>();
  doubler->ShowWithoutTimer();
  EXPECT_FALSE(doubler->hasTimer);
  EXPECT_TRUE(Shown(doubler->labelDoubleBig.Get()));
  EXPECT_FALSE(Shown(doubler->labelDoubleSmall.Get()));
  EXPECT_FALSE(Shown(doubler->textTimer.Get()));
  Run(1);
  EXPECT_TRUE(doubler->isVisible) << "no countdown, nothing to end";
  // Starts a real countdown from the announced state. Without it nothing would be running and the
  // check after Hide would prove nothing.
  doubler->Show(engine::TimeSpan::FromMinutes(15));
  doubler->Hide(true);
  EXPECT_FALSE(doubler->textTimer->IsTimerRunning()) << "hiding stops the countdown";
}

TEST_F(EventDoublerTimerTest, ABadgeCountsDownWhileTheEventRunsAndSaysWhenItEnded) {
  engine::RectTransform* rect = ui.Rect("Badge", nullptr, {200, 60});
  auto* badge = rect->GetGameObject()->AddComponent<UISeasonBadge>();
  badge->timerDescription =
      ui.Rect("Ends in", rect, {100, 30})->GetGameObject()->AddComponent<engine::Label>();
  badge->noTimerDescription =
      ui.Rect("Ended", rect, {100, 30})->GetGameObject()->AddComponent<engine::Label>();
  engine::RectTransform* countdown = ui.Rect("Countdown", rect, {100, 30});
  countdown->GetGameObject()->AddComponent<engine::Label>();
  badge->textTimer = countdown->GetGameObject()->AddComponent<TextTimer>();
  // A fixed copy of the start time: it stays at noon while Run moves now, so the end times below
  // are counted from the start of the test.
  const engine::DateTime noon{now, engine::DateTimeKind::Utc};

  badge->Show(noon + engine::TimeSpan::FromSeconds(1));
  EXPECT_TRUE(Shown(badge->timerDescription.Get()));
  EXPECT_FALSE(Shown(badge->noTimerDescription.Get()));
  // Goes past the end, set at 1 s, with the badge still up: it has to swap its two descriptions by
  // itself, with no second Show.
  Run(1.2);
  EXPECT_FALSE(Shown(badge->timerDescription.Get())) << "the season ended";
  EXPECT_TRUE(Shown(badge->noTimerDescription.Get()));

  badge->Show(noon - engine::TimeSpan::FromDays(1));
  // A few frames run so that an update bringing the countdown back for an ended season would be
  // caught.
  Run(0.05);
  EXPECT_TRUE(Shown(badge->noTimerDescription.Get())) << "an ended season shows no countdown";
  EXPECT_FALSE(Shown(badge->textTimer.Get()));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A themed view as a template has it: a button press stands for its wiring.
class FakeThemedView : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "FakeThemedView";
  // Counts the runs of the connect callback, so a test can tell a view that was never connected
  // from one connected twice.
  int connected = 0;
};

class SeasonThemedViewTest : public UiHarnessTest {
 protected:
  engine::Component* Slot() { return ui.Rect("Slot", nullptr, {300, 200}); }
  // Passes the same held reference on every call, as an owner with a member for its view would, so
  // calls within one test build on each other.
  FakeThemedView* Resolve(engine::Component& slot, const engine::GameObject* seasonTemplate) {
    return ResolveSeasonView<FakeThemedView>(slot, held, seasonTemplate,
                                             [](FakeThemedView& view) { ++view.connected; });
  }

  engine::Ref<FakeThemedView> held;
};

// The template carries a view as well, so getting the child back shows that it takes precedence.
// The connect callback is for copies only, and the count stays 0.
TEST_F(SeasonThemedViewTest, AViewAmongTheChildrenIsUsedAndNotConnected) {
  engine::Component* slot = Slot();
  auto* child = ui.Rect("Child", slot, {10, 10})->GetGameObject()->AddComponent<FakeThemedView>();
  GameObject* seasonTemplate = GameObject::Create("Template");
  seasonTemplate->AddComponent<FakeThemedView>();
  EXPECT_EQ(Resolve(*slot, seasonTemplate), child);
  EXPECT_EQ(child->connected, 0);
}

// The first call makes the copy and connects it. The second comes with another season's template,
// yet must return the same view and must not connect it again, or its callbacks would be wired
// twice.
TEST_F(SeasonThemedViewTest, TheSeasonsTemplateIsCopiedUnderTheSlotOnceAndConnected) {
  engine::Component* slot = Slot();
  GameObject* seasonTemplate = GameObject::Create("Template");
  seasonTemplate->AddComponent<FakeThemedView>();
  FakeThemedView* view = Resolve(*slot, seasonTemplate);
  ASSERT_NE(view, nullptr);
  EXPECT_NE(view->GetGameObject(), seasonTemplate) << "a copy";
  EXPECT_EQ(view->GetTransform()->GetParent(), slot->GetTransform());
  EXPECT_EQ(view->connected, 1);
  GameObject* laterSeason = GameObject::Create("Later");
  laterSeason->AddComponent<FakeThemedView>();
  EXPECT_EQ(Resolve(*slot, laterSeason), view) << "made once per run";
  EXPECT_EQ(view->connected, 1);
}

// Having no template and having one without the wanted component both end in null, so a caller
// must be ready to go without a view.
TEST_F(SeasonThemedViewTest, WithoutASeasonAssetThereIsNoView) {
  engine::Component* slot = Slot();
  EXPECT_EQ(Resolve(*slot, nullptr), nullptr);
  GameObject* wrong = GameObject::Create("Wrong");
  EXPECT_EQ(Resolve(*slot, wrong), nullptr) << "a template without the view is refused";
}

}  // namespace
}  // namespace game
