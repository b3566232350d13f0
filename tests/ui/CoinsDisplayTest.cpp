// The amount displays frame by frame: the written text and its pulse, both count-ups (their three
// frame wait, delay, step values, 0.1 s spacing and events), dropped count-ups, the ticket
// label's width rule, the multiplier badge's sequence, and delayed hides on unscaled time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/ui/AmountDisplayMotion.h"
#include "src/ui/CoinsDisplay.h"
#include "src/ui/TicketsDisplay.h"
#include "tests/ui/UiHarness.h"

namespace game {
namespace {

// Drives CoinsDisplay and TicketsDisplay one frame at a time and compares text, scale, badge and
// events with exact frame numbers at sixty frames a second. SetUp builds both displays and
// subscribes to their events. The handlers store the fixture's frame counter, so the tests advance
// time through the fixture's Frames and not through ui.Frames, or the numbers would drift apart.
// Expected strings use this constant where a display splits the digits of an amount.
const std::string T = "\xE2\x80\x89";  // the thin space between groups

// A coins display and a tickets display on the harness canvas, each with its label and badge;
// events are recorded with the frame they were raised in.
class AmountDisplayTest : public testing::UiHarnessTest {
 protected:
  void SetUp() override {
    coins = Build<CoinsDisplay>("Coins");
    tickets = Build<TicketsDisplay>("Tickets");
    coinsEvent = UIPublicEvents::OnUICoinsAdded().Add([this] { coinFrames.push_back(frame); });
    ticketsEvent =
        UIPublicEvents::OnUITicketsAdded().Add([this] { ticketFrames.push_back(frame); });
  }
  void TearDown() override {
    // The handlers hold this and the events do not belong to the fixture, so handlers left behind
    // would call into a destroyed object.
    UIPublicEvents::OnUICoinsAdded().Remove(coinsEvent);
    UIPublicEvents::OnUITicketsAdded().Remove(ticketsEvent);
  }

  template <class Display>
  Display* Build(const std::string& name) {
    auto* object = ui.Rect(name, nullptr, {300, 100})->GetGameObject();
    auto* label = Child(object, name + " Label")->AddComponent<engine::Label>();
    // Later tests rely on this size and on the badge position below: the ticket width test expects
    // 200 by 60, the badge test a rest position of (120, 40).
    label->GetRectTransform()->SetSizeDelta({200, 60});
    auto* badge = Child(object, name + " Badge")->AddComponent<engine::Label>();
    badge->GetRectTransform()->SetAnchoredPosition({120, 40});
    // Set before Init runs, as a template would.
    object->SetActive(false);
    auto* display = object->AddComponent<Display>();
    display->text = label;
    display->multiplier = badge;
    object->SetActive(true);
    return display;
  }
  static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    auto* child = engine::GameObject::Create(name);
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    child->AddComponent<engine::RectTransform>();
    return child;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // Counted before the frame runs, so an event raised in the first frame is stored as 1.
      ++frame;
      ui.Frames(1);
    }
  }
  // Runs frames until the label shows each value in turn, noting the frame of each change.
  std::vector<int> ChangeFrames(const engine::Label& label, int frames) {
    std::vector<int> changes;
    std::string shown = label.GetText();
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      if (label.GetText() != shown) {
        changes.push_back(frame);
        shown = label.GetText();
      }
    }
    return changes;
  }
  static float Scale(const engine::Ref<engine::Label>& label) {
    return label->GetTransform()->GetLocalScale().x;
  }

  CoinsDisplay* coins = nullptr;
  TicketsDisplay* tickets = nullptr;
  engine::EventToken coinsEvent;
  engine::EventToken ticketsEvent;
  std::vector<int> coinFrames;
  std::vector<int> ticketFrames;
  int frame = 0;
};

