// Review-request bookkeeping per application version.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "src/economy/AskForReview.h"
#include "src/economy/UserPrefs.h"
#include "tests/economy/SaveDataFixture.h"

namespace game {
namespace {

// Checks that the seen flag belongs to one application version and that the request count carries
// on from the stored value. Each test changes state through AskForReview or writes to UserPrefs
// behind its back, then calls Relaunch before reading again, so that the later answers rest on
// what was stored.
class AskForReviewTest : public SaveDataFixture {};

TEST_F(AskForReviewTest, SeenHoldsForThisVersionOnly) {
  EXPECT_FALSE(AskForReview::GetHasSeenAskForReview());
  EXPECT_EQ(AskForReview::GetCountAskForReview(), 0);
  AskForReview::SetHasSeenAskForReview();
  EXPECT_TRUE(AskForReview::GetHasSeenAskForReview());
  EXPECT_EQ(UserPrefs::GetString(AskForReview::ppKeyVersion, ""), engine::Application::Version());
  Relaunch();
  EXPECT_TRUE(AskForReview::GetHasSeenAskForReview());
  // The request was seen for an older build.
  UserPrefs::SetString(AskForReview::ppKeyVersion, "1.9.9");
  Relaunch();
  EXPECT_FALSE(AskForReview::GetHasSeenAskForReview());
}

TEST_F(AskForReviewTest, CountsGoOnFromTheStoredCount) {
  UserPrefs::SetInt(AskForReview::ppKeyCount, 4);
  Relaunch();
  AskForReview::UpdateCountAskForReview();
  EXPECT_EQ(AskForReview::GetCountAskForReview(), 5);
  EXPECT_EQ(UserPrefs::GetInt(AskForReview::ppKeyCount, 0), 5);
  // Marking the request as seen restarts the count at 1, not 0: the held 5 becomes 1, and one more
  // update gives the 2 read after the relaunch.
  AskForReview::SetHasSeenAskForReview();
  EXPECT_EQ(AskForReview::GetCountAskForReview(), 1);
  AskForReview::UpdateCountAskForReview();
  Relaunch();
  EXPECT_EQ(AskForReview::GetCountAskForReview(), 2);
}

}  // namespace
}  // namespace game
