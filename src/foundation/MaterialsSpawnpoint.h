/*
 * Pairs the two spawnpoint materials as shared pointers, filled through the field table, from one
 * default, or from another set.
 */
#pragma once

#include <memory>
#include <tuple>

#include "engine/json/Field.h"
#include "engine/resources/Material.h"

namespace game {

// Spawnpoints: the body and its light strip.
class MaterialsSpawnpoint {
 public:
  std::shared_ptr<engine::Material> main;
  std::shared_ptr<engine::Material> led;

  // Every material present.
  bool IsValid() const { return main != nullptr && led != nullptr; }

  // Body and light strip get the same material object, so they look alike until one slot is
  // replaced. A null default gives a set that fails IsValid.
  static std::shared_ptr<MaterialsSpawnpoint> CreateDefaultInstance(
      const std::shared_ptr<engine::Material>& defaultMaterial) {
    auto set = std::make_shared<MaterialsSpawnpoint>();
    set->main = defaultMaterial;
    set->led = defaultMaterial;
    return set;
  }

  // Shares the original's materials.
  void CopyFrom(const MaterialsSpawnpoint& original) {
    main = original.main;
    led = original.led;
  }

  static auto Fields() {
    return std::tuple{engine::Field("main", &MaterialsSpawnpoint::main),
                      engine::Field("led", &MaterialsSpawnpoint::led)};
  }
};

}  // namespace game
