// Cost of one headless frame with many updating components and many waiting routines.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

using namespace engine;

struct Spinner : Component {
  float angle = 0;
  void Update() override { angle += 90 * Time::DeltaTime(); }
};

// The loop never returns, so each routine goes straight back to waiting after a wake and the
// number of waiting routines stays constant through the run.
struct Waiter : Component {
  int wakes = 0;
  Routine Loop() {
    while (true) {
      co_await WaitForSeconds(0.25f);
      ++wakes;
    }
  }
  void Start() override { StartRoutine(Loop()); }
};

// Builds the scene and times whole frames over it. The argument must be a multiple of ten for the
// item rate to be true: 10000 gives 1000 objects of ten components, matching the 10000 items
// counted per iteration.
template <class T>
void FrameWith(benchmark::State& state) {
  Engine engine;
  const int count = static_cast<int>(state.range(0));
  // Ten components per object, as level parts tend to come.
  for (int i = 0; i < count / 10; ++i) {
    GameObject* go = GameObject::Create("object");
    for (int j = 0; j < 10; ++j) go->AddComponent<T>();
  }
  // Kept out of the timed loop so that launching the routines is not measured.
  engine.RunFrame();  // starts
  for (auto _ : state) engine.RunFrame();
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_FrameUpdatingComponents(benchmark::State& state) { FrameWith<Spinner>(state); }
void BM_FrameWaitingRoutines(benchmark::State& state) { FrameWith<Waiter>(state); }

// An empty frame: the fixed cost of the loop itself.
void BM_EmptyFrame(benchmark::State& state) {
  Engine engine;
  for (auto _ : state) engine.RunFrame();
}

void BM_InstantiateTree(benchmark::State& state) {
  Engine engine;
  // The source tree is built once, untimed: a root and 20 children with one Spinner each, so every
  // copy makes 21 objects.
  GameObject* root = GameObject::Create("root", &engine.GetDormantScene());
  for (int i = 0; i < 20; ++i) {
    GameObject* child = GameObject::Create("child", &engine.GetDormantScene());
    child->GetTransform()->SetParent(root->GetTransform(), false);
    child->AddComponent<Spinner>();
  }
  for (auto _ : state) {
    GameObject* copy = Instantiate(root);
    // Destroying the copy within the same iteration keeps copies from piling up and slowing later
    // iterations.
    DestroyImmediate(copy);
    engine.RunFrame();
  }
}

}  // namespace

BENCHMARK(BM_FrameUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InstantiateTree)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
