/*
 * Builds a world for testing road-trip flows without real windows: fakes stand in the interface's
 * slots, write a line of text for the calls they record and keep the callbacks they are given.
 * SetUp extends the rewarded fixture with a fixed clock, no season, and a player who has joined
 * the running trip. A test then adjusts the stored trip or the weekend, starts a flow, fires a
 * kept callback and compares the log. The fakes share one log, so the order of calls across
 * windows can be checked too.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "src/economy/SeasonDetails.h"
#include "src/economy/UserInventory.h"
#include "src/foundation/MediatorManager.h"
#include "src/services/HalvaneController.h"
#include "src/ui/LUTGlassesFX.h"
#include "src/ui/ScreenHome.h"
#include "src/ui/UIRoadTripHomeButton.h"
#include "src/ui/UIRoadTripWindows.h"
#include "tests/events/RewardedFixture.h"

namespace game::testing {

// Every call a fake road-trip window hears, one line each, in order, across all windows.
using TripLog = std::vector<std::string>;

// {1, 4} becomes "1,4". An empty list gives empty text, so the wall's log line then ends in the
// space after "Wall".
inline std::string Join(const std::vector<int>& list) {
  std::string out;
  for (int n : list) out += (out.empty() ? "" : ",") + std::to_string(n);
  return out;
}

// Writes the delay in whole hundredths of a second, cutting off the rest: 0 to 45 after 1.25 s
// reads "0>45 after 125cs".
inline std::string Bar(int from, int to, float delay) {
  return std::to_string(from) + ">" + std::to_string(to) + " after " +
         std::to_string(static_cast<int>(delay * 100)) + "cs";
}

// The overrides do not call the base class, so Show and Hide keep isVisible up to date themselves
// for code that reads it.
class FakeTripDetails : public UIRoadTripScreenDetails {
 public:
  TripLog* log = nullptr;
  // Empty until the flow calls SetActions; firing one earlier throws std::bad_function_call.
  std::function<void()> onClaim, onExit;
  void Show(bool) override { log->push_back("details.Show"), isVisible = true; }
  void Hide(bool) override { log->push_back("details.Hide"), isVisible = false; }
  void SetActions(std::function<void()> claim, std::function<void()> exit) override {
    onClaim = std::move(claim), onExit = std::move(exit);
    log->push_back("details.SetActions");
  }
  void SetRewardsDetails(int trip) override {
    log->push_back("details.Sticker " + std::to_string(trip));
  }
  void SetActiveStickers(const std::vector<int>& trips) override {
    log->push_back("details.Wall " + Join(trips));
  }
  // The unnamed third argument is not written to the log, so a change to it goes unnoticed by
  // these tests.
  void SetProgress(int from, int to, float, float delay) override {
    log->push_back("details.Bar " + Bar(from, to, delay));
  }
  // Fractions of a second are dropped, so 899.9 seconds left would be logged as 899.
  void SetDoubler(engine::TimeSpan remaining) override {
    log->push_back("details.SetDoubler " +
                   std::to_string(static_cast<long long>(remaining.TotalSeconds())));
  }
};

class FakeTripRewards : public UIRoadTripScreenRewards {
 public:
  TripLog* log = nullptr;
  std::function<void()> onCollect;
  void Show(bool) override { log->push_back("rewards.Show"), isVisible = true; }
  void Hide(bool) override { log->push_back("rewards.Hide"), isVisible = false; }
  // Keeps the callback without a log line, unlike the details fake, so expected lists for this
  // window have no SetActions entry.
  void SetActions(std::function<void()> collect) override { onCollect = std::move(collect); }
  void SetRewardsDetails(int trip) override {
    log->push_back("rewards.Sticker " + std::to_string(trip));
  }
  void SetProgress(int from, int to, float, float delay) override {
    log->push_back("rewards.Bar " + Bar(from, to, delay));
  }
  void ShowButton(bool state, bool) override {
    log->push_back(state ? "rewards.Button on" : "rewards.Button off");
  }
};

class FakeTripEnd : public UIRoadTripScreenEnd {
 public:
  TripLog* log = nullptr;
  std::function<void()> onExit;
  void Show(bool) override { log->push_back("end.Show"), isVisible = true; }
  void Hide(bool) override { log->push_back("end.Hide"), isVisible = false; }
  void SetActions(std::function<void()> exit) override { onExit = std::move(exit); }
  void SetRewardsDetails(int trip) override {
    log->push_back("end.Sticker " + std::to_string(trip));
  }
  void SetProgress(int from, int to, float, float delay) override {
    log->push_back("end.Bar " + Bar(from, to, delay));
  }
};

class FakeTripHome : public UIRoadTripHomeButton {
 public:
  TripLog* log = nullptr;
  // Records whether the hide is instant, which the window fakes leave out, so a test can tell the
  // two kinds apart.
  void Hide(bool instant) override {
    log->push_back(instant ? "home.Hide instant" : "home.Hide"), isVisible = false;
  }
  void SetProgress(int from, int to, float, float delay) override {
    log->push_back("home.Bar " + Bar(from, to, delay));
  }
  void SetDoubler(engine::TimeSpan remaining) override {
    log->push_back("home.SetDoubler " +
                   std::to_string(static_cast<long long>(remaining.TotalSeconds())));
  }
};

// The rewarded world with no season, the publisher running road trip `trip` (the developer
// override), a level-10 player joined to it who owns the road-trip ball, recording fakes in the
// road trip's window slots and the home screen's road-trip button, and the glasses effect bare
// (its object's activity tells whether it shows).
class RoadTripFixture : public RewardedFixture {
 protected:
  static constexpr int TRIP = 4;

  void SetUp() override {
    // Has to come first: it initialises the economy and creates the interface object, both of
    // which the lines below change.
    RewardedFixture::SetUp();
    nowTicks = engine::DateTime::FromCalendar(2026, 6, 13, 12, 0, 0, 0, engine::DateTimeKind::Utc)
                   ->Ticks();
    // The clock reads the field anew on each call, so a test moves the time by changing nowTicks.
    engine::WallClock::SetSource([this] { return nowTicks; });
    // Marked as loaded but with no asset, which stands for having no season rather than for one
    // still to be loaded.
    SeasonDetails::currentSeasonDetailsLoaded = true;
    SeasonDetails::_currentSeasonDetails = nullptr;
    Weekend(TRIP);
    UserInventory& inventory = economy.Debug_GetUserInvetory();
    inventory.lastUnlockedLevel = 10;
    // The same number as the weekend override, so the player starts out attending the trip;
    // Weekend(0) in a test ends that without touching the stored number.
    inventory.roadTrip = TRIP;
    economy.AquireSphere(VantuSphereModels::RoadTrip, 0);

    shared.mediatorManager = MediatorManager::Create();
    details = Make<FakeTripDetails>("TripDetails");
    rewards = Make<FakeTripRewards>("TripRewards");
    end = Make<FakeTripEnd>("TripEnd");
    home = Make<FakeTripHome>("HomeTrip");
    shared.UI->roadTripScreenDetails = details;
    shared.UI->roadTripScreenRewards = rewards;
    shared.UI->roadTripScreenEnd = end;
    auto* screen = engine::GameObject::Create("ScreenHome")->AddComponent<ScreenHome>();
    screen->roadTripHomeButton = home;
    shared.UI->screenHome = screen;
    glasses = engine::GameObject::Create("Glasses")->AddComponent<LUTGlassesFX>();
    // Starts inactive, so GlassesShown() turns true only once something activates the object.
    glasses->GetGameObject()->SetActive(false);
    shared.UI->lutGlassesFX = glasses;
  }
  void TearDown() override {
    // The flag is static and outlives the fixture, so it is cleared for whichever test runs next.
    SeasonDetails::currentSeasonDetailsLoaded = false;
    RewardedFixture::TearDown();
  }

  static void Weekend(int trip) {
    HalvaneController::DebugSetConfigValue(HalvaneController::keyWeekendEvent, trip);
  }
  // Gives the fake its log before it is put in a slot; without it, the first recorded call would
  // write through a null pointer.
  template <class T>
  T* Make(const char* name) {
    T* fake = engine::GameObject::Create(name)->AddComponent<T>();
    fake->log = &calls;
    return fake;
  }
  // Replaces the completed list as well as the count, so Trip(30) also clears any trips completed
  // before.
  void Trip(int items, std::vector<int> completed = {}) {
    UserInventory& inventory = economy.Debug_GetUserInvetory();
    inventory.roadTripItemsCount = items;
    inventory.roadTripsCompleted = std::move(completed);
  }
  bool GlassesShown() const { return glasses->GetGameObject()->IsActiveSelf(); }
  // Swapping hands out the entries and leaves the log empty, so each entry is returned once. The
  // fakes' pointers stay good, because the member itself stays in place.
  TripLog Calls() {
    TripLog out;
    out.swap(calls);
    return out;
  }

  int64_t nowTicks = 0;
  TripLog calls;
  FakeTripDetails* details = nullptr;
  FakeTripRewards* rewards = nullptr;
  FakeTripEnd* end = nullptr;
  FakeTripHome* home = nullptr;
  LUTGlassesFX* glasses = nullptr;
};

}  // namespace game::testing
