#include "src/services/upper/GameAnalyticsController.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/base/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/PlatformServices.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/foundation/Single.h"
#include "src/services/HalvaneController.h"

namespace game {

namespace {

std::string Level5(int lastUnlockedLevel) {
  return engine::Text::Format("{0:D5}", lastUnlockedLevel);
}

void SendDesignEvent(const std::string& id) {
  engine::PlatformServices::Get().Analytics().RecordDesignEvent(id, std::nullopt);
}

// Mirrors raised before the publisher SDK is ready are dropped, not queued. Texts 7 and 8 carry
// the remote-config A/B segment, left empty until that adapter exists.
void SendMirror(std::array<std::string, 6> customs) {
  engine::PublisherService& publisher = engine::PlatformServices::Get().Publisher();
  if (!publisher.IsReady()) return;
  std::array<std::string, engine::PublisherService::DESIGN_EVENT_TEXTS> texts;
  std::move(customs.begin(), customs.end(), texts.begin());
  publisher.TrackDesignEvent(texts);
}

}  // namespace

GameAnalyticsController* GameAnalyticsController::Instance() {
  return Single<GameAnalyticsController>::GetOrCreate(
      [] { return ObjectExtensions::CreateKept_<GameAnalyticsController>("GAController"); });
}

void GameAnalyticsController::LogIdleGame(int seconds, int checkpoint, int lastUnlockedLevel) {
  const std::string secondsText = engine::Text::Format("{0:D2}_seconds", seconds);
  const std::string checkpointText = "cp_" + std::to_string(checkpoint);
  SendDesignEvent("IdleGame:" + secondsText + ":" + checkpointText);
  SendMirror({"IdleGame", secondsText, checkpointText, Level5(lastUnlockedLevel)});
}

void GameAnalyticsController::LogInterstitialAd(AdPlacement placement, int lastUnlockedLevel,
                                                const std::string& details) {
  const std::string name(AdPlacementName(placement));
  const std::string suffix = details.empty() ? "" : ":" + details;
  const int levelGenerator = HalvaneController::GetLevelGenerator();
  if (levelGenerator > 0) {
    SendDesignEvent("InterstitialAd:Placement_LevelGenV" + std::to_string(levelGenerator) + ":" +
                    name + suffix);
  }
  SendDesignEvent("InterstitialAd:Placement:" + name + suffix);
  SendMirror({"InterstitialAd", name, Level5(lastUnlockedLevel)});
}

bool GameAnalyticsController::IsStartRacesWithLeaderboard() { return true; }

}  // namespace game
