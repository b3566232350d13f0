#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Ball skin identifiers. Saves, records and prices hold them by value: never renumber.
enum class VantuSphereModels : int32_t {
  none = 0,
  Quastel = 1,
  OldBall = 2,
  Melon = 3,
  OilSpill = 4,
  Cat = 5,
  Ball8 = 6,
  Skull = 7,
  RoboBall = 8,
  Baseball = 9,
  Apple = 10,
  Hamburger = 11,
  Bomb = 12,
  Candy = 13,
  Basketball = 14,
  Tomato = 15,
  Lollipop = 16,
  Pumpkin = 17,
  Bling = 18,
  RoboBall2 = 19,
  SoccerBall = 20,
  Ameoba = 21,
  Pixel = 22,
  Football = 23,
  Money = 24,
  Dragon = 25,
  Logo = 26,
  Flash = 27,
  ChristmasGlobe = 28,
  Boss = 29,
  Plasma = 30,
  Cop = 31,
  Planet = 32,
  Cipcip = 33,
  Cake = 34,
  Atom = 35,
  Eyeball = 36,
  WreckingBall = 37,
  Halloween = 38,
  Earth = 39,
  RingsMaster = 40,
  EasterBunny = 41,
  RoadTrip = 42,
  July4 = 43,
  Marble = 44,
  Soda = 45,
  Puffer = 46,
  Oreo = 47,
  Knot = 48,
  Flower = 49,
  Chinese = 50,
  Disco = 51,
  Astro = 52,
  BeachBall = 53,
  PaperBall = 54,
  Turkey = 55,
  SocialMedia = 56,
};

// Member names by value; they are also the folders of the skins' parts.
inline constexpr std::array<std::string_view, 57> VANTU_SPHERE_MODEL_NAMES{
    "none",      "Quastel",      "OldBall",    "Melon",    "OilSpill",       "Cat",
    "Ball8",     "Skull",        "RoboBall",   "Baseball", "Apple",          "Hamburger",
    "Bomb",      "Candy",        "Basketball", "Tomato",   "Lollipop",       "Pumpkin",
    "Bling",     "RoboBall2",    "SoccerBall", "Ameoba",   "Pixel",          "Football",
    "Money",     "Dragon",       "Logo",       "Flash",    "ChristmasGlobe", "Boss",
    "Plasma",    "Cop",          "Planet",     "Cipcip",   "Cake",           "Atom",
    "Eyeball",   "WreckingBall", "Halloween",  "Earth",    "RingsMaster",    "EasterBunny",
    "RoadTrip",  "July4",        "Marble",     "Soda",     "Puffer",         "Oreo",
    "Knot",      "Flower",       "Chinese",    "Disco",    "Astro",          "BeachBall",
    "PaperBall", "Turkey",       "SocialMedia"};

// The identifier as logs write it: the skin's name, or the number of a value that names no skin.
inline std::string VantuSphereModelsName(VantuSphereModels model) {
  const auto value = static_cast<int32_t>(model);
  if (value < 0 || value >= static_cast<int32_t>(VANTU_SPHERE_MODEL_NAMES.size())) {
    return std::to_string(value);
  }
  return std::string(VANTU_SPHERE_MODEL_NAMES[static_cast<size_t>(value)]);
}

// The skin named exactly like its member ("Bling"); false for any other text, "none" included.
inline bool TryParseVantuSphereModels(std::string_view name, VantuSphereModels& model) {
  for (size_t value = 1; value < VANTU_SPHERE_MODEL_NAMES.size(); ++value) {
    if (VANTU_SPHERE_MODEL_NAMES[value] == name) {
      model = static_cast<VantuSphereModels>(value);
      return true;
    }
  }
  return false;
}

}  // namespace game
