/*
 * Holds the clips, volumes, pitches and curves of one ball sound set and describes them field by
 * field for the JSON reader. Load produces a filled and named set, which the sound component then
 * reads through a pointer to const. The name overrides report the set and its loops to code that
 * knows just the interface.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipJson.h"
#include "engine/json/AnimationCurveJson.h"
#include "engine/json/Field.h"
#include "engine/math/AnimationCurve.h"
#include "src/ball/views/ISphereSoundSet.h"

namespace game {

// One ball sound set, a data asset. The ball's sound controller plays the rolling loops and the
// impacts; the engine, acceleration, jump and landing entries are carried for sets that use them
// and are not played. Volumes are 0..1.
class SphereSoundsHolder : public ISphereSoundSet {
 public:
  // Every ball sounds alike: one set serves them all.
  static constexpr std::string_view RESOURCE_PATH = "Prefabs/_Sound/SphereSounds_Ostrel2";

  std::shared_ptr<const engine::AudioClip> RollingLoop;
  float RollingVolume = 0.5f;
  // Used while the target's ground type is PIPE. There is no fallback to RollingLoop: without this
  // clip the ball rolls silently on pipes.
  std::shared_ptr<const engine::AudioClip> RollingPipeLoop;
  float RollingPipeVolume = 0.5f;
  std::shared_ptr<const engine::AudioClip> GroundCollision;
  // Chosen by the tag of the object that was hit, whereas the rolling clip goes by the target's
  // ground type, so the two can differ at the same moment.
  std::shared_ptr<const engine::AudioClip> PipeCollision;
  // The ceiling for an impact: it is multiplied by an intensity clamped to 0..1, so the default
  // gives 0.5 at most.
  float MaxCollisionVolume = 0.5f;
  // Applies to ground and pipe impacts alike.
  float CollisionPitch = 1;
  std::shared_ptr<const engine::AudioClip> EngineLoop;
  float EngineVolume = 0.5f;
  float EngineBasePitch = 0.6f;
  // The spelling is also the key in Fields, so correcting it there would stop existing assets from
  // matching.
  float EnginePitchAmmount = 0.6f;
  std::shared_ptr<const engine::AudioClip> AccelerateLoop;
  float AccelerateVolume = 0.5f;
  float AcceleratePitchMultiplier = 1;
  engine::AnimationCurve VelocityToPitch;
  engine::AnimationCurve VelocityToVolume;
  engine::AnimationCurve AccelerationToAccelerationVolume;
  std::shared_ptr<const engine::AudioClip> Jump;
  float LandingVolume = 0.5f;
  std::shared_ptr<const engine::AudioClip> LandShort1;
  std::shared_ptr<const engine::AudioClip> LandShort2;
  std::shared_ptr<const engine::AudioClip> LandLong;

  // The set at a resource path, named after its last part; none (logged) when it is missing or
  // malformed.
  static std::shared_ptr<SphereSoundsHolder> Load(std::string_view path);

  std::string Name() const override { return name; }
  std::string AccelerateLoopName() const override { return ClipName(AccelerateLoop); }
  std::string EngineLoopName() const override { return ClipName(EngineLoop); }
  std::string RollingLoopName() const override { return ClipName(RollingLoop); }

  // Ties each JSON key to its member. A new member has to be added here too, or it keeps its
  // default whatever the asset says.
  static constexpr auto Fields() {
    using H = SphereSoundsHolder;
    return std::make_tuple(
        engine::Field("RollingLoop", &H::RollingLoop),
        engine::Field("RollingVolume", &H::RollingVolume),
        engine::Field("RollingPipeLoop", &H::RollingPipeLoop),
        engine::Field("RollingPipeVolume", &H::RollingPipeVolume),
        engine::Field("GroundCollision", &H::GroundCollision),
        engine::Field("PipeCollision", &H::PipeCollision),
        engine::Field("MaxCollisionVolume", &H::MaxCollisionVolume),
        engine::Field("CollisionPitch", &H::CollisionPitch),
        engine::Field("EngineLoop", &H::EngineLoop),
        engine::Field("EngineVolume", &H::EngineVolume),
        engine::Field("EngineBasePitch", &H::EngineBasePitch),
        engine::Field("EnginePitchAmmount", &H::EnginePitchAmmount),
        engine::Field("AccelerateLoop", &H::AccelerateLoop),
        engine::Field("AccelerateVolume", &H::AccelerateVolume),
        engine::Field("AcceleratePitchMultiplier", &H::AcceleratePitchMultiplier),
        engine::Field("VelocityToPitch", &H::VelocityToPitch),
        engine::Field("VelocityToVolume", &H::VelocityToVolume),
        engine::Field("AccelerationToAccelerationVolume", &H::AccelerationToAccelerationVolume),
        engine::Field("Jump", &H::Jump), engine::Field("LandingVolume", &H::LandingVolume),
        engine::Field("LandShort1", &H::LandShort1), engine::Field("LandShort2", &H::LandShort2),
        engine::Field("LandLong", &H::LandLong));
  }

  // Not listed in Fields, so it does not come from the asset's content. Load fills it from the
  // path, and copying a set copies it along.
  std::string name;

 private:
  // A set may lack a clip; its name is then an empty string instead of a null access.
  static std::string ClipName(const std::shared_ptr<const engine::AudioClip>& clip) {
    return clip ? clip->Name() : std::string();
  }
};

}  // namespace game
