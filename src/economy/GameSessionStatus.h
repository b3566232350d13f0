#pragma once

#include <cstdint>

namespace game {

// What the game is doing; stored by number, so values never move.
enum class GameSessionStatus : int32_t {
  Unknown = 0,
  Loading = 1,
  GameCenter = 3,
  InterstitialAd = 4,
  RewardedAd = 5,
  BannerAd = 6,
  Menu = 7,
  Garage = 8,
  Worlds = 9,
  LevelPlay = 10,
  LevelFinish = 11,
};

// Something outside the game covers it; a return to the foreground leaves these.
constexpr bool IsOverlayStatus(GameSessionStatus status) {
  return status == GameSessionStatus::GameCenter || status == GameSessionStatus::InterstitialAd ||
         status == GameSessionStatus::RewardedAd || status == GameSessionStatus::BannerAd;
}

}  // namespace game
