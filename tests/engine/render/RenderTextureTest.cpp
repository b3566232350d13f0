// Keeping a window-sized render target the window's size.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

TEST(RenderTextureTest, MatchSizeMakesATargetOnlyWhenTheSizeChanged) {
  std::shared_ptr<RenderTexture> target;
  ASSERT_TRUE(RenderTexture::MatchSize(target, 640, 360, 24));
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->Width(), 640);
  EXPECT_EQ(target->Height(), 360);
  EXPECT_EQ(target->DepthBits(), 24);

  const RenderTexture* first = target.get();
  EXPECT_FALSE(RenderTexture::MatchSize(target, 640, 360, 24));
  EXPECT_EQ(target.get(), first) << "a target of the right size stays the one shown";

  target->filterMode = FilterMode::Point;
  struct Case {
    int width, height, wantWidth, wantHeight;
  };
  for (const Case& c :
       {Case{1280, 360, 1280, 360}, Case{1280, 720, 1280, 720}, Case{0, -5, 1, 1}}) {
    const RenderTexture* before = target.get();
    EXPECT_TRUE(RenderTexture::MatchSize(target, c.width, c.height, 24)) << c.width;
    EXPECT_NE(target.get(), before) << c.width;
    EXPECT_EQ(target->Width(), c.wantWidth);
    EXPECT_EQ(target->Height(), c.wantHeight);
    EXPECT_EQ(target->filterMode, FilterMode::Point) << "the filter survives a resize";
  }
  // A minimised window reports 0 x 0: the 1 x 1 target it got is not made again every frame.
  EXPECT_FALSE(RenderTexture::MatchSize(target, 0, 0, 24));
}

}  // namespace
}  // namespace engine
