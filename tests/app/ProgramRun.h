#pragma once

// Runs of the game's program as a tester starts them from a shell, for the tests that watch it
// from outside: its exit code, what it printed, its report and what it left in its data folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "SourceDir.h"
#include "tests/support/TempFolder.h"

namespace vantu::testing {

// A path as one word of a shell command line.
std::string Quoted(const std::filesystem::path& path);

// Runs the program with `arguments` (paths in them already Quoted), its stdout and stderr both
// into `output`; the exit code, or -1 when it did not exit on its own.
int RunProgram(const std::string& arguments, const std::filesystem::path& output);

// A text file's whole content; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& path);

// A JSON file; discarded (not an object) when it does not read, so a test can say why.
nlohmann::json ReadJson(const std::filesystem::path& path);

// The player passed the consent window in an earlier run over `data`, so leaving the game
// schedules the come-back notifications and the reports say more.
void GrantConsent(const std::filesystem::path& data);

// A test of headless runs over one data folder, each leaving its output and report beside it in a
// folder of the test's own.
class HeadlessRun : public ::testing::Test {
 protected:
  std::filesystem::path Data() const { return folder.Path() / "data"; }
  std::filesystem::path Report() const { return folder.Path() / "r.json"; }

  // A headless run over Data() with the given further arguments; the report is only written when
  // they ask for it.
  int Run(const std::string& arguments);
  // What the last run printed, to show why it failed.
  std::string Output() const;
  nlohmann::json ReadReport() const { return ReadJson(Report()); }

  engine::testing::TempFolder folder;
};

// A headless run over the shipped sources alone, for runs that expect no campaign levels: the
// build's content folder holds the baked campaign, which a plain start would lay out.
class ShippedContentRun : public HeadlessRun {
 protected:
  void SetUp() override { setenv("VANTU_CONTENT_DIR", VANTU_CONTENT_DIR, 1); }
  void TearDown() override { unsetenv("VANTU_CONTENT_DIR"); }
};

// A headless run over a copy of the shipped sources with the campaign fixtures in its
// LevelPrefabs/ (the folder a reviewer plays the campaign loop on and its input scripts were
// recorded on).
class CampaignFixturesRun : public ShippedContentRun {
 protected:
  void SetUp() override {
    const std::filesystem::path content = folder.Path() / "content";
    std::filesystem::copy(VANTU_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    std::filesystem::copy(std::filesystem::path(VANTU_SOURCE_DIR) / "tests/fixtures/LevelPrefabs",
                          content / "LevelPrefabs",
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    setenv("VANTU_CONTENT_DIR", content.c_str(), 1);
  }
};

}  // namespace vantu::testing
