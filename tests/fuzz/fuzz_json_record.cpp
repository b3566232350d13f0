// JSON records read from outside text: any text reads or fails with a reason, and a record that
// read writes out as text that reads back to the same record.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using engine::Field;

enum class Mode : uint8_t { Classic = 0, Timed = 3 };

struct Mission {
  std::string id;
  int stars = 0;
  std::vector<float> times;
  static constexpr auto Fields() {
    return std::make_tuple(Field("id", &Mission::id), Field("stars", &Mission::stars),
                           Field("times", &Mission::times));
  }
};

// One field of every kind a record may hold.
struct Record {
  int level = 1;
  int16_t small = 0;
  int64_t ticks = 0;
  uint64_t seed = 0;
  uint8_t flags = 0;
  float speed = 0.5f;
  double elapsed = 0;
  bool paused = false;
  std::string name;
  std::vector<int> balls;
  std::vector<Mission> missions;
  std::vector<std::vector<std::string>> grid;
  std::optional<int> best;
  std::array<int, 3> slots{};
  Mode mode = Mode::Classic;
  engine::Vector3 position{0.0f};
  engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Vector2Int cell{0};
  engine::Color tint{1.0f, 1.0f, 1.0f, 1.0f};
  Mission current;
  static constexpr auto Fields() {
    return std::make_tuple(Field("level", &Record::level), Field("small", &Record::small),
                           Field("ticks", &Record::ticks), Field("seed", &Record::seed),
                           Field("flags", &Record::flags), Field("speed", &Record::speed),
                           Field("elapsed", &Record::elapsed), Field("paused", &Record::paused),
                           Field("name", &Record::name), Field("balls", &Record::balls),
                           Field("missions", &Record::missions), Field("grid", &Record::grid),
                           Field("best", &Record::best), Field("slots", &Record::slots),
                           Field("mode", &Record::mode), Field("position", &Record::position),
                           Field("rotation", &Record::rotation), Field("cell", &Record::cell),
                           Field("tint", &Record::tint), Field("current", &Record::current));
  }
};

// Mutations alone grow a document only slowly, and nesting costs only at tens of thousands of
// levels: one input in eight is wrapped that deep, in a key followed by more keys (an object
// that grows after holding a deep value is what once overflowed the stack).
std::string Wrapped(engine::fuzz::FuzzInput& input) {
  const uint8_t wrap = input.ConsumeIntegral<uint8_t>();
  std::string text = input.ConsumeRemainingBytesAsString();
  if (wrap < 224) return text;
  const size_t depth = static_cast<size_t>(wrap - 223) * 2000;
  const bool objects = (wrap & 1) != 0;
  std::string wrapped;
  wrapped.reserve(text.size() + depth * 6 + 32);
  wrapped += R"({"name":)";
  for (size_t i = 0; i < depth; ++i) wrapped += objects ? R"({"a":)" : "[";
  wrapped += text.empty() ? "0" : text;
  for (size_t i = 0; i < depth; ++i) wrapped += objects ? "}" : "]";
  return wrapped + R"(,"level":2,"speed":1})";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::fuzz::FuzzInput input(data, size);
  const std::string source = Wrapped(input);
  const std::string_view text = source;
  nlohmann::ordered_json document;
  engine::JsonRecord::Parse(text, document);

  Record record;
  const std::string before = engine::JsonRecord::Write(record);
  const engine::JsonResult read = engine::JsonRecord::Read(text, record);
  if (!read.ok) {
    engine::fuzz::Require(!read.error.empty(), "a failed read says why");
    engine::fuzz::Require(engine::JsonRecord::Write(record) == before,
                          "a failed read changes nothing");
    return 0;
  }
  const std::string written = engine::JsonRecord::Write(record);
  Record again;
  engine::fuzz::Require(engine::JsonRecord::Read(written, again).ok,
                        "what a record writes reads back");
  engine::fuzz::Require(engine::JsonRecord::Write(again) == written,
                        "a record reads back as it was written");
  engine::fuzz::Require(engine::JsonRecord::Read(engine::JsonRecord::Write(record, true), again).ok,
                        "the indented text reads back too");
  return 0;
}
