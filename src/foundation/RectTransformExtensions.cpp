/*
 * Changes one coordinate of an anchored position by reading the pair, replacing x or y and writing
 * the pair back, which keeps the other coordinate.
 */
#include "src/foundation/RectTransformExtensions.h"

namespace game {

void RectTransformExtensions::SetAnchoredPositionX_(engine::RectTransform& rect, float value) {
  engine::Vector2 position = rect.GetAnchoredPosition();
  position.x = value;
  rect.SetAnchoredPosition(position);
}

void RectTransformExtensions::SetAnchoredPositionY_(engine::RectTransform& rect, float value) {
  engine::Vector2 position = rect.GetAnchoredPosition();
  position.y = value;
  rect.SetAnchoredPosition(position);
}

}  // namespace game
