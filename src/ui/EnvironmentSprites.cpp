/*
 * Keeps one registry reachable through Single, so GetSprite can be called statically from code
 * that holds no reference to it.
 */
#include "src/ui/EnvironmentSprites.h"

#include <string>

#include "engine/base/Log.h"
#include "src/foundation/Single.h"

namespace game {

EnvironmentSprites* EnvironmentSprites::instance() { return Single<EnvironmentSprites>::Get(); }

void EnvironmentSprites::Awake() { Single<EnvironmentSprites>::Set(this); }

std::shared_ptr<engine::Sprite> EnvironmentSprites::GetSprite(int environmentId) {
  EnvironmentSprites* sprites = instance();
  if (!sprites) {
    engine::Log::Error("[EnvironmentSprites] instance not found ");
    return nullptr;
  }
  // Ids start at 1: with three sprites, id 3 reads position 2, while 0 and 4 are logged and give
  // null.
  if (environmentId < 1 || environmentId > static_cast<int>(sprites->spritesEnvironments.size())) {
    engine::Log::Error("[EnvironmentSprites] sprite not found for environment: " +
                       std::to_string(environmentId));
    return nullptr;
  }
  return sprites->spritesEnvironments[static_cast<size_t>(environmentId - 1)];
}

}  // namespace game
