#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/json/JsonRecord.h"
#include "engine/platform/ServiceContext.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {

// A service context with settings given as JSON text and a clock the test moves in 1/60 s steps,
// pumping the queue at each step as the frame loop would.
class StandaloneServices {
 public:
  explicit StandaloneServices(const std::string& settingsJson = "{}") {
    ServiceSettings settings;
    EXPECT_TRUE(JsonRecord::Read(settingsJson, settings).ok) << settingsJson;
    settings.Sanitise();
    context = std::make_unique<ServiceContext>(settings, folder.Path(), [this] { return now; });
  }

  ServiceContext& Context() { return *context; }
  void Advance(double seconds) {
    const int steps = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < steps; ++i) {
      now += 1.0 / 60.0;
      context->Pump();
    }
  }
  void Pump() { context->Pump(); }
  const TempFolder& Folder() const { return folder; }

 private:
  TempFolder folder;
  double now = 0;
  std::unique_ptr<ServiceContext> context;
};

}  // namespace engine::testing
