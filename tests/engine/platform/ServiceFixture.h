#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"
#include "engine/platform/PlatformServices.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "tests/support/ServiceEvents.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {

// An engine on its 1/60 s clock with a fresh data folder; the services are created on first use,
// from whatever settings file the test wrote before.
class ServiceFixture : public ::testing::Test {
 protected:
  ServiceFixture() { DataFolder::Set(temp.Path()); }
  ~ServiceFixture() override {
    DataFolder::Reset();
    WallClock::Reset();
  }

  void WriteSettings(const std::string& json) { temp.Write(ServiceSettings::FILE_NAME, json); }
  PlatformServices& Services() { return engine.GetOrAddSystem<PlatformServices>(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }
  // Enough frames for the given seconds of unscaled time to pass.
  void Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds * 60 - 1e-6))); }

  // The "event" names of one service's event file, in order.
  std::vector<nlohmann::json> Lines(const std::string& service) const {
    return ServiceEvents(temp.Path(), service);
  }
  std::vector<std::string> EventNames(const std::string& service) const {
    std::vector<std::string> names;
    for (const auto& line : Lines(service)) names.push_back(line["event"].get<std::string>());
    return names;
  }

  TempFolder temp;
  Engine engine;
};

}  // namespace engine::testing
