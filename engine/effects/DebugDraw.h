#pragma once

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine {

// Developer lines in the scene, drawn by every camera for a while. Hidden by default: players
// never see them, and the calls cost next to nothing until a developer switches them on.
class DebugDraw {
 public:
  static void SetVisible(bool value);
  static bool IsVisible();

  // Shown for `duration` seconds of game time, or for the frame in which it was drawn when 0.
  static void DrawLine(const Vector3& start, const Vector3& end, const Color& color = Color::WHITE,
                       float duration = 0);
  static void DrawRay(const Vector3& start, const Vector3& direction,
                      const Color& color = Color::WHITE, float duration = 0);
  // Lines waiting to be drawn or still showing.
  static int GetLineCount();
  static void Clear();
};

}  // namespace engine
