/*
 * Measures what running tweens add to an engine frame, first as independent floats and then
 * grouped into sequences. The tweens write into a vector owned by the benchmark, and each timed
 * iteration is one frame that advances them.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

namespace {

// Both lambdas hold a reference to value, so it must stay at the same address for as long as the
// tween runs.
engine::Tween FloatTween(float& value, float end, float duration) {
  return engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end,
                            duration);
}

// One whole engine frame (an otherwise empty scene) with that many float tweens running; they
// loop forever so every frame advances all of them.
void BM_FrameWithFloatTweens(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Warning);
  engine::Engine engine;
  const auto count = static_cast<size_t>(state.range(0));
  // Sized once up front: growing it later would move the floats that the tweens refer to.
  std::vector<float> values(count, 0.0f);
  for (size_t i = 0; i < count; ++i) {
    // Durations run from 0.5 to 0.599 s, so the tweens do not all turn round in the same frame.
    FloatTween(values[i], 1, 0.5f + 0.001f * static_cast<float>(i % 100))
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::EaseType::OutQuad);
  }
  for (auto _ : state) {
    engine.RunFrame();
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The run with 0 tweens gives the cost of the bare frame, to be subtracted from the run with
// 10,000.
BENCHMARK(BM_FrameWithFloatTweens)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Sequences of three tweens (two in a row, one joined), looping forever.
void BM_FrameWithSequences(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Warning);
  engine::Engine engine;
  const auto count = static_cast<size_t>(state.range(0));
  std::vector<float> values(count * 3, 0.0f);
  for (size_t i = 0; i < count; ++i) {
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    // Sequence i uses floats 3i to 3i + 2. The first two run together until 0.333 s and the third
    // follows until 0.666 s, when the sequence starts over.
    sequence.Append(FloatTween(values[3 * i], 1, 0.333f))
        .Join(FloatTween(values[3 * i + 1], 1, 0.333f))
        .Append(FloatTween(values[3 * i + 2], 1, 0.333f));
    sequence.SetLoops(-1);
  }
  for (auto _ : state) {
    engine.RunFrame();
    benchmark::DoNotOptimize(values.data());
  }
  // Items are sequences, not tweens: 1,000 items a frame stand for 3,000 tweens.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithSequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
