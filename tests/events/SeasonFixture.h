/*
 * Puts recording fakes into the season's window slots and the home screen's season button, so a
 * test can read what the season code told them as one ordered list of strings. The fakes push a
 * line for a call they hear to the log they point at, and Make points them all at the fixture's
 * single list, which keeps the order across windows. Shows and hides also set isVisible, and
 * callbacks handed over through SetActions are kept, so a test can press a button by calling them.
 * SetUp builds the base world before the season, and a test drains the list with Calls.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "src/economy/SeasonDetails.h"
#include "src/economy/UserInventory.h"
#include "src/foundation/MediatorManager.h"
#include "src/ui/ScreenHome.h"
#include "src/ui/UISeasonHomeContainer.h"
#include "src/ui/UISeasonWindows.h"
#include "tests/events/RewardedFixture.h"

namespace game::testing {

// Every call a fake season window hears, as one line each, in order, across all windows.
using CallLog = std::vector<std::string>;

// Whole seconds: the cast drops a fraction, so a span of 90.9 seconds reads "90" and expected
// lines need no decimals.
inline std::string Str(const engine::TimeSpan& span) {
  return std::to_string(static_cast<long long>(span.TotalSeconds()));
}

// The overrides push through log without a check, so it must be set before the first call; Make
// does that.
class FakeSeasonDetails : public UISeasonScreenDetailsContainer {
 public:
  CallLog* log = nullptr;
  // Empty until SetActions has run, and calling an empty std::function throws, so a test must let
  // the window be wired first.
  std::function<void()> onClaim, onExit;
  // The base is not called, so the fake keeps isVisible up to date itself for code that reads it.
  void Show(bool instant) override { Note("details.Show", instant), isVisible = true; }
  void Hide(bool instant) override { Note("details.Hide", instant), isVisible = false; }
  void SetActions(std::function<void()> claim, std::function<void()> exit) override {
    onClaim = std::move(claim), onExit = std::move(exit);
    log->push_back("details.SetActions");
  }
  void SetCompletedMilestones(int n) override {
    log->push_back("details.SetCompletedMilestones " + std::to_string(n));
  }
  // SetProgress(2, 5, 0.5f, 1) logs "details.SetProgress 2>5 50cs after 100cs".
  void SetProgress(int from, int to, float duration, float delay) override {
    log->push_back("details.SetProgress " + std::to_string(from) + ">" + std::to_string(to) + " " +
                   Num(duration) + " after " + Num(delay));
  }
  // Only the year is logged: a season ending on 20 June 2026 gives "details.SetSeasonsBadge 2026".
  void SetSeasonsBadge(const engine::DateTime& end) override {
    log->push_back("details.SetSeasonsBadge " + std::to_string(end.Year()));
  }
  void SetDoubler(engine::TimeSpan remaining) override {
    log->push_back("details.SetDoubler " + Str(remaining));
  }

 private:
  void Note(const char* what, bool instant) {
    log->push_back(std::string(what) + (instant ? " instant" : ""));
  }
  // Hundredths as an integer, since to_string on a float prints six decimals: 0.25 becomes "25cs".
  // The cast cuts towards zero, so anything finer than a hundredth is lost.
  static std::string Num(float v) { return std::to_string(static_cast<int>(v * 100)) + "cs"; }
};

class FakeSeasonRewards : public UISeasonScreenRewardsContainer {
 public:
  CallLog* log = nullptr;
  std::function<void()> onCollect;
  void Show(bool instant) override {
    log->push_back(instant ? "rewards.Show instant" : "rewards.Show"), isVisible = true;
  }
  void Hide(bool instant) override {
    log->push_back(instant ? "rewards.Hide instant" : "rewards.Hide"), isVisible = false;
  }
  // Kept without a line in the log, unlike the details window's SetActions, so expected lists must
  // not name it.
  void SetActions(std::function<void()> collect) override { onCollect = std::move(collect); }
  void SetProgressCompletedMilestones(int n) override {
    log->push_back("rewards.Markers " + std::to_string(n));
  }
  // The two unnamed floats, the duration and the delay, are left out of the line.
  void SetProgress(int from, int to, float, float) override {
    log->push_back("rewards.Bar " + std::to_string(from) + ">" + std::to_string(to));
  }
  void SetMilestoneReward(int m) override { log->push_back("rewards.Reward " + std::to_string(m)); }
  void SetRewardsDetails(int coins, int tickets) override {
    log->push_back("rewards.Amounts " + std::to_string(coins) + " " + std::to_string(tickets));
  }
  void ShowButton(bool state, bool) override {
    log->push_back(state ? "rewards.Button on" : "rewards.Button off");
  }
};

class FakeSeasonEnd : public UISeasonScreenEndContainer {
 public:
  CallLog* log = nullptr;
  std::function<void()> onCollect;
  // The last coins and items the count showed.
  int coins = -1, items = -1;
  void Show(bool instant) override {
    log->push_back(instant ? "end.Show instant" : "end.Show"), isVisible = true;
  }
  void Hide(bool instant) override {
    log->push_back(instant ? "end.Hide instant" : "end.Hide"), isVisible = false;
  }
  void SetActions(std::function<void()> collect) override { onCollect = std::move(collect); }
  void ShowButton(bool state, bool) override {
    log->push_back(state ? "end.Button on" : "end.Button off");
  }
  // Stored and not logged, so a running count does not fill the log with a line for each step. The
  // starting -1 in both means that this was not called yet.
  void SetRewardsDetails(int c, int i) override { coins = c, items = i; }
  void ShowProgressBar(bool state) override {
    log->push_back(state ? "end.Bar on" : "end.Bar off");
  }
};

class FakeSeasonHome : public UISeasonHomeContainer {
 public:
  CallLog* log = nullptr;
  void Hide(bool instant) override {
    log->push_back(instant ? "home.Hide instant" : "home.Hide"), isVisible = false;
  }
  void SetCompletedMilestones(int n) override {
    log->push_back("home.Markers " + std::to_string(n));
  }
  // The delay is logged but the duration is not: a delay of 0.5 ends the line with "after 50cs".
  void SetProgress(int from, int to, float, float delay) override {
    log->push_back("home.Bar " + std::to_string(from) + ">" + std::to_string(to) + " after " +
                   std::to_string(static_cast<int>(delay * 100)) + "cs");
  }
  void SetDoubler(engine::TimeSpan remaining) override {
    log->push_back("home.SetDoubler " + Str(remaining));
  }
};

// The rewarded world with a Halloween season open from 10 to 20 June 2026 (the wall clock on the
// 15th at noon), the player joined to it at level 10, and recording fakes in the season's window
// slots and the home screen's season button.
class SeasonFixture : public RewardedFixture {
 protected:
  // The result of FromCalendar is dereferenced unchecked, so pass only dates that exist in the
  // calendar.
  static engine::DateTime Utc(int year, int month, int day, int hour = 0) {
    return *engine::DateTime::FromCalendar(year, month, day, hour, 0, 0, 0,
                                           engine::DateTimeKind::Utc);
  }

  void SetUp() override {
    // The base goes first, since economy and shared, used further down, come from it.
    RewardedFixture::SetUp();
    // Days away from both ends of the season, so a test reaches the time before or after it with
    // one SetNow.
    SetNow(Utc(2026, 6, 15, 12));
    SeasonDetails::currentSeasonDetailsLoaded = true;
    season = std::make_shared<SeasonDetails>();
    season->seasonID = SeasonID::Halloween_2023;
    season->dateStart = DateStruct(2026, 6, 10);
    season->dateEnd = DateStruct(2026, 6, 20);
    season->prizeCoins = 2500;
    season->prizeRVTickets = 3;
    // The static and the fixture's season point at one object, so a date or prize a test changes
    // through season is what the game code then reads.
    SeasonDetails::_currentSeasonDetails = season;
    UserInventory& inventory = economy.Debug_GetUserInvetory();
    inventory.lastUnlockedLevel = 10;
    // Taken from the season itself, so the player stays joined if the id set above is changed.
    inventory.season = season->seasonID;

    shared.mediatorManager = MediatorManager::Create();
    details = Make<FakeSeasonDetails>("Details");
    rewards = Make<FakeSeasonRewards>("Rewards");
    end = Make<FakeSeasonEnd>("End");
    home = Make<FakeSeasonHome>("HomeSeason");
    shared.UI->uiSeasonScreenDetailsContainer = details;
    shared.UI->uiSeasonScreenRewardsContainer = rewards;
    shared.UI->uiSeasonScreenEndContainer = end;
    // The season button hangs off the home screen and not off UI directly, so a ScreenHome has to
    // exist to carry it.
    auto* screen = engine::GameObject::Create("ScreenHome")->AddComponent<ScreenHome>();
    screen->uiSeasonHomeContainer = home;
    shared.UI->screenHome = screen;
  }
  void TearDown() override {
    // These are statics and outlive the fixture: left set, the next test in the process would
    // start with this season loaded.
    SeasonDetails::_currentSeasonDetails = nullptr;
    SeasonDetails::currentSeasonDetailsLoaded = false;
    RewardedFixture::TearDown();
  }

  // The log is set only after AddComponent returns, so a fake must not record anything while it is
  // being added. The fixture keeps plain pointers and does not delete the fakes.
  template <class T>
  T* Make(const char* name) {
    T* fake = engine::GameObject::Create(name)->AddComponent<T>();
    fake->log = &calls;
    return fake;
  }
  // The source reads nowTicks each time it is asked, so a test can also step the clock by adding
  // to nowTicks. It captures this and so is valid only while the fixture lives.
  void SetNow(engine::DateTime when) {
    nowTicks = when.Ticks();
    engine::WallClock::SetSource([this] { return nowTicks; });
  }
  // Writes both counts straight into the inventory, past the season logic. They are not checked
  // against each other, so a test has to pass a pair that fits.
  void Items(int items, int milestones) {
    UserInventory& inventory = economy.Debug_GetUserInvetory();
    inventory.seasonCollectItemsCount = items;
    inventory.seasonCompletedMilestones = milestones;
  }
  // The calls heard since the last look.
  CallLog Calls() {
    // The swap leaves calls empty, so a second look right after the first returns nothing. Call it
    // once after the setup steps to drop their lines.
    CallLog out;
    out.swap(calls);
    return out;
  }

  int64_t nowTicks = 0;
  std::shared_ptr<SeasonDetails> season;
  CallLog calls;
  FakeSeasonDetails* details = nullptr;
  FakeSeasonRewards* rewards = nullptr;
  FakeSeasonEnd* end = nullptr;
  FakeSeasonHome* home = nullptr;
};

}  // namespace game::testing
