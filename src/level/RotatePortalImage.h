#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Camera;
}

namespace game {

// The bonus portal's parallax on a single picture object, at full scale: it slides opposite to
// where the main camera looks, rises as the camera comes close and sits a little behind itself
// from either side.
class RotatePortalImage : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "RotatePortalImage";

  // Optional: takes the picture's local position.
  engine::Ref<engine::Transform> DebugCube;
  // Read on the first frame.
  engine::Quaternion initialRotation{1, 0, 0, 0};
  engine::Vector3 initialLocalPos{0};

  void UpdateParallax(const engine::Camera& camera);

  void Start() override;
  void Update() override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("DebugCube", &RotatePortalImage::DebugCube));
  }
};

}  // namespace game
