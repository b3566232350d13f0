// vantu-levelbake [--out DIR] [--summary] [--picture FILE.png] FILE.level.json...
// Bakes each level authoring file into its level template under DIR (the build's content folder
// by default): exit 0 when every file baked, 1 when one did not (its old output stays as it was),
// 2 for a wrong command line.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/tools/AuthoringPass.h"
#include "app/tools/levelbake/LevelPicture.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonRecord.h"
#include "engine/resources/Resources.h"
#include "src/authoring/LevelBaker.h"
#include "src/authoring/LevelFile.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr const char* USAGE =
    "usage: vantu-levelbake [--out DIR] [--summary] [--picture FILE.png] FILE.level.json...\n"
    "Bakes each level authoring file into DIR/LevelPrefabs/[000_<pool>/]<name>/<name>\n"
    "(default DIR: the build's content folder). --summary prints one JSON line per file;\n"
    "--picture draws the baked level (one file only). Exit 0: all baked; 1: a file failed\n"
    "and its old output was left as it was; 2: usage.\n";

// What the command line asked for. After ParseArguments, files and out are not empty, and an empty
// picture path means that no picture was asked for.
struct Options {
  fs::path out;
  bool summary = false;
  fs::path picture;
  std::vector<fs::path> files;
};

std::optional<Options> ParseArguments(int argc, char** argv) {
  Options options;
  // Set before the loop so that "--out" replaces it. When the option is repeated, the last one
  // counts.
  options.out = engine::Resources::BuildRoot();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      options.out = argv[++i];
    } else if (arg == "--picture" && i + 1 < argc) {
      options.picture = argv[++i];
    } else if (arg == "--summary") {
      options.summary = true;
    } else if (arg.starts_with("--") || arg.empty()) {
      // An "--out" or "--picture" that ends the command line also arrives here, since its own
      // branch needs a value after it.
      return std::nullopt;
    } else {
      options.files.emplace_back(arg);
    }
  }
  if (options.files.empty() || options.out.empty()) return std::nullopt;
  // main keeps the resource of one bake for the picture, so a picture goes with exactly one file.
  if (!options.picture.empty() && options.files.size() != 1) return std::nullopt;
  return options;
}

// The written template loaded back from the output folder, described as the bake described it.
bool ReloadMatches(const game::LevelBakeOutput& output, const fs::path& out) {
  // A copy of the current roots, kept so that they can be put back once the reload is done.
  const std::vector<fs::path> roots = engine::Resources::Roots();
  std::vector<fs::path> withOut = {out};
  withOut.insert(withOut.end(), roots.begin(), roots.end());
  // The output folder goes first so that the template just written is found before one of the same
  // name in another root.
  engine::Resources::SetRoots(withOut);
  const engine::GameObject* reloaded = engine::Resources::LoadTemplate(output.resource);
  const bool matches = reloaded && game::LevelBaker::Describe(*reloaded) == output.description;
  // Restored on success and on failure alike, so that the files still to be baked look in the same
  // roots as before.
  engine::Resources::SetRoots(roots);
  return matches;
}

// The outcome of one file. The resource stays empty when the file could not be read, as no bake
// took place.
struct FileResult {
  bool ok = false;
  std::string resource;
};

// Reads, bakes and saves one file. Each stage runs only if the one before it succeeded, and their
// errors gather in output.errors to be logged together and repeated in the summary.
FileResult BakeFile(const fs::path& file, const Options& options) {
  Json summary = Json::object();
  // The file name stands in until the document is read, so the summary of an unreadable file still
  // says which file it was, with a null resource.
  summary["name"] = file.filename().string();
  summary["resource"] = nullptr;
  FileResult result;
  game::LevelFile::ReadResult read = game::LevelFile::ReadFile(file);
  game::LevelBakeOutput output;
  if (!read.document) {
    output.errors.push_back(read.error);
  } else {
    summary["name"] = read.document->name;
    output = game::LevelBaker::Bake(*read.document);
    summary["resource"] = output.resource;
    result.resource = output.resource;
  }
  // Stays empty unless the save succeeds; the summary then prints 0.
  std::optional<uint64_t> bytes;
  if (output.ok()) {
    std::string error;
    bytes = game::LevelBaker::Save(output, options.out, error);
    if (!bytes) output.errors.push_back(error);
  }
  for (const std::string& line : output.errors) {
    engine::Log::Error("[levelbake] " + file.string() + ": " + line);
  }
  // Asked again after the save, because a failed save has added its own error since the first
  // test.
  result.ok = output.ok();
  if (result.ok) {
    engine::Log::Info("[levelbake] " + file.string() + " -> " +
                      (options.out / output.resource).string());
  }
  if (options.summary) {
    summary["errors"] = output.errors;
    // A section that the description lacks becomes an empty object, so every summary line carries
    // the same keys.
    for (const char* key : {"parts", "lists", "slots", "poses"}) {
      summary[key] = output.description.contains(key) ? output.description[key] : Json::object();
    }
    summary["bytes"] = bytes.value_or(0);
    // The reload is tried only for a file that was saved. A mismatch shows in the summary but
    // changes neither the result nor the exit code.
    summary["reloadMatches"] = result.ok && ReloadMatches(output, options.out);
    std::printf("%s\n", summary.dump().c_str());
    // Flushed for each file, so that a program reading through a pipe gets the line as soon as the
    // file is done.
    std::fflush(stdout);
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseArguments(argc, argv);
  if (!options) {
    std::fputs(USAGE, stderr);
    return 2;
  }
  std::string lastResource;
  const bool failed = !vantu::RunAuthoringPass(
      options->files,
      [&](const fs::path& file) {
        FileResult result = BakeFile(file, *options);
        lastResource = result.resource;
        return result.ok;
      },
      [] { return true; });
  if (!options->picture.empty()) {
    if (failed) {
      engine::Log::Error("[levelbake] no picture: the level did not bake");
      return 1;
    }
    // Comes after the whole pass because drawing the picture puts the output folder at the front
    // of the content roots and leaves it there.
    if (vantu::WriteLevelPicture(options->out, lastResource, options->picture) != 0) return 1;
  }
  return failed ? 1 : 0;
}
