#include "src/foundation/GameConfig.h"

namespace game {

// A goal-ball match is played on a wider arena: the camera stands further back and higher, and
// the ball answers the drag twice as strongly.
float GameConfig::CAMERA_DISTANCE() { return isPVPGame ? 7.0f : 5.0f; }
float GameConfig::CAMERA_ANGLE_VERTICAL() { return isPVPGame ? 30.0f : 26.0f; }
float GameConfig::INPUT_SENSITIVITY() { return isPVPGame ? 2.0f : 1.0f; }
float GameConfig::FORCE_POWER_GROUND() { return INPUT_SENSITIVITY() * 3.5f; }
float GameConfig::FORCE_POWER_AIR() { return INPUT_SENSITIVITY() * 0.4f; }
float GameConfig::TORQUE_POWER_AIR() { return INPUT_SENSITIVITY() * 0.3f; }
float GameConfig::FORCE_POWER_SLIPPERY() { return INPUT_SENSITIVITY() * 0.25f; }
float GameConfig::TORQUE_POWER_SLIPPERY() { return INPUT_SENSITIVITY() * 1.5f; }

}  // namespace game
