/*
 * A lamp driven by a four-phase loop: strobe, pause, alternate, pause. Update waits out the
 * current phase's interval, takes one step or moves on through GoTo, and then restarts the wait.
 * Show makes every material change and remembers it, which the alternating phase reads back to
 * pick the next colour.
 */
#include "src/ball/views/SphereCopLights.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {

// Red, off three times, then blue, off three times: one strobe cycle.
constexpr int STROBE_STEPS = 12;

}  // namespace

void SphereCopLights::Start() {
  Show(materialOff);
  materialSequenceStrobe.clear();
  // Even steps are lit and odd ones dark: 0, 2 and 4 are red, 6, 8 and 10 blue.
  for (int i = 0; i < STROBE_STEPS; ++i) {
    const bool lit = i % 2 == 0;
    materialSequenceStrobe.push_back(!lit                   ? materialOff
                                     : i < STROBE_STEPS / 2 ? materialRed
                                                            : materialBlue);
  }
}

void SphereCopLights::Show(const std::shared_ptr<engine::Material>& material) {
  shown = material;
  if (engine::Renderer* lamp = theRenderer.Get()) lamp->SetSharedMaterial(material);
}

// Both counters restart with each phase. Phase 2 opens on red, so its first step turns blue; the
// others open dark.
void SphereCopLights::GoTo(int32_t phase) {
  currentPlay = phase;
  currentRepetition = 0;
  currentIdx = 0;
  Show(phase == 2 ? materialRed : materialOff);
}

void SphereCopLights::Update() {
  const float now = engine::Time::GameTime();
  const float since = now - lastTime;
  switch (currentPlay) {
    case 0:
      if (since < intervalStrobe) return;
      if (currentRepetition < strobesRepetitions && !materialSequenceStrobe.empty()) {
        const int count = static_cast<int>(materialSequenceStrobe.size());
        // The index advances before showing, so a burst's first pass starts at entry 1. With 3
        // repetitions of 12 entries that makes 11 + 12 + 12 = 35 steps.
        currentIdx = (currentIdx + 1) % count;
        Show(materialSequenceStrobe[static_cast<size_t>(currentIdx)]);
        if (currentIdx == count - 1) ++currentRepetition;
      } else {
        GoTo(1);
        // Drawn on entering the pause, before phase 1 first compares against it; the other phases
        // draw their values the same way.
        if (randomize) pause1 = engine::Random::Range(0.666f, 2.0f);
      }
      break;
    case 1:
      if (since < pause1) return;
      GoTo(2);
      if (randomize) normalRepetitions = engine::Random::Range(6, 12);
      break;
    case 2:
      if (since < intervalNormal) return;
      if (currentRepetition < normalRepetitions) {
        if (shown == materialRed) {
          Show(materialBlue);
          // Counts only the turns to blue, so one repetition is a red-blue pair.
          ++currentRepetition;
        } else {
          Show(materialRed);
        }
      } else {
        GoTo(3);
        if (randomize) pause2 = engine::Random::Range(0.666f, 2.0f);
      }
      break;
    case 3:
      if (since < pause2) return;
      GoTo(0);
      if (randomize) strobesRepetitions = engine::Random::Range(6, 12);
      break;
    default:
      return;
  }
  // Reached only when a step was taken; the early returns keep the old time so the wait goes on
  // adding up.
  lastTime = now;
}

}  // namespace game
