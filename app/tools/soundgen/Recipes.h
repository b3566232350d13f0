#pragma once

#include <string>
#include <vector>

#include "app/tools/soundgen/Dsp.h"

namespace soundgen {

// One clip the tool writes: its path under the sounds folder without ".wav", and how it is made.
struct Recipe {
  std::string path;
  Samples (*make)();
};

// Every clip the game ships, by kind: the interface cues, the chord loops (the level music and
// the menu's), the ball, the level's sound emitters.
std::vector<Recipe> InterfaceRecipes();
std::vector<Recipe> MusicRecipes();
std::vector<Recipe> BallRecipes();
std::vector<Recipe> EmitterRecipes();
// The finish gate's barrier opening and closing.
std::vector<Recipe> GateRecipes();

}  // namespace soundgen
