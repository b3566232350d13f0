// The play screens as a tester sees them: each preview of the in-game screens and the swipe
// tutorials drawn by the program itself, headless on a fresh data folder, compared with its
// picture under docs/screens/ (VANTU_UPDATE_GOLDENS=1 redraws them; look at them before
// committing). Portrait pictures are 540x960; the HUD is drawn in landscape too.
#include <gtest/gtest.h>

#include <filesystem>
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

const std::vector<Picture> PICTURES = {
    {.target = "screen:HUD", .folder = "docs/screens", .name = "HUD"},
    {.target = "screen:HUD",
     .folder = "docs/screens/landscape",
     .name = "HUD",
     .width = 960,
     .height = 540},
};

class PlayScreenPicturesTest : public testing::HeadlessRun {};

TEST_F(PlayScreenPicturesTest, EveryPlayScreenLooksAsItsPicture) {
  for (const Picture& picture : PICTURES) {
    SCOPED_TRACE(picture.target + " in " + picture.folder);
    const std::filesystem::path shot = folder.Path() / (picture.name + ".png");
    std::filesystem::remove_all(Data());
    ASSERT_EQ(Run("--frames " + std::to_string(picture.frames) + " --size " +
                  std::to_string(picture.width) + "x" + std::to_string(picture.height) +
                  " --start " + picture.target + " --screenshot " + testing::Quoted(shot)),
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
