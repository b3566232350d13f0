#pragma once

#include <cstdint>
#include <string>

#include "src/foundation/ObstacleSkins.h"

namespace game {

// The value names of the obstacle looks: they name the skin resources, so they are spelled as
// the enumerations are. A value outside an enumeration reads as its number (a skin that cannot
// exist, which the skin handler reports).
std::string ObstacleSkinName(SkinsBarrier value);
std::string ObstacleSkinName(SkinsBox value);
std::string ObstacleSkinName(SkinsCrate value);
std::string ObstacleSkinName(SkinsHammer value);
std::string ObstacleSkinName(SkinsPropeller value);
std::string ObstacleSkinName(SkinsSlider value);
std::string ObstacleSkinName(SkinsSpike value);
std::string ObstacleSkinName(SkinsWall value);

// How many names each enumeration has, the neutral look included.
template <class Skins>
inline constexpr int32_t OBSTACLE_SKIN_COUNT = 0;
template <>
inline constexpr int32_t OBSTACLE_SKIN_COUNT<SkinsBarrier> = 3;
template <>
inline constexpr int32_t OBSTACLE_SKIN_COUNT<SkinsBox> = 4;
template <>
inline constexpr int32_t OBSTACLE_SKIN_COUNT<SkinsCrate> = 4;
template <>
inline constexpr int32_t OBSTACLE_SKIN_COUNT<SkinsHammer> = 4;
template <>
inline constexpr int32_t OBSTACLE_SKIN_COUNT<SkinsPropeller> = 4;
template <>
inline constexpr int32_t OBSTACLE_SKIN_COUNT<SkinsSlider> = 4;
template <>
inline constexpr int32_t OBSTACLE_SKIN_COUNT<SkinsSpike> = 3;
template <>
inline constexpr int32_t OBSTACLE_SKIN_COUNT<SkinsWall> = 5;

}  // namespace game
