#pragma once

#include <string>

#include "engine/core/Component.h"
#include "src/services/AdPlacement.h"

namespace game {

// The game's analytics: design events to the analytics SDK, most of them mirrored to the
// publisher SDK. Fire and forget.
class GameAnalyticsController : public engine::Component {
 public:
  // Created on first use on its own scene object, kept across scene changes.
  static GameAnalyticsController* Instance();

  void LogIdleGame(int seconds, int checkpoint, int lastUnlockedLevel);
  void LogInterstitialAd(AdPlacement placement, int lastUnlockedLevel, const std::string& details);

  static bool IsStartRacesWithLeaderboard();
};

}  // namespace game
