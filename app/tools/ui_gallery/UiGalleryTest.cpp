// The sample screen looks as committed in docs/ui-gallery.png.
#include <gtest/gtest.h>

#include "app/tools/ui_gallery/UiGallery.h"
#include "engine/core/Engine.h"
#include "engine/input/Screen.h"
#include "tests/support/gl/GoldenImage.h"
#include "tests/support/gl/TestWindow.h"

namespace {

TEST(UiGalleryTest, SampleScreenMatchesTheCommittedPicture) {
  // Render also gives null without a GL context, so the skip has to come first; past it, a null
  // picture counts as a failure. The ASSERT stops the test before the picture is dereferenced.
  if (!engine::testing::TestWindow(UiGallery::WIDTH, UiGallery::HEIGHT)) {
    GTEST_SKIP() << "no GL context";
  }
  engine::Engine engine;
  auto picture = UiGallery::Render(engine);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), UiGallery::WIDTH);
  EXPECT_EQ(picture->Height(), UiGallery::HEIGHT);
  engine::testing::GoldenImage::ExpectMatches(*picture, "docs", "ui-gallery");
}

}  // namespace
