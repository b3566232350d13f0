#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/render/Renderer.h"
#include "src/foundation/MaterialsTerrain.h"
#include "src/level/LevelPart.h"
#include "src/level/TerrainAppearance.h"

namespace game {

// A terrain block drawn from the level's theme: its renderer's four slots (sides, top sides,
// top, bottom) take the theme's set for its appearance, or the slippery set when its object is
// tagged "Slippery", whatever the appearance. A theme without that set logs the block's name and
// leaves its materials as they are. A scrolling ramp top on the same object (RampTerrain) takes
// up the new top material.
class Terrain : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "Terrain";
  static constexpr std::string_view SLIPPERY_TAG = "Slippery";

  TerrainAppearance appearance = TerrainAppearance::Normal;
  engine::Ref<engine::Renderer> theRenderer;

  // The theme's set for the appearance; none for a value outside the enumeration or without a
  // theme.
  static std::shared_ptr<MaterialsTerrain> GetMaterialsTerrain(const LevelTheme* theme,
                                                               TerrainAppearance appearance);

  void OnLevelThemeChanged(const std::shared_ptr<LevelTheme>& levelTheme) override;

  static constexpr auto Fields() {
    return std::tuple_cat(LevelPart::Fields(),
                          std::make_tuple(engine::Field("appearance", &Terrain::appearance),
                                          engine::Field("theRenderer", &Terrain::theRenderer)));
  }
};

// A bump on the course that slows the ball by its collider's shape alone.
class SpeedBump : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "SpeedBump";

  engine::Ref<engine::Renderer> theRenderer;

  static constexpr auto Fields() {
    return std::tuple_cat(LevelPart::Fields(),
                          std::make_tuple(engine::Field("theRenderer", &SpeedBump::theRenderer)));
  }
};

// The start pad's look settings; nothing in the game reads them yet.
class StartPlatform : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "StartPlatform";

  engine::Ref<engine::Renderer> platformRenderer;
  float animationSpeed = 1;
  std::shared_ptr<engine::Material> animatedMaterial;
  engine::Vector2 textureOffset{0, 0};

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("platformRenderer", &StartPlatform::platformRenderer),
                           engine::Field("animationSpeed", &StartPlatform::animationSpeed),
                           engine::Field("animatedMaterial", &StartPlatform::animatedMaterial),
                           engine::Field("textureOffset", &StartPlatform::textureOffset));
  }
};

}  // namespace game
