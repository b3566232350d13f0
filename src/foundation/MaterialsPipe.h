#pragma once

#include <memory>
#include <tuple>

#include "engine/json/Field.h"
#include "engine/resources/Material.h"

namespace game {

// Pipes: the single renderer slot.
class MaterialsPipe {
 public:
  std::shared_ptr<engine::Material> main;

  // Every material present.
  bool IsValid() const { return main != nullptr; }

  static std::shared_ptr<MaterialsPipe> CreateDefaultInstance(
      const std::shared_ptr<engine::Material>& defaultMaterial) {
    auto set = std::make_shared<MaterialsPipe>();
    set->main = defaultMaterial;
    return set;
  }

  // Shares the original's materials.
  void CopyFrom(const MaterialsPipe& original) { main = original.main; }

  static auto Fields() { return std::tuple{engine::Field("main", &MaterialsPipe::main)}; }
};

}  // namespace game
