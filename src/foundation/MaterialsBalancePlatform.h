/*
 * Groups the three materials of a balance platform as shared pointers, so filling or copying a set
 * never duplicates a material. The field table ties each member to its name for the JSON layer.
 */
#pragma once

#include <memory>
#include <tuple>

#include "engine/json/Field.h"
#include "engine/resources/Material.h"

namespace game {

// Balance platforms: sides and middle on the platform, nut on each nut.
class MaterialsBalancePlatform {
 public:
  std::shared_ptr<engine::Material> sides;
  std::shared_ptr<engine::Material> middle;
  std::shared_ptr<engine::Material> nut;

  // Every material present.
  bool IsValid() const { return sides != nullptr && middle != nullptr && nut != nullptr; }

  // All three slots point at the same material object, so a change made to it shows in each. A
  // null default still returns a set, but one whose IsValid is false.
  static std::shared_ptr<MaterialsBalancePlatform> CreateDefaultInstance(
      const std::shared_ptr<engine::Material>& defaultMaterial) {
    auto set = std::make_shared<MaterialsBalancePlatform>();
    set->sides = defaultMaterial;
    set->middle = defaultMaterial;
    set->nut = defaultMaterial;
    return set;
  }

  // Shares the original's materials.
  void CopyFrom(const MaterialsBalancePlatform& original) {
    sides = original.sides;
    middle = original.middle;
    nut = original.nut;
  }

  // A new slot has to be added here as well as in IsValid, CreateDefaultInstance and CopyFrom.
  static auto Fields() {
    return std::tuple{engine::Field("sides", &MaterialsBalancePlatform::sides),
                      engine::Field("middle", &MaterialsBalancePlatform::middle),
                      engine::Field("nut", &MaterialsBalancePlatform::nut)};
  }
};

}  // namespace game
