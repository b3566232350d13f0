// The level parts' own sounds: a box or ball knocking and rolling, a platform's motor, a
// trampoline.

#include <random>

#include "app/tools/soundgen/Recipes.h"

namespace soundgen {
namespace {

// A dull knock: a low sine falling from 120 to 60 Hz under a fast decay, with a click of noise
// at the start for the contact.
Samples Thud() {
  Samples samples = Silence(0.25);
  std::mt19937 generator(23);
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = Time(i);
    phase += (60 + 60 * std::exp(-t / 0.04)) / RATE;
    const double body = std::sin(TWO_PI * phase) * std::exp(-t / 0.06);
    const double click = (2 * Uniform(generator) - 1) * std::exp(-t / 0.006);
    samples[i] = static_cast<float>(body + 0.35 * click);
  }
  Normalize(samples);
  Ramp(samples, 0.001, 0.01);
  return samples;
}

// Grit: many partials at whole-hertz frequencies (so one second holds whole cycles of each)
// with random phases, falling off with frequency, pulsing six times a second.
Samples ScrapeLoop() {
  Samples samples = Silence(1.0);
  std::mt19937 generator(7);
  struct Partial {
    double frequency;
    double amplitude;
    double phase;
  };
  std::vector<Partial> partials;
  for (int n = 0; n < 60; ++n) {
    const double frequency = std::round(150 + 2850 * Uniform(generator));
    partials.push_back({frequency, 150 / frequency, Uniform(generator)});
  }
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = Time(i);
    double sum = 0;
    for (const Partial& p : partials)
      sum += p.amplitude * std::sin(TWO_PI * (p.frequency * t + p.phase));
    samples[i] = static_cast<float>(sum * (0.75 + 0.25 * std::sin(TWO_PI * 6 * t)));
  }
  Normalize(samples);
  return samples;
}

// A motor's drone: 80 Hz with two harmonics and a slow four-per-second swell.
Samples Hum() {
  Samples samples = Silence(1.0);
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = Time(i);
    const double tone = std::sin(TWO_PI * 80 * t) + 0.5 * std::sin(TWO_PI * 160 * t) +
                        0.25 * std::sin(TWO_PI * 240 * t);
    samples[i] = static_cast<float>(tone * (0.85 + 0.15 * std::sin(TWO_PI * 4 * t)));
  }
  Normalize(samples);
  return samples;
}

// A boing: a tone rising from 180 to 420 Hz with a wobble that settles, fading out.
Samples Spring() {
  Samples samples = Silence(0.4);
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = Time(i);
    const double wobble = 40 * std::exp(-t / 0.15) * std::sin(TWO_PI * 18 * t);
    phase += (180 + 240 * (1 - std::exp(-t / 0.08)) + wobble) / RATE;
    samples[i] = static_cast<float>(std::sin(TWO_PI * phase) * std::exp(-t / 0.12));
  }
  Normalize(samples);
  Ramp(samples, 0.002, 0.02);
  return samples;
}

}  // namespace

std::vector<Recipe> EmitterRecipes() {
  return {{"Emitters/thud", Thud},
          {"Emitters/scrape_loop", ScrapeLoop},
          {"Emitters/hum", Hum},
          {"Emitters/spring", Spring}};
}

}  // namespace soundgen
