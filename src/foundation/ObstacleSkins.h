#pragma once

#include <cstdint>

namespace game {

// The interchangeable looks of the skinable obstacles; 0 is the neutral look of every kind.
// Levels store the values: never renumber.
enum class SkinsBarrier : int32_t { PlaceHolder = 0, Spike = 1, BaseballBat = 2 };
enum class SkinsBox : int32_t { PlaceHolder = 0, Case = 1, Cardbox = 2, Safebox = 3 };
enum class SkinsCrate : int32_t { PlaceHolder = 0, Sofa = 1, Bookcase = 2, Tire = 3 };
enum class SkinsHammer : int32_t { PlaceHolder = 0, Mace = 1, Nordic = 2, Toy = 3 };
enum class SkinsPropeller : int32_t { PlaceHolder = 0, Sweeper = 1, Sausage = 2, TreeLog = 3 };
enum class SkinsSlider : int32_t { PlaceHolder = 0, Sawblade = 1, SunDisk = 2, NinjaStar = 3 };
enum class SkinsSpike : int32_t { PlaceHolder = 0, Pillar = 1, Roadcone = 2 };
enum class SkinsWall : int32_t {
  PlaceHolder = 0,
  Brickwall = 1,
  WoodFence = 2,
  MetalFence = 3,
  Roadblock = 4
};

}  // namespace game
