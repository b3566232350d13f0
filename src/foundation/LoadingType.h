#pragma once

#include <cstdint>
#include <string>

namespace game {

// What a loading-time recording measured, as the game annotates it for the performance-tuning
// service: the twelve start-up steps in order, the level window's later loads, and each ad kind's
// loading. Sent by number, so values never move.
enum class LoadingType : int32_t {
  Invalid = 0,
  LoadingGenerics = 1,
  LoadingSocial = 2,
  LoadingEconomy = 3,
  LoadingOfflineEarnings = 4,
  LoadingWithConsent = 5,
  LoadingAfterConsent = 6,
  LoadingUi = 7,
  LoadingGameplay = 8,
  LoadingGameRecording = 9,
  LoadingSounds = 10,
  LoadingLevels = 11,
  LoadingVisualSphere = 12,
  LoadLevelsNormal = 13,
  LoadAdsInt = 14,
  LoadAdsRv = 15,
  LoadAdsBanner = 16,
};

// The name as declared; the number for a value outside the enumeration.
std::string LoadingTypeName(LoadingType type);

}  // namespace game