TEST_F(AmountDisplayTest, SetValueWritesThePrefixedAmountAndPulsesOnlyOnAChange) {
  coins->prefix = "+";
  coins->SetValue(12500);
  EXPECT_EQ(coins->text->GetText(), "+12" + T + "500");
  EXPECT_EQ(coins->currentValue, 12500);
  EXPECT_FLOAT_EQ(Scale(coins->text), 1.5f) << "a pulse starts at scaleTo";
  Frames(7);
  // The 0.25 s pulse lasts 15 frames. After 7 of them OutCubic gives about 0.848, so the scale has
  // eased from 1.5 to about 1.076.
  const float t = 7.0f / 15.0f;
  EXPECT_NEAR(Scale(coins->text),
              1 + 0.5f * (1 - engine::Ease::Evaluate(engine::EaseType::OutCubic, t)), 1e-4);
  Frames(8);
  EXPECT_FLOAT_EQ(Scale(coins->text), 1) << "back at rest after 0.25 s";

  // Replaces the label's text so that a rewrite by the second SetValue would show.
  coins->text->SetText("untouched");
  coins->SetValue(12500);
  EXPECT_EQ(coins->text->GetText(), "untouched");
  EXPECT_FLOAT_EQ(Scale(coins->text), 1) << "the same value must not pulse";
}

TEST_F(AmountDisplayTest, ACoinsCountUpWaitsThreeFramesAndItsDelayThenStepsATenthApart) {
  struct Case {
    int from;
    int to;
    bool isTicket;
    std::vector<std::string> shown;
  };
  // A coins count takes one step per unit up to eight steps, and larger differences are split into
  // eight equal parts. From 9990 to 10010 a part is 2.5, so 9992.5 shows as 9992 and 9997.5 as
  // 9998, halves going to the even number. Four digits are written unbroken and five are split.
  const Case cases[] = {
      {95, 100, false, {"96", "97", "98", "99", "100"}},
      {95, 100, true, {"96", "97", "98", "99", "100"}},
      {100, 103, false, {"101", "102", "103"}},
      {0, 1000, false, {"125", "250", "375", "500", "625", "750", "875", "1000"}},
      {10, 0, false, {"9", "8", "6", "5", "4", "2", "1", "0"}},  // 8.75, 7.5, 6.25 ... to even
      {9990,
       10010,
       false,
       {"9992", "9995", "9998", "10" + T + "000", "10" + T + "002", "10" + T + "005",
        "10" + T + "008", "10" + T + "010"}},
  };
  for (const Case& c : cases) {
    // Chooses which of the two events this display raises; the steps of the text stay the same.
    coins->isTicket = c.isTicket;
    coins->SetValue(c.from);
    Frames(20);  // the pulse settles
    coinFrames.clear();
    ticketFrames.clear();
    const int start = frame;
    coins->SetValueAnimated(c.to, 0.2f);
    std::vector<std::string> shown;
    std::vector<int> at;
    std::string last = coins->text->GetText();
    // Eight steps end in frame 56, so 120 frames also show that no other text is written after the
    // last one.
    for (int i = 0; i < 120; ++i) {
      Frames(1);
      if (coins->text->GetText() != last) {
        last = coins->text->GetText();
        shown.push_back(last);
        at.push_back(frame - start);
      }
    }
    const std::string name = std::to_string(c.from) + " -> " + std::to_string(c.to);
    EXPECT_EQ(shown, c.shown) << name;
    // Fatal, because front() on an empty vector is undefined.
    ASSERT_FALSE(at.empty()) << name;
    // Three frames, then 0.2 s (12 frames) counted from the third.
    EXPECT_EQ(at.front(), 3 + 12 - 1) << name;
    // 0.1 s is six frames: eight steps land in frames 14, 20, 26 and so on to 56.
    for (size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], 6) << name;
    const std::vector<int>& raised = c.isTicket ? ticketFrames : coinFrames;
    const std::vector<int>& silent = c.isTicket ? coinFrames : ticketFrames;
    EXPECT_EQ(raised.size(), c.shown.size()) << name << ": one event a step";
    EXPECT_TRUE(silent.empty()) << name;
    EXPECT_EQ(coins->currentValue, c.to) << name;
  }
}

