/*
 * Derives a canvas's scale factor from the ratio of its layout size to a reference resolution, or
 * takes a fixed one, and writes it to the canvas.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 ||
      screenSize.y <= 0) {
    return 1;
  }
  float wide = screenSize.x / referenceResolution.x;
  float high = screenSize.y / referenceResolution.y;
  switch (screenMatchMode) {
    // For 1080x2400 against 1080x1920 the ratios are 1 and 1.25: Expand takes 1, so the whole
    // reference fits, and Shrink takes 1.25.
    case ScreenMatchMode::Expand:
      return std::min(wide, high);
    case ScreenMatchMode::Shrink:
      return std::max(wide, high);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blending in log space treats doubling and halving the same way.
  float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Ratios of 2 and 0.5 blended halfway give exactly 1, where a linear blend would give 1.25.
  float logScale = std::log2(wide) * (1 - t) + std::log2(high) * t;
  return std::exp2(logScale);
}

void CanvasScaler::Apply(Canvas& canvas) const {
  canvas.SetScaleFactor(ComputeScaleFactor(CanvasUpdate::LayoutSize(canvas)));
  canvas.referencePixelsPerUnit = referencePixelsPerUnit;
}

}  // namespace engine
