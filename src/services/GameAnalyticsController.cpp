/*
 * Sends gameplay events twice: as one colon-separated id to the analytics service and as separate
 * texts to the publisher's service. The Log methods build the shared parts once, then pass them to
 * SendDesignEvent and SendMirror. Only the mirror carries the last unlocked level, and only the
 * mirror depends on the publisher being ready.
 */
#include "src/services/GameAnalyticsController.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/PlatformServices.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/services/HalvaneController.h"

namespace game {

namespace {

// Tested on each Instance call, so an empty reference leads to a new kept object.
engine::Ref<GameAnalyticsController> current;

// Zero-filled to width digits; the sign stays in front and does not count as a digit.
std::string Digits(int value, int width) {
  // Widened before abs because the smallest int has no positive counterpart in int. With width 5,
  // 42 becomes "00042" and -7 becomes "-00007"; a longer number is never cut.
  std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
  if (static_cast<int>(digits.size()) < width) {
    digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  }
  return value < 0 ? "-" + digits : digits;
}

std::string Level5(int lastUnlockedLevel) { return Digits(lastUnlockedLevel, 5); }

void SendDesignEvent(const std::string& id) {
  engine::PlatformServices::Get().Analytics().RecordDesignEvent(id, std::nullopt);
}

// Mirrors raised before the publisher SDK is ready are dropped, not queued. Texts 7 and 8 carry
// the remote-config A/B segment, left empty until that adapter exists.
void SendMirror(std::array<std::string, 6> customs) {
  engine::PublisherService& publisher = engine::PlatformServices::Get().Publisher();
  if (!publisher.IsReady()) return;
  std::array<std::string, engine::PublisherService::DESIGN_EVENT_TEXTS> texts;
  // Fills the first six slots; the rest stay empty strings. The publisher's text count must
  // therefore be at least six.
  std::move(customs.begin(), customs.end(), texts.begin());
  publisher.TrackDesignEvent(texts);
}

}  // namespace

GameAnalyticsController* GameAnalyticsController::Instance() {
  if (!current) {
    current = ObjectExtensions::CreateKept_<GameAnalyticsController>("GAController");
  }
  return current.Get();
}

void GameAnalyticsController::LogIdleGame(int seconds, int checkpoint, int lastUnlockedLevel) {
  // For 5 seconds, checkpoint 3 and level 42 the id is "IdleGame:05_seconds:cp_3", and the mirror
  // gets "IdleGame", "05_seconds", "cp_3", "00042".
  const std::string secondsText = Digits(seconds, 2) + "_seconds";
  const std::string checkpointText = "cp_" + std::to_string(checkpoint);
  SendDesignEvent("IdleGame:" + secondsText + ":" + checkpointText);
  SendMirror({"IdleGame", secondsText, checkpointText, Level5(lastUnlockedLevel)});
}

void GameAnalyticsController::LogInterstitialAd(AdPlacement placement, int lastUnlockedLevel,
                                                const std::string& details) {
  const std::string name(AdPlacementName(placement));
  // The colon belongs to the suffix, so empty details leave no trailing separator in the id.
  const std::string suffix = details.empty() ? "" : ":" + details;
  const int levelGenerator = HalvaneController::GetLevelGenerator();
  // An active generator adds an event and doesn't replace the plain one: with value 2, Int_Idle
  // sends "InterstitialAd:Placement_LevelGenV2:Int_Idle" and then
  // "InterstitialAd:Placement:Int_Idle". The details appear in both ids but not in the mirror.
  if (levelGenerator > 0) {
    SendDesignEvent("InterstitialAd:Placement_LevelGenV" + std::to_string(levelGenerator) + ":" +
                    name + suffix);
  }
  SendDesignEvent("InterstitialAd:Placement:" + name + suffix);
  SendMirror({"InterstitialAd", name, Level5(lastUnlockedLevel)});
}

bool GameAnalyticsController::IsStartRacesWithLeaderboard() { return true; }

}  // namespace game