TEST_F(AmountDisplayTest, ATicketsCountUpAlwaysTakesEightStepsAndRaisesNoEvent) {
  // 2.125, 2.25, 2.375 and 2.5 round to 2 (halves to even); from the fifth step on, 3.
  std::vector<int> steps;
  for (int k = 1; k <= 8; ++k) steps.push_back(amount_display::StepValue(2, 3, k, 8));
  EXPECT_EQ(steps, (std::vector<int>{2, 2, 2, 2, 3, 3, 3, 3}));

  tickets->SetValue(2, 0);
  Frames(20);
  const int start = frame;
  // Eight steps are made though the difference is 1, yet the label changes once, when 2.625 rounds
  // to 3 at the fifth step.
  tickets->SetValueAnimated(3, 0, 0);
  // The first step lands in the third frame, the fifth 0.4 s (24 frames) after it.
  EXPECT_EQ(ChangeFrames(*tickets->text, 80), std::vector<int>{start + 3 + 24 - 1});
  EXPECT_EQ(tickets->text->GetText(), "3");

  // A value above the maximum is shown as it is, not cut to 4.
  tickets->SetValueAnimated(11, 4, 0);
  Frames(80);
  EXPECT_EQ(tickets->text->GetText(), "11/4");
  EXPECT_TRUE(coinFrames.empty());
  EXPECT_TRUE(ticketFrames.empty());
}

TEST_F(AmountDisplayTest, ACountUpIsDroppedWhileInactiveOrStoppedByAHide) {
  coins->SetValue(50);
  coins->GetGameObject()->SetActive(false);
  coins->SetValueAnimated(80, 0);
  coins->GetGameObject()->SetActive(true);
  Frames(60);
  EXPECT_EQ(coins->currentValue, 50) << "the request made while inactive must be dropped";
  EXPECT_TRUE(coinFrames.empty());

  coins->SetValueAnimated(80, 0);
  // Still inside the three-frame wait, so no step exists yet when the hide comes. The show that
  // follows does not take the count up again.
  Frames(2);
  coins->Hide(true);
  coins->Show(true);
  Frames(60);
  EXPECT_EQ(coins->currentValue, 50) << "hiding before the steps were built stops the count";

  coins->SetValueAnimated(80, 0);
  // The difference of 30 is split into eight steps with an event each, and the last falls well
  // within 60 frames.
  Frames(60);
  EXPECT_EQ(coins->currentValue, 80) << "the next count starts from the stored value";
  EXPECT_EQ(coinFrames.size(), 8u);
}

TEST_F(AmountDisplayTest, TheTicketLabelIsSizedToItsCharactersUnlessAMaximumIsShown) {
  struct Case {
    std::string prefix;
    int value;
    int maxValue;
    std::string text;
    float width;
  };
  // The width is 26 a character plus 13: 39 for one, 65 for two, 91 for three. A maximum of 0 or
  // less counts as none. With a maximum the label has its built width of 200 again, although the
  // case before left it at 91.
  const Case cases[] = {
      {"", 12, 0, "12", 65},
      {"x", 12, 0, "x12", 91},
      {"", 7, -1, "7", 39},
      {"\xC3\x97", 12, 0,
       "\xC3\x97"
       "12",
       91},                     // one character of two bytes
      {"x", 3, 5, "3/5", 200},  // the prefix is left out with a maximum
  };
  for (const Case& c : cases) {
    tickets->prefix = c.prefix;
    // The first two cases both use 12; a stored value that differs from every case makes each
    // SetValue a real change.
    tickets->currentValue = -1;
    tickets->SetValue(c.value, c.maxValue);
    EXPECT_EQ(tickets->text->GetText(), c.text);
    EXPECT_FLOAT_EQ(tickets->text->GetRectTransform()->GetSizeDelta().x, c.width) << c.text;
    EXPECT_FLOAT_EQ(tickets->text->GetRectTransform()->GetSizeDelta().y, 60) << c.text;
  }
}

