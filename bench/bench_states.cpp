// The menu's entry over a whole start-up in process (the campaign fixtures' window around level
// 1, the program's components): the menu left for a bare state and entered again, the window's
// levels already loaded, so the entry's own work is timed (resetting and starting the loaded
// levels, the ball and camera put on the level's start, the home screen laid out). The goal is
// under 2 ms per entry (time per iteration, the exit before it included).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "src/ball/Gameplay.h"
#include "src/foundation/BaseState.h"
#include "src/states/StateGame.h"
#include "tests/states/GameRun.h"

namespace {

// Somewhere the menu is left for that decides nothing on the way back.
class BenchElsewhere : public game::BaseState {
 public:
  using BaseState::BaseState;
};

void BM_MenuEntry(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vantu-bench-states-" + std::to_string(getpid()));
  {
    game::testing::GameRun run(folder);
    const bool inMenu =
        run.StartToMenu({}, [](game::StateMachine& machine, game::SharedData* shared,
                               std::vector<std::unique_ptr<game::IState>>& states) {
          states.push_back(std::make_unique<BenchElsewhere>(machine, shared));
        });
    if (!inMenu) {
      state.SkipWithError("the start-up never reached the menu");
    } else {
      game::StateMachine& machine = run.Machine();
      for (auto _ : state) {
        machine.ChangeState<BenchElsewhere>();
        machine.ChangeState<game::StateMenu>();
      }
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_MenuEntry)->Unit(benchmark::kMicrosecond);

// The campaign state's own work in one frame of a run in progress, with ten hits of the ball
// that pass the threshold: its update (progress bar, swipe help) and the ten collision handlers
// (sound, camera shake, hit and puff particles, haptic). The contact is the ball's own landing on
// the fixtures' level 1, taken from the physics; the engine's frame (physics, drawing, the effects
// playing) is not timed, and every 60 iterations one untimed frame lets the effects of the
// earlier hits play out as in play. The goal is under 0.05 ms per frame.
void BM_CampaignFrame(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vantu-bench-campaign-" + std::to_string(getpid()));
  {
    game::testing::GameRun run(folder);
    if (!run.StartToMenu()) {
      state.SkipWithError("the start-up never reached the menu");
    } else {
      game::StateMachine& machine = run.Machine();
      machine.ChangeState<game::StateGame>();
      auto* campaign = machine.FindState<game::StateGame>();
      game::Gameplay* hub = run.Shared().gameplay;
      // The ball's first contacts with the level as it lands after the push.
      std::vector<engine::Collision> contacts;
      const engine::EventToken token = hub->OnSphereCollision.Add(
          [&contacts](const engine::Collision& collision, engine::Rigidbody*) {
            if (collision.GetContactCount() > 0 && contacts.size() < 10) {
              contacts.push_back(collision);
            }
          });
      campaign->Gameplay_OnSphereStart();
      run.RunUntil([&] { return !contacts.empty(); }, 600);
      hub->OnSphereCollision.Remove(token);
      // The ball lands once and then rolls on: its landing stands for all ten hits.
      while (!contacts.empty() && contacts.size() < 10) contacts.push_back(contacts.front());
      if (contacts.empty() ||
          campaign->gameState != game::StateGameBase::GameState::runInProgress) {
        state.SkipWithError("the run never started or the ball never touched the level");
      } else {
        // Hits of intensity 0.5, the ball's own velocity aside.
        engine::GameObject* hitter = engine::GameObject::Create("Bench hit body");
        auto* body = hitter->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        int64_t frames = 0;
        for (auto _ : state) {
          campaign->Update();
          for (const engine::Collision& collision : contacts) {
            body->SetVelocity(engine::Vector3(10, 0, 0) - collision.GetRelativeVelocity());
            campaign->Gameplay_OnSphereCollision(collision, body);
          }
          if (++frames % 60 == 0) {
            state.PauseTiming();
            run.Frames(1);
            state.ResumeTiming();
          }
        }
      }
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CampaignFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
