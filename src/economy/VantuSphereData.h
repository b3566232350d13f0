#pragma once

#include "src/foundation/VantuSphereModels.h"

namespace game {

// The ball handed to gameplay: which skin, and how fast and sharp it rolls.
class VantuSphereData {
 public:
  void Init(VantuSphereModels modelValue, float topSpeedValue, float handlingValue);

  VantuSphereModels GetModel() const { return model; }
  void SetModel(VantuSphereModels value) { model = value; }
  float GetTopSpeed() const { return topSpeed; }
  void SetTopSpeed(float value) { topSpeed = value; }
  float GetHandling() const { return handling; }
  void SetHandling(float value) { handling = value; }

 private:
  VantuSphereModels model = VantuSphereModels::none;
  float topSpeed = 0.0f;
  float handling = 0.0f;
};

}  // namespace game
