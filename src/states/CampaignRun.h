#pragma once

#include <cstdint>

#include "src/foundation/GameType.h"
#include "src/services/AdPlacement.h"

namespace game {

class Level;
class SharedData;

// What the campaign's run flows (lives, checkpoints, skip forward) need of the play state that
// owns the run: its shared context, the run's numbers and the few base operations they call. The
// play state implements it and holds the flows; the flows keep their own data.
class CampaignRun {
 public:
  virtual ~CampaignRun() = default;

  virtual SharedData& Shared() = 0;
  virtual GameType RunGameType() const = 0;
  // Before the first touch or running: the only states in which a fall costs a life.
  virtual bool IsRunLive() const = 0;
  // Out of lives: the run waits for a refill or a restart.
  virtual void SuspendRun() = 0;

  // The run's numbers, which the base owns. 0 is the start, 1 and up the checkpoints, 100 beyond
  // the last one.
  virtual bool& SphereStarted() = 0;
  virtual int32_t& CurrentSpawnpointNumber() = 0;
  virtual int32_t& CurrentSpawnpointDeaths() = 0;
  virtual int32_t& RunCollectedKeys() = 0;
  virtual int32_t& RunCollectedCoins() = 0;
  // The level coins display follows the run's coins (never in the campaign).
  virtual bool ShowingCoins() const = 0;
  virtual int32_t CurrentLevelID() const = 0;
  // None once the window unloaded it.
  virtual Level* CurrentLevel() const = 0;

  // Rewarded results are matched against the placement last asked for.
  virtual void SetCurrentAdPlacement(AdPlacement placement) = 0;
  // Time scale 0 and the level paused; the economy's run timer only while the run is in progress.
  virtual void Pause(bool state) = 0;
  virtual bool TryShowInterstitialAd(AdPlacement placement) = 0;
  // The out-of-lives restart: the run starts again from the level's start.
  virtual void RestartAfterDeath() = 0;
};

}  // namespace game
