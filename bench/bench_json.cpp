/*
 * Measures how fast a nested record is turned into JSON text and read back. Both benchmarks use
 * the same generated record, whose types list their keys and members in Fields(). Speed is
 * reported in bytes of text, so runs of different output size stay comparable.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace {

struct Item {
  std::string id;
  int count = 0;
  float weight = 0.0f;
  // Keys are strings separate from the member names, so renaming a member need not change the
  // text.
  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("id", &Item::id), engine::Field("count", &Item::count),
                           engine::Field("weight", &Item::weight));
  }
};

struct Inventory {
  int64_t savedAt = 0;
  std::vector<Item> items;
  std::vector<float> curve;
  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("savedAt", &Inventory::savedAt),
                           engine::Field("items", &Inventory::items),
                           engine::Field("curve", &Inventory::curve));
  }
};

// A save-sized record: 200 items and 1000 floats, about 30 KB of text.
Inventory MakeInventory() {
  Inventory inventory;
  inventory.savedAt = 638400000000000000;
  for (int i = 0; i < 200; ++i) {
    inventory.items.push_back({"item_" + std::to_string(i), i, 0.1f * static_cast<float>(i)});
  }
  // Values run from 1/3 down to 1/1002; few have a short decimal form, which gives number
  // formatting and parsing real work.
  for (int i = 0; i < 1000; ++i) inventory.curve.push_back(1.0f / static_cast<float>(i + 3));
  return inventory;
}

void BM_WriteRecord(benchmark::State& state) {
  Inventory inventory = MakeInventory();
  size_t bytes = 0;
  for (auto _ : state) {
    // Argument 0 passes false and 1 passes true; the bytes are summed from the actual text.
    std::string text = engine::JsonRecord::Write(inventory, state.range(0) != 0);
    bytes += text.size();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_WriteRecord)->Arg(0)->Arg(1);

void BM_ReadRecord(benchmark::State& state) {
  std::string text = engine::JsonRecord::Write(MakeInventory());
  for (auto _ : state) {
    // A fresh record per pass makes every read fill empty vectors, so their allocation is timed
    // too.
    Inventory inventory;
    bool ok = engine::JsonRecord::Read(text, inventory).ok;
    benchmark::DoNotOptimize(ok);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadRecord);

}  // namespace

BENCHMARK_MAIN();
