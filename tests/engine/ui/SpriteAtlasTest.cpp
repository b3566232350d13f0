/*
 * Checks the built-in sprite atlas by reading its pixels: which names exist, that their cells stay
 * apart, and that the drawn shapes have the right form and direction. Sprites share one texture
 * and differ in their rectangles, so pixel checks go through a helper that adds the cell's origin.
 * The last tests cover lookups by name and by resource path, including the error logged for an
 * unknown name.
 */
#include <gtest/gtest.h>

#include "engine/base/LogCapture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiTextComponents.h"

namespace engine {
namespace {

// Takes x and y from the cell's lower left corner and returns the alpha as a number from 0 to 255.
// The coordinates are not checked against the cell, so a larger one reads a neighbour.
int Alpha(const Sprite& sprite, int x, int y) {
  return sprite.texture
      ->GetPixel(static_cast<int>(sprite.rect.x) + x, static_cast<int>(sprite.rect.y) + y)
      .a;
}

TEST(SpriteAtlas, EveryNamedPictureIsDrawnInItsOwnCell) {
  const SpriteAtlas& atlas = SpriteAtlas::Default();
  const char* expected[] = {
      "white",      "panel",        "panel_small",   "panel_outline", "pill",         "circle",
      "ring",       "ring_thin",    "glow",          "arrow_left",    "arrow_right",  "arrow_up",
      "arrow_down", "chevron_left", "chevron_right", "star",          "star_outline", "coin",
      "key",        "ticket",       "ball",          "lock",          "check",        "cross",
      "plus",       "minus",        "heart",         "play",          "pause",        "gear",
      "bag",        "trophy",       "crown",         "medal",         "hand",         "glasses",
      "globe",      "wheel",        "gift",          "chest",         "speaker",      "note",
      "clock",      "social_chat",  "social_share",  "social_camera"};
  // The count catches a picture added to the atlas but not to this list; the loop catches one that
  // is missing.
  EXPECT_EQ(atlas.Names().size(), std::size(expected));
  std::vector<Rect> cells;
  for (const char* name : expected) {
    SCOPED_TRACE(name);
    auto sprite = atlas.Get(name);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, name);
    EXPECT_EQ(sprite->texture, atlas.Texture());
    const Rect& r = sprite->rect;
    // At least one pixel stays free between a cell and the texture's border.
    EXPECT_GE(r.x, 1);
    EXPECT_GE(r.y, 1);
    EXPECT_LE(r.XMax(), atlas.Texture()->Width() - 1);
    EXPECT_LE(r.YMax(), atlas.Texture()->Height() - 1);
    // Compared before the cell joins the list, so it is never tested against itself, and each pair
    // is checked once.
    for (const Rect& other : cells) EXPECT_FALSE(r.Overlaps(other));
    cells.push_back(r);
    // Ink, with anti-aliased edges (partial coverage) on every shape but the plain square.
    int opaque = 0;
    int partial = 0;
    for (int y = 0; y < r.height; ++y) {
      for (int x = 0; x < r.width; ++x) {
        const int a = Alpha(*sprite, x, y);
        // A comparison adds 1 when true and 0 when false.
        opaque += a == 255;
        partial += a > 0 && a < 255;
      }
    }
    // The minimum of 400 covered pixels rules out a blank or nearly blank cell.
    EXPECT_GT(opaque + partial, 400);
    if (std::string(name) != "white") {
      EXPECT_GT(partial, 10);
    }
  }
}

TEST(SpriteAtlas, PanelsAreSlicedAndShapesPointTheRightWay) {
  const SpriteAtlas& atlas = SpriteAtlas::Default();
  auto panel = atlas.Get("panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->border, Vector4(32, 32, 32, 32));
  // Rounded corners are clear, edges and centre solid.
  EXPECT_EQ(Alpha(*panel, 2, 2), 0);
  // At x = 64 the sample is past the 32-unit corner, so even two pixels from the edge the panel is
  // solid.
  EXPECT_EQ(Alpha(*panel, 64, 2), 255);
  EXPECT_EQ(Alpha(*panel, 64, 64), 255);
  EXPECT_EQ(atlas.Get("circle")->border, Vector4(0));

  // Rows run bottom-up: the up arrow's tip is near the top of its cell, the down arrow's near
  // the bottom; a ring is hollow.
  auto up = atlas.Get("arrow_up");
  auto down = atlas.Get("arrow_down");
  EXPECT_EQ(Alpha(*up, 64, 118), 255);
  EXPECT_EQ(Alpha(*up, 64, 2), 0);
  EXPECT_EQ(Alpha(*down, 64, 10), 255);
  auto ring = atlas.Get("ring");
  EXPECT_EQ(Alpha(*ring, 64, 64), 0);
  // 52 above the centre lies on the band of the ring.
  EXPECT_EQ(Alpha(*ring, 64, 64 + 52), 255);
}

TEST(SpriteAtlas, UnknownNamesAreReported) {
  // The capture has to exist before the lookup, or the error would be logged without being
  // recorded.
  LogCapture log;
  EXPECT_EQ(SpriteAtlas::Default().Get("dragon"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "dragon"));
  EXPECT_FALSE(SpriteAtlas::Default().Has("dragon"));
  EXPECT_TRUE(SpriteAtlas::Default().Has("coin"));
}

TEST(SpriteAtlas, LayoutsNameAtlasSpritesByPath) {
  UiTextComponents::Register();
  // The path must lead to the very sprite the atlas returns, not to an equal copy.
  EXPECT_EQ(Resources::LoadSprite("Atlas/coin"), SpriteAtlas::Default().Get("coin"));
  LogCapture log;
  EXPECT_EQ(Resources::LoadSprite("Atlas/dragon"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "dragon"));
}

}  // namespace
}  // namespace engine
