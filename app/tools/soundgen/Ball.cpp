// The ball: its rolling loops on the ground and in a pipe, and its impacts. The rolling is soft,
// low noise: it plays for whole levels.

#include <tuple>

#include "app/tools/soundgen/Recipes.h"

namespace soundgen {
namespace {

constexpr double ROLL_SECONDS = 1.5;

// Slow unevenness of the surface; whole cycles in the loop, so the seam is not heard.
double Unevenness(double t) {
  return 1 + 0.15 * std::sin(TWO_PI * LoopFrequency(3, ROLL_SECONDS) * t) +
         0.1 * std::sin(TWO_PI * LoopFrequency(5.5, ROLL_SECONDS) * t + 1);
}

// Soft rumble: noise filtered twice down to a murmur, with a little mid-range grain on top.
Samples RollingLoop() {
  Samples rumble = WhiteNoise(FrameOf(ROLL_SECONDS), 101);
  LowPass(rumble, 300, true);
  LowPass(rumble, 300, true);
  Samples grain = WhiteNoise(rumble.size(), 102);
  BandPass(grain, 900, 1.5, true);
  Normalize(rumble);
  Normalize(grain);
  Samples samples(rumble.size());
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<float>((rumble[i] + 0.12 * grain[i]) * Unevenness(Time(i)));
  Normalize(samples);
  return samples;
}

// Hollow: noise ringing at a tube's resonances over the same murmur.
Samples RollingPipeLoop() {
  Samples base = WhiteNoise(FrameOf(ROLL_SECONDS), 103);
  LowPass(base, 350, true);
  Normalize(base);
  Samples samples(base.size());
  for (const auto& [centre, resonance, level] :
       {std::tuple{620.0, 9.0, 0.5}, std::tuple{1480.0, 7.0, 0.3}}) {
    Samples ring = WhiteNoise(base.size(), static_cast<uint32_t>(centre));
    BandPass(ring, centre, resonance, true);
    Normalize(ring);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += static_cast<float>(level * ring[i]);
  }
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<float>((samples[i] + base[i]) * Unevenness(Time(i)));
  Normalize(samples);
  return samples;
}

// The ball landing on the ground: a low body falling in pitch and a short muffled contact.
Samples GroundCollision() {
  Samples samples = Silence(0.35);
  AddVoice(
      samples, 0, 0.35, [](double t) { return 50 + 45 * std::exp(-t / 0.03); },
      [](double t) { return std::exp(-t / 0.08); }, {1.0, 0.2});
  Samples contact = WhiteNoise(samples.size(), 104);
  LowPass(contact, 1200, false);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] += static_cast<float>(2.5 * contact[i] * std::exp(-Time(i) / 0.015));
  Normalize(samples);
  Ramp(samples, 0.001, 0.02);
  return samples;
}

// The ball striking a pipe: a metallic ring over a small knock.
Samples PipeCollision() {
  Samples samples = Silence(0.6);
  AddBell(samples, 0, 520, 0.6, 0.22);
  AddBell(samples, 0, 697, 0.3, 0.16);
  AddVoice(
      samples, 0, 0.2, [](double t) { return 70 + 40 * std::exp(-t / 0.03); },
      [](double t) { return 0.6 * std::exp(-t / 0.05); });
  Normalize(samples);
  Ramp(samples, 0.001, 0.05);
  return samples;
}

}  // namespace

std::vector<Recipe> BallRecipes() {
  return {{"Ball/RollingLoop", RollingLoop},
          {"Ball/RollingPipeLoop", RollingPipeLoop},
          {"Ball/GroundCollision", GroundCollision},
          {"Ball/PipeCollision", PipeCollision}};
}

}  // namespace soundgen
