#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Canvas;
class Transform;
}  // namespace engine

namespace game {

// How the badges over a ball view face the player: upright at first, then, once the game camera
// is known, drawn for it and turned to face away from it so their text reads from the camera.
class SphereDisplayFacing {
 public:
  SphereDisplayFacing() = delete;

  // Identity world rotation; the camera operator's game camera when an operator exists.
  static void OnShown(engine::Transform& badge, engine::Ref<engine::Camera>& theCamera);
  // Nothing without a camera.
  static void Face(engine::Transform& badge, engine::Canvas* canvas, engine::Camera* theCamera);
};

}  // namespace game
