/*
 * Eases two fill bars once a frame while airtime is collected, and switches the panel to a check
 * mark when the goal is reached. Begin stores the goal, clears the bars and arms LateUpdate. The
 * setters in the header only store the banked and running seconds, which the next LateUpdate turns
 * into fill targets, label text and visible containers. Once the banked time reaches the goal,
 * maxReached latches and ShowChecked starts the mark. Later frames only top up both bars, until
 * Begin runs again.
 */
#include "src/ui/InGameDisplayAirtime.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "src/ui/LevelProgressDisplay.h"

namespace game {
namespace {

// Shares of the gap closed per second: banked and new fills towards a reached goal, the banked
// fill and the new fill on the way.
constexpr float RATE_DONE_GOOD = 5;
constexpr float RATE_DONE_NEW = 2;
constexpr float RATE_GOOD = 1.5f;
constexpr float RATE_NEW = 2;
// Between jumps the new fill sits just under the banked one, so the bar's edge shows.
constexpr float IDLE_NEW_SHARE = 0.99f;

// Moves value part of the way to its target: with a step of 0.1, 0.5 heading for 1 becomes 0.55.
// The gap shrinks each time, so the motion slows as it arrives.
float Ease(float value, float to, float rate, float dt) {
  return value + (to - value) * LevelProgressDisplay::EaseStep(rate, dt);
}

}  // namespace

std::string InGameDisplayAirtime::JumpText(float jumpSeconds, int* wholeSeconds, int* hundredths) {
  int whole = static_cast<int>(std::floor(jumpSeconds));
  // nearbyint rounds halves to even in the default rounding mode.
  int parts = static_cast<int>(std::nearbyint((jumpSeconds - static_cast<float>(whole)) * 100));
  // For 1.999 seconds, whole is 1 and parts rounds to 100. The carry makes that 2 and 0, where the
  // text would otherwise show three digits after the point.
  if (parts >= 100) {
    whole += 1;
    parts -= 100;
  }
  if (wholeSeconds) *wholeSeconds = whole;
  if (hundredths) *hundredths = parts;
  char text[64];
  // Both numbers are padded to two digits, so 3.07 gives +03 and .07, and the doubled percent sign
  // prints a single one.
  std::snprintf(text, sizeof text, "+%02d<size=28%%>.%02d</size>", whole, parts);
  return text;
}

void InGameDisplayAirtime::Init() {
  UIItem::Init();
  if (inProgressLabel) inProgressLabel->SetSupportRichText(true);
}

// The result has no upper limit: 12 seconds of a 10 second goal give 1.2. The test also keeps a
// zero goal from dividing by zero.
float InGameDisplayAirtime::Share(float value) const {
  return maxAirtime > 0 ? value / maxAirtime : 1.0f;
}

void InGameDisplayAirtime::ShowContainers(bool title, bool inProgress) {
  if (containerTitle) containerTitle->GetGameObject()->SetActive(title);
  if (containerInProgress) containerInProgress->GetGameObject()->SetActive(inProgress);
}

void InGameDisplayAirtime::ShowDone(bool done) {
  if (containerDone) containerDone->GetGameObject()->SetActive(done);
}

// The banked and running seconds are not reset here, so the first LateUpdate works with whatever
// the setters stored last.
void InGameDisplayAirtime::Begin(float goalSeconds) {
  maxAirtime = goalSeconds;
  ShowContainers(true, false);
  ShowDone(false);
  SetCheckmarkPercent(0);
  progressCurrent = 0;
  progressTemporary = 0;
  if (imageProgressGood) imageProgressGood->SetFillAmount(0);
  if (imageProgressNew) imageProgressNew->SetFillAmount(0);
  maxReached = false;
  active = true;
}

void InGameDisplayAirtime::LateUpdate() {
  if (!active) return;
  const float dt = engine::Time::DeltaTime();
  // Returning here keeps ShowChecked to one call per Begin and leaves the containers as it set
  // them.
  if (maxReached) {
    progressCurrent = Ease(progressCurrent, 1, RATE_DONE_GOOD, dt);
    progressTemporary = Ease(progressTemporary, 1, RATE_DONE_NEW, dt);
    if (imageProgressGood) imageProgressGood->SetFillAmount(progressCurrent);
    if (imageProgressNew) imageProgressNew->SetFillAmount(progressTemporary);
    return;
  }
  progressCurrent = Ease(progressCurrent, Share(totalAirtime), RATE_GOOD, dt);
  if (imageProgressGood) imageProgressGood->SetFillAmount(progressCurrent);
  if (currentAirtime > MIN_JUMP) {
    // With a goal of 10, 4 banked and a jump of 2, the good fill heads for 0.4 and the new fill
    // for 0.6. Between jumps the new fill heads for 0.396.
    target = Share(totalAirtime + currentAirtime);
    progressTemporary = Ease(progressTemporary, target, RATE_NEW, dt);
    const std::string text = JumpText(currentAirtime, &seconds, &miliseconds);
    if (inProgressLabel) inProgressLabel->SetText(text);
    ShowContainers(false, true);
  } else {
    target = Share(totalAirtime * IDLE_NEW_SHARE);
    progressTemporary = Ease(progressTemporary, target, RATE_NEW, dt);
    ShowContainers(true, false);
  }
  if (imageProgressNew) imageProgressNew->SetFillAmount(progressTemporary);
  // Only banked time counts, so a running jump cannot finish the goal by itself. The test must
  // follow the branches above: they switch a container on, and ShowChecked has to hide both.
  if (maxAirtime <= totalAirtime) {
    maxReached = true;
    ShowChecked();
  }
}

void InGameDisplayAirtime::ShowChecked() {
  ShowContainers(false, false);
  ShowDone(true);
  // An earlier drawing of the mark must end first, or two tweens would write the same percentage.
  aniCheck.Kill();
  const engine::Ref<InGameDisplayAirtime> self(this);
  aniCheck =
      engine::Tweens::To(
          [self] { return self && self->checkmark ? self->checkmark->animationPercent : 0.0f; },
          [self](float value) {
            if (self) self->SetCheckmarkPercent(value);
          },
          1.0f, CHECK_DURATION)
          .From(0.0f)
          .SetEase(engine::EaseType::InSine);
  aniCheck.SetLink(GetGameObject());
}

void InGameDisplayAirtime::SetCheckmarkPercent(float value) {
  if (checkmark) checkmark->animationPercent = value;
}

// Stops only the drawing. The mark keeps its current percentage, and maxReached and the containers
// stay as they are.
void InGameDisplayAirtime::StopAniCheck() { aniCheck.Kill(); }

}  // namespace game
