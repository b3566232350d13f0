#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "engine/json/Field.h"
#include "src/foundation/VantuSphereModels.h"
#include "src/services/backend/BackendRaceStatus.h"
#include "src/services/backend/MissionTypes_old.h"

namespace game {

// One recorded run as the backend keeps it.
struct BackendRace {
  // The server's id; none until the server has stored the race, written as null then.
  std::optional<int64_t> Id;
  std::string UserName;
  // The level id (a challenge level's is above 1000: BackendUtils::ConvertBackendLevelID).
  int32_t Track = 0;
  int32_t TrackVersion = 0;
  MissionTypes_old RaceType = MissionTypes_old::NoMission;
  // The ball's collection tier, from 1.
  uint8_t SphereTier = 0;
  VantuSphereModels SphereModel = VantuSphereModels::none;
  float SphereSpeed = 0;
  float SphereHandling = 0;
  float SphereEnergyCore = 0;
  // Milliseconds.
  int32_t Time = 0;
  int32_t Respawns = 0;
  BackendRaceStatus RaceStatus = BackendRaceStatus::Finished;
  // The run's game record in its text form.
  std::string RaceData;

  static constexpr auto Fields() {
    using D = BackendRace;
    return std::make_tuple(
        engine::Field("Id", &D::Id), engine::Field("UserName", &D::UserName),
        engine::Field("Track", &D::Track), engine::Field("TrackVersion", &D::TrackVersion),
        engine::Field("RaceType", &D::RaceType), engine::Field("SphereTier", &D::SphereTier),
        engine::Field("SphereModel", &D::SphereModel),
        engine::Field("SphereSpeed", &D::SphereSpeed),
        engine::Field("SphereHandling", &D::SphereHandling),
        engine::Field("SphereEnergyCore", &D::SphereEnergyCore), engine::Field("Time", &D::Time),
        engine::Field("Respawns", &D::Respawns), engine::Field("RaceStatus", &D::RaceStatus),
        engine::Field("RaceData", &D::RaceData));
  }
};

}  // namespace game
