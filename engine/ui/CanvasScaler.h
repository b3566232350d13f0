#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Canvas;

// Sets the scale factor of the screen-space canvas on its object each update, so layouts made
// for one resolution fit any screen. The default fits a portrait phone layout of 1080x1920 by
// matching the width (0) or the height (1), or a blend of the two in log space.
class CanvasScaler : public Component {
 public:
  static constexpr std::string_view TYPE_NAME = "CanvasScaler";

  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  float scaleFactor = 1;  // ConstantPixelSize
  Vector2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;
  float referencePixelsPerUnit = 100;

  // The scale factor for a screen of that many pixels.
  float ComputeScaleFactor(Vector2 screenSize) const;
  // Applies the factor for the canvas's current screen to the canvas.
  void Apply(Canvas& canvas) const;

  static constexpr auto Fields() {
    return std::make_tuple(Field("uiScaleMode", &CanvasScaler::uiScaleMode),
                           Field("scaleFactor", &CanvasScaler::scaleFactor),
                           Field("referenceResolution", &CanvasScaler::referenceResolution),
                           Field("screenMatchMode", &CanvasScaler::screenMatchMode),
                           Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight),
                           Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit));
  }
};

}  // namespace engine
