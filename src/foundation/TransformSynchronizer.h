#pragma once

#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/json/Field.h"

namespace game {

// Keeps its object at the target's world position (after everything moved this frame);
// rotation and scale stay its own.
class TransformSynchronizer : public engine::Component {
 public:
  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("target", &TransformSynchronizer::target));
  }

  void LateUpdate() override;

  engine::Ref<engine::Transform> target;
};

}  // namespace game
