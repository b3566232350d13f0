/*
 * Keeps energy as an amount plus the time it was set, so nothing has to tick: the present level is
 * worked out on each reading from the time passed.
 */
#include "src/economy/v1_VantuSphereData.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/WallClock.h"

namespace game {
namespace {

int64_t NowPacked() {
  return engine::DateTime(engine::WallClock::UtcNowTicks(), engine::DateTimeKind::Utc).ToBinary();
}

}  // namespace

void v1_VantuSphereData::Init(int slot, VantuSphereModels sphereModel, float maxEnergy,
                              float rechargePerSecond) {
  slotIndex = slot;
  model = sphereModel;
  energyMaxValue = maxEnergy;
  energyRechargeUnitsPerSecond = rechargePerSecond;
  charging = true;
  currentEnergy = maxEnergy;
  energyUpdateTime = NowPacked();
}

float v1_VantuSphereData::GetCurrentEnergy() const {
  const engine::DateTime stamped = engine::DateTime::FromBinary(energyUpdateTime).ToUniversalTime();
  const double seconds =
      static_cast<double>(engine::WallClock::UtcNowTicks() - stamped.Ticks()) / 1e7;
  // Stored 2, rate 0.5 and 10 s passed give 7; with a maximum of 5 the result is 5.
  const double energy = currentEnergy + energyRechargeUnitsPerSecond * seconds;
  // If the clock was set back, seconds is negative and the lower bound keeps the result from
  // falling below 0.
  return static_cast<float>(std::clamp(energy, 0.0, static_cast<double>(energyMaxValue)));
}

void v1_VantuSphereData::SetEnergy(float value) {
  currentEnergy = std::clamp(value, 0.0f, energyMaxValue);
  // Amount and stamp must change together, or recharge from before this moment would be counted
  // again.
  energyUpdateTime = NowPacked();
}

void v1_VantuSphereData::UpgradeEnergy(float maxEnergy, float rechargePerSecond) {
  ++levelEnergy;
  energyMaxValue = maxEnergy;
  energyRechargeUnitsPerSecond = rechargePerSecond;
}

}  // namespace game
