#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "src/economy/Economy.h"
#include "src/economy/SessionManager.h"
#include "src/foundation/SharedData.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/ui/RewardedAdButton.h"
#include "src/ui/UI.h"
#include "tests/services/upper/AdsFixture.h"

namespace game::testing {

// A rewarded action's world: the ad manager over the scripted network on the manual clock (set
// up, a rewarded ad ready to show), an economy over a fresh store (no skip ticket held), the
// analytics controller recording design events, a bare interface registry for the skip-ticket
// hand-over, and a shared context holding the three.
class RewardedFixture : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    controller->Init();
    RunFor(1.1);
    ads->rewardedReady = true;
    economy.Init();
    // A new inventory comes with skip tickets; the tests give the ones they mean.
    economy.Debug_GetUserInvetory().rvTickets = 0;
    shared.economy = &economy;
    shared.gameAnalyticsController = GameAnalyticsController::Instance();
    shared.UI = engine::GameObject::Create("UI")->AddComponent<UI>();
    heard.clear();
  }
  void TearDown() override {
    RewardedAdButton::rewardedAdTicketAvailable = false;
    AdsFixture::TearDown();
  }

  // The design events sent whose id starts with the prefix.
  std::vector<std::string> Sent(const std::string& prefix) const {
    std::vector<std::string> ids;
    for (const auto& event : analytics->designEvents) {
      if (event.id.starts_with(prefix)) ids.push_back(event.id);
    }
    return ids;
  }
  // The network's reward and close for the ad on screen, as the manager reconciles them.
  void NetworkRewardsAndCloses(const std::string& placement) {
    ads->OnRewardGranted.Raise({placement, "Reward", 1});
    ads->OnRewardedClosed.Raise();
    RunFor(1);
  }

  Economy economy;
  SharedData shared;
};

}  // namespace game::testing
