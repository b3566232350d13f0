// The rewarded-ad buttons' ticket flag follows the economy's skip tickets once it follows that
// economy, and a spend leaves it to the flow that shows it.
#include <gtest/gtest.h>

#include "src/ui/RewardedAdButton.h"
#include "tests/economy/EconomyFixture.h"

namespace game {
namespace {

class RewardedAdButtonTest : public EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    RewardedAdButton::rewardedAdTicketAvailable = false;
  }
  void TearDown() override {
    RewardedAdButton::rewardedAdTicketAvailable = false;
    EconomyFixture::TearDown();
  }
};

TEST_F(RewardedAdButtonTest, TheFlagFollowsTheTicketsHeld) {
  Start([](UserInventory& stored) { stored.rvTickets = 0; });
  economy.AddRVTickets(1);
  EXPECT_FALSE(RewardedAdButton::rewardedAdTicketAvailable) << "not following yet";

  RewardedAdButton::FollowEconomy(economy);
  economy.AddRVTickets(0);
  EXPECT_TRUE(RewardedAdButton::rewardedAdTicketAvailable);
  EXPECT_TRUE(economy.ConsumeRVTicket());
  EXPECT_TRUE(RewardedAdButton::rewardedAdTicketAvailable) << "the spend's flow updates it";
  economy.AddFreeSkips(1);
  EXPECT_FALSE(RewardedAdButton::rewardedAdTicketAvailable);
}

}  // namespace
}  // namespace game
