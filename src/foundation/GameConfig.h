#pragma once

#include <cstdint>

namespace game {

// Ball, camera and input tuning shared by the whole game. The fields are process-wide and stay
// constant in ordinary play; only the goal-ball state (isPVPGame), the menu state (NOTHANKSDELAY)
// and the play-test scene write them. The getters follow isPVPGame on every call.
class GameConfig {
 public:
  GameConfig() = delete;

  static inline bool isPVPGame = false;
  // The upper-case fields below are writable settings, not constants: they keep the names the
  // whole game knows them by. New mutable statics are named like any other field.
  // 1 swipe (touch, mouse, trackpad), 2 d-pad buttons, 3 d-pad sliders.
  static inline int32_t INPUT_TYPE = 1;
  static inline float BALL_MASS = 5;
  static inline float BALL_DRAG = 0.2f;
  static inline bool CAMERA_LOCK = false;
  static inline float CAMERA_DISTANCE_MAX = 2000;
  static inline float CAMERA_VERTICAL_OFFSET = -0.5f;
  static inline float TOPSPEED_MIN = 16;
  static inline float TOPSPEED_MAX = 22;
  static inline float HANDLING_MIN = 0.9f;
  static inline float HANDLING_MAX = 1.5f;
  static inline float VELOCITY_LIMIT = 30;
  static inline float FORCE_LIMIT_GROUND = 600;
  // Seconds before a screen's secondary button (no thanks, restart ...) appears.
  static inline float NOTHANKSDELAY = 2;

  static float CAMERA_DISTANCE();
  // Degrees.
  static float CAMERA_ANGLE_VERTICAL();
  static float INPUT_SENSITIVITY();
  static float FORCE_POWER_GROUND();
  static float FORCE_POWER_AIR();
  static float TORQUE_POWER_AIR();
  static float FORCE_POWER_SLIPPERY();
  static float TORQUE_POWER_SLIPPERY();
};

}  // namespace game
