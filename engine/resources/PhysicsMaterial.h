#pragma once

#include <string>
#include <tuple>

#include "engine/json/Field.h"

namespace engine {

enum class PhysicsCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

// Surface friction and bounce of a collider; when two surfaces touch, each value is combined by
// the higher-ranked of the two combine modes (Average < Minimum < Multiply < Maximum).
struct PhysicsMaterial {
  std::string name;
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0;
  PhysicsCombine frictionCombine = PhysicsCombine::Average;
  PhysicsCombine bounceCombine = PhysicsCombine::Average;

  static constexpr auto Fields() {
    return std::make_tuple(Field("dynamicFriction", &PhysicsMaterial::dynamicFriction),
                           Field("staticFriction", &PhysicsMaterial::staticFriction),
                           Field("bounciness", &PhysicsMaterial::bounciness),
                           Field("frictionCombine", &PhysicsMaterial::frictionCombine),
                           Field("bounceCombine", &PhysicsMaterial::bounceCombine));
  }
};

}  // namespace engine
