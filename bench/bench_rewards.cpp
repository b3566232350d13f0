#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Material.h"
#include "src/rewards/PachinkoBoard.h"
#include "src/rewards/PachinkoBoardLayout.h"
#include "src/rewards/SlotsBehaviour.h"

// Every allocation of the program is counted, so a frame of spinning can be shown to make none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using game::SlotsPrize;

game::SlotsBehaviour* MakeReels() {
  engine::GameObject* root = engine::GameObject::Create("Slots");
  auto renderer = [root](int materials) {
    engine::GameObject* child = engine::GameObject::Create("Part");
    child->GetTransform()->SetParent(root->GetTransform(), false);
    auto* mesh = child->AddComponent<engine::MeshRenderer>();
    std::vector<std::shared_ptr<engine::Material>> list;
    for (int i = 0; i < materials; ++i) list.push_back(std::make_shared<engine::Material>());
    mesh->SetSharedMaterials(list);
    return mesh;
  };
  auto* slots = root->AddComponent<game::SlotsBehaviour>();
  slots->cylinder1 = renderer(0);
  slots->cylinder2 = renderer(0);
  slots->cylinder3 = renderer(0);
  slots->body = renderer(3);
  slots->ledsBlue = renderer(1);
  slots->ledsPink = renderer(1);
  engine::GameObject* line = engine::GameObject::Create("TopLight");
  slots->topLight = line->AddComponent<engine::LineRenderer>();
  for (int prize = 0; prize <= static_cast<int>(SlotsPrize::Jackpot); ++prize) {
    slots->prizeMaterials.push_back(std::make_shared<engine::Material>());
  }
  slots->wheelPrizes = {SlotsPrize::Nothing,    SlotsPrize::CoinsFew, SlotsPrize::CoinsMany,
                        SlotsPrize::TicketsFew, SlotsPrize::CoinsFew, SlotsPrize::TicketsMany,
                        SlotsPrize::RVTicket,   SlotsPrize::Nothing};
  slots->Init();
  return slots;
}

// One iteration is one 60 Hz frame of the reels: turning, darkening and the three light loops.
// The spin restarts when it has run out, outside the timed part.
void BM_SlotReels(benchmark::State& state) {
  engine::Engine engine;
  game::SlotsBehaviour* slots = MakeReels();
  slots->SetPrize({SlotsPrize::CoinsMany, SlotsPrize::Nothing, SlotsPrize::TicketsFew});
  slots->StartLightsAni();
  slots->StartJackpotDisplayAni();
  // A first spin settles every material property the frames write.
  slots->StartSpinAni();
  for (int frame = 0; frame < 240; ++frame) slots->Advance(1.0f / 60.0f);
  slots->StartSpinAni();
  long long spinAllocations = 0;
  long long frames = 0;
  for (auto _ : state) {
    if (!slots->IsSpinning()) {
      state.PauseTiming();
      slots->StartSpinAni();
      state.ResumeTiming();
    }
    const long long before = allocations.load(std::memory_order_relaxed);
    slots->Advance(1.0f / 60.0f);
    spinAllocations += allocations.load(std::memory_order_relaxed) - before;
    ++frames;
    benchmark::DoNotOptimize(slots->ReelAngle(2));
  }
  state.counters["allocationsPerFrame"] =
      frames > 0 ? static_cast<double>(spinAllocations) / static_cast<double>(frames) : 0;
  if (spinAllocations != 0) state.SkipWithError("the reels allocated while spinning");
}
BENCHMARK(BM_SlotReels)->Unit(benchmark::kMicrosecond);

// The pachinko board as the game builds it from its layout, with three balls always falling
// (a landed ball is replaced at once from a different point of the swing): time per frame, one
// fixed step each, the board's rules and the physics library's step together; the goal is under
// 1 ms per frame on one core.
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
