#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/render/RenderListEntry.h"

namespace engine {

enum class LightShadows { None, Hard, Soft };

// The scene's sun: a directional light shining along its object's forward axis. The pipeline
// uses RenderSettings::sun when set, otherwise the first enabled light in the scene's order.
class Light : public Component {
 public:
  static constexpr std::string_view TYPE_NAME = "Light";

  ~Light() override;
  // Joins and leaves the render system's lights.
  void OnEnable() override;
  void OnDisable() override;

  Color color{1, 0.957f, 0.839f, 1};
  float intensity = 1;
  LightShadows shadows = LightShadows::Hard;
  float shadowStrength = 1;  // 0 leaves shadowed surfaces fully lit
  // Objects on layers outside the mask get ambient light only and cast no shadow.
  uint32_t cullingMask = 0xFFFFFFFFu;

  static constexpr auto Fields() {
    return std::make_tuple(Field("color", &Light::color), Field("intensity", &Light::intensity),
                           Field("shadowStrength", &Light::shadowStrength),
                           Field("cullingMask", &Light::cullingMask));
  }

 private:
  friend class RenderSystem;
  RenderListEntry listed;
};

}  // namespace engine
