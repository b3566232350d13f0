/*
 * Maps an emitter type to its sound set name with one switch, falling back to the number itself.
 */
#include "src/foundation/SoundEmitterType.h"

#include "engine/base/Text.h"

namespace game {

std::string SoundEmitterTypeName(SoundEmitterType type) {
  switch (type) {
    case SoundEmitterType::PushBox:
      return "PushBox";
    case SoundEmitterType::MovingPlatform:
      return "MovingPlatform";
    case SoundEmitterType::PushBall:
      return "PushBall";
    case SoundEmitterType::Trampoline:
      return "Trampoline";
    case SoundEmitterType::SpawnerBox:
      return "SpawnerBox";
    case SoundEmitterType::SpawnerBall:
      return "SpawnerBall";
    case SoundEmitterType::SpawnerProjectile:
      return "SpawnerProjectile";
    case SoundEmitterType::PushSmallBox:
      return "PushSmallBox";
  }
  // Reached only by a value outside the enum: a stored 8 gives "8". Without a default label,
  // compilers can warn when a new member has no case.
  return engine::Text::ToString(static_cast<int64_t>(type));
}

}  // namespace game
