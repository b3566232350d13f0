/*
 * Builds profile edges and their points; the shorter constructors delegate to the full one, so
 * defaults are filled in one place.
 */
#include "src/authoring/Edge2D.h"

#include <utility>

namespace game {

// Points start empty and reverseMirroing keeps its default, so both are set after construction.
Edge2D::Edge2D(std::string tag, int32_t subMeshIndex, UVMapping uvMapping, float scaleU,
               float scaleV, int32_t virtualCenterIndex)
    : uvMapping(uvMapping),
      uvScale(scaleU, scaleV),
      subMeshIndex(subMeshIndex),
      tag(std::move(tag)),
      virtualCenterIndex(virtualCenterIndex) {}

// An index of -1 means that no point is a virtual centre.
Edge2D::Edge2D(std::string tag, int32_t subMeshIndex, UVMapping uvMapping, float scaleU,
               float scaleV)
    : Edge2D(std::move(tag), subMeshIndex, uvMapping, scaleU, scaleV, -1) {}

Edge2D::Edge2D(int32_t subMeshIndex, UVMapping uvMapping)
    : Edge2D("", subMeshIndex, uvMapping, 1.0f, 1.0f, -1) {}

// Packs the eight floats pairwise, in order, into position, offset, normal and fixed uv.
void Edge2D::AddPoint(float relativeX, float relativeY, float offsetX, float offsetY, float normalX,
                      float normalY, float fixedU, float fixedV) {
  points.emplace_back(engine::Vector2(relativeX, relativeY), engine::Vector2(offsetX, offsetY),
                      engine::Vector2(normalX, normalY), engine::Vector2(fixedU, fixedV));
}

}  // namespace game
