#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipJson.h"
#include "engine/json/Field.h"
#include "src/ball/views/IEnvironmentSoundSet.h"

namespace game {

// One environment's level music: a seamless loop and the points (seconds into it) where the
// music may start, so that every run does not open on the same bars. A data asset,
// RESOURCE_PREFIX + the set's number.
class EnvironmentSoundsHolder : public IEnvironmentSoundSet {
 public:
  static constexpr std::string_view RESOURCE_PREFIX = "Prefabs/_Sound/EnvironmentsSounds_";

  std::shared_ptr<const engine::AudioClip> MusicLoop;
  std::vector<float> MusicStartPoints;

  static std::string ResourcePath(int number) {
    return std::string(RESOURCE_PREFIX) + std::to_string(number);
  }

  static constexpr auto Fields() {
    using H = EnvironmentSoundsHolder;
    return std::make_tuple(engine::Field("MusicLoop", &H::MusicLoop),
                           engine::Field("MusicStartPoints", &H::MusicStartPoints));
  }
};

}  // namespace game
