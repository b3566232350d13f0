#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/foundation/CustomBehaviour.h"

namespace game {

class AdController;
class GameTimer;
class SharedData;
struct AdViewInfo;

// Shows an interstitial when the home or pause screen has gone untouched for 10 s, then watches
// again once the ad is over. Only for players past level 10. Created on first use.
class IdleInterstitialManager : public CustomBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "IdleInterstitialManager";
  static constexpr int MIN_LEVEL_EXCLUSIVE = 10;

  enum class Source { unknown = 0, IdleHome = 1, IdlePause = 2 };
  static std::string_view SourceName(Source source);

  static IdleInterstitialManager* instance();
  static void SetSharedData(SharedData* shared);
  static void SetActive(bool state, Source source);
  static float GetTimeInterval() { return 10; }

  bool IsActive() const { return isActive; }
  bool IsTimerRunning() const { return timerRunning; }
  const std::string& Placement() const { return placement; }

  void Update() override;

 private:
  void Activate(bool state, std::string placementText);
  void Subscribe();
  void Unsubscribe();
  void StartCountdown();
  void StopCountdown();
  void OnAlert();
  void OnInterstitialResult(const AdViewInfo& info);
  int LastUnlockedLevel() const;

  GameTimer* timer = nullptr;
  SharedData* shared = nullptr;
  std::string placement;
  bool isActive = false;
  bool timerRunning = false;
  // The ad manager whose result event holds our one subscription.
  engine::Ref<AdController> subscribedTo;
  engine::EventToken resultSubscription;
};

}  // namespace game
