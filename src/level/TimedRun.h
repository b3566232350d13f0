#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/economy/LevelSettings.h"

namespace game {

class FinishGate;
class GameTimer;
class LevelRun;

// What a developer level run lacks to be timed as the campaign times a level: a finish gate
// where the level window would put one (a course of sections keeps the gate it has), the run
// timer from the ball's first touch (not restarted by the touches after a respawn) to the gate,
// and the stars those star times give. A harness beside the run, not a play state: nothing is
// earned, unlocked or saved, and the ball rolls on as it will.
class TimedRun : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "TimedRun";

  // The timed run of this process (the last attached); none before one is.
  static TimedRun* Current();
  // Times the run from now on, on the run's object. None when the run has no level.
  static TimedRun* Attach(LevelRun& run);
  // The star times a level name is judged by: a campaign level's own, a bonus object's those of
  // the campaign level that plays it, a course of one row's sections that row's level's; none for
  // any other name.
  static std::optional<LevelSettings> SettingsFor(std::string_view runName);

  engine::Ref<LevelRun> run;
  engine::Ref<FinishGate> gate;
  engine::Ref<GameTimer> timer;
  std::optional<LevelSettings> settings;
  // The first touch started the timer.
  bool started = false;
  // The ball entered the finish gate; the time is final once finished.
  bool reachedGate = false;
  bool finished = false;
  // The run time in milliseconds once finished.
  int finishTime = 0;

  // Raised once, when the stopped timer gives the run time.
  engine::OwnedEvent<TimedRun> OnFinished;

  // Milliseconds since the first touch: the final time once finished, 0 before the first touch.
  int RunTime() const;
  // The stars the final time earns; none without star times or before the finish.
  std::optional<int> Stars() const;

  void OnDestroy() override;

 private:
  void OnFirstTouch();
  void OnGateEntered(FinishGate* entered);
  void OnTimerStopped();
  // Placed as the level window places the gate behind a level's finish; owned by this run.
  bool ownsGate = false;
};

}  // namespace game
