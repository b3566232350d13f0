// The balls page looks as committed in docs/skins.png: every skin's art, drawn through the pool.
#include <gtest/gtest.h>

#include "app/tools/gallery/BallsPage.h"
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

}  // namespace
