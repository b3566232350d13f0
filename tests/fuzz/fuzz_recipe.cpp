// Level recipes (levels/recipes/*.recipe.json) from anyone: any text reads as a recipe or is
// refused naming the file; a recipe's output is written inside the levels folder or not at all;
// a recipe that read composes a level whose authoring file reads back, or is refused with a
// reason.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/GameApp.h"
#include "app/tools/levelcompose/Composer.h"
#include "app/tools/levelcompose/Recipe.h"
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
  engineInstance = new engine::Engine();
  engineInstance->RequestQuit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  using engine::fuzz::Require;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const vantu::compose::RecipeReader::Result read =
      vantu::compose::RecipeReader::Read(text, "fuzzed.recipe.json");
  if (!read.recipe) {
    Require(read.error.starts_with("fuzzed.recipe.json: "), "a refusal names the file");
    return 0;
  }
  const fs::path levels = engine::fuzz::Scratch() / "levels";
  fs::create_directories(levels);
  std::string error;
  if (const std::optional<fs::path> out =
          vantu::compose::ConfinedOutput(levels, read.recipe->output, error)) {
    const fs::path inside = out->lexically_normal().lexically_relative(levels);
    Require(!inside.empty() && *inside.begin() != "..", "a confined output stays inside");
  } else {
    Require(!error.empty(), "a refused output says why");
  }
  const vantu::compose::Composition composition = vantu::compose::Composer::Compose(*read.recipe);
  if (!composition.document) {
    Require(!composition.error.empty(), "a refused composition says why");
    return 0;
  }
  // What the composer writes reads back; from then on it reads as it is written (the composer's
  // own document holds settings as laid, which the reader gives their written form).
  const game::LevelFile::ReadResult read1 =
      game::LevelFile::Read(game::LevelFile::Write(*composition.document), "composed.level.json");
  Require(read1.document.has_value(), "a composed level reads back");
  const std::string written = game::LevelFile::Write(*read1.document);
  const game::LevelFile::ReadResult read2 = game::LevelFile::Read(written, "rewritten.level.json");
  Require(read2.document.has_value(), "a rewritten level reads back");
  Require(game::LevelFile::Write(*read2.document) == written,
          "a composed level reads back as it was written");
  return 0;
}
