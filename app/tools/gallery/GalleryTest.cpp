// Every gallery page looks as committed: docs/skins.png (every ball skin's art, drawn through the
// pool), docs/obstacle-skins.png (every obstacle look, loaded and sized as a level does),
// docs/worlds.png (every world as the environment setter puts it on), docs/ui-elements.png
// (the game's interface elements in its style) and docs/ui-widgets.png (the small widgets,
// streams and 3D pieces caught mid-motion).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/tools/gallery/Pages.h"
#include "engine/core/Engine.h"
#include "tests/support/gl/GoldenImage.h"
#include "tests/support/gl/TestWindow.h"

namespace vantu {
// Test listings name the page, not its bytes.
void PrintTo(const GalleryPage& page, std::ostream* out) { *out << page.name; }
}  // namespace vantu

namespace {

class GalleryTest : public ::testing::TestWithParam<vantu::GalleryPage> {};

TEST_P(GalleryTest, ThePageMatchesTheCommittedPicture) {
  const vantu::GalleryPage& page = GetParam();
  if (!engine::testing::TestWindow(page.width, page.height)) GTEST_SKIP() << "no GL context";
  engine::Engine engine;
  auto picture = page.render(engine);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), page.width);
  EXPECT_EQ(picture->Height(), page.height);
  engine::testing::GoldenImage::ExpectMatches(*picture, "docs", std::string(page.picture));
}

std::string PageTestName(const ::testing::TestParamInfo<vantu::GalleryPage>& page) {
  std::string name;
  for (char c : page.param.name) name += c == '-' ? '_' : c;
  return name;
}

INSTANTIATE_TEST_SUITE_P(Pages, GalleryTest,
                         ::testing::ValuesIn(vantu::GalleryPagesBegin(), vantu::GalleryPagesEnd()),
                         PageTestName);

}  // namespace
