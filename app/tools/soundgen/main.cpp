// vantu-soundgen --out <folder>: makes the level sound emitters' clips from a recipe and writes
// them as 16-bit mono WAV files: thud.wav (an impact), scrape_loop.wav (a box or ball rolling,
// loops seamlessly), hum.wav (a moving platform, loops seamlessly) and spring.wav (a trampoline).
// The clips the game plays are content/Sounds/Emitters/, made with this tool; the same build
// writes the same bytes every time.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace {

constexpr int RATE = 44100;
constexpr double TWO_PI = 2 * std::numbers::pi;
constexpr const char* USAGE =
    "usage: vantu-soundgen --out <folder>\n"
    "Writes the level sound emitters' clips (thud, scrape_loop, hum, spring) as WAV files.\n";

using Samples = std::vector<float>;

Samples Silence(double seconds) {
  return Samples(static_cast<size_t>(std::lround(seconds * RATE)), 0.0f);
}

double Time(size_t i) { return static_cast<double>(i) / RATE; }

// Scales the clip so that its loudest sample is at peak.
void Normalize(Samples& samples, float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  if (loudest <= 0) return;
  for (float& s : samples) s *= peak / loudest;
}

// Short linear ramps at both ends of a one-shot, so it neither clicks in nor out.
void Ramp(Samples& samples, double inSeconds, double outSeconds) {
  const auto in = static_cast<size_t>(inSeconds * RATE);
  const auto out = static_cast<size_t>(outSeconds * RATE);
  for (size_t i = 0; i < in && i < samples.size(); ++i)
    samples[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (size_t i = 0; i < out && i < samples.size(); ++i)
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

// The generator's raw output as a fraction, the same on every standard library.
double Uniform(std::mt19937& generator) { return static_cast<double>(generator()) / 4294967296.0; }

// A dull knock: a low sine falling from 120 to 60 Hz under a fast decay, with a click of noise
// at the start for the contact.
Samples Thud() {
  Samples samples = Silence(0.25);
  std::mt19937 generator(23);
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = Time(i);
    const double frequency = 60 + 60 * std::exp(-t / 0.04);
    phase += frequency / RATE;
    const double body = std::sin(TWO_PI * phase) * std::exp(-t / 0.06);
    const double click = (2 * Uniform(generator) - 1) * std::exp(-t / 0.006);
    samples[i] = static_cast<float>(body + 0.35 * click);
  }
  Normalize(samples, 0.8f);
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
  Normalize(samples, 0.5f);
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
  Normalize(samples, 0.5f);
  return samples;
}

// A boing: a tone rising from 180 to 420 Hz with a wobble that settles, fading out.
Samples Spring() {
  Samples samples = Silence(0.4);
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = Time(i);
    const double wobble = 40 * std::exp(-t / 0.15) * std::sin(TWO_PI * 18 * t);
    const double frequency = 180 + 240 * (1 - std::exp(-t / 0.08)) + wobble;
    phase += frequency / RATE;
    samples[i] = static_cast<float>(std::sin(TWO_PI * phase) * std::exp(-t / 0.12));
  }
  Normalize(samples, 0.7f);
  Ramp(samples, 0.002, 0.02);
  return samples;
}

bool Write(const std::filesystem::path& folder, const std::string& name, Samples samples) {
  const engine::AudioClip clip(name, 1, RATE, std::move(samples));
  const std::filesystem::path file = folder / (name + ".wav");
  if (!engine::Files::WriteAllBytes(file, clip.ToWav())) {
    engine::Log::Error("[soundgen] could not write " + file.string());
    return false;
  }
  engine::Log::Info("[soundgen] wrote " + file.string());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path out;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      std::fputs(USAGE, stderr);
      return 2;
    }
  }
  if (out.empty()) {
    std::fputs(USAGE, stderr);
    return 2;
  }
  std::error_code error;
  std::filesystem::create_directories(out, error);
  const bool written = Write(out, "thud", Thud()) && Write(out, "scrape_loop", ScrapeLoop()) &&
                       Write(out, "hum", Hum()) && Write(out, "spring", Spring());
  return written ? 0 : 1;
}
