// The gallery's pages look as committed: docs/skins.png (every ball skin's art, drawn through the
// pool), docs/obstacle-skins.png (every obstacle look, loaded and sized as a level does) and
// docs/worlds.png (every world as the environment setter puts it on).
#include <gtest/gtest.h>

#include "app/tools/gallery/BallsPage.h"
#include "app/tools/gallery/ObstaclesPage.h"
#include "app/tools/gallery/WorldsPage.h"
#include "engine/core/Engine.h"
#include "tests/support/gl/GoldenImage.h"
#include "tests/support/gl/TestWindow.h"

namespace {

TEST(GalleryTest, TheBallsPageMatchesTheCommittedPicture) {
  if (!engine::testing::TestWindow(vantu::BallsPage::WIDTH, vantu::BallsPage::HEIGHT)) {
    GTEST_SKIP() << "no GL context";
  }
  engine::Engine engine;
  auto picture = vantu::BallsPage::Render(engine);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), vantu::BallsPage::WIDTH);
  EXPECT_EQ(picture->Height(), vantu::BallsPage::HEIGHT);
  engine::testing::GoldenImage::ExpectMatches(*picture, "docs", "skins");
}

TEST(GalleryTest, TheObstaclesPageMatchesTheCommittedPicture) {
  if (!engine::testing::TestWindow(vantu::ObstaclesPage::WIDTH, vantu::ObstaclesPage::HEIGHT)) {
    GTEST_SKIP() << "no GL context";
  }
  engine::Engine engine;
  auto picture = vantu::ObstaclesPage::Render(engine);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), vantu::ObstaclesPage::WIDTH);
  EXPECT_EQ(picture->Height(), vantu::ObstaclesPage::HEIGHT);
  engine::testing::GoldenImage::ExpectMatches(*picture, "docs", "obstacle-skins");
}

TEST(GalleryTest, TheWorldsPageMatchesTheCommittedPicture) {
  if (!engine::testing::TestWindow(vantu::WorldsPage::WIDTH, vantu::WorldsPage::HEIGHT)) {
    GTEST_SKIP() << "no GL context";
  }
  engine::Engine engine;
  auto picture = vantu::WorldsPage::Render(engine);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), vantu::WorldsPage::WIDTH);
  EXPECT_EQ(picture->Height(), vantu::WorldsPage::HEIGHT);
  engine::testing::GoldenImage::ExpectMatches(*picture, "docs", "worlds");
}

}  // namespace
