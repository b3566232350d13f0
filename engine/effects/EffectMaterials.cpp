/*
 * Builds each default material on its first request and returns the same instance from then on, so
 * a change made through the pointer reaches every renderer still sharing it.
 */
#include "engine/effects/EffectMaterials.h"

namespace engine {

std::shared_ptr<Material> EffectMaterials::Blended() {
  static const std::shared_ptr<Material> material = [] {
    auto m = std::make_shared<Material>("Particles/Alpha Blended");
    m->name = "Default-Effect";
    return m;
  }();
  return material;
}

std::shared_ptr<Material> EffectMaterials::Unlit() {
  static const std::shared_ptr<Material> material = [] {
    auto m = std::make_shared<Material>("Unlit");
    m->name = "Default-Line";
    return m;
  }();
  return material;
}

}  // namespace engine
