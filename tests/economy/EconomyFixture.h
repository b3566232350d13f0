#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "src/economy/Economy.h"
#include "src/economy/EconomySettings.h"
#include "src/economy/SeasonDetails.h"
#include "src/economy/UserInventory.h"
#include "tests/economy/SaveDataFixture.h"

namespace game {

// An engine, a fresh store and an economy started from a stored record the test shapes. The
// clock stands still at a known instant until a test moves it, and no season asset exists
// unless a test installs one; the shared tables the economy writes are put back.
class EconomyFixture : public SaveDataFixture {
 protected:
  static engine::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0) {
    return *engine::DateTime::FromCalendar(year, month, day, hour, minute, 0, 0,
                                           engine::DateTimeKind::Utc);
  }

  void SetUp() override {
    SaveDataFixture::SetUp();
    spheres = EconomySettings::spheresProgressionCollection;
    prices = EconomySettings::spheresPriceCollection;
    SeasonDetails::currentSeasonDetailsLoaded = true;
    SetNow(Utc(2026, 6, 15, 12));
  }

  void TearDown() override {
    EconomySettings::spheresProgressionCollection = spheres;
    EconomySettings::spheresPriceCollection = prices;
    SaveDataFixture::TearDown();
  }

  void SetNow(engine::DateTime when) {
    nowTicks = when.Ticks();
    engine::WallClock::SetSource([this] { return nowTicks; });
  }
  void Advance(engine::TimeSpan span) { nowTicks += span.ticks; }

  // Stores the default inventory changed by edit, as a previous launch left it on disk, then
  // starts the economy over it.
  void Start(const std::function<void(UserInventory&)>& edit = {}) {
    UserInventory stored;
    if (edit) edit(stored);
    stored.Save();
    ASSERT_TRUE(engine::Prefs::Flush());
    economy.Init();
  }

  UserInventory& Inventory() { return economy.Debug_GetUserInvetory(); }

  void InstallSeason(SeasonID id, engine::DateTime start, engine::DateTime end,
                     VantuSphereModels prizeSphere, int prizeEnvironment) {
    auto season = std::make_shared<SeasonDetails>();
    season->seasonID = id;
    season->dateStart = DateStruct(start);
    season->dateEnd = DateStruct(end);
    season->prizeSphereModel = prizeSphere;
    season->prizeEnvironmentID = prizeEnvironment;
    SeasonDetails::_currentSeasonDetails = season;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }

  int64_t nowTicks = 0;
  engine::Engine engine;
  Economy economy;

 private:
  EconomySettings::SphereList spheres;
  std::vector<int> prices;
};

}  // namespace game
