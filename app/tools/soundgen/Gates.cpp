// The finish gate's barrier: the rings swinging open (a rising whoosh over a bright two-note
// chime) and swinging shut (a falling whoosh ending in a soft knock), both as long as the swing.

#include <cmath>

#include "app/tools/soundgen/Recipes.h"

namespace soundgen {
namespace {

constexpr std::initializer_list<double> ROUND = {1.0, 0.3, 0.08};

// A short low knock: a sine falling an octave under a fast decay.
void AddKnock(Samples& samples, double start, double hz, double level) {
  AddVoice(
      samples, start, 0.2, [=](double t) { return hz * (1 + std::exp(-t / 0.03)); },
      [=](double t) { return level * std::min(1.0, t / 0.002) * std::exp(-t / 0.05); }, {1.0});
}

Samples GateOpen() {
  Samples samples = Silence(0.6);
  AddNoiseSweep(samples, 0, 0.5, 400, 2400, 0.5, 2.5, 31);
  AddPluck(samples, 0.08, Note(79), 0.35, 0.18, ROUND);
  AddPluck(samples, 0.2, Note(86), 0.35, 0.22, ROUND);
  Normalize(samples);
  Ramp(samples, 0.004, 0.05);
  return samples;
}

Samples GateClose() {
  Samples samples = Silence(0.6);
  AddNoiseSweep(samples, 0, 0.45, 2000, 350, 0.5, 2.5, 37);
  AddPluck(samples, 0.05, Note(74), 0.25, 0.12, ROUND);
  AddKnock(samples, 0.42, 90, 0.9);
  Normalize(samples);
  Ramp(samples, 0.004, 0.04);
  return samples;
}

}  // namespace

std::vector<Recipe> GateRecipes() {
  return {{"Gates/GateOpen", GateOpen}, {"Gates/GateClose", GateClose}};
}

}  // namespace soundgen
