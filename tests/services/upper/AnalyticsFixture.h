#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/PlatformServices.h"
#include "src/economy/UserPrefs.h"
#include "src/foundation/Single.h"
#include "tests/services/ServicesFixture.h"
#include "tests/services/upper/AdsFixture.h"

namespace game::testing {

using Mirror = std::array<std::string, engine::PublisherService::DESIGN_EVENT_TEXTS>;

inline Mirror MirrorOf(const std::vector<std::string>& given) {
  Mirror texts;
  for (size_t i = 0; i < given.size(); ++i) texts[i] = given[i];
  return texts;
}

// The services' fakes with a remote-configuration service that answers at once, and nothing
// left over from an earlier test's controllers. The controller listens to the ad manager, which
// it makes with its cover.
class AnalyticsFixture : public ServicesFixture {
 protected:
  void SetUp() override {
    Singles::ResetForTests();
    ServicesFixture::SetUp();
    RegisterCoverComponents();
    auto owned = std::make_unique<FakeRemoteConfig>();
    remote = owned.get();
    engine::PlatformServices::Get().SetRemoteConfig(std::move(owned));
  }
  void TearDown() override {
    ServicesFixture::TearDown();
    Singles::ResetForTests();
  }

  // The A/B record a previous start left.
  static void StoreRemoteRecord(const std::string& json) {
    UserPrefs::SetString("STORED_FIREBASE_REMOTECONFIG_DATA", json);
  }

  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const auto& event : analytics->designEvents) ids.push_back(event.id);
    return ids;
  }
  void ClearSent() {
    analytics->designEvents.clear();
    publisher->designEvents.clear();
    remote->events.clear();
  }

  FakeRemoteConfig* remote = nullptr;
};

}  // namespace game::testing
