// The pictures of the menu screens in docs/screens/: each preview, drawn by the program as a
// tester starts it, still looks like its committed picture. VANTU_UPDATE_GOLDENS=1 redraws them
// (look at every one before committing). Each run's report names the screen it shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/resources/Texture2D.h"
#include "engine/storage/Files.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/gl/GoldenImage.h"

namespace vantu {
namespace {

class ScreenPicturesTest : public ::testing::Test {
 protected:
  // A fresh data folder per picture, so no run sees what an earlier one stored.
  void ExpectPicture(const std::string& name, const std::string& size,
                     const std::filesystem::path& folder) {
    SCOPED_TRACE(name + " at " + size);
    const std::filesystem::path work = temp.Path() / (name + "-" + size);
    std::filesystem::create_directories(work);
    const std::filesystem::path shot = work / "shot.png";
    // Past the windows' opening and the late secondary buttons (2 s at 60 frames a second).
    const int exitCode = testing::RunProgram(
        "--headless --data-dir " + testing::Quoted(work / "data") + " --start screen:" + name +
            " --size " + size + " --frames " + std::to_string(FRAMES) + " --screenshot " +
            testing::Quoted(shot) + " --report " + testing::Quoted(work / "report.json"),
        work / "out.txt");
    ASSERT_EQ(exitCode, 0) << testing::ReadText(work / "out.txt");
    const nlohmann::json report = testing::ReadJson(work / "report.json");
    EXPECT_EQ(report["screen"], "screen" + name) << "the report names the registry field";
    EXPECT_EQ(report["errors"], 0) << testing::ReadText(work / "out.txt");
    auto bytes = engine::Files::ReadAllBytes(shot);
    ASSERT_TRUE(bytes.has_value());
    std::string error;
    auto picture = engine::Texture2D::Decode(*bytes, error);
    ASSERT_NE(picture, nullptr) << error;
    engine::testing::GoldenImage::ExpectMatches(*picture, folder, name);
  }

  static constexpr int FRAMES = 300;
  engine::testing::TempFolder temp;
};

TEST_F(ScreenPicturesTest, EveryMenuScreenPreviewLooksLikeItsPicture) {
  for (const char* name :
       {"Home", "GoToRaces", "BallsCollection", "BallsProgression", "Worlds", "EnvironmentTry",
        "Settings", "PlayerName", "RateUs", "SocialsJoin", "Shop", "RVTicketOffer", "RVTicketFree",
        "NoTickets", "NoInternet", "NoInternetLock", "OEConsent", "OEReward"}) {
    ExpectPicture(name, "540x960", "docs/screens");
  }
  // The home screen on a landscape window keeps its portrait layout, the sides stretched.
  ExpectPicture("Home", "960x540", "docs/screens/landscape");
}

}  // namespace
}  // namespace vantu
