#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "src/services/AdPlacement.h"
#include "src/services/AdResult.h"
#include "src/services/AdViewInfo.h"

namespace game {

// The game's ad manager over the engine's ad mediation. This cut covers interstitials only; the
// play-time pacing and the session statuses come with the full manager.
class AdController : public engine::Component {
 public:
  // Created on first use on its own scene object.
  static AdController* Instance();

  // Developer switch "yesads": ads are simulated and always available.
  static inline bool debugYESADS = false;

  engine::OwnedEvent<AdController, const AdViewInfo&> InterstitialResultEvent;

  // Whether a result ends the waiting for an ad.
  static bool InterstitialAdResultClosed(AdResult result);
  static bool RewardedAdResultClosed(AdResult result);

  bool CanShowInterstitial(AdPlacement placement, bool ignorePlayTime);
  // Every outcome arrives on InterstitialResultEvent; a refusal is raised within the call.
  void ShowInterstitial(AdPlacement placement, bool ignorePlayTime);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ProcessInterstitialResult(AdResult result);
  // Replaces a load that is still waiting, so one load at most is pending.
  void StartInterstitialLoad(float delay);
  engine::Routine LoadInterstitialAfter(float delay);

  engine::RoutineHandle interstitialLoad;
};

}  // namespace game
