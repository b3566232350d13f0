#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace engine::testing {

// One frame of the engine's deterministic clock, as the tweens receive it (a float delta).
inline const double FRAME = static_cast<float>(1.0 / 60.0);

// Game seconds after a number of frames.
inline double At(int frames) { return frames * FRAME; }

// A real engine with its deterministic 1/60 s clock.
class TweenFixture : public ::testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }

  Engine engine;
};

}  // namespace engine::testing
