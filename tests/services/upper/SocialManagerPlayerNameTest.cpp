// A sign-in answer cleans up the player's name in the economy, where a default name takes the
// signed-in account's. (The sign-in is an adapter below the economy; it reaches the economy
// through the hooks the economy sets when it registers.)
#include <gtest/gtest.h>

#include <regex>

#include "src/economy/EconomyComponents.h"
#include "src/foundation/GameCommon.h"
#include "src/services/ServicesComponents.h"
#include "src/services/SocialManager.h"
#include "tests/services/upper/backend/BackendUpperFixture.h"

namespace game {
namespace {

class SignInName : public testing::BackendUpperFixture {
 protected:
  void SetUp() override {
    BackendUpperFixture::SetUp();
    ServicesComponents::Register();
    EconomyComponents::Register();
  }
  void TearDown() override {
    GameCommon::SetSignedInPlayerQuery(nullptr);
    BackendUpperFixture::TearDown();
  }
};

TEST_F(SignInName, TheAnswerCleansTheStoredName) {
  struct Case {
    const char* stored;
    bool signedIn;
    const char* expected;  // a pattern
  };
  for (const Case& c :
       {Case{"", true, "Roller"}, Case{"  Player ", true, "Roller"}, Case{"Zoë", true, "Zoë"},
        Case{"", false, "Player[0-9]{5}"}, Case{"Guest", false, "Player[0-9]{5}"}}) {
    SCOPED_TRACE(std::string(c.stored) + (c.signedIn ? " signed in" : ""));
    economy.Debug_GetUserInvetory().playerName = c.stored;
    signIn->signedIn = false;
    if (c.signedIn) signIn->SignIn("acct-7", "Roller");
    SocialManager social(shared);
    signIn->Answer(c.signedIn);
    EXPECT_TRUE(std::regex_match(economy.GetPlayerName(), std::regex(c.expected)))
        << economy.GetPlayerName();
  }
}

TEST_F(SignInName, WithoutAnEconomyTheNameIsLeftAlone) {
  shared.SetEconomy(nullptr);
  economy.Debug_GetUserInvetory().playerName = "";
  SocialManager social(shared);
  signIn->Answer(true);
  EXPECT_EQ(economy.GetPlayerName(), "");
}

}  // namespace
}  // namespace game
