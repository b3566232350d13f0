#pragma once

namespace engine {

class AudioMixer;
class AudioSystem;

// The running engine's audio (its AudioSystem, created on first use).
class Audio {
 public:
  static AudioSystem& System();
  static AudioMixer& Mixer();
  // The audio clock: seconds of sound the mixer has produced.
  static double DspTime();
  static int OutputSampleRate();
};

}  // namespace engine