TEST_F(AmountDisplayTest, TheBadgePopsToFiveAndFliesHomeInHalfASecondThenStays) {
  for (auto* badge : {&coins->multiplier, &tickets->multiplier}) {
    const std::string name = (*badge)->GetName();
    (*badge)->GetGameObject()->SetActive(false);
    // The loop holds pointers to the two multiplier fields, so the address tells which display to
    // call.
    if (badge == &coins->multiplier) {
      coins->ShowMultiplier(3, {1, 0.5f, 0, 1}, {640, 360});
    } else {
      tickets->ShowMultiplier(3, {1, 0.5f, 0, 1}, {640, 360});
    }
    engine::Transform* transform = (*badge)->GetTransform();
    EXPECT_TRUE((*badge)->GetGameObject()->IsActiveSelf()) << name;
    EXPECT_EQ((*badge)->GetText(), "3x") << name;
    EXPECT_EQ((*badge)->GetColor(), engine::Color(1, 0.5f, 0, 1)) << name;
    // Read after ShowMultiplier has placed the badge, so it is the point the flight leaves from.
    const engine::Vector3 start = transform->GetLocalPosition();
    // The badge grows in place for 0.25 s, then shrinks to 1 over the next 0.25 s while it flies
    // to its rest position.
    Frames(15);
    EXPECT_NEAR(transform->GetLocalScale().x, 5, 1e-3) << name;
    EXPECT_NEAR(transform->GetLocalPosition().x, start.x, 1e-3) << name << ": moved too early";
    Frames(15);
    EXPECT_NEAR(transform->GetLocalScale().x, 1, 1e-3) << name;
    EXPECT_NEAR(transform->GetLocalPosition().x, 120, 1e-3) << name;
    EXPECT_NEAR(transform->GetLocalPosition().y, 40, 1e-3) << name;
    Frames(30);
    EXPECT_TRUE((*badge)->GetGameObject()->IsActiveSelf()) << name << " stays on";
  }
  // Any show ends a badge animation where it stands.
  coins->ShowMultiplier(2, {1, 1, 1, 1}, {640, 360});
  // Five frames are a third of the growing part, so the badge is caught in mid-growth; a scale
  // above 1.5 tells this from a badge back at rest.
  Frames(5);
  coins->Show(true);
  const float frozen = coins->multiplier->GetTransform()->GetLocalScale().x;
  Frames(30);
  EXPECT_GT(frozen, 1.5f);
  EXPECT_FLOAT_EQ(coins->multiplier->GetTransform()->GetLocalScale().x, frozen);

  coins->HideMultiplier();
  EXPECT_FALSE(coins->multiplier->GetGameObject()->IsActiveSelf());
  tickets->Hide(true);
  EXPECT_FALSE(tickets->multiplier->GetGameObject()->IsActiveSelf()) << "a hide takes the badge";
}

TEST_F(AmountDisplayTest, ADelayedHideRunsOnUnscaledTimeAndAnyShowOrHideCancelsIt) {
  ui.SetTimeScale(0);
  coins->Hide(0.5f, false);
  // 0.5 s is 30 frames: still shown after 29, hidden by the next.
  Frames(29);
  EXPECT_TRUE(coins->isVisible);
  Frames(1);
  EXPECT_FALSE(coins->isVisible) << "due after 0.5 s of unscaled time, paused or not";
  EXPECT_FALSE(coins->GetGameObject()->IsActiveSelf());

  coins->Show(true);
  coins->Hide(0.5f, false);
  Frames(10);
  coins->Show(false);  // already shown: only the pending hide is cancelled
  Frames(60);
  EXPECT_TRUE(coins->isVisible) << "a show within the delay keeps it shown";

  // No frame runs between this call and the check, so the hide has to happen inside it.
  tickets->Hide(0.0001f, true);
  EXPECT_FALSE(tickets->isVisible) << "no real delay hides now";
}

TEST_F(AmountDisplayTest, ADisplayWithoutALabelSaysSoAndStillKeepsItsAmount) {
  // Has to exist before the component is added, because the warning is expected as soon as
  // AddComponent returns.
  engine::LogCapture log;
  auto* object = ui.Rect("Bare coins", nullptr, {300, 100})->GetGameObject();
  auto* bare = object->AddComponent<CoinsDisplay>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[CoinsDisplay] Bare coins: no label"));
  bare->SetValue(40);
  bare->SetValueAnimated(43, 0);
  Frames(30);
  EXPECT_EQ(bare->currentValue, 43);
  // The three steps from 40 to 43 raise one event each; the plain SetValue before them raised
  // none.
  EXPECT_EQ(coinFrames.size(), 3u);
}

}  // namespace
}  // namespace game
