#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace game {

class CampaignFlows;
class CampaignRun;
class TicketSpawnpointController;
class VisualSphereSpawnpointController;

// The campaign level's checkpoints and pickups: a waiting ball and a waiting race ticket on every
// checkpoint not yet reached (balls below five lives, tickets at five), what reaching one does,
// and the keys and coins of the run.
class CampaignCheckpoints {
 public:
  static constexpr float SLOTS_DELAY_SECONDS = 0.666f;
  static constexpr float TICKETS_COUNT_DELAY_SECONDS = 0.15f;
  static constexpr int32_t COIN_LABEL_VALUE = 10;
  static constexpr float PICKUP_PARTICLE_SCALE = 1.25f;

  CampaignCheckpoints(CampaignRun& run, CampaignFlows& flows);
  ~CampaignCheckpoints();
  CampaignCheckpoints(const CampaignCheckpoints&) = delete;
  CampaignCheckpoints& operator=(const CampaignCheckpoints&) = delete;

  // By checkpoint number; both views belong to their pools.
  std::map<int32_t, engine::Ref<VisualSphereSpawnpointController>> spawnpointSpheres;
  std::map<int32_t, engine::Ref<TicketSpawnpointController>> spawnpointTickets;

  // On entry and every reset: a ball and a ticket on every checkpoint not activated.
  void ResetSpawnpointSpheres();
  void ClearSpawnpointSpheres();
  // Balls below five lives, tickets (with the in-game tickets display) at five.
  void UpdateSpawnpointSpheresStates(bool updateTicketsValue);

  void Gameplay_OnSpawnpointReached(engine::Collider* collider);
  void Gameplay_OnKeyReached(engine::Collider* collider);
  void Gameplay_OnCollectableReached(engine::Collider* collider);

 private:
  // The waiting ball of checkpoint n, reached: a life, else the ticket, else it flies away.
  // Returns whether a ticket was collected.
  bool CollectWaiting(int32_t n);

  CampaignRun& run;
  CampaignFlows& flows;
};

}  // namespace game
