// Costs of the game foundation's hot paths.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "src/foundation/GameEvents.h"
#include "src/foundation/GameTimer.h"

namespace {

using namespace game;

// A coin pick-up heard by as many mission counters as the argument says.
void BM_RaiseGameEvent(benchmark::State& state) {
  const int listeners = static_cast<int>(state.range(0));
  std::vector<int64_t> counters(static_cast<size_t>(listeners), 0);
  std::vector<engine::EventToken> tokens;
  for (int64_t& counter : counters) {
    tokens.push_back(GameEvents::OnCoinReached().Add([&counter](GameType type) {
      if (type == GameType::Normal) ++counter;
    }));
  }
  for (auto _ : state) {
    GameEvents::Fire_OnCoinReached(GameType::Normal);
    benchmark::ClobberMemory();
  }
  for (engine::EventToken token : tokens) GameEvents::OnCoinReached().Remove(token);
  state.SetItemsProcessed(state.iterations() * listeners);
}

// The run timer's text for 10,000 different elapsed times, as a leaderboard or results list needs.
void BM_FormatTimerTexts(benchmark::State& state) {
  engine::Engine engine;
  GameTimer* timer = GameTimer::Create("GameTimer Bench");
  constexpr int COUNT = 10000;
  std::vector<float> times;
  for (int i = 0; i < COUNT; ++i) times.push_back(static_cast<float>(i) * 0.3597f);
  for (auto _ : state) {
    for (float time : times) {
      timer->SetTime(time);
      std::string text = timer->ToString();
      benchmark::DoNotOptimize(text);
    }
  }
  state.SetItemsProcessed(state.iterations() * COUNT);
}

}  // namespace

BENCHMARK(BM_RaiseGameEvent)->Arg(100)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_FormatTimerTexts)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
