#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/effects/ScratchMesh.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

// The renderer behind DebugDraw: one hidden object in the live scene holds it (kept across scene
// loads) and it draws every line as a GL line in world space.
class DebugLines : public Renderer {
 public:
  static constexpr std::string_view TYPE_NAME = "DebugLines";

  DebugLines();

  void Add(const Vector3& start, const Vector3& end, const Color& color, float duration);
  int GetLineCount() const { return static_cast<int>(lines.size()); }
  void Clear() { lines.clear(); }

  // Drops lines whose time ran out, before this frame's new ones are drawn.
  void Update() override;

  Bounds GetBounds() const override;
  void CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) override;

 private:
  struct Line {
    Vector3 start;
    Vector3 end;
    Color color;
    double until;
    uint64_t frame;
  };

  std::vector<Line> lines;
  ScratchMesh segments{"DebugLines"};
};

}  // namespace engine
