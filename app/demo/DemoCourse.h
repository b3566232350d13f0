#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/resources/Texture2D.h"

namespace engine {
class Scene;
}

namespace vantu {

// The demo level built in code: toy-look slabs with rails and posts, a slope, a jump, a bend, a
// narrow bridge and a finish gate; the gameplay object from its template (the player's ball
// steered by swipes, the game camera), the sun, sky and fog. The ball templates must be
// registered.
class DemoCourse {
 public:
  static constexpr float BALL_RADIUS = 0.5f;
  static constexpr const char* BALL_NAME = "Ball";
  static constexpr const char* GAME_NAME = "Game";
  static inline const engine::Vector3 START_POSITION{0, BALL_RADIUS + 0.05f, 0};

  static void Build(engine::Scene& scene);
  // The start target "demo": a run started with it builds this course in the start scene.
  static void Register();
  // A 256x16 grading table: a little warmer and with a little more contrast than the input.
  static std::shared_ptr<engine::Texture2D> WarmGradingTable();
};

}  // namespace vantu
