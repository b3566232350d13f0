// The game-wide bus: each raiser reaches its own event's handlers with its arguments, and a raise
// works on a snapshot of the handlers.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "src/foundation/GameEvents.h"

namespace game {
namespace {

// These overloads turn each argument type of the events into text, so one generic handler can
// record any event. An event with a new argument type needs an overload here.
std::string Text(GameType type) { return "type" + std::to_string(static_cast<int>(type)); }
std::string Text(int32_t value) { return std::to_string(value); }
std::string Text(float value) {
  // A stream writes 12.5 as it stands, where std::to_string would give 12.500000.
  std::ostringstream out;
  out << value;
  return out.str();
}
// Looks at the pointer for null and never through it, which is what lets the test pass addresses
// that are not real objects.
template <class T>
std::string Text(T* pointer) {
  return pointer ? "object" : "none";
}

// Makes a function that listens to one event while the given action runs and returns what was
// heard. It holds the event by reference and adds its handler only when called, so building the
// table of cases subscribes nothing.
template <class... Args>
std::function<std::string(const std::function<void()>&)> Listen(
    engine::OwnedEvent<GameEvents, Args...>& event) {
  return [&event](const std::function<void()>& fire) {
    std::string heard;
    engine::EventToken token = event.Add([&](Args... args) {
      // Each call is wrapped in brackets, so an event without arguments still leaves "()" and one
      // raised twice would show two groups.
      heard += "(";
      ((heard += Text(args) + ";"), ...);
      heard += ")";
    });
    fire();
    // The handler writes to a local string, so it must be removed before this function returns.
    // Remove gives true because the handler was still registered.
    EXPECT_TRUE(event.Remove(token));
    fire();  // removed: not heard again
    return heard;
  };
}

TEST(GameEvents, EachRaiserReachesItsOwnEvent) {
  // Supplies a non-null address for the two pointer arguments; the handlers here just report
  // whether a pointer is set.
  int stand = 0;
  auto* collider = reinterpret_cast<engine::Collider*>(&stand);
  auto* trampoline = reinterpret_cast<Trampoline*>(&stand);
  struct Case {
    const char* name;
    std::function<std::string(const std::function<void()>&)> listen;
    std::function<void()> fire;
    std::string expected;
  };
  using G = GameEvents;
  const std::vector<Case> cases = {
      {"LevelStart", Listen(G::OnLevelStart()), [] { G::Fire_OnLevelStart(GameType::Normal); },
       "(type1;)"},
      {"LevelFinish", Listen(G::OnLevelFinish()), [] { G::Fire_OnLevelFinish(GameType::GoalBall); },
       "(type7;)"},
      {"RacesFinish", Listen(G::OnRacesFinish()), [] { G::Fire_OnRacesFinish(3); }, "(3;)"},
      {"RaceFinish", Listen(G::OnRaceFinish()), [] { G::Fire_OnRaceFinish(2); }, "(2;)"},
      {"GoalBallFinish", Listen(G::OnGoalBallFinish()), [] { G::Fire_OnGoalBallFinish(1); },
       "(1;)"},
      {"BananaFinish", Listen(G::OnBananaFinish()), [] { G::Fire_OnBananaFinish(42); }, "(42;)"},
      {"AirtimeFinish", Listen(G::OnAirtimeFinish()), [] { G::Fire_OnAirtimeFinish(12.5f); },
       "(12.5;)"},
      {"CountdownFinish", Listen(G::OnCountdownFinish()), [] { G::Fire_OnCountdownFinish(48.25f); },
       "(48.25;)"},
      {"SpawnpointReached", Listen(G::OnSpawnpointReached()),
       [&] { G::Fire_OnSpawnpointReached(GameType::Challenge, 4, collider); }, "(type3;4;object;)"},
      {"CoinsEarned", Listen(G::OnCoinsEarned()), [] { G::Fire_OnCoinsEarned(150); }, "(150;)"},
      {"TicketsEarned", Listen(G::OnTicketsEarned()), [] { G::Fire_OnTicketsEarned(5); }, "(5;)"},
      {"TicketsSpent", Listen(G::OnTicketsSpent()), [] { G::Fire_OnTicketsSpent(6); }, "(6;)"},
      {"Fall", Listen(G::OnFall()), [] { G::Fire_OnFall(GameType::OneTry); }, "(type12;)"},
      {"CoinReached", Listen(G::OnCoinReached()), [] { G::Fire_OnCoinReached(GameType::Bombs); },
       "(type14;)"},
      {"TicketReached", Listen(G::OnTicketReached()),
       [] { G::Fire_OnTicketReached(GameType::Normal); }, "(type1;)"},
      {"KeyReached", Listen(G::OnKeyReached()), [] { G::Fire_OnKeyReached(GameType::SingleLevel); },
       "(type9;)"},
      {"TrampolineJump", Listen(G::OnTrampolineJump()),
       [&] { G::Fire_OnTrampolineJump(trampoline); }, "(object;)"},
      {"BreakPiggy", Listen(G::OnBreakPiggy()), [] { G::Fire_OnBreakPiggy(); }, "()"},
      {"SkipCheckpoint", Listen(G::OnSkipCheckpoint()),
       [] { G::Fire_OnSkipCheckpoint(GameType::Normal); }, "(type1;)"},
      {"SpinSlots", Listen(G::OnSpinSlots()), [] { G::Fire_OnSpinSlots(); }, "()"},
  };
  // Keeps a row from being dropped from the table unnoticed.
  ASSERT_EQ(cases.size(), 20u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Raising the others must not reach this one's handler.
    std::string heard = c.listen([&] {
      // Every other event is raised first, so a raiser wired to the wrong event adds a second
      // group to the text. The action runs twice for each case, the second time after the handler
      // is removed.
      for (const Case& other : cases) {
        if (&other != &c) other.fire();
      }
      c.fire();
    });
    EXPECT_EQ(heard, c.expected);
  }
}

TEST(GameEvents, RaiseWorksOnASnapshotOfTheHandlers) {
  std::vector<std::string> calls;
  // Declared ahead of the handlers because the first one captures them by reference; second gets
  // its value after that handler has been added, but before the raise.
  engine::EventToken second;
  engine::EventToken added;
  engine::EventToken first = GameEvents::OnFall().Add([&](GameType) {
    calls.push_back("first");
    // Changes the list in the middle of a raise: the removed handler is still called this time,
    // and the new one has to wait for the next raise.
    GameEvents::OnFall().Remove(second);
    added = GameEvents::OnFall().Add([&](GameType) { calls.push_back("added"); });
  });
  second = GameEvents::OnFall().Add([&](GameType) { calls.push_back("second"); });

  GameEvents::Fire_OnFall(GameType::Normal);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  // Removed before raising again, since it would otherwise add yet another handler. That leaves
  // "added" as the one to be called.
  GameEvents::OnFall().Remove(first);
  calls.clear();
  GameEvents::Fire_OnFall(GameType::Normal);
  EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
  // The bus is static and the handlers capture locals, so none may stay registered after the test.
  GameEvents::OnFall().Remove(added);
  EXPECT_FALSE(GameEvents::OnFall().HasListeners());
}

TEST(GameEvents, HandlersAreCalledInTheOrderAdded) {
  std::string order;
  std::vector<engine::EventToken> tokens;
  for (char c : std::string("abc")) {
    // The letter is captured by value, as the loop variable is gone by the time the event is
    // raised.
    tokens.push_back(GameEvents::OnCoinsEarned().Add([&order, c](int32_t) { order += c; }));
  }
  GameEvents::Fire_OnCoinsEarned(10);
  EXPECT_EQ(order, "abc");
  for (engine::EventToken t : tokens) GameEvents::OnCoinsEarned().Remove(t);
}

}  // namespace
}  // namespace game
