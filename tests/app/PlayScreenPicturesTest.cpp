// The play screens as a tester sees them: each preview of the in-game screens and the swipe
// tutorials drawn by the program itself, headless on a fresh data folder with no input, compared
// with its picture under docs/screens/ (VANTU_UPDATE_GOLDENS=1 redraws them; look at them before
// committing). Portrait pictures are 540x960; the HUD is drawn in landscape too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resources/Texture2D.h"
#include "engine/storage/Files.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/gl/GoldenImage.h"

namespace vantu {
namespace {

struct Picture {
  std::string target;
  std::string folder;
  std::string name;
  int width = 540;
  int height = 960;
  // Long enough for start-up, the settling pass and the screen's own show.
  int frames = 240;
};

// The in-game windows settle within 300 frames: the duel intro's opponent shows 2 s after the
// take-over, the out-of-balls restart button 2 s later and fades in over 0.3 s.
const std::vector<Picture> PICTURES = {
    {.target = "screen:HUD", .folder = "docs/screens", .name = "HUD"},
    {.target = "screen:Pause", .folder = "docs/screens", .name = "Pause", .frames = 300},
    {.target = "screen:NoSpheres", .folder = "docs/screens", .name = "NoSpheres", .frames = 300},
    {.target = "screen:Revive", .folder = "docs/screens", .name = "Revive", .frames = 300},
    {.target = "screen:PVPStart", .folder = "docs/screens", .name = "PVPStart", .frames = 300},
    {.target = "screen:PVPIngame", .folder = "docs/screens", .name = "PVPIngame", .frames = 300},
    {.target = "screen:SkipForwardHelp",
     .folder = "docs/screens",
     .name = "SkipForwardHelp",
     .frames = 300},
    {.target = "screen:GameplayHelp",
     .folder = "docs/screens",
     .name = "GameplayHelp",
     .frames = 300},
    {.target = "screen:GarageHelp", .folder = "docs/screens", .name = "GarageHelp", .frames = 300},
    // The tutorial shows once the ball rolls into its zone (by frame 120); 50 frames later its
    // hand is mid-stroke.
    {.target = "tutorial:SwipeUp",
     .folder = "docs/screens",
     .name = "TutorialSwipeUp",
     .frames = 170},
    {.target = "tutorial:SwipeTurn",
     .folder = "docs/screens",
     .name = "TutorialSwipeTurn",
     .frames = 170},
    {.target = "screen:HUD",
     .folder = "docs/screens/landscape",
     .name = "HUD",
     .width = 960,
     .height = 540},
};

class PlayScreenPicturesTest : public testing::HeadlessRun {};

TEST_F(PlayScreenPicturesTest, EveryPlayScreenLooksAsItsPicture) {
  // No one touches the screen: a headless run would otherwise play the demo's swipes, and a
  // tutorial would count them.
  const std::filesystem::path still = folder.Path() / "no-input.json";
  std::ofstream(still) << "[]";
  for (const Picture& picture : PICTURES) {
    SCOPED_TRACE(picture.target + " in " + picture.folder);
    const std::filesystem::path shot = folder.Path() / (picture.name + ".png");
    std::filesystem::remove_all(Data());
    ASSERT_EQ(Run("--frames " + std::to_string(picture.frames) + " --size " +
                  std::to_string(picture.width) + "x" + std::to_string(picture.height) +
                  " --start " + picture.target + " --input-script " + testing::Quoted(still) +
                  " --screenshot " + testing::Quoted(shot)),
              0)
        << Output();
    auto bytes = engine::Files::ReadAllBytes(shot);
    ASSERT_TRUE(bytes) << "no screenshot: " << Output();
    std::string error;
    auto image = engine::Texture2D::Decode(*bytes, error);
    ASSERT_NE(image, nullptr) << error;
    engine::testing::GoldenImage::ExpectMatches(*image, picture.folder, picture.name);
  }
}

}  // namespace
}  // namespace vantu
