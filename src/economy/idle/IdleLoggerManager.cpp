/*
 * Measures how long the ball has been at rest and sends one analytics report per threshold passed.
 * The static setters work on one instance, made on first call, which holds the on/off state, the
 * checkpoint and the start of the current stretch. While active, Update either restarts the
 * stretch or compares its length with the next threshold. No report goes out until SetSharedData
 * has supplied an object with an economy.
 */
#include "src/economy/idle/IdleLoggerManager.h"

#include <iterator>

#include "engine/core/Time.h"
#include "src/ball/Gameplay.h"
#include "src/ball/body/VantuTarget.h"
#include "src/economy/Economy.h"
#include "src/economy/PrimaryPointer.h"
#include "src/foundation/GameTimer.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/Single.h"
#include "src/services/upper/GameAnalyticsController.h"

namespace game {

std::string_view IdleLoggerManager::SourceName(Source) { return "unknown"; }

IdleLoggerManager* IdleLoggerManager::instance() {
  return Single<IdleLoggerManager>::GetOrCreate([] {
    GameTimer* timer = GameTimer::Create("IdleLoggerManager");
    timer->useUnscaledTime = true;
    // Keeps the one instance, with its state, alive across scene loads.
    engine::DontDestroyOnLoad(timer->GetGameObject());
    IdleLoggerManager* manager = timer->GetGameObject()->AddComponent<IdleLoggerManager>();
    manager->timer = timer;
    return manager;
  });
}

void IdleLoggerManager::SetSharedData(SharedData* shared) { instance()->shared = shared; }

void IdleLoggerManager::SetActive(bool state, Source source) {
  IdleLoggerManager* manager = instance();
  manager->source = std::string(SourceName(source));
  manager->isActive = state;
  manager->BeginStretch();
}

void IdleLoggerManager::SetCheckpoint(int checkpoint) { instance()->checkpoint = checkpoint; }

void IdleLoggerManager::BeginStretch() {
  idleTimeStart = engine::Time::UnscaledTime();
  logsCount = 0;
}

bool IdleLoggerManager::BallMoving() {
  // No level loaded or no ball yet: nothing rolls.
  const Gameplay* gameplay = Gameplay::Instance();
  return gameplay && gameplay->mainVantuTarget &&
         gameplay->mainVantuTarget->velocityMagnitude > MOVING_SPEED;
}

void IdleLoggerManager::Update() {
  if (!isActive) return;
  if (PrimaryPointer::Released()) BeginStretch();
  if (BallMoving()) {
    BeginStretch();
    return;
  }
  // logsCount doubles as the index of the next threshold, so this check also guards the array read
  // below.
  if (logsCount >= static_cast<int>(std::size(THRESHOLDS))) return;
  // The level is part of the report; without the economy there is nothing true to send.
  if (!shared || !shared->economy) return;
  const int threshold = THRESHOLDS[logsCount];
  // Counted from the start of the stretch, not from the last report: 10 goes out just after 10 s,
  // 20 just after 20 s. At most one goes out per update.
  if (engine::Time::UnscaledTime() - idleTimeStart > static_cast<float>(threshold)) {
    GameAnalyticsController::Instance()->LogIdleGame(threshold, checkpoint,
                                                     shared->economy->GetLastUnlockedLevel());
    ++logsCount;
  }
}

}  // namespace game
