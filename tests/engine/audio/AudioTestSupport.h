#pragma once

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::testing {

// The dummy SDL driver unless the run chose one: a real device would make levels and timing
// depend on the machine.
inline void PreferDummyAudioDriver() { setenv("SDL_AUDIODRIVER", "dummy", 0); }

// A clip holding one value throughout: mixed levels can then be read off single samples.
inline std::shared_ptr<const AudioClip> ConstantClip(float value, int frames, int rate = 48000,
                                                     int channels = 1) {
  return std::make_shared<AudioClip>(
      "constant", channels, rate,
      std::vector<float>(static_cast<size_t>(frames * channels), value));
}

// Root mean square of one channel of interleaved stereo.
inline float Rms(const std::vector<float>& stereo, int channel, size_t firstFrame = 0,
                 size_t frameCount = SIZE_MAX) {
  const size_t frames = stereo.size() / 2;
  const size_t end = frameCount == SIZE_MAX ? frames : std::min(frames, firstFrame + frameCount);
  double sum = 0;
  for (size_t i = firstFrame; i < end; ++i) {
    const double v = stereo[2 * i + static_cast<size_t>(channel)];
    sum += v * v;
  }
  return end > firstFrame
             ? static_cast<float>(std::sqrt(sum / static_cast<double>(end - firstFrame)))
             : 0.0f;
}

}  // namespace engine::testing
