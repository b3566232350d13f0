#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/resources/Material.h"

namespace game {

// On the ring skin's body part: its children are the rings, the first one the model of the
// others. Every count applied re-rolls the rings' tilts and spins from the global generator.
class VisualSphereViewRingsMasterRings : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "VisualSphereViewRingsMasterRings";

  // At least one; ring i wears entry i modulo their number.
  std::vector<std::shared_ptr<engine::Material>> materials;

  // Below 2 shows one ring.
  void SetRingsCount(int count);
};

}  // namespace game
