#pragma once

#include <cstdint>
#include <string>

namespace game {

// What a loading-time recording measured, as the game annotates it for the performance-tuning
// service: the twelve start-up steps in order, then the level window's later loads.
enum class LoadingType : int32_t {
  None = 0,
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
};

std::string LoadingTypeName(LoadingType type);
// The annotation text sent with a loading event: {"loadingType":3,"name":"LoadingEconomy"}.
std::string LoadingAnnotation(LoadingType type);

}  // namespace game
