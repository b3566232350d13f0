#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "src/foundation/GameType.h"

namespace engine {
class Collider;
}

namespace game {

class Trampoline;

// What happened in play, for whoever counts it (the missions). Raisers call only the Fire_
// operations; listeners add and remove handlers on the events. A raise works on a snapshot of the
// handlers: one removed during it is still called in that raise, one added is not.
class GameEvents {
 public:
  GameEvents() = delete;

  static engine::Event<GameType>& OnLevelStart();
  // A mode with a result event raises it right after this one, in the same call.
  static engine::Event<GameType>& OnLevelFinish();
  // The player's finishing position (tournament race, then race level).
  static engine::Event<int32_t>& OnRacesFinish();
  static engine::Event<int32_t>& OnRaceFinish();
  // The player's score, also when the opponent won.
  static engine::Event<int32_t>& OnGoalBallFinish();
  static engine::Event<int32_t>& OnBananaFinish();
  // Seconds: total time airborne, and the countdown run's time.
  static engine::Event<float>& OnAirtimeFinish();
  static engine::Event<float>& OnCountdownFinish();
  // The spawnpoint's number and its collider.
  static engine::Event<GameType, int32_t, engine::Collider*>& OnSpawnpointReached();
  // Amounts added or spent.
  static engine::Event<int32_t>& OnCoinsEarned();
  static engine::Event<int32_t>& OnTicketsEarned();
  static engine::Event<int32_t>& OnTicketsSpent();
  static engine::Event<GameType>& OnFall();
  static engine::Event<GameType>& OnCoinReached();
  static engine::Event<GameType>& OnTicketReached();
  static engine::Event<GameType>& OnKeyReached();
  static engine::Event<Trampoline*>& OnTrampolineJump();
  static engine::Event<>& OnBreakPiggy();
  static engine::Event<GameType>& OnSkipCheckpoint();
  static engine::Event<>& OnSpinSlots();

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
