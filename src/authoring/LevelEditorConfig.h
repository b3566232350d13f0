#pragma once

namespace game {

// Authoring constants shared by the level generators (metres unless noted).
class LevelEditorConfig {
 public:
  // Backbone parameter step, 2^-13: adding it to t is exact in single precision.
  static constexpr float tPrecision = 0.0001220703125f;
  static constexpr float lengthRezolution = 1.0f;
  static constexpr float widthRezolution = 1.0f;
  static constexpr float terrainHeight = 1.2f;
  static constexpr float terrainMargin = 0.4f;
  // Also the extra frame distance asked for where margins fade.
  static constexpr float terrainFadeLength = 1.0f;
  static constexpr float terrainCornerRadius = 1.0f;
  static constexpr float pushObjectsDensityScale = 0.5f;
};

}  // namespace game
