/*
 * Loads a ball sound set from the resources and names it after its path.
 */
#include "src/services/sound/SphereSoundsHolder.h"

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

namespace game {

std::shared_ptr<SphereSoundsHolder> SphereSoundsHolder::Load(std::string_view path) {
  std::shared_ptr<SphereSoundsHolder> set = engine::Resources::LoadAsset<SphereSoundsHolder>(path);
  if (!set) {
    engine::Log::Error("[SphereSoundsHolder] no ball sound set \"" + std::string(path) + "\"");
    return nullptr;
  }
  const size_t slash = path.find_last_of('/');
  // "Prefabs/_Sound/SphereSounds_Ostrel2" gives "SphereSounds_Ostrel2"; a path without a slash is
  // used whole.
  set->name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
  return set;
}

}  // namespace game
