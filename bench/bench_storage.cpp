/*
 * Measures the preference store against a real file: the cost of flushing a batch of changed keys,
 * and the cost of opening a file that already holds 5,000. Each benchmark fills a store in its own
 * temporary folder outside the timing, then repeats the one operation, and deletes the folder at
 * the end.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/storage/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// Set TMPDIR to measure on another disk: the sync at every flush is most of the cost.
fs::path BenchFolder(const char* name) {
  const fs::path folder = fs::temp_directory_path() /
                          ("vantu_bench_storage_" + std::to_string(::getpid()) + "_" + name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

std::vector<std::string> MakeKeys(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back(engine::Text::Format("progress.level{0}.best", i));
  return keys;
}

void BM_Flush500ChangedKeys(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Warning);
  const fs::path folder = BenchFolder("flush");
  const std::vector<std::string> keys = MakeKeys(5000);
  engine::PreferenceStore store;
  if (!store.Open(folder / "prefs.db")) {
    state.SkipWithError("cannot open the store");
    return;
  }
  // Every key is inserted and flushed first, so the timed flushes update existing keys and do not
  // add new ones.
  for (const std::string& key : keys) store.SetInt(key, 0);
  store.Flush();
  int32_t round = 0;
  for (auto _ : state) {
    // Starts at 1, so the first round already differs from the stored 0.
    ++round;
    // The window of 500 keys moves on each round: round 1 writes keys 500 to 999, and round 10
    // wraps to 0 to 499. A key comes up again ten rounds later with a new value, so each write is
    // a change.
    for (int i = 0; i < 500; ++i) store.SetInt(keys[(round * 500 + i) % keys.size()], round);
    if (!store.Flush()) state.SkipWithError("flush failed");
  }
  store.Close();
  fs::remove_all(folder);
}
BENCHMARK(BM_Flush500ChangedKeys)->Unit(benchmark::kMillisecond);

void BM_Open5000Keys(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Warning);
  const fs::path folder = BenchFolder("open");
  const fs::path file = folder / "prefs.db";
  {
    engine::PreferenceStore store;
    store.Open(file);
    int32_t value = 0;
    for (const std::string& key : MakeKeys(5000)) {
      // Mixes the three value types almost evenly: 1,667 ints, 1,667 floats and 1,666 strings.
      if (value % 3 == 0) {
        store.SetInt(key, value);
      } else if (value % 3 == 1) {
        store.SetFloat(key, static_cast<float>(value) * 0.5f);
      } else {
        store.SetString(key, "some text value " + key);
      }
      ++value;
    }
    store.Flush();
  }
  for (auto _ : state) {
    engine::PreferenceStore store;
    // The key count proves that the whole file was loaded; the Keys call is part of the timed
    // work.
    if (!store.Open(file) || store.Keys().size() != 5000) state.SkipWithError("open failed");
    store.Close();
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_Open5000Keys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
