/*
 * Base fixture for input sources that raise payloads: Listen subscribes to a source's begin, move,
 * end and tap events, and Frame steps the engine once and returns what was logged as name and
 * payload Id. Listen has to run before the frames of interest.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "src/ball/input/PointerOverUI.h"
#include "src/ball/input/VantuInput.h"

namespace game::testing {

// Records what a payload source raises, frame by frame.
class PayloadSourceTest : public ::testing::Test {
 protected:
  // The override is static, so it is reset here to keep one test's setting out of the next.
  void TearDown() override { PointerOverUI::test = {}; }

  void Listen(VantuInput& source) {
    auto record = [this](const char* what) {
      return [this, what](InputPayload payload) {
        events.push_back(std::string(what) + " " + std::to_string(payload.Id));
      };
    };
    source.OnInputBegin.Add(record("begin"));
    source.OnInputMove.Add(record("move"));
    source.OnInputEnd.Add(record("end"));
    source.OnTap.Add(record("tap"));
  }

  std::vector<std::string> Frame() {
    events.clear();
    engine.RunFrame();
    return events;
  }

  engine::Engine engine;
  std::vector<std::string> events;
};

}  // namespace game::testing
