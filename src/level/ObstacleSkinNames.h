#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "src/foundation/ObstacleSkins.h"

namespace game {

// The value names of the obstacle looks, in value order: they name the skin resources, so they are
// spelled as the enumerations are. Tools and tests walk these lists, so a new value is added here.
template <class Skins>
inline constexpr std::array<std::string_view, 0> OBSTACLE_SKIN_NAMES{};
template <>
inline constexpr std::array<std::string_view, 3> OBSTACLE_SKIN_NAMES<SkinsBarrier>{
    "PlaceHolder", "Spike", "BaseballBat"};
template <>
inline constexpr std::array<std::string_view, 4> OBSTACLE_SKIN_NAMES<SkinsBox>{
    "PlaceHolder", "Case", "Cardbox", "Safebox"};
template <>
inline constexpr std::array<std::string_view, 4> OBSTACLE_SKIN_NAMES<SkinsCrate>{
    "PlaceHolder", "Sofa", "Bookcase", "Tire"};
template <>
inline constexpr std::array<std::string_view, 4> OBSTACLE_SKIN_NAMES<SkinsHammer>{
    "PlaceHolder", "Mace", "Nordic", "Toy"};
template <>
inline constexpr std::array<std::string_view, 4> OBSTACLE_SKIN_NAMES<SkinsPropeller>{
    "PlaceHolder", "Sweeper", "Sausage", "TreeLog"};
template <>
inline constexpr std::array<std::string_view, 4> OBSTACLE_SKIN_NAMES<SkinsSlider>{
    "PlaceHolder", "Sawblade", "SunDisk", "NinjaStar"};
template <>
inline constexpr std::array<std::string_view, 3> OBSTACLE_SKIN_NAMES<SkinsSpike>{
    "PlaceHolder", "Pillar", "Roadcone"};
template <>
inline constexpr std::array<std::string_view, 5> OBSTACLE_SKIN_NAMES<SkinsWall>{
    "PlaceHolder", "Brickwall", "WoodFence", "MetalFence", "Roadblock"};

// How many names each enumeration has, the neutral look included.
template <class Skins>
inline constexpr int32_t OBSTACLE_SKIN_COUNT =
    static_cast<int32_t>(OBSTACLE_SKIN_NAMES<Skins>.size());

// A skinable kind: the prefix of its skin resources ("<Prefix><Value>") and its value names.
struct ObstacleSkinKind {
  std::string_view prefix;
  std::span<const std::string_view> names;
};

// Every skinable kind, in the order the skin content is made.
inline constexpr std::array<ObstacleSkinKind, 8> OBSTACLE_SKIN_KINDS{{
    {"Box", OBSTACLE_SKIN_NAMES<SkinsBox>},
    {"Crate", OBSTACLE_SKIN_NAMES<SkinsCrate>},
    {"Wall", OBSTACLE_SKIN_NAMES<SkinsWall>},
    {"Hammer", OBSTACLE_SKIN_NAMES<SkinsHammer>},
    {"Propeller", OBSTACLE_SKIN_NAMES<SkinsPropeller>},
    {"Barrier", OBSTACLE_SKIN_NAMES<SkinsBarrier>},
    {"Slider", OBSTACLE_SKIN_NAMES<SkinsSlider>},
    {"Spike", OBSTACLE_SKIN_NAMES<SkinsSpike>},
}};

// A value's name; a value outside its enumeration reads as its number (a skin that cannot exist,
// which the skin handler reports).
std::string ObstacleSkinName(SkinsBarrier value);
std::string ObstacleSkinName(SkinsBox value);
std::string ObstacleSkinName(SkinsCrate value);
std::string ObstacleSkinName(SkinsHammer value);
std::string ObstacleSkinName(SkinsPropeller value);
std::string ObstacleSkinName(SkinsSlider value);
std::string ObstacleSkinName(SkinsSpike value);
std::string ObstacleSkinName(SkinsWall value);

}  // namespace game
