// The callback queue every stand-in answers through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/ServiceContext.h"

namespace engine {
namespace {

class ServiceContextTest : public ::testing::Test {
 protected:
  double now = 0;
  ServiceContext context{ServiceSettings{}, "/nonexistent", [this] { return now; }};
  std::vector<std::string> calls;
  int owner = 0;
};

TEST_F(ServiceContextTest, DueCallbacksRunByTimeThenByPostingOrder) {
  context.Post(&owner, 1.0, [&] { calls.push_back("late"); });
  context.Post(&owner, 0.5, [&] { calls.push_back("early a"); });
  context.Post(&owner, 0.5, [&] { calls.push_back("early b"); });
  context.Pump();
  EXPECT_TRUE(calls.empty());
  now = 0.5;
  context.Pump();
  EXPECT_EQ(calls, (std::vector<std::string>{"early a", "early b"}));
  now = 2;
  context.Pump();
  EXPECT_EQ(calls.back(), "late");
  EXPECT_EQ(context.PendingCount(), 0u);
}

TEST_F(ServiceContextTest, CallbacksPostedWhileRunningWaitForTheNextPump) {
  context.Post(&owner, 0, [&] {
    calls.push_back("first");
    context.Post(&owner, 0, [&] { calls.push_back("second"); });
  });
  context.Pump();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  context.Pump();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ServiceContextTest, CancelAndForgetDropCallbacksAndPollers) {
  int other = 0;
  const uint64_t id = context.Post(&owner, 0, [&] { calls.push_back("cancelled"); });
  context.Post(&other, 0, [&] { calls.push_back("other"); });
  context.Post(&owner, 0, [&] { calls.push_back("forgotten"); });
  context.AddPoller(&owner, [&] { calls.push_back("poll"); });
  EXPECT_TRUE(context.Cancel(id));
  EXPECT_FALSE(context.Cancel(id));
  context.Forget(&owner);
  context.Pump();
  EXPECT_EQ(calls, (std::vector<std::string>{"other"}));
}

}  // namespace
}  // namespace engine
