/*
 * Restores the static scene settings to values that repeat the header's initialisers, so the two
 * must change together.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Light.h"

namespace engine {

void RenderSettings::Reset() {
  ambientLight = Color(0.21f, 0.23f, 0.26f, 1);
  fog = false;
  fogColor = Color(0.5f, 0.5f, 0.5f, 1);
  fogStartDistance = 0;
  fogEndDistance = 300;
  skybox.reset();
  sun = nullptr;
  shadowDistance = 60;
  shadowMapSize = 2048;
}

}  // namespace engine
