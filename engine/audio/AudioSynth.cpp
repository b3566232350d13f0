/*
 * Computes mono sample buffers from formulas and wraps them as clips. Tone, Noise and Chirp each
 * size the buffer from the duration, fill it, and pass it through Finish, which fades the ends and
 * builds the clip. No state is kept between calls.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace engine {

namespace {

constexpr double TWO_PI = 2 * std::numbers::pi;
constexpr double FADE_SECONDS = 0.005;

size_t FrameCount(float seconds, int rate) {
  // Rounds because a float duration may fall just short: 0.7f at 44100 is about 30869.9995, which
  // truncation would make 30869 instead of 30870. Negative durations give 0.
  return static_cast<size_t>(std::max(0.0, std::round(static_cast<double>(seconds) * rate)));
}

void Fade(std::vector<float>& samples, int rate) {
  // At 44100 this is 220 samples per end. Half the length is the limit, so the two ramps do not
  // overlap; with fewer than two samples the loop does not run.
  const size_t fade = std::min(samples.size() / 2, static_cast<size_t>(FADE_SECONDS * rate));
  for (size_t i = 0; i < fade; ++i) {
    const float gain = static_cast<float>(i) / static_cast<float>(fade);
    samples[i] *= gain;
    samples[samples.size() - 1 - i] *= gain;
  }
}

double Shape(Waveform waveform, double phase) {  // phase in cycles, 0..1
  switch (waveform) {
    case Waveform::Sine:
      return std::sin(TWO_PI * phase);
    case Waveform::Square:
      return phase < 0.5 ? 1.0 : -1.0;
    case Waveform::Triangle:
      // Rises from -1 at phase 0 to 1 at 0.5, then falls back.
      return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Waveform::Saw:
      return 2 * phase - 1;
  }
  return 0;
}

std::shared_ptr<const AudioClip> Finish(std::string name, std::vector<float> samples, int rate) {
  Fade(samples, rate);
  return std::make_shared<AudioClip>(std::move(name), 1, rate, std::move(samples));
}

}  // namespace

std::shared_ptr<const AudioClip> AudioSynth::Tone(std::string name, float frequency, float seconds,
                                                  float amplitude, Waveform waveform,
                                                  int sampleRate) {
  std::vector<float> samples(FrameCount(seconds, sampleRate));
  const double step = static_cast<double>(frequency) / sampleRate;
  for (size_t i = 0; i < samples.size(); ++i) {
    // Derived from the index rather than summed, so rounding errors do not build up over long
    // clips. 441 Hz at 44100 steps by 0.01, a cycle of 100 samples.
    const double phase = std::fmod(step * static_cast<double>(i), 1.0);
    samples[i] = static_cast<float>(amplitude * Shape(waveform, phase));
  }
  return Finish(std::move(name), std::move(samples), sampleRate);
}

std::shared_ptr<const AudioClip> AudioSynth::Noise(std::string name, float seconds, float amplitude,
                                                   uint32_t seed, int sampleRate) {
  std::vector<float> samples(FrameCount(seconds, sampleRate));
  // Local to the call, so a clip does not depend on which others were made before it.
  std::mt19937 generator(seed);
  std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
  for (float& sample : samples) sample = amplitude * uniform(generator);
  return Finish(std::move(name), std::move(samples), sampleRate);
}

std::shared_ptr<const AudioClip> AudioSynth::Chirp(std::string name, float startFrequency,
                                                   float endFrequency, float seconds,
                                                   float amplitude, int sampleRate) {
  std::vector<float> samples(FrameCount(seconds, sampleRate));
  // Floors of 1 Hz keep the logarithm defined for zero or negative frequencies.
  const double f0 = std::max(startFrequency, 1.0f);
  const double f1 = std::max(endFrequency, 1.0f);
  const double ratio = std::log(f1 / f0) / std::max(static_cast<double>(seconds), 1e-6);
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    samples[i] = static_cast<float>(amplitude * std::sin(TWO_PI * phase));
    // Sums the momentary frequency, so the wave stays continuous while the pitch moves. From 200
    // to 800 Hz over 2 seconds, it passes 400 Hz at 1 second.
    phase = std::fmod(phase + f0 * std::exp(ratio * t) / sampleRate, 1.0);
  }
  return Finish(std::move(name), std::move(samples), sampleRate);
}

}  // namespace engine
