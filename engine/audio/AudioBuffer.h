#pragma once

#include <functional>

namespace engine {

// One buffer of a source's samples handed to its sample callback on the rendering thread (the
// audio device's, or the game thread when frames drive the mix): interleaved frames at the
// output rate, already holding the source's own clip playback (zeros when none). The callback
// may change the samples in place; volume, position and group gain apply after it.
struct AudioBuffer {
  float* data = nullptr;
  int frames = 0;
  int channels = 0;
  double dspTime = 0;  // the audio clock at the buffer's first frame, seconds
  int sampleRate = 0;
};

using SampleCallback = std::function<void(AudioBuffer& buffer)>;

}  // namespace engine
