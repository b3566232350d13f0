#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"

namespace game {

// The spike obstacle's look. The obstacle rises out of the ground through a plane at its path's
// start; the clipping renderer's own material hides what lies beyond that plane.
class SkinSpike : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinSpike";

  engine::Vector4 clipPlane{0, 0, 0, 0};
  engine::Ref<engine::Renderer> clippingRenderer;
  // The clipping renderer's own material instance, made on the first plane while playing.
  std::shared_ptr<engine::Material> material;

  void SetSize(float size);
  // The plane as normal and offset: points p with dot(normal, p) + offset < 0 are cut away.
  void SetClipPlane(const engine::Vector4& plane);

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("clippingRenderer", &SkinSpike::clippingRenderer));
  }
};

}  // namespace game
