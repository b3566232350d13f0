#pragma once

#include <cstdint>
#include <tuple>

#include "engine/json/Field.h"
#include "src/foundation/VantuSphereModels.h"

namespace game {

// Format one's ball: upgrade levels and an energy store that recharges over wall-clock time.
struct v1_VantuSphereData {
  int slotIndex = -1;
  VantuSphereModels model = VantuSphereModels::none;
  int levelTopSpeed = 0;
  int levelHandling = 0;
  int levelEnergy = 0;
  bool charging = false;
  // A packed date-time (kind in the top bits) of the last energy change.
  int64_t energyUpdateTime = 0;
  float energyMaxValue = 0.0f;
  float energyRechargeUnitsPerSecond = 0.0f;
  float currentEnergy = 0.0f;

  // Full energy, charging, stamped now.
  void Init(int slot, VantuSphereModels sphereModel, float maxEnergy, float rechargePerSecond);
  // The stored energy plus what recharged since it was stamped, within 0..energyMaxValue.
  float GetCurrentEnergy() const;
  void SetEnergy(float value);
  void UpgradeTopSpeed() { ++levelTopSpeed; }
  void UpgradeHandling() { ++levelHandling; }
  void UpgradeEnergy(float maxEnergy, float rechargePerSecond);

  static auto Fields() {
    using V = v1_VantuSphereData;
    using engine::Field;
    return std::tuple{Field("slotIndex", &V::slotIndex),
                      Field("model", &V::model),
                      Field("levelTopSpeed", &V::levelTopSpeed),
                      Field("levelHandling", &V::levelHandling),
                      Field("levelEnergy", &V::levelEnergy),
                      Field("charging", &V::charging),
                      Field("energyUpdateTime", &V::energyUpdateTime),
                      Field("energyMaxValue", &V::energyMaxValue),
                      Field("energyRechargeUnitsPerSecond", &V::energyRechargeUnitsPerSecond),
                      Field("currentEnergy", &V::currentEnergy)};
  }
};

}  // namespace game
