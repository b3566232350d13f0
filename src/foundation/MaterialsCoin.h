/*
 * Holds the one coin material by shared pointer, together with the check, default, copy and field
 * table that go with it.
 */
#pragma once

#include <memory>
#include <tuple>

#include "engine/json/Field.h"
#include "engine/resources/Material.h"

namespace game {

// Coins.
class MaterialsCoin {
 public:
  std::shared_ptr<engine::Material> main;

  // Every material present.
  bool IsValid() const { return main != nullptr; }

  // The result is never null, but with a null default its IsValid is false.
  static std::shared_ptr<MaterialsCoin> CreateDefaultInstance(
      const std::shared_ptr<engine::Material>& defaultMaterial) {
    auto set = std::make_shared<MaterialsCoin>();
    set->main = defaultMaterial;
    return set;
  }

  // Shares the original's materials.
  void CopyFrom(const MaterialsCoin& original) { main = original.main; }

  static auto Fields() { return std::tuple{engine::Field("main", &MaterialsCoin::main)}; }
};

}  // namespace game
