/*
 * These constructors copy their arguments straight into the point; nothing is normalized or
 * checked.
 */
#include "src/authoring/Point2D.h"

namespace game {

Point2D::Point2D(float relativeX, float relativeY, float offsetX, float offsetY, float normalX,
                 float normalY)
    : normal2D(normalX, normalY),
      relativePosition(relativeX, relativeY),
      offsetPosition(offsetX, offsetY) {}

Point2D::Point2D(const engine::Vector2& relativePosition, const engine::Vector2& offsetPosition,
                 const engine::Vector2& normal2D)
    : normal2D(normal2D), relativePosition(relativePosition), offsetPosition(offsetPosition) {}

// Inside the initializer list the outer name is the member and the inner one the parameter. The
// other constructors leave fixedUV at its zero default.
Point2D::Point2D(const engine::Vector2& relativePosition, const engine::Vector2& offsetPosition,
                 const engine::Vector2& normal2D, const engine::Vector2& fixedUV)
    : normal2D(normal2D),
      relativePosition(relativePosition),
      offsetPosition(offsetPosition),
      fixedUV(fixedUV) {}

}  // namespace game
