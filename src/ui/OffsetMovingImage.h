#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/resources/Material.h"

namespace game {

// Scrolls the texture of its image by `speed` texture units a second. It draws with its own copy
// of the image's material, so other images sharing that material stay still.
class OffsetMovingImage : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "OffsetMovingImage";
  static constexpr std::string_view MAIN_TEXTURE = "_MainTex";

  engine::Vector2 speed{1, 1};
  bool useUnscaledTime = true;
  std::shared_ptr<engine::Material> material;  // the copy, owned for the component's life

  void Start() override;
  void Update() override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("speed", &OffsetMovingImage::speed),
                           engine::Field("useUnscaledTime", &OffsetMovingImage::useUnscaledTime));
  }
};

}  // namespace game
