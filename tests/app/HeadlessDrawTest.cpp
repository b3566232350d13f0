// Headless runs of the program in each draw mode: drawn or not, a run plays the same (its log line
// for line, the service stand-ins' reports, the bodies' state hash), a run that reads no frame
// never opens a GL context, and a frame drawn alone is the picture of that frame when every frame
// is drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "engine/resources/Texture2D.h"
#include "engine/storage/Files.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/ServiceEvents.h"
#include "tests/support/TempFolder.h"

namespace vantu {
namespace {

using Json = nlohmann::json;

// Through the demo's swipes and into its stay in the background.
constexpr int FRAMES = 360;

struct Outcome {
  std::filesystem::path data;
  int exitCode = -1;
  std::string output;
  std::vector<std::string> log;  // as written, without the data folder's path
};

class HeadlessDrawTest : public ::testing::Test {
 protected:
  Outcome Play(const std::string& name, const std::string& options, int frames = FRAMES) {
    Outcome run;
    run.data = folder.Path() / name;
    testing::GrantConsent(run.data);
    const std::filesystem::path out = folder.Path() / (name + ".out");
    run.exitCode =
        testing::RunProgram("--headless --frames " + std::to_string(frames) + " --data-dir " +
                                testing::Quoted(run.data) + " " + options,
                            out);
    run.output = testing::ReadText(out);
    std::ifstream log(run.data / "log.txt");
    for (std::string line; std::getline(log, line);) {
      for (size_t at; (at = line.find(run.data.string())) != std::string::npos;) {
        line.replace(at, run.data.string().size(), "<data>");
      }
      run.log.push_back(line);
    }
    return run;
  }

  // The log without what only drawing says (the drawing mode, the window it opened, a saved
  // screenshot) and without time stamps, which no two runs share.
  static std::vector<std::string> Played(const Outcome& run) {
    static const std::regex drawing(
        R"(\[App\] headless: drawing |\bWindow \d+x\d+ on |\bScreenshot saved to )");
    static const std::regex stamp(R"(^(\[[a-z]+\] )?\[?\s*\+?\d+(\.\d+)?\s*(ms|s)?\]?\s*)");
    std::vector<std::string> lines;
    for (const std::string& line : run.log) {
      if (std::regex_search(line, drawing)) continue;
      lines.push_back(std::regex_replace(line, stamp, "$1"));
    }
    return lines;
  }

  // Every service's report lines without the wall-clock times (when written, when due).
  static std::map<std::string, std::vector<Json>> Reports(const Outcome& run) {
    std::map<std::string, std::vector<Json>> reports;
    for (const auto& file : std::filesystem::directory_iterator(run.data / "services")) {
      if (file.path().extension() != ".jsonl") continue;
      const std::string service = file.path().stem().string();
      for (Json event : engine::testing::ServiceEvents(run.data, service)) {
        event.erase("utc");
        event.erase("fireTime");
        reports[service].push_back(std::move(event));
      }
    }
    return reports;
  }

  // "" when both say the same, else the first place where they part.
  static std::string FirstDifference(const std::vector<std::string>& a,
                                     const std::vector<std::string>& b) {
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
      const std::string left = i < a.size() ? a[i] : "(end)";
      const std::string right = i < b.size() ? b[i] : "(end)";
      if (left != right) return "line " + std::to_string(i + 1) + ":\n  " + left + "\n  " + right;
    }
    return "";
  }

  static std::string StateHash(const Outcome& run) {
    for (const std::string& line : run.log) {
      if (auto at = line.find("[App] bodies' state hash "); at != std::string::npos) {
        return line.substr(at);
      }
    }
    return "";
  }

  static ptrdiff_t LineOf(const Outcome& run, const std::string& text) {
    for (size_t i = 0; i < run.log.size(); ++i) {
      if (run.log[i].find(text) != std::string::npos) return static_cast<ptrdiff_t>(i);
    }
    return -1;
  }

  static std::shared_ptr<engine::Texture2D> Picture(const std::filesystem::path& path) {
    auto bytes = engine::Files::ReadAllBytes(path);
    if (!bytes) return nullptr;
    std::string error;
    return engine::Texture2D::Decode(*bytes, error);
  }

  engine::testing::TempFolder folder;
};

TEST_F(HeadlessDrawTest, DrawnOrNotARunPlaysTheSame) {
  const Outcome all =
      Play("all", "--draw all --screenshot '" + (folder.Path() / "all.png").string() + "'");
  const Outcome read =
      Play("read", "--draw read --screenshot '" + (folder.Path() / "read.png").string() + "'");
  const Outcome none = Play("none", "--draw none");
  const Outcome plain = Play("plain", "");  // reads nothing: draws nothing
  for (const Outcome* run : {&all, &read, &none, &plain}) {
    ASSERT_EQ(run->exitCode, 0) << run->data << "\n" << run->output;
  }
  ASSERT_NE(StateHash(all), "");
  ASSERT_GE(LineOf(all, "ran " + std::to_string(FRAMES) + " frames"), 0);

  for (const Outcome* run : {&read, &none, &plain}) {
    SCOPED_TRACE(run->data.filename().string());
    EXPECT_EQ(FirstDifference(Played(all), Played(*run)), "");
    EXPECT_EQ(StateHash(*run), StateHash(all));
    EXPECT_EQ(Reports(*run), Reports(all));
  }
  // The run that draws every frame has its context from the start, the one that reads its last
  // frame only opens one for it, and those that read none never do.
  const ptrdiff_t started = LineOf(all, "entered StateLoading");
  ASSERT_GE(started, 0);
  EXPECT_LT(LineOf(all, "Window "), started);
  EXPECT_GT(LineOf(read, "Window "), LineOf(read, "entered StateLoading"));
  EXPECT_EQ(LineOf(none, "Window "), -1);
  EXPECT_EQ(LineOf(plain, "Window "), -1);
  EXPECT_FALSE(Reports(all)["notifications"].empty());

  auto everyFrame = Picture(folder.Path() / "all.png");
  auto lastOnly = Picture(folder.Path() / "read.png");
  ASSERT_NE(everyFrame, nullptr);
  ASSERT_NE(lastOnly, nullptr);
  ASSERT_EQ(everyFrame->Width(), lastOnly->Width());
  ASSERT_EQ(everyFrame->Height(), lastOnly->Height());
  int different = 0;
  for (int y = 0; y < everyFrame->Height(); ++y) {
    for (int x = 0; x < everyFrame->Width(); ++x) {
      different += everyFrame->GetPixel(x, y) != lastOnly->GetPixel(x, y);
    }
  }
  EXPECT_EQ(different, 0);

  // The hash follows the bodies: a shorter run ends elsewhere.
  const Outcome shorter = Play("shorter", "--draw none", FRAMES - 30);
  ASSERT_EQ(shorter.exitCode, 0) << shorter.output;
  EXPECT_NE(StateHash(shorter), StateHash(all));
}

}  // namespace
}  // namespace vantu
