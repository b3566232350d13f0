/*
 * Keeps the four materials of a hinge platform together, from the default fill and completeness
 * check to the named field list.
 */
#pragma once

#include <memory>
#include <tuple>

#include "engine/json/Field.h"
#include "engine/resources/Material.h"

namespace game {

// Hinge platform parts; no theme refers to these.
class MaterialsHingePlatform {
 public:
  std::shared_ptr<engine::Material> top;
  std::shared_ptr<engine::Material> side;
  std::shared_ptr<engine::Material> mount;
  std::shared_ptr<engine::Material> foot;

  // Every material present.
  bool IsValid() const {
    return top != nullptr && side != nullptr && mount != nullptr && foot != nullptr;
  }

  // The four pointers refer to the same material, not to copies; passing null yields a set for
  // which IsValid is false.
  static std::shared_ptr<MaterialsHingePlatform> CreateDefaultInstance(
      const std::shared_ptr<engine::Material>& defaultMaterial) {
    auto set = std::make_shared<MaterialsHingePlatform>();
    set->top = defaultMaterial;
    set->side = defaultMaterial;
    set->mount = defaultMaterial;
    set->foot = defaultMaterial;
    return set;
  }

  // Keep in step with the members: one missing here is not covered by the field list.
  static auto Fields() {
    return std::tuple{engine::Field("top", &MaterialsHingePlatform::top),
                      engine::Field("side", &MaterialsHingePlatform::side),
                      engine::Field("mount", &MaterialsHingePlatform::mount),
                      engine::Field("foot", &MaterialsHingePlatform::foot)};
  }
};

}  // namespace game
