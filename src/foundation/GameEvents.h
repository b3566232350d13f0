#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "src/foundation/GameType.h"

namespace engine {
class Collider;
}

namespace game {

class Trampoline;

// What happened in play, for whoever counts it (the missions). Raisers call the Fire_ operations;
// the events offer listeners only adding and removing handlers. A raise works on a snapshot of the
// handlers: one removed during it is still called in that raise, one added is not.
class GameEvents {
 public:
  GameEvents() = delete;

  static engine::OwnedEvent<GameEvents, GameType>& OnLevelStart();
  // A mode with a result event raises it right after this one, in the same call.
  static engine::OwnedEvent<GameEvents, GameType>& OnLevelFinish();
  // The player's finishing position (tournament race, then race level).
  static engine::OwnedEvent<GameEvents, int32_t>& OnRacesFinish();
  static engine::OwnedEvent<GameEvents, int32_t>& OnRaceFinish();
  // The player's score, also when the opponent won.
  static engine::OwnedEvent<GameEvents, int32_t>& OnGoalBallFinish();
  static engine::OwnedEvent<GameEvents, int32_t>& OnBananaFinish();
  // Seconds: total time airborne, and the countdown run's time.
  static engine::OwnedEvent<GameEvents, float>& OnAirtimeFinish();
  static engine::OwnedEvent<GameEvents, float>& OnCountdownFinish();
  // The spawnpoint's number and its collider.
  static engine::OwnedEvent<GameEvents, GameType, int32_t, engine::Collider*>&
  OnSpawnpointReached();
  // Amounts added or spent.
  static engine::OwnedEvent<GameEvents, int32_t>& OnCoinsEarned();
  static engine::OwnedEvent<GameEvents, int32_t>& OnTicketsEarned();
  static engine::OwnedEvent<GameEvents, int32_t>& OnTicketsSpent();
  static engine::OwnedEvent<GameEvents, GameType>& OnFall();
  static engine::OwnedEvent<GameEvents, GameType>& OnCoinReached();
  static engine::OwnedEvent<GameEvents, GameType>& OnTicketReached();
  static engine::OwnedEvent<GameEvents, GameType>& OnKeyReached();
  static engine::OwnedEvent<GameEvents, Trampoline*>& OnTrampolineJump();
  static engine::OwnedEvent<GameEvents>& OnBreakPiggy();
  static engine::OwnedEvent<GameEvents, GameType>& OnSkipCheckpoint();
  static engine::OwnedEvent<GameEvents>& OnSpinSlots();

  static void Fire_OnLevelStart(GameType gameType);
  static void Fire_OnLevelFinish(GameType gameType);
  static void Fire_OnRacesFinish(int32_t position);
  static void Fire_OnRaceFinish(int32_t position);
  static void Fire_OnGoalBallFinish(int32_t score);
  static void Fire_OnBananaFinish(int32_t bananas);
  static void Fire_OnAirtimeFinish(float airborneSeconds);
  static void Fire_OnCountdownFinish(float runSeconds);
  static void Fire_OnSpawnpointReached(GameType gameType, int32_t spawnpointNumber,
                                       engine::Collider* spawnpoint);
  static void Fire_OnCoinsEarned(int32_t coins);
  static void Fire_OnTicketsEarned(int32_t tickets);
  static void Fire_OnTicketsSpent(int32_t tickets);
  static void Fire_OnFall(GameType gameType);
  static void Fire_OnCoinReached(GameType gameType);
  static void Fire_OnTicketReached(GameType gameType);
  static void Fire_OnKeyReached(GameType gameType);
  static void Fire_OnTrampolineJump(Trampoline* trampoline);
  static void Fire_OnBreakPiggy();
  static void Fire_OnSkipCheckpoint(GameType gameType);
  static void Fire_OnSpinSlots();
};

}  // namespace game
