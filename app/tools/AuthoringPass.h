#pragma once

#include <SDL.h>

#include <filesystem>
#include <vector>

#include "app/GameApp.h"
#include "engine/core/Engine.h"
#include "src/foundation/Layers.h"

namespace vantu {

// The level tools' pass: `step` on every file in turn (a failed one does not stop the rest), then
// `finish`, with the game's classes and layer names registered (item templates name the layers
// their bodies collide on). It runs beside the frame loop, never in it: the engine is quit at
// once, and gone again when this returns. True when every step and the finish succeeded.
// The tools run in builds on machines without a sound card or a display: whatever the pass
// starts mixes into the dummy device and draws off screen, whatever the environment says.
template <class Step, class Finish>
bool RunAuthoringPass(const std::vector<std::filesystem::path>& files, Step&& step,
                      Finish&& finish) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  RegisterGame();
  game::Layers::RegisterNames();
  engine::Engine engine;
  engine.RequestQuit();
  bool ok = true;
  for (const std::filesystem::path& file : files) ok = step(file) && ok;
  return finish() && ok;
}

}  // namespace vantu
