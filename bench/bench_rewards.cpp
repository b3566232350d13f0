// The pachinko board as the game builds it from its layout, with three balls always falling
// (a landed ball is replaced at once from a different point of the swing): time per frame, one
// fixed step each, the board's rules and the physics library's step together; the goal is under
// 1 ms per frame on one core.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/rewards/PachinkoBoard.h"
#include "src/rewards/PachinkoBoardLayout.h"

namespace {

void BM_PachinkoBoard(benchmark::State& state) {
  engine::Engine engine;
  engine::GameObject* root = engine::GameObject::Create("Board");
  game::PachinkoBehaviour* board = game::PachinkoBoardLayout::Load().Build(*root->GetTransform());
  board->SetupLayers();
  board->SetEnabled(true);
  board->SetActivePhysicalBoard(true);
  board->StopMoveAni();
  int dropped = 0;
  auto refill = [&] {
    while (board->dropping.size() < 3) {
      board->SetHorizontalMoveValue(-1 + 2 * static_cast<float>((dropped * 37) % 100) / 99.0f);
      board->PrepareToDrop(1);
      board->DropBalls();
      ++dropped;
    }
  };
  refill();
  for (int i = 0; i < 60; ++i) engine.RunFrame();  // warm
  for (auto _ : state) {
    refill();
    engine.RunFrame();
  }
  state.counters["balls"] = dropped;
}
BENCHMARK(BM_PachinkoBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
