/*
 * Checks how listeners are added, called and removed, first on a plain event that anyone can
 * raise, then on one that only its owner can raise or clear. Handlers append to local lists or
 * counters, so a test compares exactly who was called and in what order. Several handlers change
 * the event while it is being raised, which pins down what a running raise still sees. The
 * owner-only rule is checked at compile time through concepts, and the last test drives the
 * owner's own methods.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {
namespace {

// The handlers capture the token second by reference because it is assigned only after the first
// handler exists. The second raise gives just "added 2": second went during raise 1, and first is
// removed by hand, or it would run and add yet another handler.
TEST(Event, RaisesOnASnapshotOfItsListeners) {
  Event<int> event;
  std::vector<std::string> calls;
  EventToken second;
  EventToken first = event.Add([&](int v) {
    calls.push_back("first " + std::to_string(v));
    // Removing a later handler during the raise: it is still called in this raise.
    event.Remove(second);
    // Adding during the raise: not called in this raise.
    event.Add([&](int w) { calls.push_back("added " + std::to_string(w)); });
  });
  second = event.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
  event.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));
  calls.clear();
  event.Remove(first);
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"added 2"}));
}

// The outer raise notes a0, drops b and raises again, which notes only a1. Back outside, depth is
// 0 again and the outer snapshot still holds b, hence b0 last.
TEST(Event, NestedRaisesSeeRemovalsThatHappenedBeforeThem) {
  Event<> event;
  std::vector<std::string> calls;
  int depth = 0;
  EventToken b;
  event.Add([&] {
    calls.push_back("a" + std::to_string(depth));
    if (depth == 0) {
      event.Remove(b);
      ++depth;
      event.Raise();  // b was removed before this raise began: not called here
      --depth;
    }
  });
  b = event.Add([&] { calls.push_back("b" + std::to_string(depth)); });
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"a0", "a1", "b0"}));
  EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, TokensRemoveOnceAndCountsFollow) {
  Event<const std::string&> event;
  EXPECT_FALSE(event.HasListeners());
  EventToken t = event.Add([](const std::string&) {});
  EXPECT_TRUE(event.HasListeners());
  EXPECT_TRUE(event.Remove(t));
  EXPECT_FALSE(event.Remove(t));
  // A default token matches no listener, so removing it reports false.
  EXPECT_FALSE(event.Remove(EventToken{}));
  event.Add([](const std::string&) {});
  event.Add([](const std::string&) {});
  event.Clear();
  EXPECT_EQ(event.Count(), 0u);
}

TEST(Event, RemoveAllOfAnOwner) {
  struct Owner : Object {};
  Owner a, b;
  Event<> event;
  int calls = 0;
  event.Add(&a, [&] { ++calls; });
  event.Add(&a, [&] { ++calls; });
  event.Add(&b, [&] { calls += 10; });
  // Were a's two handlers still present, the raise would give 12 instead of 10.
  event.RemoveAll(&a);
  event.Raise();
  EXPECT_EQ(calls, 10);
}

// Only the owner raises or clears an owned event; anyone may listen.
class Publisher {
 public:
  OwnedEvent<Publisher, int> OnValue;
  static inline OwnedEvent<Publisher> OnClassWide;
  void Publish(int value) { OnValue.Raise(value); }
  static void FireClassWide() { OnClassWide.Raise(); }
  void Forget() { OnValue.Clear(); }
};

// As a template, a forbidden call makes the concept false instead of stopping the build.
template <class E>
concept RaisableFromOutside = requires(E& event) {
  event.Raise(1);
};
template <class E>
concept ClearableFromOutside = requires(E& event) {
  event.Clear();
};
static_assert(!RaisableFromOutside<OwnedEvent<Publisher, int>>);
static_assert(!ClearableFromOutside<OwnedEvent<Publisher, int>>);
static_assert(RaisableFromOutside<Event<int>>, "the check itself sees a public Raise");

TEST(OwnedEvent, OutsidersListenAndTheOwnerRaises) {
  struct Listener : Object {};
  Publisher publisher;
  std::vector<int> heard;
  EventToken token = publisher.OnValue.Add([&](int v) { heard.push_back(v); });
  {
    Listener gone;
    // If this handler outlived its owner, Publish(3) would also add -3.
    publisher.OnValue.Add(&gone, [&](int v) { heard.push_back(-v); });
    EXPECT_EQ(publisher.OnValue.Count(), 2u);
  }
  publisher.Publish(3);
  EXPECT_EQ(heard, (std::vector<int>{3})) << "a dead listener's handler is never called";
  EXPECT_TRUE(publisher.OnValue.Remove(token));
  publisher.Publish(4);
  EXPECT_EQ(heard, (std::vector<int>{3}));

  int classWide = 0;
  const EventToken classToken = Publisher::OnClassWide.Add([&] { ++classWide; });
  Publisher::FireClassWide();
  EXPECT_EQ(classWide, 1);
  // The event is static and outlives this test, while the handler refers to a local counter, so it
  // must be removed here.
  EXPECT_TRUE(Publisher::OnClassWide.Remove(classToken));
  publisher.OnValue.Add([&](int v) { heard.push_back(v); });
  publisher.Forget();
  EXPECT_FALSE(publisher.OnValue.HasListeners());
}

}  // namespace
}  // namespace engine
