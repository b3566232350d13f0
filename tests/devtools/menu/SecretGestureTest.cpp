// The opening gesture as a table of tap sequences on a 1000 x 1000 screen: the valid run, a miss
// at every position, touches that begin or end outside the zone, two-finger frames, the right
// end's third tap, and the zone's strict edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/devtools/menu/SecretGesture.h"

namespace game {
namespace {

using engine::TouchPhase;
using engine::Vector2;

constexpr int SIZE = 1000;
const Vector2 RIGHT{900, 950};
const Vector2 MIDDLE{500, 950};
const Vector2 LOW{500, 500};

struct Tap {
  Vector2 begin;
  Vector2 end;
  int fingers = 1;
};

// Runs the taps and returns the index of each tap whose end opened the menu.
std::vector<int> Opened(SecretGesture& gesture, const std::vector<Tap>& taps) {
  std::vector<int> opened;
  for (size_t i = 0; i < taps.size(); ++i) {
    const Tap& tap = taps[i];
    gesture.Step({tap.fingers, TouchPhase::Began, tap.begin}, SIZE, SIZE);
    // A frame without any touch between taps counts for nothing.
    gesture.Step({0, TouchPhase::Stationary, {}}, SIZE, SIZE);
    if (gesture.Step({tap.fingers, TouchPhase::Ended, tap.end}, SIZE, SIZE))
      opened.push_back(static_cast<int>(i));
  }
  return opened;
}

std::vector<Tap> ValidRun() {
  std::vector<Tap> taps(2, Tap{RIGHT, RIGHT});
  taps.insert(taps.end(), 18, Tap{MIDDLE, MIDDLE});
  return taps;
}

SecretGesture Needing20() {
  SecretGesture gesture;
  gesture.consecutiveValidTapsNeeded = 20;
  return gesture;
}

TEST(SecretGestureTest, TwoTapsAtTheRightEndThenEighteenInTheMiddleOpenOnTheLastAndResetTheCount) {
  SecretGesture gesture = Needing20();
  EXPECT_EQ(Opened(gesture, ValidRun()), std::vector<int>{19});
  EXPECT_EQ(gesture.consecutiveValidTaps, 0);
  // The next full run opens again.
  EXPECT_EQ(Opened(gesture, ValidRun()), std::vector<int>{19});
}

TEST(SecretGestureTest, AMissAtAnyPositionStartsTheSequenceAgainAtTheRightEnd) {
  for (int miss = 0; miss < 20; ++miss) {
    SCOPED_TRACE("miss at tap " + std::to_string(miss));
    SecretGesture gesture = Needing20();
    std::vector<Tap> taps = ValidRun();
    taps[static_cast<size_t>(miss)] = Tap{LOW, LOW};
    EXPECT_TRUE(Opened(gesture, taps).empty());
    EXPECT_EQ(gesture.consecutiveValidTaps, 0) << "the middle taps after it miss the right end";
    // Counting goes on from the miss: a full run from the right end opens.
    SecretGesture fresh = Needing20();
    std::vector<Tap> after(taps.begin(), taps.begin() + miss + 1);
    const std::vector<Tap> run = ValidRun();
    after.insert(after.end(), run.begin(), run.end());
    EXPECT_EQ(Opened(fresh, after), std::vector<int>{miss + 20});
  }
}

TEST(SecretGestureTest, TouchesThatBeginOrEndOutsideTheZoneResetTheCount) {
  struct Case {
    const char* name;
    Tap third;
  };
  const std::vector<Case> cases = {
      {"begins outside, ends inside", {LOW, MIDDLE}},
      {"begins inside, ends outside", {MIDDLE, LOW}},
      {"the right end for the third tap", {RIGHT, RIGHT}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SecretGesture gesture = Needing20();
    Opened(gesture, {{RIGHT, RIGHT}, {RIGHT, RIGHT}});
    ASSERT_EQ(gesture.consecutiveValidTaps, 2);
    Opened(gesture, {c.third});
    EXPECT_EQ(gesture.consecutiveValidTaps, 0);
  }
}

TEST(SecretGestureTest, TwoFingerFramesNeitherCountNorReset) {
  SecretGesture gesture = Needing20();
  Opened(gesture, {{RIGHT, RIGHT}, {RIGHT, RIGHT}, {MIDDLE, MIDDLE}});
  Opened(gesture, {{MIDDLE, MIDDLE, 2}, {LOW, LOW, 2}});
  EXPECT_EQ(gesture.consecutiveValidTaps, 3);
}

TEST(SecretGestureTest, TheZoneEdgesAreOutside) {
  struct Case {
    int counted;
    Vector2 position;
    bool inside;
  };
  const std::vector<Case> cases = {
      {0, {751, 851}, true},  {0, {750, 900}, false}, {0, {900, 850}, false},
      {1, {999, 999}, true},  {2, {301, 851}, true},  {2, {699, 851}, true},
      {2, {300, 900}, false}, {2, {700, 900}, false}, {2, {500, 850}, false},
      {5, {800, 900}, false},
  };
  for (const Case& c : cases) {
    SecretGesture gesture;
    gesture.consecutiveValidTaps = c.counted;
    EXPECT_EQ(gesture.IsTapPositionInTheZone(c.position, SIZE, SIZE), c.inside)
        << "after " << c.counted << " taps at (" << c.position.x << ", " << c.position.y << ")";
  }
}

}  // namespace
}  // namespace game
