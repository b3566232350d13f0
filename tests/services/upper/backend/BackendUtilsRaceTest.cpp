// The upload records of a run: the ball's physical values go into the game record and the race,
// the track is the economy's session level, and a progress upload carries the inventory sealed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "src/economy/Crypto.h"
#include "src/foundation/GameRecord.h"
#include "src/services/backend/BackendUtils.h"
#include "tests/services/upper/backend/BackendUpperFixture.h"

namespace game {
namespace {

using RaceBuilder = testing::BackendUpperFixture;

TEST_F(RaceBuilder, TheBallTheSessionAndTheRunMakeTheRace) {
  economy.SetPlayerName("Zoë");
  struct Case {
    int level;
    int trackVersion;  // from the level settings; 0 for a level they do not hold
  };
  for (const Case& c : {Case{7, 1}, Case{5000, 0}}) {
    SCOPED_TRACE(c.level);
    economy.StartSession(c.level);
    GameRecord record = GameRecord::FromText("1#1#0.00000#0.00000#61.234#5#3##20#3##20#3#");
    const BackendRace race =
        BackendUtils::CreateBackendRace(economy, record, 61234, 2, BackendRaceStatus::Quit);

    // The selected ball at the ratings the economy gives it, as physical values.
    EXPECT_EQ(record.sphereModel, economy.GetSelectedSphere());
    EXPECT_FLOAT_EQ(record.sphereTopSpeed, 22.0f);
    EXPECT_FLOAT_EQ(record.sphereHandling, 1.5f);
    EXPECT_FLOAT_EQ(record.gameTimeInSeconds, 61.234f);

    EXPECT_FALSE(race.Id);
    EXPECT_EQ(race.Track, c.level);
    EXPECT_EQ(race.TrackVersion, c.trackVersion);
    EXPECT_EQ(race.UserName, "Zoë");
    EXPECT_EQ(race.SphereModel, record.sphereModel);
    EXPECT_EQ(race.SphereSpeed, record.sphereTopSpeed);
    EXPECT_EQ(race.SphereHandling, record.sphereHandling);
    EXPECT_EQ(race.Time, 61234);
    EXPECT_EQ(race.Respawns, 2);
    EXPECT_EQ(race.RaceStatus, BackendRaceStatus::Quit);
    EXPECT_EQ(race.RaceType, MissionTypes_old::Finish);
    EXPECT_EQ(race.RaceData, record.ToText());
  }
}

TEST_F(RaceBuilder, AProgressUploadCarriesTheSealedInventory) {
  economy.SetPlayerName("Zoë");
  economy.StartSession(3);
  GameRecord record;
  const BackendProgress progress =
      BackendUtils::CreateBackendProgress(economy, record, 1000, 0, BackendRaceStatus::Finished);
  EXPECT_EQ(progress.race.Track, 3);
  std::string json;
  ASSERT_TRUE(Crypto::ConvertFromSecuredText(progress.userInventory, json));
  const nlohmann::json inventory = nlohmann::json::parse(json);
  EXPECT_EQ(inventory["playerName"], "Zoë");
  EXPECT_EQ(inventory["version"], 666);
}

}  // namespace
}  // namespace game
