#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <random>
#include <vector>

// The building blocks of the clip recipes: mono float buffers at one rate, voices added into
// them, filtered noise and envelopes. Everything is plain arithmetic over a fixed-seed generator
// (its raw output, which the standard fixes), so a recipe writes the same samples every run.
namespace soundgen {

constexpr int RATE = 22050;
constexpr double TWO_PI = 2 * std::numbers::pi;
// Every clip is scaled to this one peak (about -3 dBFS); how loud a cue sounds against another
// comes from its shape and from the volumes the game plays it at, not from its level here.
constexpr float PEAK = 0.7f;

using Samples = std::vector<float>;

Samples Silence(double seconds);
size_t FrameOf(double seconds);
double Time(size_t frame);
// A frequency with a whole number of cycles in the loop, so a steady tone does not jump at the
// seam.
double LoopFrequency(double frequency, double loopSeconds);

// Scales the clip so that its loudest sample is at PEAK.
void Normalize(Samples& samples);
// Short linear ramps at both ends of a one-shot, so it neither clicks in nor out.
void Ramp(Samples& samples, double inSeconds, double outSeconds);

// The generator's raw output as a fraction, the same on every standard library.
double Uniform(std::mt19937& generator);
Samples WhiteNoise(size_t frames, uint32_t seed);

// A voice added at a start time. Frequency and envelope are functions of the time since the
// voice started; harmonics are the amplitudes of partials 1, 2, 3... With wrap the voice runs
// on past the end of the buffer into its start: loops made so are seamless.
template <class Frequency, class Envelope>
void AddVoice(Samples& samples, double start, double seconds, Frequency frequency,
              Envelope envelope, std::initializer_list<double> harmonics = {1.0},
              bool wrap = false) {
  const size_t first = FrameOf(start);
  const size_t count = FrameOf(seconds);
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    size_t at = first + i;
    if (at >= samples.size()) {
      if (!wrap || samples.empty()) break;
      at %= samples.size();
    }
    const double t = Time(i);
    phase += frequency(t) / RATE;
    double sum = 0;
    int partial = 1;
    for (double amplitude : harmonics) sum += amplitude * std::sin(TWO_PI * partial++ * phase);
    samples[at] += static_cast<float>(sum * envelope(t));
  }
}

// A struck tone: a fast attack and an exponential decay (seconds to fall to 1/e).
void AddPluck(Samples& samples, double start, double frequency, double amplitude, double decay,
              std::initializer_list<double> harmonics = {1.0}, bool wrap = false);
// A bell: inharmonic partials, the higher ones dying sooner.
void AddBell(Samples& samples, double start, double frequency, double amplitude, double decay,
             bool wrap = false);
// A sustained note with a slow attack and release around its held length.
void AddPadNote(Samples& samples, double start, double held, double frequency, double amplitude,
                double attack, double release, bool wrap);
// Noise shaped by a band-pass whose centre moves from one frequency to the other (exponentially)
// under a curved envelope: whooshes, flicks and rustles.
void AddNoiseSweep(Samples& samples, double start, double seconds, double fromHz, double toHz,
                   double amplitude, double resonance, uint32_t seed);

// Filters in place; a loop is filtered around its seam (the filter is run over it twice), so its
// end flows into its start.
void LowPass(Samples& samples, double cutoffHz, bool loop);
void BandPass(Samples& samples, double centreHz, double resonance, bool loop);

// Mixes one buffer into another from a start time, scaled.
void Mix(Samples& into, const Samples& from, double start, double gain);

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
double Note(int midi);

}  // namespace soundgen
