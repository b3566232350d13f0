#pragma once

#include <map>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider;
}

namespace game {

class StateGame;
class TicketSpawnpointController;
class VisualSphereSpawnpointController;

// The campaign's checkpoints and pickups: a waiting ball (below five lives) or race ticket (at
// five) on each checkpoint not yet reached, a checkpoint's activation without a label, keys and
// coins picked up (recorded for a resume), and the skip forward (first skip free, then a skip
// ticket, the developer fake ads or a rewarded ad, placement skip_RV) to checkpoint n + 1,
// n + 2 or behind the finish with checkpoint 100. It serves one StateGame and reads and writes
// the run through it.
class CampaignCheckpoints {
 public:
  static constexpr const char* SKIPS_COUNT_KEY = "SkipsCount";

  explicit CampaignCheckpoints(StateGame& state);
  ~CampaignCheckpoints();
  CampaignCheckpoints(const CampaignCheckpoints&) = delete;
  CampaignCheckpoints& operator=(const CampaignCheckpoints&) = delete;

  // The waiting ball and the waiting race ticket on each checkpoint not yet activated, by number.
  std::map<int, engine::Ref<VisualSphereSpawnpointController>> spawnpointSpheres;
  std::map<int, engine::Ref<TicketSpawnpointController>> spawnpointTickets;
  // The skip's rewarded ad is showing; cleared by its grant and every entry.
  bool waitingForLeapForward = false;
  // The skip button is ignored until unblockSkipTween fires.
  bool skipBlocked = false;
  engine::Tween unblockSkipTween;

  // Subscribes (true) or drops (false) the skip button's click and the hub's OnKeyReached and
  // OnCollectableReached. StateGame::SetActiveListeners calls it.
  void SetActiveListeners(bool active);

  // Waiting balls and tickets made anew for the current level (entry, every reset).
  void ResetSpawnpointSpheres();
  // All of them released.
  void ClearSpawnpointSpheres();
  // Balls below five lives, tickets at five; updateTicketsValue refreshes the tickets display.
  void UpdateSpawnpointSpheresStates(bool updateTicketsValue);

  // StateGame::Gameplay_OnSpawnpointReached lands here.
  void Gameplay_OnSpawnpointReached(engine::Collider* collider);
  void Gameplay_OnKeyReached(engine::Collider* collider);
  void Gameplay_OnCollectableReached(engine::Collider* collider);

  // Shows or hides the skip button behind its level gate; true when the skip help is showing.
  bool RefreshSkipForwardButton(bool instant);
  // The skip button's click.
  void OnSkipForward();
  // The skip itself, also reached from StateGame::OnRewardedAdResult (skip_RV).
  void OnRewardedSuccess_SkipForward();
  int GetUserSkipsCount() const;
  void IncreaseUserSkipsCount();
  // The skip button ignored for that long (a newer block replaces a pending one).
  void BlockSkip(float duration);
  void UnblockSkip();
  // The pending unblock killed and the skip usable again at once (a reset).
  void CancelSkipBlock();

 private:
  StateGame& state;
};

}  // namespace game
