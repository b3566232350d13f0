#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Engine.h"

namespace engine::testing {

// Runs frames until the condition holds or a generous real-time limit passes; the caller asserts
// the condition afterwards.
inline void RunFramesUntil(Engine& engine, const std::function<bool()>& condition,
                           std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (!condition() && std::chrono::steady_clock::now() < end) {
    engine.RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace engine::testing
