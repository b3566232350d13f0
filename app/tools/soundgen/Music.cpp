// The chord loops: the calm level music and the menu's shorter, livelier loop. A pad holds each
// chord, a soft bass marks it and a plucked arpeggio walks its notes. Every voice is written
// around the loop's seam, so the last chord's tail rings on into the first.

#include <algorithm>
#include <array>

#include "app/tools/soundgen/Recipes.h"

namespace soundgen {
namespace {

struct Chord {
  int bass;                  // MIDI note
  std::array<int, 4> notes;  // the pad's notes, low to high
};

struct ChordLoop {
  std::vector<Chord> chords;
  double chordSeconds;
  int stepsPerChord;  // arpeggio notes
  double arpeggioLevel;
};

Samples Render(const ChordLoop& loop) {
  Samples samples = Silence(loop.chordSeconds * static_cast<double>(loop.chords.size()));
  // Up the chord and back, starting again on the root each bar.
  constexpr int WALK[] = {0, 1, 2, 3, 2, 1, 2, 1};
  const double step = loop.chordSeconds / loop.stepsPerChord;
  for (size_t c = 0; c < loop.chords.size(); ++c) {
    const Chord& chord = loop.chords[c];
    const double start = loop.chordSeconds * static_cast<double>(c);
    for (int note : chord.notes) {
      AddPadNote(samples, start, loop.chordSeconds, Note(note), 0.3,
                 std::min(1.2, loop.chordSeconds * 0.3), loop.chordSeconds * 0.4, true);
    }
    for (double beat : {0.0, 0.5}) {
      AddPluck(samples, start + beat * loop.chordSeconds, Note(chord.bass), 0.35,
               loop.chordSeconds * 0.22, {1.0, 0.3, 0.05}, true);
    }
    for (int s = 0; s < loop.stepsPerChord; ++s) {
      const int note = chord.notes[static_cast<size_t>(WALK[s % 8])] + 12;
      AddPluck(samples, start + step * s, Note(note), loop.arpeggioLevel, 0.3, {1.0, 0.2, 0.05},
               true);
    }
  }
  // A gentle squeeze of the rare peaks where the pad's voices meet, so the music holds its
  // level under the cues.
  Normalize(samples);
  for (float& s : samples) s = static_cast<float>(std::tanh(1.8 * s / PEAK));
  Normalize(samples);
  return samples;
}

// 32 s in C: eight chords of 4 s; the phrases start at 0, 8, 16 and 24 s.
Samples EnvironmentLoop() {
  return Render({{{36, {60, 64, 67, 71}},
                  {45, {57, 60, 64, 67}},
                  {41, {53, 57, 60, 64}},
                  {43, {55, 59, 62, 64}},
                  {40, {52, 55, 59, 62}},
                  {45, {57, 60, 64, 67}},
                  {38, {50, 53, 57, 60}},
                  {43, {55, 60, 62, 67}}},
                 4.0,
                 8,
                 0.12});
}

// 6 s: four chords of 1.5 s with a quicker arpeggio, for the menus.
Samples MenuLoop() {
  return Render({{{41, {53, 57, 60, 64}},
                  {43, {55, 59, 62, 67}},
                  {40, {52, 55, 59, 62}},
                  {45, {57, 60, 64, 67}}},
                 1.5,
                 8,
                 0.14});
}

}  // namespace

std::vector<Recipe> MusicRecipes() {
  return {{"Music/EnvironmentLoop_0", EnvironmentLoop}, {"Interface/MenuLoopSound", MenuLoop}};
}

}  // namespace soundgen
