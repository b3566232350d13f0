/*
 * Times a level run from the ball's first touch to its finish gate and rates the time in stars.
 * Attach adds the component, picks or places the gate, and subscribes to the touch and gate
 * events. These drive one-way flags: started, then reachedGate, then finished, the last set when
 * the timer reports its stop. A ball that reaches the gate untouched skips started and finishes
 * with a time of 0. Teardown drops the subscriptions and releases the gate only if this run took
 * it from ResourceHandler.
 */
#include "src/level/TimedRun.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/ball/Gameplay.h"
#include "src/economy/EconomySettings.h"
#include "src/foundation/GameTimer.h"
#include "src/foundation/LevelMetadata.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/Single.h"
#include "src/level/CompositeLevel.h"
#include "src/level/FinishGate.h"
#include "src/level/GateLocations.h"
#include "src/level/Level.h"
#include "src/level/LevelManager.h"
#include "src/level/LevelRun.h"

namespace game {
namespace {

const std::string TAG = "[TimedRun] ";

std::optional<LevelSettings> CampaignSettings(int levelID) {
  // Level numbers start at 1. This also turns away the -1 that RowSettings starts from, so a
  // course that yields no section has no star times.
  if (levelID < 1) return std::nullopt;
  return EconomySettings::GetLevelSettings(levelID);
}

// "<pool>/<name>,<name>,...": the level of the row when every section is one of that row's.
std::optional<LevelSettings> RowSettings(std::string_view course) {
  const size_t slash = course.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string pool(course.substr(0, slash));
  int row = -1;
  for (const std::string& name : engine::Text::Split(course.substr(slash + 1), ',')) {
    LevelMetadata section;
    if (!ResourceHandler::TryParseLevelSectionSceneName(name, "", pool, section)) {
      return std::nullopt;
    }
    // The first section fixes the row and each later one must match it: sections of levels 4 and 4
    // give level 4, while 4 and 5 give none.
    if (row >= 0 && section.levelID != row) return std::nullopt;
    row = section.levelID;
  }
  return CampaignSettings(row);
}

}  // namespace

TimedRun* TimedRun::Current() { return Single<TimedRun>::Get(); }

std::optional<LevelSettings> TimedRun::SettingsFor(std::string_view runName) {
  if (runName.find('/') != std::string_view::npos) return RowSettings(runName);
  LevelMetadata level;
  if (!ResourceHandler::TryParseLevelSceneName(runName, level)) return std::nullopt;
  if (level.levelPrefix.empty()) return CampaignSettings(level.levelID);
  // Bonus n is judged as campaign level n * BONUS_EVERY, so bonus 2 takes the star times of the
  // level at twice that interval.
  if (level.levelPrefix == "bonus") {
    return CampaignSettings(level.levelID * LevelManager::BONUS_EVERY);
  }
  return std::nullopt;
}

TimedRun* TimedRun::Attach(LevelRun& levelRun) {
  Level* played = levelRun.level.Get();
  Gameplay* hub = levelRun.gameplay.Get();
  if (!played) return nullptr;
  auto* timed = levelRun.GetGameObject()->AddComponent<TimedRun>();
  timed->run = &levelRun;
  timed->settings = SettingsFor(levelRun.templateName);
  timed->timer = GameTimer::Create("GameTimer TimedRun");
  Single<TimedRun>::Set(timed);

  auto* course = dynamic_cast<CompositeLevel*>(played);
  if (course && course->gateFinish) {
    // A course's own gate is only borrowed: ownsGate stays false, so OnDestroy does not release
    // it.
    timed->gate = course->gateFinish;
  } else if (FinishGate* gate = ResourceHandler::GetFinishGate()) {
    // As the window puts a gate behind a level with no next level to take a look from.
    gate->SetOpenBarrier(1);
    gate->SetTerrainLook(false, false, nullptr);
    gate->GetGameObject()->SetActive(true);
    const OrientedPoint at = GateLocations::Finish(*played);
    engine::Transform* pose = gate->GetTransform();
    // The parent is set before the pose, so a change of parent cannot move the gate off the finish
    // point afterwards.
    pose->SetParent(played->GetTransform()->GetParent());
    pose->SetPositionAndRotation(at.position, at.rotation);
    gate->GetGameObject()->SetName("Gate " + levelRun.templateName);
    timed->gate = gate;
    timed->ownsGate = true;
  }
  // The run is attached all the same and can be timed, but no gate entry will match, so it does
  // not finish.
  if (!timed->gate) engine::Log::Error(TAG + levelRun.templateName + " has no finish gate");

  // Listeners are registered under this component, which is how OnDestroy finds them again. The
  // gate event is shared by all gates, so the handler has to check which one was entered.
  FinishGate::OnGateEnter().Add(timed, [timed](FinishGate* gate) { timed->OnGateEntered(gate); });
  if (hub) hub->OnSphereStart.Add(timed, [timed] { timed->OnFirstTouch(); });
  return timed;
}

int TimedRun::RunTime() const {
  if (finished) return finishTime;
  GameTimer* clock = timer.Get();
  return started && clock ? clock->GetTime() : 0;
}

std::optional<int> TimedRun::Stars() const {
  if (!finished || !settings) return std::nullopt;
  return settings->GetStarsCountForTime(finishTime);
}

void TimedRun::OnFirstTouch() {
  GameTimer* clock = timer.Get();
  // Later touches must not restart the clock, and a touch after the gate must not start it, as the
  // result is settled by then.
  if (started || reachedGate || !clock) return;
  started = true;
  clock->StartTimer(nullptr);
}

void TimedRun::OnGateEntered(FinishGate* entered) {
  if (reachedGate || !entered || entered != gate.Get()) return;
  // Set before the timer is stopped, so a second entry can neither stop it again nor raise
  // OnFinished twice.
  reachedGate = true;
  GameTimer* clock = timer.Get();
  if (!started || !clock) {
    // Rolled in without a touch: there is no run to time.
    OnTimerStopped();
    return;
  }
  // The final time is read in the callback, not here; until it runs, RunTime still reads the
  // clock.
  clock->StopTimer([this] { OnTimerStopped(); });
}

void TimedRun::OnTimerStopped() {
  GameTimer* clock = timer.Get();
  finishTime = started && clock ? clock->GetTime() : 0;
  // Must come before the call to Stars, which gives none until the run is finished.
  finished = true;
  const std::string name = run ? run->templateName : std::string();
  const int falls = run ? run->falls : 0;
  std::string stars = "no star times";
  if (const std::optional<int> earned = Stars()) stars = std::to_string(*earned) + " stars";
  engine::Log::Info(TAG + name + " finished in " + std::to_string(finishTime) + " ms, " + stars +
                    ", " + std::to_string(falls) + (falls == 1 ? " fall" : " falls"));
  OnFinished.Raise();
}

void TimedRun::OnDestroy() {
  FinishGate::OnGateEnter().RemoveAll(this);
  if (Gameplay* hub = run ? run->gameplay.Get() : nullptr) hub->OnSphereStart.RemoveAll(this);
  if (FinishGate* owned = ownsGate ? gate.Get() : nullptr)
    ResourceHandler::ReleaseFinishGate(owned);
  if (GameTimer* clock = timer.Get()) engine::Destroy(clock->GetGameObject());
  Single<TimedRun>::Release(this);
}

}  // namespace game
