#include "src/foundation/GameEvents.h"

namespace game {

engine::Event<GameType>& GameEvents::OnLevelStart() {
  static engine::Event<GameType> event;
  return event;
}
void GameEvents::Fire_OnLevelStart(GameType gameType) { OnLevelStart().Raise(gameType); }

engine::Event<GameType>& GameEvents::OnLevelFinish() {
  static engine::Event<GameType> event;
  return event;
}
void GameEvents::Fire_OnLevelFinish(GameType gameType) { OnLevelFinish().Raise(gameType); }

engine::Event<int32_t>& GameEvents::OnRacesFinish() {
  static engine::Event<int32_t> event;
  return event;
}
void GameEvents::Fire_OnRacesFinish(int32_t position) { OnRacesFinish().Raise(position); }

engine::Event<int32_t>& GameEvents::OnRaceFinish() {
  static engine::Event<int32_t> event;
  return event;
}
void GameEvents::Fire_OnRaceFinish(int32_t position) { OnRaceFinish().Raise(position); }

engine::Event<int32_t>& GameEvents::OnGoalBallFinish() {
  static engine::Event<int32_t> event;
  return event;
}
void GameEvents::Fire_OnGoalBallFinish(int32_t score) { OnGoalBallFinish().Raise(score); }

engine::Event<int32_t>& GameEvents::OnBananaFinish() {
  static engine::Event<int32_t> event;
  return event;
}
void GameEvents::Fire_OnBananaFinish(int32_t bananas) { OnBananaFinish().Raise(bananas); }

engine::Event<float>& GameEvents::OnAirtimeFinish() {
  static engine::Event<float> event;
  return event;
}
void GameEvents::Fire_OnAirtimeFinish(float airborneSeconds) {
  OnAirtimeFinish().Raise(airborneSeconds);
}

engine::Event<float>& GameEvents::OnCountdownFinish() {
  static engine::Event<float> event;
  return event;
}
void GameEvents::Fire_OnCountdownFinish(float runSeconds) { OnCountdownFinish().Raise(runSeconds); }

engine::Event<GameType, int32_t, engine::Collider*>& GameEvents::OnSpawnpointReached() {
  static engine::Event<GameType, int32_t, engine::Collider*> event;
  return event;
}
void GameEvents::Fire_OnSpawnpointReached(GameType gameType, int32_t spawnpointNumber,
                                          engine::Collider* spawnpoint) {
  OnSpawnpointReached().Raise(gameType, spawnpointNumber, spawnpoint);
}

engine::Event<int32_t>& GameEvents::OnCoinsEarned() {
  static engine::Event<int32_t> event;
  return event;
}
void GameEvents::Fire_OnCoinsEarned(int32_t coins) { OnCoinsEarned().Raise(coins); }

engine::Event<int32_t>& GameEvents::OnTicketsEarned() {
  static engine::Event<int32_t> event;
  return event;
}
void GameEvents::Fire_OnTicketsEarned(int32_t tickets) { OnTicketsEarned().Raise(tickets); }

engine::Event<int32_t>& GameEvents::OnTicketsSpent() {
  static engine::Event<int32_t> event;
  return event;
}
void GameEvents::Fire_OnTicketsSpent(int32_t tickets) { OnTicketsSpent().Raise(tickets); }

engine::Event<GameType>& GameEvents::OnFall() {
  static engine::Event<GameType> event;
  return event;
}
void GameEvents::Fire_OnFall(GameType gameType) { OnFall().Raise(gameType); }

engine::Event<GameType>& GameEvents::OnCoinReached() {
  static engine::Event<GameType> event;
  return event;
}
void GameEvents::Fire_OnCoinReached(GameType gameType) { OnCoinReached().Raise(gameType); }

engine::Event<GameType>& GameEvents::OnTicketReached() {
  static engine::Event<GameType> event;
  return event;
}
void GameEvents::Fire_OnTicketReached(GameType gameType) { OnTicketReached().Raise(gameType); }

engine::Event<GameType>& GameEvents::OnKeyReached() {
  static engine::Event<GameType> event;
  return event;
}
void GameEvents::Fire_OnKeyReached(GameType gameType) { OnKeyReached().Raise(gameType); }

engine::Event<Trampoline*>& GameEvents::OnTrampolineJump() {
  static engine::Event<Trampoline*> event;
  return event;
}
void GameEvents::Fire_OnTrampolineJump(Trampoline* trampoline) {
  OnTrampolineJump().Raise(trampoline);
}

engine::Event<>& GameEvents::OnBreakPiggy() {
  static engine::Event<> event;
  return event;
}
void GameEvents::Fire_OnBreakPiggy() { OnBreakPiggy().Raise(); }

engine::Event<GameType>& GameEvents::OnSkipCheckpoint() {
  static engine::Event<GameType> event;
  return event;
}
void GameEvents::Fire_OnSkipCheckpoint(GameType gameType) { OnSkipCheckpoint().Raise(gameType); }

engine::Event<>& GameEvents::OnSpinSlots() {
  static engine::Event<> event;
  return event;
}
void GameEvents::Fire_OnSpinSlots() { OnSpinSlots().Raise(); }

}  // namespace game
