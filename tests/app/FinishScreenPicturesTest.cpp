// The pictures of the windows that close a run and of the tournament leaderboards in
// docs/screens/: each preview, drawn by the program as a tester starts it, still looks like its
// committed picture, and its run names the screen and logs no error. VANTU_UPDATE_GOLDENS=1
// redraws them (look at every one before committing).
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/resources/Texture2D.h"
#include "engine/storage/Files.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/gl/GoldenImage.h"

namespace vantu {
namespace {

struct Picture {
  // The preview's name: the target is "screen:" + name, the report names "screen" + name.
  std::string name;
  std::string size = "540x960";
  std::string folder = "docs/screens";
  // Past the window's opening and the late secondary buttons (2 s at 60 frames a second).
  int frames = 300;
};

const std::vector<Picture> PICTURES = {
    // Finish screens and the mission and duel results.
    {.name = "FinishNormal"},
    {.name = "FinishBonus"},
    {.name = "FinishSBL"},
    {.name = "FinishChallengeLevel"},
    {.name = "FinishBananaLevel"},
    {.name = "FinishPortalRunLevel"},
    {.name = "FinishRaceLevel"},
    {.name = "FinishMission"},
    {.name = "FinishPVP"},
    // A landscape window keeps the portrait layout, the sides stretched.
    {.name = "FinishNormal", .size = "960x540", .folder = "docs/screens/landscape"},
    // Tournament start screens: past the search (at most 3 s), the plain list's slide and its
    // buttons 1.3 s later.
    {.name = "StartRaces", .frames = 360},
    {.name = "StartRacesLeaderboard", .frames = 360},
    // Tournament finish leaderboard: the result animation from rank 60 to 45 has played and the
    // buttons it offers have come in.
    {.name = "FinishRacesLeaderboard", .frames = 480},
    {.name = "FinishRacesLeaderboard",
     .size = "960x540",
     .folder = "docs/screens/landscape",
     .frames = 480},
    {.name = "FinishRacesStarsWinner"},
};

TEST(FinishScreenPicturesTest, EveryPreviewLooksLikeItsPictureAndLogsNoError) {
  engine::testing::TempFolder temp;
  for (const Picture& picture : PICTURES) {
    SCOPED_TRACE(picture.name + " at " + picture.size);
    // A fresh data folder per picture, so no run sees what an earlier one stored.
    const std::filesystem::path work = temp.Path() / (picture.name + "-" + picture.size);
    std::filesystem::create_directories(work);
    const std::filesystem::path shot = work / "shot.png";
    const int exitCode = testing::RunProgram(
        "--headless --data-dir " + testing::Quoted(work / "data") +
            " --start screen:" + picture.name + " --size " + picture.size + " --frames " +
            std::to_string(picture.frames) + " --screenshot " + testing::Quoted(shot) +
            " --report " + testing::Quoted(work / "report.json"),
        work / "out.txt");
    ASSERT_EQ(exitCode, 0) << testing::ReadText(work / "out.txt");
    const nlohmann::json report = testing::ReadJson(work / "report.json");
    EXPECT_EQ(report["screen"], "screen" + picture.name) << "the report names the registry field";
    EXPECT_EQ(report["errors"], 0) << testing::ReadText(work / "out.txt");
    auto bytes = engine::Files::ReadAllBytes(shot);
    ASSERT_TRUE(bytes.has_value());
    std::string error;
    auto image = engine::Texture2D::Decode(*bytes, error);
    ASSERT_NE(image, nullptr) << error;
    engine::testing::GoldenImage::ExpectMatches(*image, picture.folder, picture.name);
  }
}

}  // namespace
}  // namespace vantu
