// The gallery's pages look as committed: docs/skins.png (every ball skin's art, drawn through the
// pool), docs/obstacle-skins.png (every obstacle look, loaded and sized as a level does) and
// docs/ui-elements.png (the game's interface elements in its style).
#include <gtest/gtest.h>

#include "app/tools/gallery/BallsPage.h"
#include "app/tools/gallery/ObstaclesPage.h"
#include "app/tools/gallery/UiElementsPage.h"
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

TEST(GalleryTest, TheInterfaceElementsPageMatchesTheCommittedPicture) {
  if (!engine::testing::TestWindow(vantu::UiElementsPage::WIDTH, vantu::UiElementsPage::HEIGHT)) {
    GTEST_SKIP() << "no GL context";
  }
  engine::Engine engine;
  auto picture = vantu::UiElementsPage::Render(engine);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), vantu::UiElementsPage::WIDTH);
  EXPECT_EQ(picture->Height(), vantu::UiElementsPage::HEIGHT);
  engine::testing::GoldenImage::ExpectMatches(*picture, "docs", "ui-elements");
}

}  // namespace
