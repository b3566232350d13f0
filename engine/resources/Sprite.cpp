/*
 * Makes a sprite that covers a whole texture; a null texture gives a sprite that keeps the default
 * rectangle.
 */
#include "engine/resources/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture2D> texture, std::string name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  // The size is read here because the texture pointer is moved away below.
  if (texture) {
    sprite->rect =
        Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  }
  sprite->texture = std::move(texture);
  return sprite;
}

}  // namespace engine
