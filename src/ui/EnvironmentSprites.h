#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/resources/Sprite.h"

namespace game {

// The world previews of the interface layout: position i holds the world with id i + 1.
class EnvironmentSprites : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "EnvironmentSprites";

  std::vector<std::shared_ptr<engine::Sprite>> spritesEnvironments;

  // The last registry created, or null.
  static EnvironmentSprites* instance();
  // The world's preview; none (logged) without a registry or for an id without one.
  static std::shared_ptr<engine::Sprite> GetSprite(int environmentId);

  void Awake() override;

  static constexpr auto Fields() {
    return std::make_tuple(
        engine::Field("spritesEnvironments", &EnvironmentSprites::spritesEnvironments));
  }
};

}  // namespace game
