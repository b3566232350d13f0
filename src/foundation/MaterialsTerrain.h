#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/json/Field.h"
#include "engine/resources/Material.h"

namespace game {

// Terrain looks: the renderer slots are sides, topSides, top, bottom (the terrain submesh order).
class MaterialsTerrain {
 public:
  std::string description;
  std::shared_ptr<engine::Material> top;
  std::shared_ptr<engine::Material> topSides;
  std::shared_ptr<engine::Material> sides;
  std::shared_ptr<engine::Material> bottom;

  // Every material present (the description does not count).
  bool IsValid() const {
    return top != nullptr && topSides != nullptr && sides != nullptr && bottom != nullptr;
  }

  static std::shared_ptr<MaterialsTerrain> CreateDefaultInstance(
      const std::shared_ptr<engine::Material>& defaultMaterial) {
    auto set = std::make_shared<MaterialsTerrain>();
    set->top = defaultMaterial;
    set->topSides = defaultMaterial;
    set->sides = defaultMaterial;
    set->bottom = defaultMaterial;
    return set;
  }

  // Shares the original's materials; the description stays.
  void CopyFrom(const MaterialsTerrain& original) {
    top = original.top;
    topSides = original.topSides;
    sides = original.sides;
    bottom = original.bottom;
  }

  static auto Fields() {
    return std::tuple{engine::Field("description", &MaterialsTerrain::description),
                      engine::Field("top", &MaterialsTerrain::top),
                      engine::Field("topSides", &MaterialsTerrain::topSides),
                      engine::Field("sides", &MaterialsTerrain::sides),
                      engine::Field("bottom", &MaterialsTerrain::bottom)};
  }
};

}  // namespace game
