#pragma once

#include <memory>
#include <string>

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/resources/Texture2D.h"

namespace engine {

// A rectangle of a texture drawn as a picture: its pivot (0..1 inside the rectangle), the border
// of a sliced picture in pixels (left, bottom, right, top) and how many pixels make one unit.
struct Sprite {
  std::string name;
  std::shared_ptr<Texture2D> texture;
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};
  Vector4 border{0, 0, 0, 0};
  float pixelsPerUnit = 100;

  // A sprite covering the whole texture.
  static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture2D> texture, std::string name = {});
};

}  // namespace engine
