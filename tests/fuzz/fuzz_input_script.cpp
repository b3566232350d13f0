// Input scripts (--input-script): any text reads or fails with a reason, and a script that read
// saves as text that reads back to the same events.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/InputScript.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<engine::InputScript> script = engine::InputScript::Parse(text);
  if (!script) return 0;
  for (const engine::InputEvent& event : script->events) {
    engine::fuzz::Require(event.frame >= 0, "frames are not negative");
    engine::fuzz::Require(engine::InputScript::NonFiniteField(event) == nullptr,
                          "a script holds only finite numbers");
  }
  std::optional<engine::InputScript> again = engine::InputScript::Parse(script->ToJson());
  engine::fuzz::Require(again.has_value(), "a saved script reads back");
  engine::fuzz::Require(again->events == script->events, "a saved script replays the same events");
  return 0;
}
