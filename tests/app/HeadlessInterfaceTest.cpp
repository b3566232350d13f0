// The interface as a tester sees it from outside: the run report's interface keys, the screen
// start target's refusals and the --size option's screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/ProgramRun.h"

namespace vantu {
namespace {

using Json = nlohmann::json;

// Each test launches the whole program and judges it from outside by exit code, printed text, the
// JSON report or the picture it saved. Run comes first; ReadReport, Output and PngSize then look
// at what that run left, and later runs in a test reuse the same paths.
class HeadlessInterfaceTest : public testing::ShippedContentRun {};

// Width and height from a PNG's header chunk.
std::pair<uint32_t, uint32_t> PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  // A PNG starts with an 8-byte signature, then the header chunk's 4-byte length and 4-byte type,
  // so the width sits at byte 16 and the height at byte 20. A missing or cut-off file gives 0x0,
  // which matches no expected size.
  if (bytes.size() < 24) return {0, 0};
  // PNG numbers are big-endian: the bytes 0, 0, 1, 104 give 256 + 104 = 360.
  auto word = [&](size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 |
           uint32_t{bytes[at + 2]} << 8 | uint32_t{bytes[at + 3]};
  };
  return {word(16), word(20)};
}

TEST_F(HeadlessInterfaceTest, TheReportSaysTheInterfaceLoadedWithNoScreenOrWindowOpen) {
  ASSERT_EQ(Run("--frames 300 --report '" + Report().string() + "'"), 0) << Output();
  const Json report = ReadReport();
  EXPECT_EQ(report["uiLoaded"], true) << report.dump();
  EXPECT_TRUE(report["screen"].is_null());
  EXPECT_EQ(report["windows"], Json::array());
  EXPECT_EQ(report["errors"], 0) << Output();

  // Stopped before the interface step: not loaded yet.
  ASSERT_EQ(Run("--frames 3 --report '" + Report().string() + "'"), 0) << Output();
  EXPECT_EQ(ReadReport()["uiLoaded"], false);
}

TEST_F(HeadlessInterfaceTest, AScreenWithoutAPreviewIsRefusedLikeAnyUnknownTarget) {
  for (const char* target : {"screen:Nope", "screen"}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(Run(std::string("--frames 5 --start '") + target + "'"), 2);
    EXPECT_NE(Output().find("  screen:<Name>  "), std::string::npos) << Output();
  }
  // Run again because the loop ended on the bare "screen" target, and this message belongs to the
  // named one.
  EXPECT_EQ(Run("--frames 5 --start screen:Nope"), 2);
  EXPECT_NE(Output().find("no preview of screenNope"), std::string::npos) << Output();
  EXPECT_FALSE(std::filesystem::exists(Data()));
}

TEST_F(HeadlessInterfaceTest, SizeSetsTheHeadlessScreen) {
  const std::filesystem::path shot = Data().parent_path() / "shot.png";
  ASSERT_EQ(Run("--frames 20 --size 360x640 --screenshot '" + shot.string() + "'"), 0) << Output();
  EXPECT_EQ(PngSize(shot), (std::pair<uint32_t, uint32_t>{360, 640}));
  // The same file is written again, so a run that saved nothing would leave the 360x640 picture
  // and fail the next check.
  ASSERT_EQ(Run("--frames 20 --size 640x360 --screenshot '" + shot.string() + "'"), 0) << Output();
  EXPECT_EQ(PngSize(shot), (std::pair<uint32_t, uint32_t>{640, 360}));
  EXPECT_EQ(Run("--frames 5 --size 640"), 2);
}

}  // namespace
}  // namespace vantu
