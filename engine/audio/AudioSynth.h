#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw };

// Clips made in code, so the game has its cues without recorded sounds. All are mono with a
// 5 ms fade at both ends (no clicks when they start or stop).
class AudioSynth {
 public:
  static constexpr int DEFAULT_RATE = 44100;

  static std::shared_ptr<const AudioClip> Tone(std::string name, float frequency, float seconds,
                                               float amplitude = 0.5f,
                                               Waveform waveform = Waveform::Sine,
                                               int sampleRate = DEFAULT_RATE);
  // White noise; the same seed gives the same clip.
  static std::shared_ptr<const AudioClip> Noise(std::string name, float seconds,
                                                float amplitude = 0.5f, uint32_t seed = 1,
                                                int sampleRate = DEFAULT_RATE);
  // A sine sweeping exponentially from startFrequency to endFrequency.
  static std::shared_ptr<const AudioClip> Chirp(std::string name, float startFrequency,
                                                float endFrequency, float seconds,
                                                float amplitude = 0.5f,
                                                int sampleRate = DEFAULT_RATE);
};

}  // namespace engine
