// The game-services sign-in: what the class-wide queries report in each sign-in state, the
// lines a sign-in answer logs (never the account's id unless a developer asks), the shared
// context's slot, and the signed-in name a default player name takes.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "src/foundation/GameCommon.h"
#include "src/foundation/SharedData.h"
#include "src/services/ServicesComponents.h"
#include "src/services/SocialManager.h"
#include "tests/services/backend/BackendFixture.h"

namespace game {
namespace {

// Extends the shared test world with the one cleanup it lacks: the name query is set through a
// static call, so it would outlast the fake account belonging to the test that installed it.
class SignIn : public testing::BackendWorld {
 protected:
  void TearDown() override {
    GameCommon::SetSignedInPlayerQuery(nullptr);
    BackendWorld::TearDown();
  }
};

TEST_F(SignIn, TheQueriesAndTheAnswersLogLines) {
  struct Case {
    const char* name;
    bool signedIn;
    const char* accountId;
    bool success;
    bool showLogs;
    const char* userId;
    const char* userName;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"signed in",
       true,
       "acct-7",
       true,
       false,
       "acct-7",
       "Roller",
       {"[Social] Authenticated: True UserName: Roller)"}},
      {"the placeholder id",
       true,
       "1000",
       true,
       false,
       "",
       "Roller",
       {"[Social] Authenticated: True UserName: Roller)"}},
      {"refused",
       false,
       "acct-7",
       false,
       false,
       "",
       "",
       {"[Social] Authenticated: False UserName: )"}},
      {"with the developer's logs",
       true,
       "acct-7",
       true,
       true,
       "acct-7",
       "Roller",
       {"SocialManager-> Authenticated: True (localUser.id: acct-7  localUser.userName: Roller)",
        "[Social] Authenticated: True UserName: Roller)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one fake account, so each starts signed out; otherwise "refused" would
    // inherit the sign-in of the row before it.
    signIn->signedIn = false;
    // Answer(true) leaves the fake's signedIn as it is, so a successful row has to sign in here
    // first. Answer(false) clears it.
    if (c.signedIn) signIn->SignIn(c.accountId, "Roller");
    SharedData shared;
    SocialManager social(shared);
    social.showLogs = c.showLogs;
    EXPECT_EQ(shared.socialManager, &social);
    // Answer empties the pending slot at the end of each row, so a callback found here was put
    // there by this row's manager while it was constructed.
    EXPECT_EQ(signIn->pending ? 1 : 0, 1) << "a sign-in was asked for";

    engine::LogCapture log;
    signIn->Answer(c.success);
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : log.Entries()) lines.push_back(entry.message);
    EXPECT_EQ(lines, c.lines);
    if (!c.showLogs) {
      for (const std::string& line : lines) EXPECT_EQ(line.find(c.accountId), std::string::npos);
    }
    EXPECT_EQ(SocialManager::IsAuthenticated(), c.signedIn);
    EXPECT_EQ(SocialManager::GetUserId(), c.userId);
    EXPECT_EQ(SocialManager::GetUserName(), c.userName);
  }
}

TEST_F(SignIn, AnAnswerAfterTheManagerIsGoneAndNoEngineAreHarmless) {
  SharedData shared;
  { SocialManager social(shared); }
  EXPECT_EQ(shared.socialManager, nullptr);
  engine::LogCapture log;
  // The fake still holds the callback of the destroyed manager and runs it now. It must notice
  // that its manager is gone and log nothing.
  signIn->Answer(true);
  EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(SignIn, ADefaultPlayerNameTakesTheSignedInAccountsName) {
  ServicesComponents::Register();
  EXPECT_TRUE(std::regex_match(GameCommon::CheckPlayerName(""), std::regex("Player[0-9]{5}")));
  signIn->SignIn("acct-7", "RollerQueenOfTheHills");
  // A bare "Player" counts as a default name too. The account's 21 characters are cut to the first
  // 15.
  EXPECT_EQ(GameCommon::CheckPlayerName("Player"), "RollerQueenOfTh");
  // A name the player chose is kept, even with an account signed in.
  EXPECT_EQ(GameCommon::CheckPlayerName("Zoë"), "Zoë");
  // An account without a name gives nothing to use, so the generated form of "Player" and five
  // digits returns.
  signIn->SignIn("acct-7", "");
  EXPECT_TRUE(std::regex_match(GameCommon::CheckPlayerName(""), std::regex("Player[0-9]{5}")));
}

}  // namespace
}  // namespace game
