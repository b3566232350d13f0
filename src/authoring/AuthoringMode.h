#pragma once

#include "engine/core/Application.h"

namespace game {

// Authoring components build and refresh their previews only in the level tools' headless pass;
// in the game (and in any running engine) the bake alone runs.
inline bool IsAuthoringEdit() {
  return engine::Application::IsAuthoringMode() && !engine::Application::IsPlaying();
}

}  // namespace game
