#pragma once

#include <memory>
#include <tuple>

#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/resources/Material.h"
#include "engine/resources/ResourceJsonTraits.h"

namespace game {

// The look of one world: its sky, flat ambient light, fog colour and the one sun. A data asset,
// "Environments/Environment_" + the world's id; the environment setter applies it.
class Environment {
 public:
  // Every world's sun casts shadows this strong.
  static constexpr float shadowStrength = 0.4f;

  // The sky material; it carries a "_Tint" colour, mid grey for none.
  std::shared_ptr<engine::Material> skybox;
  engine::Color ambientColor{0.5f, 0.5f, 0.5f, 1};
  engine::Color fogColor{0.666666f, 0.666666f, 0.666666f, 1};
  // Degrees.
  engine::Vector3 lightEulerAngles{50, -30, 0};
  engine::Color lightColor = engine::Color::WHITE;
  float lightIntensity = 1;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("skybox", &Environment::skybox),
                           engine::Field("ambientColor", &Environment::ambientColor),
                           engine::Field("fogColor", &Environment::fogColor),
                           engine::Field("lightEulerAngles", &Environment::lightEulerAngles),
                           engine::Field("lightColor", &Environment::lightColor),
                           engine::Field("lightIntensity", &Environment::lightIntensity));
  }
};

}  // namespace game
