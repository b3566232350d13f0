// Level authoring files (levels/**/*.level.json) from anyone: any text reads as a document or is
// refused naming the file, and a document that read writes as text that reads back to the same
// document (the same bytes again). Sizes out of their ranges are refused as they are read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/GameApp.h"
#include "engine/core/Engine.h"
#include "src/authoring/LevelFile.h"
#include "src/foundation/Layers.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

engine::Engine* engineInstance = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::fuzz::Quiet();
  vantu::RegisterGame();
  game::Layers::RegisterNames();
  // As the level tools run: the engine is quit, nothing is stepped.
  engineInstance = new engine::Engine();
  engineInstance->RequestQuit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using engine::fuzz::Require;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const game::LevelFile::ReadResult read = game::LevelFile::Read(text, "fuzzed.level.json");
  if (!read.document) {
    Require(read.error.starts_with("fuzzed.level.json: "), "a refusal names the file");
    return 0;
  }
  const std::string written = game::LevelFile::Write(*read.document);
  const game::LevelFile::ReadResult again = game::LevelFile::Read(written, "written.level.json");
  Require(again.document.has_value(), "what a document writes reads back");
  Require(game::LevelFile::Write(*again.document) == written,
          "a document reads back as it was written");
  return 0;
}
