// The callback queue every stand-in answers through.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/platform/ServiceContext.h"

namespace engine {
namespace {

// Tests the ServiceContext queue with time held in a plain variable: a test posts callbacks, sets
// the time and pumps, then looks at the order of the names collected. Callbacks belong to an owner
// known only by its address, so an int is enough to stand for one. The seed tests need no queue
// and only ask contexts for their numbers.
class ServiceContextTest : public ::testing::Test {
 protected:
  // Declared before the context, so it already has its value if the context reads the time while
  // being built.
  double now = 0;
  ServiceContext context{ServiceSettings{}, "/nonexistent", [this] { return now; }};
  std::vector<std::string> calls;
  int owner = 0;
};

TEST_F(ServiceContextTest, DueCallbacksRunByTimeThenByPostingOrder) {
  // Posted first but run last: time decides before posting order does.
  context.Post(&owner, 1.0, [&] { calls.push_back("late"); });
  context.Post(&owner, 0.5, [&] { calls.push_back("early a"); });
  context.Post(&owner, 0.5, [&] { calls.push_back("early b"); });
  context.Pump();
  EXPECT_TRUE(calls.empty());
  // Exactly the due time, which is enough.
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
    // Due at once, yet held for the next pump, so a callback that keeps posting itself cannot trap
    // one Pump call.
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
  // Removes the owner's remaining callback and its poller together; the other owner's callback
  // stays.
  context.Forget(&owner);
  context.Pump();
  EXPECT_EQ(calls, (std::vector<std::string>{"other"}));
}

// Any seed a settings file gives makes each service its own sequence: small seeds keep the
// seeds they always had (recorded runs replay), large ones wrap instead of overflowing, and no
// two seeds share a service's sequence.
TEST(ServiceContextSeeds, EverySeedGivesEachServiceItsOwnSequence) {
  struct Case {
    int seed;
    int salt;
    int expected;
  };
  // The numbers fit seed * 7919 + salt, wrapped to 32 bits: 9 * 7919 + 1 = 71272, and 271234 *
  // 7919 + 1 = 2147902047, which less 4294967296 gives -2147065249.
  const Case cases[] = {
      {9, 1, 71272},
      {271000, 2, 2146049002},
      {271234, 1, -2147065249},
      {-300000, 2, 1919267298},
      {std::numeric_limits<int>::max(), 1, 2147475730},
      {std::numeric_limits<int>::min(), 3, -2147483645},
  };
  for (const Case& c : cases) {
    ServiceSettings settings;
    settings.seed = c.seed;
    ServiceContext context(settings, "/nonexistent", [] { return 0.0; });
    EXPECT_EQ(context.SeedFor(c.salt), c.expected) << c.seed;
  }
  ServiceSettings low;
  low.seed = std::numeric_limits<int>::max();
  ServiceSettings high;
  // The exact negative of the other seed, so dropping the sign anywhere would make the two meet.
  high.seed = std::numeric_limits<int>::min() + 1;
  ServiceContext one(low, "/nonexistent", [] { return 0.0; });
  ServiceContext other(high, "/nonexistent", [] { return 0.0; });
  EXPECT_NE(one.SeedFor(1), other.SeedFor(1));
}

}  // namespace
}  // namespace engine
