/*
 * Holds the game-wide play events and the calls that raise them. Each event lives in a static
 * inside its accessor, so listeners and raisers reach the same object through the same function. A
 * Fire_ call hands its arguments straight to Raise, with no checks or stored values. Events last
 * until the program ends, not until a scene does, so a listener with a shorter life has to remove
 * its handler itself.
 */
#include "src/foundation/GameEvents.h"

namespace game {

// The static is built on the first call, whether that comes from a listener or a raiser. This lets
// code in other translation units subscribe during its own static initialization without depending
// on the order in which they are initialized.
engine::OwnedEvent<GameEvents, GameType>& GameEvents::OnLevelStart() {
  static engine::OwnedEvent<GameEvents, GameType> event;
  return event;
}
void GameEvents::Fire_OnLevelStart(GameType gameType) { OnLevelStart().Raise(gameType); }

engine::OwnedEvent<GameEvents, GameType>& GameEvents::OnLevelFinish() {
  static engine::OwnedEvent<GameEvents, GameType> event;
  return event;
}
void GameEvents::Fire_OnLevelFinish(GameType gameType) { OnLevelFinish().Raise(gameType); }

// Differs from OnRaceFinish by one letter and has the same type, so subscribing to the wrong one
// compiles without complaint. The two keep separate handler lists, and raising one does not raise
// the other.
engine::OwnedEvent<GameEvents, int32_t>& GameEvents::OnRacesFinish() {
  static engine::OwnedEvent<GameEvents, int32_t> event;
  return event;
}
void GameEvents::Fire_OnRacesFinish(int32_t position) { OnRacesFinish().Raise(position); }

engine::OwnedEvent<GameEvents, int32_t>& GameEvents::OnRaceFinish() {
  static engine::OwnedEvent<GameEvents, int32_t> event;
  return event;
}
void GameEvents::Fire_OnRaceFinish(int32_t position) { OnRaceFinish().Raise(position); }

engine::OwnedEvent<GameEvents, int32_t>& GameEvents::OnGoalBallFinish() {
  static engine::OwnedEvent<GameEvents, int32_t> event;
  return event;
}
void GameEvents::Fire_OnGoalBallFinish(int32_t score) { OnGoalBallFinish().Raise(score); }

engine::OwnedEvent<GameEvents, int32_t>& GameEvents::OnBananaFinish() {
  static engine::OwnedEvent<GameEvents, int32_t> event;
  return event;
}
void GameEvents::Fire_OnBananaFinish(int32_t bananas) { OnBananaFinish().Raise(bananas); }

// Shares its type with OnCountdownFinish. A handler attached to both gets a bare number of seconds
// and can't tell which event it came from.
engine::OwnedEvent<GameEvents, float>& GameEvents::OnAirtimeFinish() {
  static engine::OwnedEvent<GameEvents, float> event;
  return event;
}
void GameEvents::Fire_OnAirtimeFinish(float airborneSeconds) {
  OnAirtimeFinish().Raise(airborneSeconds);
}

engine::OwnedEvent<GameEvents, float>& GameEvents::OnCountdownFinish() {
  static engine::OwnedEvent<GameEvents, float> event;
  return event;
}
void GameEvents::Fire_OnCountdownFinish(float runSeconds) { OnCountdownFinish().Raise(runSeconds); }

engine::OwnedEvent<GameEvents, GameType, int32_t, engine::Collider*>&
GameEvents::OnSpawnpointReached() {
  static engine::OwnedEvent<GameEvents, GameType, int32_t, engine::Collider*> event;
  return event;
}
// The collider is passed as a raw pointer without a null test, and no ownership goes with it. A
// handler that keeps it beyond the raise must make sure that the object still exists.
void GameEvents::Fire_OnSpawnpointReached(GameType gameType, int32_t spawnpointNumber,
                                          engine::Collider* spawnpoint) {
  OnSpawnpointReached().Raise(gameType, spawnpointNumber, spawnpoint);
}

// Carries an amount but no game type; OnCoinReached is the reverse. A listener needing both has to
// combine the two events itself.
engine::OwnedEvent<GameEvents, int32_t>& GameEvents::OnCoinsEarned() {
  static engine::OwnedEvent<GameEvents, int32_t> event;
  return event;
}
void GameEvents::Fire_OnCoinsEarned(int32_t coins) { OnCoinsEarned().Raise(coins); }

engine::OwnedEvent<GameEvents, int32_t>& GameEvents::OnTicketsEarned() {
  static engine::OwnedEvent<GameEvents, int32_t> event;
  return event;
}
void GameEvents::Fire_OnTicketsEarned(int32_t tickets) { OnTicketsEarned().Raise(tickets); }

// Spending has its own event instead of a negative amount on OnTicketsEarned, so a listener to one
// of them sees only that direction.
engine::OwnedEvent<GameEvents, int32_t>& GameEvents::OnTicketsSpent() {
  static engine::OwnedEvent<GameEvents, int32_t> event;
  return event;
}
void GameEvents::Fire_OnTicketsSpent(int32_t tickets) { OnTicketsSpent().Raise(tickets); }

engine::OwnedEvent<GameEvents, GameType>& GameEvents::OnFall() {
  static engine::OwnedEvent<GameEvents, GameType> event;
  return event;
}
void GameEvents::Fire_OnFall(GameType gameType) { OnFall().Raise(gameType); }

engine::OwnedEvent<GameEvents, GameType>& GameEvents::OnCoinReached() {
  static engine::OwnedEvent<GameEvents, GameType> event;
  return event;
}
void GameEvents::Fire_OnCoinReached(GameType gameType) { OnCoinReached().Raise(gameType); }

engine::OwnedEvent<GameEvents, GameType>& GameEvents::OnTicketReached() {
  static engine::OwnedEvent<GameEvents, GameType> event;
  return event;
}
void GameEvents::Fire_OnTicketReached(GameType gameType) { OnTicketReached().Raise(gameType); }

engine::OwnedEvent<GameEvents, GameType>& GameEvents::OnKeyReached() {
  static engine::OwnedEvent<GameEvents, GameType> event;
  return event;
}
void GameEvents::Fire_OnKeyReached(GameType gameType) { OnKeyReached().Raise(gameType); }

// Trampoline is only declared in the header, which is enough to pass its pointer on. A handler
// needs the full class to look inside.
engine::OwnedEvent<GameEvents, Trampoline*>& GameEvents::OnTrampolineJump() {
  static engine::OwnedEvent<GameEvents, Trampoline*> event;
  return event;
}
void GameEvents::Fire_OnTrampolineJump(Trampoline* trampoline) {
  OnTrampolineJump().Raise(trampoline);
}

// Without arguments, the raise itself is the whole message; a listener can only count it or react
// to it.
engine::OwnedEvent<GameEvents>& GameEvents::OnBreakPiggy() {
  static engine::OwnedEvent<GameEvents> event;
  return event;
}
void GameEvents::Fire_OnBreakPiggy() { OnBreakPiggy().Raise(); }

engine::OwnedEvent<GameEvents, GameType>& GameEvents::OnSkipCheckpoint() {
  static engine::OwnedEvent<GameEvents, GameType> event;
  return event;
}
void GameEvents::Fire_OnSkipCheckpoint(GameType gameType) { OnSkipCheckpoint().Raise(gameType); }

engine::OwnedEvent<GameEvents>& GameEvents::OnSpinSlots() {
  static engine::OwnedEvent<GameEvents> event;
  return event;
}
void GameEvents::Fire_OnSpinSlots() { OnSpinSlots().Raise(); }

}  // namespace game
