#pragma once

#include "engine/math/MathTypes.h"

namespace game {

// The bonus portal's parallax, shared by the masked picture and the single picture object.
// Distances are along world z between the picture and the camera; offsets are subtracted from
// the picture's authored local position.
class PortalParallax {
 public:
  PortalParallax() = delete;

  // The point 5 m ahead of the camera, moved along the normal onto the plane through planePoint
  // (left as it is for a zero normal).
  static engine::Vector3 LookAtPoint(const engine::Vector3& cameraPosition,
                                     const engine::Vector3& cameraForward,
                                     const engine::Vector3& planePoint,
                                     const engine::Vector3& planeNormal);
  // 0.3 at the opening up to 1 from 15 m on.
  static float Scale(float distance);
  // -2 scale at the opening, easing to 0 at 20 m.
  static float Rise(float distance, float scale);
  // -11 scale to 11 scale, eased, from where the look-at point lies sideways (saturating).
  static float Slide(float lookAtX, float scale);
  // Behind the opening from the side the test calls positive, in front of it from the other.
  static float Depth(bool onPositiveSide);
};

}  // namespace game
