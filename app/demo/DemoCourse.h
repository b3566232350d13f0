#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/resources/Texture2D.h"

namespace engine {
class Scene;
}

namespace vantu {

// The demo level built in code: a track of toy-look slabs with rails, posts, a ramp, a bend and
// a finish gate, a ball to roll, a chase camera, the sun, sky and fog.
class DemoCourse {
 public:
  static constexpr float BALL_RADIUS = 0.5f;

  static void Build(engine::Scene& scene);
  // A 256x16 grading table: a little warmer and with a little more contrast than the input.
  static std::shared_ptr<engine::Texture2D> WarmGradingTable();
};

}  // namespace vantu
