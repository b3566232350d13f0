#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipJson.h"
#include "engine/json/Field.h"
#include "src/foundation/SoundEmitterType.h"

namespace game {

// The sounds of one kind of level sound emitter: a data asset,
// "Prefabs/_Sound/SoundEmitterSoundsHolder_" + the type's name, which the sound controller loads
// and hands to the emitter's Enable operations. Volumes are 0..1; a factor turns an impact's
// speed change (m/s or rad/s) times the body's mass / 3 into a share of its volume.
class SoundEmitterSoundsHolder {
 public:
  static constexpr std::string_view RESOURCE_PREFIX = "Prefabs/_Sound/SoundEmitterSoundsHolder_";

  std::shared_ptr<const engine::AudioClip> CollisionClip;
  float CollisionVolume = 0.5f;
  float CollisionSpeedToVolumeFactor = 0.02f;
  std::shared_ptr<const engine::AudioClip> AngularCollisionClip;
  float AngularCollisionVolume = 0.5f;
  float AngularCollisionSpeedToVolumeFactor = 0.02f;
  std::shared_ptr<const engine::AudioClip> RollingLoopClip;
  float RollingVolume = 0.5f;
  std::shared_ptr<const engine::AudioClip> PlatformLoopClip;
  float PlatformLoopVolume = 0.5f;

  static std::string ResourcePath(SoundEmitterType type) {
    return std::string(RESOURCE_PREFIX) + SoundEmitterTypeName(type);
  }

  static constexpr auto Fields() {
    using H = SoundEmitterSoundsHolder;
    return std::make_tuple(
        engine::Field("CollisionClip", &H::CollisionClip),
        engine::Field("CollisionVolume", &H::CollisionVolume),
        engine::Field("CollisionSpeedToVolumeFactor", &H::CollisionSpeedToVolumeFactor),
        engine::Field("AngularCollisionClip", &H::AngularCollisionClip),
        engine::Field("AngularCollisionVolume", &H::AngularCollisionVolume),
        engine::Field("AngularCollisionSpeedToVolumeFactor",
                      &H::AngularCollisionSpeedToVolumeFactor),
        engine::Field("RollingLoopClip", &H::RollingLoopClip),
        engine::Field("RollingVolume", &H::RollingVolume),
        engine::Field("PlatformLoopClip", &H::PlatformLoopClip),
        engine::Field("PlatformLoopVolume", &H::PlatformLoopVolume));
  }
};

}  // namespace game
