// vantu-levelcompose [--levels DIR] [--check] [--summary] [--pool-details FILE] FILE.recipe.json...
// Writes each recipe's level authoring file under DIR (levels/ of the source tree by default),
// and for a level the old levels' table rebuilds its row's "Tiled" sections beside it: exit 0
// when every recipe composed, 1 when one did not (its files left as they were), 2 for a wrong
// command line. --check writes nothing and fails when a written file would change.
// --pool-details writes the pool's details from the table; --summary prints the ramp's
// measures of each level.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "SourceDir.h"
#include "app/tools/AuthoringPass.h"
#include "app/tools/levelcompose/Composer.h"
#include "app/tools/levelcompose/CourseGeometry.h"
#include "app/tools/levelcompose/Recipe.h"
#include "app/tools/levelcompose/SectionCuts.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "src/authoring/LevelFile.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* USAGE =
    "usage: vantu-levelcompose [--levels DIR] [--check] [--summary] [--pool-details FILE]\n"
    "       FILE.recipe.json...\n"
    "Writes each recipe's level authoring file, DIR/<output> (default DIR: levels/ of the\n"
    "source tree; <output> from the recipe, campaign/<name>.level.json by default), and for a\n"
    "level of the old levels' table its row's sections, DIR/tiled/<section>.level.json.\n"
    "--pool-details writes the \"Tiled\" pool's details (000_PoolDetails) to FILE.\n"
    "--summary prints one JSON line per recipe: the level's ramp measures (course length,\n"
    "narrowest width, obstacle count).\n"
    "--check writes nothing and fails when a file would change. Exit 0: all composed;\n"
    "1: a recipe failed and its file was left as it was; 2: usage.\n";

struct Options {
  fs::path levels = fs::path(VANTU_SOURCE_DIR) / "levels";
  bool check = false;
  bool summary = false;
  fs::path poolDetails;
  std::vector<fs::path> files;
};

std::optional<Options> ParseArguments(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--levels" && i + 1 < argc) {
      options.levels = argv[++i];
    } else if (arg == "--check") {
      options.check = true;
    } else if (arg == "--summary") {
      options.summary = true;
    } else if (arg == "--pool-details" && i + 1 < argc) {
      options.poolDetails = argv[++i];
    } else if (arg.starts_with("--") || arg.empty()) {
      return std::nullopt;
    } else {
      options.files.emplace_back(arg);
    }
  }
  if (options.files.empty() && options.poolDetails.empty()) return std::nullopt;
  return options;
}

// Writes one file (atomically), or with --check compares it.
bool Emit(const fs::path& out, const std::string& text, const fs::path& source,
          const Options& options) {
  if (options.check) {
    if (engine::Files::ReadAllText(out) == text) return true;
    engine::Log::Error("[levelcompose] " + out.string() + " is not what " + source.string() +
                       " composes");
    return false;
  }
  const fs::path folder = out.parent_path();
  if (!(folder.empty() || engine::Files::CreateFolder(folder)) ||
      !engine::Files::WriteAllText(out, text)) {
    engine::Log::Error("[levelcompose] " + out.string() + " cannot be written");
    return false;
  }
  engine::Log::Info("[levelcompose] " + source.string() + " -> " + out.string());
  return true;
}

// The ramp's measures of one composed level: how long, how narrow, how many obstacles.
void PrintSummary(const vantu::compose::Recipe& recipe,
                  const vantu::compose::Composition& composition) {
  float narrowest = 0.0f;
  int obstacles = 0;
  for (const vantu::compose::CourseSpan& span : composition.spans) {
    if (span.narrowest > 0.0f) {
      narrowest = narrowest > 0.0f ? std::min(narrowest, span.narrowest) : span.narrowest;
    }
    obstacles += span.obstacles;
  }
  const nlohmann::ordered_json line{{"name", composition.document->ResourceName()},
                                    {"difficulty", recipe.difficulty},
                                    {"length", composition.length},
                                    {"narrowest", narrowest},
                                    {"obstacles", obstacles}};
  std::printf("%s\n", line.dump().c_str());
}

bool ComposeFile(const fs::path& file, const Options& options) {
  vantu::compose::RecipeReader::Result read = vantu::compose::RecipeReader::ReadFile(file);
  if (!read.recipe) {
    engine::Log::Error("[levelcompose] " + read.error);
    return false;
  }
  vantu::compose::Composition composition = vantu::compose::Composer::Compose(*read.recipe);
  if (!composition.document) {
    engine::Log::Error("[levelcompose] " + file.string() + ": " + composition.error);
    return false;
  }
  if (options.summary) PrintSummary(*read.recipe, composition);
  std::string error;
  // The sections are cut before the level gets its camera path: each lays its own.
  std::vector<vantu::compose::Section> sections;
  if (!vantu::compose::SectionCuts::Cut(*read.recipe, composition, sections, error)) {
    engine::Log::Error("[levelcompose] " + file.string() + ": sections: " + error);
    return false;
  }
  if (!vantu::compose::CourseGeometry::Finish(*composition.document, composition, error)) {
    engine::Log::Error("[levelcompose] " + file.string() + ": " + error);
    return false;
  }
  std::vector<std::pair<fs::path, std::string>> outputs = {
      {read.recipe->output, game::LevelFile::Write(*composition.document)}};
  for (vantu::compose::Section& section : sections) {
    if (!vantu::compose::CourseGeometry::Finish(*section.composition.document, section.composition,
                                                error)) {
      engine::Log::Error("[levelcompose] " + file.string() + ": " + section.metadata.ToString() +
                         ": " + error);
      return false;
    }
    outputs.emplace_back(section.output, game::LevelFile::Write(*section.composition.document));
  }
  // Every output is checked before the first is written: a refused recipe writes nothing.
  for (auto& [out, text] : outputs) {
    const std::optional<fs::path> confined =
        vantu::compose::ConfinedOutput(options.levels, out, error);
    if (!confined) {
      engine::Log::Error("[levelcompose] " + file.string() + ": " + error);
      return false;
    }
    out = *confined;
  }
  bool ok = true;
  for (const auto& [out, text] : outputs) ok = Emit(out, text, file, options) && ok;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseArguments(argc, argv);
  if (!options) {
    std::fputs(USAGE, stderr);
    return 2;
  }
  const bool ok = vantu::RunAuthoringPass(
      options->files, [&](const fs::path& file) { return ComposeFile(file, *options); },
      [&] {
        return options->poolDetails.empty() ||
               Emit(options->poolDetails, vantu::compose::SectionCuts::PoolDetailsText(),
                    "the old levels' table", *options);
      });
  return ok ? 0 : 1;
}
