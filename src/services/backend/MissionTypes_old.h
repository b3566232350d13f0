#pragma once

#include <cstdint>

namespace game {

// The kind of run a backend race records; the server keeps these numbers, so never renumber.
enum class MissionTypes_old : int32_t {
  watchRace = -3,
  watchRecording = -2,
  unknown = -1,
  NoMission = 0,
  FinishLevel_old = 1,
  CollectKey_old = 2,
  CollectCoins_old = 3,
  CollectEnergy_old = 4,
  PVP_old = 5,
  PVPChallenge_old = 6,
  Finish = 7,
  Record = 8,
  Star = 9,
  PVPChallenge = 10,
};

}  // namespace game
