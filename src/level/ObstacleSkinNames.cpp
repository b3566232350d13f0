/*
 * Turns an obstacle skin value into its text name by using the value's number as an index into a
 * fixed table. Each overload holds the table for one skin enumeration and hands it to the shared
 * NameIn, which checks the range and builds the string. The tables carry no numbers of their own,
 * so the order of their entries must follow the enumeration values.
 */
#include "src/level/ObstacleSkinNames.h"

#include <array>
#include <string_view>

namespace game {
namespace {

template <class Skins, size_t N>
std::string NameIn(const std::array<std::string_view, N>& names, Skins value) {
  // Ties the table's length to the count declared in the header, so changing one without the other
  // stops the build. It cannot notice a wrong order.
  static_assert(N == OBSTACLE_SKIN_COUNT<Skins>);
  const auto index = static_cast<int32_t>(value);
  // Numbers outside the table become digits instead of an out-of-range read: with three names, 2
  // gives the last name, 3 gives "3" and -1 gives "-1".
  if (index < 0 || index >= static_cast<int32_t>(N)) return std::to_string(index);
  return std::string(names[static_cast<size_t>(index)]);
}

}  // namespace

std::string ObstacleSkinName(SkinsBarrier value) {
  static constexpr std::array<std::string_view, 3> names{"PlaceHolder", "Spike", "BaseballBat"};
  return NameIn(names, value);
}

std::string ObstacleSkinName(SkinsBox value) {
  static constexpr std::array<std::string_view, 4> names{"PlaceHolder", "Case", "Cardbox",
                                                         "Safebox"};
  return NameIn(names, value);
}

std::string ObstacleSkinName(SkinsCrate value) {
  static constexpr std::array<std::string_view, 4> names{"PlaceHolder", "Sofa", "Bookcase", "Tire"};
  return NameIn(names, value);
}

std::string ObstacleSkinName(SkinsHammer value) {
  static constexpr std::array<std::string_view, 4> names{"PlaceHolder", "Mace", "Nordic", "Toy"};
  return NameIn(names, value);
}

std::string ObstacleSkinName(SkinsPropeller value) {
  static constexpr std::array<std::string_view, 4> names{"PlaceHolder", "Sweeper", "Sausage",
                                                         "TreeLog"};
  return NameIn(names, value);
}

std::string ObstacleSkinName(SkinsSlider value) {
  static constexpr std::array<std::string_view, 4> names{"PlaceHolder", "Sawblade", "SunDisk",
                                                         "NinjaStar"};
  return NameIn(names, value);
}

std::string ObstacleSkinName(SkinsSpike value) {
  static constexpr std::array<std::string_view, 3> names{"PlaceHolder", "Pillar", "Roadcone"};
  return NameIn(names, value);
}

std::string ObstacleSkinName(SkinsWall value) {
  static constexpr std::array<std::string_view, 5> names{"PlaceHolder", "Brickwall", "WoodFence",
                                                         "MetalFence", "Roadblock"};
  return NameIn(names, value);
}

}  // namespace game
