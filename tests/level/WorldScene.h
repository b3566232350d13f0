#pragma once

#include <filesystem>

#include "engine/render/RenderSettings.h"
#include "tests/level/LevelScene.h"

namespace game::testing {

// The level scene with the shipped worlds, the Christmas pipe material and the effects beside
// it, and the scene's look (sky, ambient light, fog, sun) back at the engine's defaults before
// and after each test.
class WorldScene : public LevelScene {
 public:
  WorldScene() {
    const std::filesystem::path content = VANTU_CONTENT_DIR;
    for (const char* part : {"Environments", "Materials", "Fx"}) {
      std::filesystem::create_directories(folder.Path() / part);
      // The level scene already holds the particle sprites of "Fx".
      std::filesystem::copy(
          content / part, folder.Path() / part,
          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    }
    engine::RenderSettings::Reset();
  }
  ~WorldScene() override { engine::RenderSettings::Reset(); }
};

}  // namespace game::testing
