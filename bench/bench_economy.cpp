#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "src/economy/UserInventory.h"

namespace {

namespace fs = std::filesystem;

// A player far into the game: every authored level and some more with records, all balls and
// worlds, full race history.
std::unique_ptr<game::UserInventory> FullInventory() {
  auto inventory = std::make_unique<game::UserInventory>();
  inventory->playerName = "Rolling Player 12345";
  inventory->coins = 123456;
  for (int level = 1; level <= 300; ++level) {
    inventory->AddLevel(level, 1 + level % 3);
    inventory->SetBestTime(level, 1 + level % 3, 20000 + level * 37, level % 4);
    inventory->UpdateLeaderboardPercent(level, 0.01f * static_cast<float>(level % 100));
  }
  inventory->spheres.clear();
  for (int sphere = 1; sphere <= 56; ++sphere) inventory->spheres.push_back(sphere);
  inventory->environments = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  inventory->lastRacesResults = {0.1f, 0.2f, 0.35f, 0.5f, 0.6f, 0.75f, 0.8f, 0.9f, 0.95f, 1.0f};
  inventory->roadTripsCompleted = {1, 2, 3, 4, 5};
  inventory->lastUnlockedLevel = 301;
  return inventory;
}

class StoreScope {
 public:
  StoreScope() {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    folder = fs::temp_directory_path() / ("vantu_bench_economy_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::DataFolder::Set(folder);
    ok = engine::Prefs::Open(folder / "prefs.db");
  }
  ~StoreScope() {
    engine::Prefs::Close();
    engine::DataFolder::Reset();
    fs::remove_all(folder);
  }
  fs::path folder;
  bool ok = false;
};

// Serialise, seal and hand the text to the store.
void BM_SealAndSaveFullInventory(benchmark::State& state) {
  StoreScope store;
  if (!store.ok) return state.SkipWithError("cannot open the store");
  auto inventory = FullInventory();
  for (auto _ : state) inventory->Save();
  state.counters["bytes"] =
      static_cast<double>(engine::Prefs::GetString(game::UserInventory::STORAGE_KEY).size());
}
BENCHMARK(BM_SealAndSaveFullInventory)->Unit(benchmark::kMicrosecond);

// What every Economy::Save costs: the record handed to the store and the store flushed to disk.
// The bytes change each time (the record stamps its modification time), so every flush writes.
void BM_SaveAndFlushFullInventory(benchmark::State& state) {
  StoreScope store;
  if (!store.ok) return state.SkipWithError("cannot open the store");
  auto inventory = FullInventory();
  for (auto _ : state) {
    inventory->coins += 1;
    inventory->Save();
    if (!engine::Prefs::Flush()) return state.SkipWithError("flush failed");
  }
}
BENCHMARK(BM_SaveAndFlushFullInventory)->Unit(benchmark::kMicrosecond);

// Start-up: the default resource, then the stored record checked and laid over it.
void BM_LoadAndVerifyFullInventory(benchmark::State& state) {
  StoreScope store;
  if (!store.ok) return state.SkipWithError("cannot open the store");
  FullInventory()->Save();
  for (auto _ : state) {
    auto inventory = game::UserInventory::CreateInstance();
    if (inventory->GetLevelsCount() != 300) return state.SkipWithError("record did not load");
    benchmark::DoNotOptimize(inventory);
  }
}
BENCHMARK(BM_LoadAndVerifyFullInventory)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
