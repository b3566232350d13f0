#pragma once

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
template <class Step, class Finish>
bool RunAuthoringPass(const std::vector<std::filesystem::path>& files, Step&& step,
                      Finish&& finish) {
  RegisterGame();
  game::Layers::RegisterNames();
  engine::Engine engine;
  engine.RequestQuit();
  bool ok = true;
  for (const std::filesystem::path& file : files) ok = step(file) && ok;
  return finish() && ok;
}

}  // namespace vantu
