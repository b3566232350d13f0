/*
 * Groups the three materials of a moving platform as shared pointers, so several sets can refer to
 * the same material. A set is filled through the field table, from one default, or from another
 * set.
 */
#pragma once

#include <memory>
#include <tuple>

#include "engine/json/Field.h"
#include "engine/resources/Material.h"

namespace game {

// Moving platforms: renderer slots 0 to 2 in field order.
class MaterialsMovingPlatform {
 public:
  std::shared_ptr<engine::Material> details;
  std::shared_ptr<engine::Material> bottom;
  std::shared_ptr<engine::Material> top;

  // Every material present.
  bool IsValid() const { return details != nullptr && bottom != nullptr && top != nullptr; }

  // One material fills all three slots, so the slots stay linked until one is assigned anew. A
  // null default gives a set that fails IsValid.
  static std::shared_ptr<MaterialsMovingPlatform> CreateDefaultInstance(
      const std::shared_ptr<engine::Material>& defaultMaterial) {
    auto set = std::make_shared<MaterialsMovingPlatform>();
    set->details = defaultMaterial;
    set->bottom = defaultMaterial;
    set->top = defaultMaterial;
    return set;
  }

  // Shares the original's materials.
  void CopyFrom(const MaterialsMovingPlatform& original) {
    details = original.details;
    bottom = original.bottom;
    top = original.top;
  }

  // Each name is paired with its member here; a slot left out is unknown to the JSON layer.
  static auto Fields() {
    return std::tuple{engine::Field("details", &MaterialsMovingPlatform::details),
                      engine::Field("bottom", &MaterialsMovingPlatform::bottom),
                      engine::Field("top", &MaterialsMovingPlatform::top)};
  }
};

}  // namespace game
