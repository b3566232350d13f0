#pragma once

#include <memory>

#include "engine/resources/Material.h"

namespace engine {

// The materials effect renderers start with, so they show before content gives them their own.
// Shared: write through Renderer::GetMaterial to change one renderer only.
class EffectMaterials {
 public:
  // Alpha-blended, vertex-coloured, unlit, both sides: particles, lines, trails and sprites.
  static std::shared_ptr<Material> Blended();
  // Opaque, vertex-coloured, unlit: debug lines.
  static std::shared_ptr<Material> Unlit();
};

}  // namespace engine
