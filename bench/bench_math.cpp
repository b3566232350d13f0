/*
 * Times single math calls with Google Benchmark, one function per operation. Setup stands before
 * the state loop and so is not timed. Results go through DoNotOptimize, which keeps the compiler
 * from dropping the work, and inputs are stepped between passes so that the call can't be hoisted
 * out of the loop.
 */
#include <benchmark/benchmark.h>

#include "engine/math/AnimationCurve.h"
#include "engine/math/BezierCurve.h"
#include "engine/math/Matrix.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"

namespace {

using namespace engine;

void EulerRoundTrip(benchmark::State& state) {
  Vector3 angles(10, 20, 30);
  for (auto _ : state) {
    Vector3 back = Quat::EulerAngles(Quat::Euler(angles));
    benchmark::DoNotOptimize(back);
    angles.y += 0.5f;
  }
}
BENCHMARK(EulerRoundTrip);

void TrsCompose(benchmark::State& state) {
  Quaternion rotation = Quat::Euler(10, 20, 30);
  Vector3 position(1, 2, 3);
  for (auto _ : state) {
    Matrix4x4 m = Matrix::TRS(position, rotation, {2, 2, 2});
    benchmark::DoNotOptimize(Matrix::MultiplyPoint3x4(m, position));
    position.x += 1.0f;
  }
}
BENCHMARK(TrsCompose);

void LookRotation(benchmark::State& state) {
  Vector3 forward(1, 2, 3);
  for (auto _ : state) {
    benchmark::DoNotOptimize(Quat::LookRotation(forward));
    // Only x changes; y and z stay 2 and 3, so the direction never has zero length.
    forward.x += 0.25f;
  }
}
BENCHMARK(LookRotation);

void RandomValue(benchmark::State& state) {
  // A fixed seed starts each run from the same state.
  Random::InitState(1);
  for (auto _ : state) benchmark::DoNotOptimize(Random::Value());
}
BENCHMARK(RandomValue);

void CurveEvaluate(benchmark::State& state) {
  AnimationCurve curve;
  // Keys lie at times 0 to 15, their values cycling 0, 1, 2.
  for (int i = 0; i < 16; ++i) curve.AddKey({float(i), float(i % 3), 0.5f, 0.5f});
  float t = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(curve.Evaluate(t));
    // Tested before stepping, so one lookup per sweep falls past the last key: 14.8 steps to about
    // 15.17, which is evaluated before t returns to 0.
    t = t > 15 ? 0 : t + 0.37f;
  }
}
BENCHMARK(CurveEvaluate);

// A ten-point path at the default resolution: the cached-length lookup tweens and rails use.
void BezierPointAt(benchmark::State& state) {
  BezierCurve path;
  for (int i = 0; i < 10; ++i) {
    path.AddPoint({{float(i), float(i % 2), 0}, {-0.3f, 0, 0}, {0.3f, 0, 0}});
  }
  float t = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(path.GetPointAt(t));
    t = t > 1 ? 0 : t + 0.013f;
  }
}
BENCHMARK(BezierPointAt);

}  // namespace

BENCHMARK_MAIN();
