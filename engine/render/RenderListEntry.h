#pragma once

namespace engine {

class RenderSystem;

// The render system whose lists hold a camera, light or renderer while it is enabled. A copy
// starts in none: an instantiated copy joins when it is enabled itself.
class RenderListEntry {
 public:
  RenderListEntry() = default;
  RenderListEntry(const RenderListEntry&) {}
  RenderListEntry& operator=(const RenderListEntry&) { return *this; }

  RenderSystem* system = nullptr;
};

}  // namespace engine
