#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/platform/PlatformServices.h"
#include "src/foundation/SharedData.h"
#include "src/services/HalvaneController.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/services/ServicesFixture.h"
#include "tests/services/upper/AdsFixture.h"

namespace game::testing {

// A shared context over a started economy (the clock still, a collection the test sets), with
// the publisher and analytics stand-ins recording what the context sends, and the publisher
// controller in the scene for its configuration values.
class SharedDataFixture : public EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    engine::PlatformServices& services = engine.GetOrAddSystem<engine::PlatformServices>();
    auto publisherOwned = std::make_unique<FakePublisher>();
    auto analyticsOwned = std::make_unique<FakeAnalytics>();
    publisher = publisherOwned.get();
    analytics = analyticsOwned.get();
    services.SetPublisher(std::move(publisherOwned));
    services.SetAnalytics(std::move(analyticsOwned));
    engine::GameObject::Create("Halvane")->AddComponent<HalvaneController>();
    // The analytics controller brings the ad manager, with its cover.
    RegisterCoverComponents();
    engine::Random::InitState(7);
  }

  // Balls in progression order, each with its price; the player owns those listed.
  void Collection(std::vector<VantuSphereModels> balls, std::vector<int> prices,
                  std::vector<int> owned) {
    EconomySettings::spheresProgressionCollection = std::move(balls);
    EconomySettings::spheresPriceCollection = std::move(prices);
    Start([&owned](UserInventory& stored) {
      stored.spheres = owned;
      stored.selectedSphere = owned.empty() ? 0 : owned.front();
    });
    shared.economy = &economy;
  }

  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const auto& event : analytics->designEvents) ids.push_back(event.id);
    return ids;
  }

  engine::LogCapture log;
  FakePublisher* publisher = nullptr;
  FakeAnalytics* analytics = nullptr;
  SharedData shared;
};

}  // namespace game::testing
