#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/ball/body/VantuTarget.h"

namespace game {

// What the opponent name tag and the power-bomb bar share: a rectangle on the game canvas that
// follows a ball's screen position, shrinks with the ball's distance from the player's and stays
// inside the canvas. The camera and both balls are references only the carrying template sets.
class WorldAnchoredMarker : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::Camera> theCamera;
  engine::Ref<VantuTarget> vantuTarget;
  engine::Ref<VantuTarget> vantuTargetPlayer;
  bool isOusideView = false;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::RectTransform> canvasRT;
  engine::Vector2 initialSize{0, 0};

  // Caches the own rectangle, so owners may place the marker before its first frame.
  void Awake() override;

  // Full size up to 2 units of x/y distance, half size from 12.
  static float SizeScale(float distance);

  // The followed ball's height on the canvas, from half a unit below to half a unit above its
  // centre; 0 when a conversion fails or references are missing.
  float GetOnScreenHeight();

 protected:
  // Reads the canvas and the initial size once; false (logged once) while a reference is
  // missing, so the frame is skipped.
  bool Prepare();
  // The log tag of the concrete marker.
  virtual std::string_view Tag() const = 0;
  // The followed ball's point `up` units above it, as a local point of the canvas; a point behind
  // the camera has its screen x and y negated first. None when the conversion fails.
  std::optional<engine::Vector2> CanvasPoint(float up) const;
  // Sizes and places the marker at a canvas point (the marker shrinks first, then is clamped
  // with its new size).
  void Place(const engine::Vector2& point);
  static bool Outside(const engine::Vector2& point, const engine::Vector2& canvasSize);

 private:
  bool prepared = false;
  bool reportedMissing = false;
};

}  // namespace game
