/*
 * Sets a ball's model, top speed and handling together, replacing the values it held.
 */
#include "src/economy/VantuSphereData.h"

namespace game {

void VantuSphereData::Init(VantuSphereModels modelValue, float topSpeedValue, float handlingValue) {
  model = modelValue;
  topSpeed = topSpeedValue;
  handling = handlingValue;
}

}  // namespace game
