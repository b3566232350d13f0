#pragma once

#include <tuple>

#include "engine/json/Field.h"
#include "engine/math/Color.h"

namespace engine {

// The tints a selectable's target graphic takes in each of its states.
struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // Scales every tint, so a block can brighten beyond white.
  float colorMultiplier = 1;
  // Seconds of unscaled time a change of state fades over.
  float fadeDuration = 0.1f;

  static constexpr auto Fields() {
    return std::make_tuple(Field("normalColor", &ColorBlock::normalColor),
                           Field("highlightedColor", &ColorBlock::highlightedColor),
                           Field("pressedColor", &ColorBlock::pressedColor),
                           Field("selectedColor", &ColorBlock::selectedColor),
                           Field("disabledColor", &ColorBlock::disabledColor),
                           Field("colorMultiplier", &ColorBlock::colorMultiplier),
                           Field("fadeDuration", &ColorBlock::fadeDuration));
  }
};

}  // namespace engine
