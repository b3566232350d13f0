#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/foundation/VantuSphereModels.h"

namespace engine {
class Transform;
}

namespace game {

// The tire part's first child is an inner spinner that the Bling game controller turns back
// against the roll.
class VisualSphereViewBling : public VisualSphereView {
 public:
  static constexpr std::string_view TYPE_NAME = "VisualSphereViewBling";

  engine::Ref<engine::Transform> spinPart;

  void SetSphereName() override {
    sphereModel = VantuSphereModels::Bling;
    sphereName.clear();
  }
  const engine::ComponentType& GetGameControllerType() const override;
  void UpdateAfterLoad() override;
};

}  // namespace game
