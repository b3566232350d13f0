#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/render/Camera.h"

namespace game {

// Marks the camera that draws a ball view into a texture; scenes link it, nothing runs here.
class SphereTextureRenderer : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "SphereTextureRenderer";

  engine::Ref<engine::Camera> renderCamera;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("renderCamera", &SphereTextureRenderer::renderCamera));
  }
};

}  // namespace game
