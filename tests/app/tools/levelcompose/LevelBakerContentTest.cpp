// The committed authoring files (levels/) as the build bakes them: every one bakes without an
// error, and a sample of the campaign (a level, a bonus level, a hardcore piece and a pool
// section) baked again here writes exactly the bytes the build's content folder holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "SourceDir.h"
#include "app/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Files.h"
#include "src/authoring/LevelBaker.h"
#include "src/authoring/LevelFile.h"
#include "src/foundation/Layers.h"
#include "src/foundation/Single.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Sets up what baking needs: fresh singletons, the registered components and the layer names. The
// engine member is built before the constructor body and destroyed after the destructor body, so
// LevelFile::End and the last reset still run with a live engine.
class LevelBakerContentTest : public ::testing::Test {
 protected:
  LevelBakerContentTest() {
    Singles::ResetForTests();
    vantu::RegisterGame();
    Layers::RegisterNames();
    engine.RequestQuit();
  }
  ~LevelBakerContentTest() override {
    LevelFile::End();
    Singles::ResetForTests();
  }

  static std::vector<fs::path> AuthoringFiles() {
    std::vector<fs::path> files;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(VANTU_SOURCE_DIR) / "levels")) {
      const std::string name = entry.path().filename().string();
      // Matches the end of the whole file name, because path::extension() would give just the part
      // after the last dot, for example ".json" of "a.level.json".
      if (entry.is_regular_file() && name.ends_with(LevelFile::EXTENSION))
        files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes the tests visit the files in the same
    // order on each machine.
    std::sort(files.begin(), files.end());
    return files;
  }

  static std::vector<uint8_t> Bytes(const fs::path& file) {
    return engine::Files::ReadAllBytes(file).value_or(std::vector<uint8_t>{});
  }

  engine::Engine engine;
};

TEST_F(LevelBakerContentTest, EveryAuthoringFileBakesClean) {
  const std::vector<fs::path> files = AuthoringFiles();
  // Without this an empty levels folder would pass, as the loop would check nothing.
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    const LevelFile::ReadResult read = LevelFile::ReadFile(file);
    ASSERT_TRUE(read.document) << read.error;
    const LevelBakeOutput output = LevelBaker::Bake(*read.document);
    std::string errors;
    // All error lines go into one message, and a failed bake does not stop the loop, so one run
    // shows each file that bakes with errors. A file that does not read ends the test.
    for (const std::string& line : output.errors) errors += "\n  " + line;
    EXPECT_TRUE(output.ok()) << file.filename().string() << ":" << errors;
  }
}

TEST_F(LevelBakerContentTest, ASampleOfTheCampaignBakesAgainToTheSameBytes) {
  const fs::path built = engine::Resources::BuildRoot();
  const std::vector<fs::path> files = AuthoringFiles();
  std::vector<fs::path> sample;
  for (const char* name : {"001_v01", "bonus_003_v01", "hardlevel_005_v01", "021_v01_Mid_1"}) {
    const auto it = std::find_if(files.begin(), files.end(), [&](const fs::path& file) {
      // Compares the full file name, so "001_v01" cannot pick up a longer name that contains it,
      // such as "bonus_001_v01".
      return file.filename().string() == std::string(name) + std::string(LevelFile::EXTENSION);
    });
    ASSERT_NE(it, files.end()) << name << " has no authoring file";
    sample.push_back(*it);
  }
  engine::testing::TempFolder again;
  for (const fs::path& file : sample) {
    const LevelFile::ReadResult read = LevelFile::ReadFile(file);
    ASSERT_TRUE(read.document) << read.error;
    const LevelBakeOutput output = LevelBaker::Bake(*read.document);
    ASSERT_TRUE(output.ok()) << file;
    std::string error;
    ASSERT_TRUE(LevelBaker::Save(output, again.Path(), error)) << error;
    // The resource is a path without a root, like "LevelPrefabs/001_v01/001_v01". Its parent is
    // the level's folder, valid below both the temporary root and the build's.
    const fs::path folder = fs::path(output.resource).parent_path();
    ASSERT_TRUE(fs::is_directory(built / folder)) << folder << " is not in the build's content";
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(again.Path() / folder)) {
      names.push_back(entry.path().filename().string());
    }
    std::vector<std::string> builtNames;
    for (const auto& entry : fs::directory_iterator(built / folder)) {
      builtNames.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    std::sort(builtNames.begin(), builtNames.end());
    // The loop below goes through the new names alone, so this comparison is what catches a file
    // that exists just in the build's folder. Both lists are sorted first, since neither listing
    // has a set order.
    EXPECT_EQ(names, builtNames) << folder;
    for (const std::string& name : names) {
      // Compared with == inside EXPECT_TRUE so that a mismatch prints the file's name and not two
      // byte vectors.
      EXPECT_TRUE(Bytes(again.Path() / folder / name) == Bytes(built / folder / name))
          << folder / name << " differs from the build's";
    }
  }
}

}  // namespace
}  // namespace game
