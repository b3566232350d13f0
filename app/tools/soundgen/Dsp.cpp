/*
 * Builds and shapes mono sample buffers: tones, bells, pads and noise are added into a buffer the
 * caller has sized, then filtered, scaled and faded in place. Bells are made of plucks, and plucks
 * and pad notes both end up in AddVoice, which owns the phase and the wrapping at the loop seam.
 * Filters carry their state from sample to sample, so samples must be passed in order. Noise comes
 * from generators seeded per call, so no state outlives a call.
 */
#include "app/tools/soundgen/Dsp.h"

#include <algorithm>

namespace soundgen {
namespace {

// The state-variable filter stays stable and in tune well below a sixth of the rate.
constexpr double HIGHEST_CENTRE = RATE / 6.0;

struct StateVariable {
  double low = 0;
  double band = 0;

  double Band(double in, double centreHz, double resonance) {
    // The clamp keeps the coefficient at 1 or below: at the highest centre, RATE / 6, it is 2 *
    // sin(pi / 6) = 1.
    const double f = 2 * std::sin(std::numbers::pi * std::min(centreHz, HIGHEST_CENTRE) / RATE);
    // Uses low and band from the previous sample; band must then be updated before low, which
    // takes the new value. A higher resonance means less damping and a narrower band.
    const double high = in - low - band / resonance;
    band += f * high;
    low += f * band;
    return band;
  }
};

// Runs a one-sample filter over the clip; for a loop it runs once first to settle at the
// state the seam hands over.
template <class Step>
void Filter(Samples& samples, bool loop, Step step) {
  // The output of this pass is dropped; it counts only because step changes state held by the
  // caller, which the second pass then continues from.
  if (loop) {
    for (float s : samples) step(s);
  }
  for (float& s : samples) s = static_cast<float>(step(s));
}

}  // namespace

size_t FrameOf(double seconds) {
  return static_cast<size_t>(std::max(0.0, std::round(seconds * RATE)));
}

Samples Silence(double seconds) { return Samples(FrameOf(seconds), 0.0f); }

double Time(size_t frame) { return static_cast<double>(frame) / RATE; }

double LoopFrequency(double frequency, double loopSeconds) {
  // At least one cycle is kept, so a very low frequency never becomes 0. For 5.5 Hz over 1.5 s,
  // 8.25 cycles round to 8, giving about 5.33 Hz.
  return std::max(1.0, std::round(frequency * loopSeconds)) / loopSeconds;
}

void Normalize(Samples& samples) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // A silent or empty clip stays as it is, which also avoids dividing by zero.
  if (loudest <= 0) return;
  for (float& s : samples) s *= PEAK / loudest;
}

void Ramp(Samples& samples, double inSeconds, double outSeconds) {
  const size_t in = std::min(FrameOf(inSeconds), samples.size());
  const size_t out = std::min(FrameOf(outSeconds), samples.size());
  // The first sample becomes exactly 0, as does the last one below. A ramp of zero frames skips
  // its loop, so nothing is divided by zero; on a short clip the two ramps may overlap and
  // multiply.
  for (size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (size_t i = 0; i < out; ++i)
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

double Uniform(std::mt19937& generator) { return static_cast<double>(generator()) / 4294967296.0; }

Samples WhiteNoise(size_t frames, uint32_t seed) {
  std::mt19937 generator(seed);
  Samples samples(frames);
  for (float& s : samples) s = static_cast<float>(2 * Uniform(generator) - 1);
  return samples;
}

void AddPluck(Samples& samples, double start, double frequency, double amplitude, double decay,
              std::initializer_list<double> harmonics, bool wrap) {
  // After seven decay times the level is e^-7, under a thousandth, so the cut-off end is not heard
  // as a click.
  AddVoice(
      samples, start, decay * 7, [frequency](double) { return frequency; },
      [amplitude, decay](double t) {
        const double attack = std::min(1.0, t / 0.004);
        return amplitude * attack * std::exp(-t / decay);
      },
      harmonics, wrap);
}

void AddBell(Samples& samples, double start, double frequency, double amplitude, double decay,
             bool wrap) {
  struct Partial {
    double ratio;
    double level;
    double life;
  };
  // The partials of a small struck bar: far from harmonic, so it rings rather than beeps.
  constexpr Partial PARTIALS[] = {
      {1.0, 1.0, 1.0}, {2.76, 0.45, 0.55}, {5.40, 0.2, 0.3}, {8.93, 0.08, 0.18}};
  for (const Partial& p : PARTIALS) {
    const double f = frequency * p.ratio;
    // The limit is 9187.5 Hz, below half the rate (11025 Hz), past which a partial would fold back
    // as a false lower tone. The 8.93 partial drops out for bells above about 1029 Hz.
    if (f >= HIGHEST_CENTRE * 2.5) continue;  // keep clear of the rate's top
    AddPluck(samples, start, f, amplitude * p.level, decay * p.life, {1.0}, wrap);
  }
}

void AddPadNote(Samples& samples, double start, double held, double frequency, double amplitude,
                double attack, double release, bool wrap) {
  const auto envelope = [=](double t) {
    double level = std::min(1.0, t / attack);
    // Multiplying rather than replacing the level lets a note released during its attack fade from
    // where it had got to.
    if (t > held) level *= std::max(0.0, 1 - (t - held) / release);
    // A smooth curve rather than the straight ramp, so the chord changes breathe.
    return amplitude * level * level * (3 - 2 * level);
  };
  // Two voices a little apart give the pad its slow shimmer.
  for (double detune : {-0.35, 0.35}) {
    // The offset is in hertz, not a ratio, so the fundamentals beat every 1 / 0.7, about 1.4 s, at
    // any pitch.
    AddVoice(
        samples, start, held + release, [=](double) { return frequency + detune; }, envelope,
        {0.5, 0.12, 0.04}, wrap);
  }
}

void AddNoiseSweep(Samples& samples, double start, double seconds, double fromHz, double toHz,
                   double amplitude, double resonance, uint32_t seed) {
  const size_t first = FrameOf(start);
  const size_t count = FrameOf(seconds);
  std::mt19937 generator(seed);
  StateVariable filter;
  for (size_t i = 0; i < count && first + i < samples.size(); ++i) {
    const double share = static_cast<double>(i) / static_cast<double>(count);
    // Equal times cover equal ratios: a sweep from 200 to 3200 Hz is at 800 Hz halfway. Both ends
    // must be above zero.
    const double centre = fromHz * std::pow(toHz / fromHz, share);
    const double in = 2 * Uniform(generator) - 1;
    const double envelope = std::sin(std::numbers::pi * share);  // swells and dies away
    samples[first + i] +=
        static_cast<float>(amplitude * envelope * filter.Band(in, centre, resonance));
  }
}

void LowPass(Samples& samples, double cutoffHz, bool loop) {
  const double a = 1 - std::exp(-TWO_PI * cutoffHz / RATE);
  double y = 0;
  // y is captured by reference, so a loop's second pass starts from the settled value instead of
  // 0.
  Filter(samples, loop, [&](double x) { return y += a * (x - y); });
}

void BandPass(Samples& samples, double centreHz, double resonance, bool loop) {
  StateVariable filter;
  Filter(samples, loop, [&](double x) { return filter.Band(x, centreHz, resonance); });
}

// What runs past the end of the target is dropped, not wrapped, and the target never grows.
void Mix(Samples& into, const Samples& from, double start, double gain) {
  const size_t first = FrameOf(start);
  for (size_t i = 0; i < from.size() && first + i < into.size(); ++i)
    into[first + i] += static_cast<float>(gain * from[i]);
}

double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

}  // namespace soundgen
