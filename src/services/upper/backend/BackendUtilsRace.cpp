// The upload records of BackendUtils: they read the economy, which ranks above the backend's
// protocol, so they are defined here.
#include <optional>

#include "src/economy/Economy.h"
#include "src/economy/EconomySettings.h"
#include "src/economy/VantuSphereData.h"
#include "src/foundation/GameCommon.h"
#include "src/foundation/GameRecord.h"
#include "src/services/backend/BackendUtils.h"

namespace game {

BackendRace BackendUtils::CreateBackendRace(Economy& economy, GameRecord& gameRecord,
                                            int timeInMilliseconds, int deathCount,
                                            BackendRaceStatus status) {
  const VantuSphereData& sphere = economy.GetCurrentUserSphere();
  gameRecord.sphereModel = sphere.GetModel();
  gameRecord.sphereTopSpeed = GameCommon::GetPhysicalTopSpeed(sphere.GetTopSpeed());
  gameRecord.sphereHandling = GameCommon::GetPhysicalHandling(sphere.GetHandling());
  gameRecord.gameTimeInSeconds = static_cast<float>(timeInMilliseconds) / 1000.0f;

  BackendRace race;
  race.Track = GetBackendLevelID(economy.GetSessionLevelID());
  race.UserName = economy.GetPlayerName();
  const std::optional<LevelSettings> level =
      EconomySettings::GetLevelSettings(economy.GetSessionLevelID());
  race.TrackVersion = level ? level->levelVersion : 0;
  // A level run timed to its finish, whatever became of it (RaceStatus tells).
  race.RaceType = MissionTypes_old::Finish;
  // The economy's tier table, from 1; 0 for a ball it does not rank.
  race.SphereTier = static_cast<uint8_t>(EconomySettings::GetSphereTier(gameRecord.sphereModel));
  race.SphereModel = gameRecord.sphereModel;
  race.SphereSpeed = gameRecord.sphereTopSpeed;
  race.SphereHandling = gameRecord.sphereHandling;
  // The balls have no energy core any more; the server still keeps the field.
  race.SphereEnergyCore = 0;
  race.Time = timeInMilliseconds;
  race.Respawns = deathCount;
  race.RaceStatus = status;
  race.RaceData = gameRecord.ToText();
  return race;
}

BackendProgress BackendUtils::CreateBackendProgress(Economy& economy, GameRecord& gameRecord,
                                                    int timeInMilliseconds, int deathCount,
                                                    BackendRaceStatus status) {
  BackendProgress progress;
  progress.race = CreateBackendRace(economy, gameRecord, timeInMilliseconds, deathCount, status);
  progress.userInventory = economy.GetUserInventoryJson();
  return progress;
}

}  // namespace game
