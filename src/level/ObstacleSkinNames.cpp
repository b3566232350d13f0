#include "src/level/ObstacleSkinNames.h"

namespace game {
namespace {

template <class Skins>
std::string NameOf(Skins value) {
  const auto index = static_cast<int32_t>(value);
  if (index < 0 || index >= OBSTACLE_SKIN_COUNT<Skins>) return std::to_string(index);
  return std::string(OBSTACLE_SKIN_NAMES<Skins>[static_cast<size_t>(index)]);
}

}  // namespace

std::string ObstacleSkinName(SkinsBarrier value) { return NameOf(value); }
std::string ObstacleSkinName(SkinsBox value) { return NameOf(value); }
std::string ObstacleSkinName(SkinsCrate value) { return NameOf(value); }
std::string ObstacleSkinName(SkinsHammer value) { return NameOf(value); }
std::string ObstacleSkinName(SkinsPropeller value) { return NameOf(value); }
std::string ObstacleSkinName(SkinsSlider value) { return NameOf(value); }
std::string ObstacleSkinName(SkinsSpike value) { return NameOf(value); }
std::string ObstacleSkinName(SkinsWall value) { return NameOf(value); }

}  // namespace game
