#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/resources/Material.h"

namespace engine {

class Light;

// Scene-wide look: flat ambient light, linear fog, the sky and the sun.
struct RenderSettings {
  static inline Color ambientLight{0.21f, 0.23f, 0.26f, 1};
  static inline bool fog = false;
  static inline Color fogColor{0.5f, 0.5f, 0.5f, 1};
  static inline float fogStartDistance = 0;
  static inline float fogEndDistance = 300;
  // Shader "Skybox/Gradient" ("_TopColor", "_HorizonColor", "_BottomColor"), "Skybox/Cubemap"
  // ("_FrontTex" ... "_DownTex") or "Skybox/Sky"; null clears Skybox cameras to their colour.
  static inline std::shared_ptr<Material> skybox;
  static inline Ref<Light> sun;
  // How far from the camera shadows are drawn.
  static inline float shadowDistance = 60;
  static inline int shadowMapSize = 2048;

  // Back to the defaults above (tests, scene changes).
  static void Reset();
};

}  // namespace engine
