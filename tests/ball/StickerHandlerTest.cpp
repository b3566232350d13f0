// Stamping stickers: the block's size, the turn of the picture inside it, its place on the
// target, blending by alpha, what falls outside, bad input; and the road-trip painter on faces of
// two different sizes, with slots reused and failures logged per sticker.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ViewScene.h"
#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture2D.h"
#include "src/ball/views/StickerHandler.h"
#include "src/ball/views/VisualSphereViewRoadTripStickers.h"

namespace game {
namespace {

using engine::Color;

// A sprite whose every pixel says where it is: red counts columns, green rows.
std::shared_ptr<engine::Sprite> CodedSprite(int width, int height) {
  // The texture is larger than the sprite: three columns and one row come before it, one of each
  // after it. These border pixels are coded too, but with values the sprite itself never has: for
  // width 8, column -3 gives -50, stored as 206, which decodes to 10. So a read outside the
  // rectangle shows up as a cell that no test expects.
  auto texture = std::make_shared<engine::Texture2D>(width + 4, height + 2);
  for (int y = 0; y < texture->Height(); ++y) {
    for (int x = 0; x < texture->Width(); ++x) {
      const int sx = x - 3;
      const int sy = y - 1;
      // A byte holds these codes up to index 12, which gives 250. Index 13 would give 270, wrap to
      // 14 and read as index 0, so larger sprites can't be coded this way.
      texture->SetPixel(x, y,
                        engine::Color32(static_cast<uint8_t>(sx * 20 + 10),
                                        static_cast<uint8_t>(sy * 20 + 10), 0, 255));
    }
  }
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->texture = texture;
  // Placed off the texture's corner, so the rectangle counts.
  sprite->rect = engine::Rect(3, 1, static_cast<float>(width), static_cast<float>(height));
  return sprite;
}

struct Cell {
  int sx;
  int sy;
};

// Undoes the coding by rounding to the nearest step of 20, which absorbs small float errors. An
// untouched cell has red 0, and (0 - 10) / 20 = -0.5 rounds away from zero to -1, so it can't pass
// for a sprite pixel.
Cell Decode(const Color& c) {
  return {static_cast<int>(std::lround((c.r * 255 - 10) / 20)),
          static_cast<int>(std::lround((c.g * 255 - 10) / 20))};
}

// Alpha 0 marks a cell as unpainted. An opaque sticker pixel replaces such a cell completely, so
// its position code survives for Decode.
std::vector<Color> Blank(int width, int height) {
  return std::vector<Color>(static_cast<size_t>(width * height), Color(0, 0, 0, 0));
}

// The block for an 8 x 8 sprite is ceil(16 x 5 / 7) = 12 cells, as large as the target, and the
// picture begins (12 - 8) / 2 = 2 cells in.
TEST(StickerHandlerTest, AtAngleZeroTheSpriteStandsUprightInTheMiddleOfItsBlock) {
  const auto sprite = CodedSprite(8, 8);
  std::vector<Color> target = Blank(12, 12);
  ASSERT_TRUE(game::StickerHandler::ApplySticker(sprite.get(), {0.5f, 0.5f}, 0, target, 12, 12));
  int painted = 0;
  for (int row = 0; row < 12; ++row) {
    for (int col = 0; col < 12; ++col) {
      const Color& c = target[static_cast<size_t>(col + row * 12)];
      if (c.a == 0) continue;
      ++painted;
      const Cell cell = Decode(c);
      EXPECT_EQ(cell.sx, col - 2) << col << "," << row;
      // Up stays up; samples on a pixel border may fall a row either way.
      EXPECT_TRUE(cell.sy == row - 1 || cell.sy == row - 2) << col << "," << row;
      EXPECT_TRUE(col >= 2 && col <= 9 && row >= 1 && row <= 9) << col << "," << row;
    }
  }
  // The row check is loose by one, so this count ensures that the picture neither gains nor loses
  // a row.
  EXPECT_EQ(painted, 64);
}

TEST(StickerHandlerTest, AtMinusNinetyItTurnsAQuarterClockwise) {
  const auto sprite = CodedSprite(8, 8);
  std::vector<Color> target = Blank(12, 12);
  ASSERT_TRUE(game::StickerHandler::ApplySticker(sprite.get(), {0.5f, 0.5f}, -90, target, 12, 12));
  // Walks the sprite rather than the target, so each source pixel must be found at its turned
  // place: (0, 0) at column 2, row 9, and (7, 0) at column 2, row 2. A hole decodes to -1 and
  // fails.
  for (int sx = 0; sx < 8; ++sx) {
    for (int sy = 0; sy < 8; ++sy) {
      // The sprite's up points right, its right points down.
      const Cell cell = Decode(target[static_cast<size_t>((2 + sy) + (9 - sx) * 12)]);
      EXPECT_EQ(cell.sx, sx);
      EXPECT_EQ(cell.sy, sy);
    }
  }
}

TEST(StickerHandlerTest, At45TheFirstPixelIsAtTheBottomAndTheLastAtTheTop) {
  const auto sprite = CodedSprite(8, 8);
  std::vector<Color> target = Blank(12, 12);
  ASSERT_TRUE(game::StickerHandler::ApplySticker(sprite.get(), {0.5f, 0.5f}, 45, target, 12, 12));
  // The start values lie outside the target and differ from each other, so a target without paint
  // fails too. Rows are scanned upwards and the last match wins, so a corner pixel (0, 0) that
  // also appeared in a higher row would fail the comparison with the lowest row.
  int lowest = 12;
  int highest = -1;
  int firstRow = -1;
  int lastRow = -1;
  for (int row = 0; row < 12; ++row) {
    for (int col = 0; col < 12; ++col) {
      const Color& c = target[static_cast<size_t>(col + row * 12)];
      if (c.a == 0) continue;
      lowest = std::min(lowest, row);
      highest = std::max(highest, row);
      const Cell cell = Decode(c);
      if (cell.sx == 0 && cell.sy == 0) firstRow = row;
      if (cell.sx == 7 && cell.sy == 7) lastRow = row;
    }
  }
  EXPECT_EQ(firstRow, lowest);
  EXPECT_EQ(lastRow, highest);
}

TEST(StickerHandlerTest, ALargeStickerFillsItsBlockAtItsPlace) {
  // 100 x 100: a block of ceil(200 x 5 / 7) = 143, the picture 21 in from its corner.
  auto texture = std::make_shared<engine::Texture2D>(100, 100);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) texture->SetPixel(x, y, engine::Color32(255, 0, 0, 255));
  }
  const auto sprite = engine::Sprite::Whole(texture);
  std::vector<Color> target = Blank(200, 200);
  ASSERT_TRUE(game::StickerHandler::ApplySticker(sprite.get(), {0.5f, 0.5f}, 0, target, 200, 200));
  // The range starts crossed, so an empty target fails. The picture keeps its hundred columns, 49
  // to 49 + 99 = 148, although the block around it is larger.
  int minX = 200, maxX = -1;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      if (target[static_cast<size_t>(x + y * 200)].a == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
    }
  }
  // The corner is R(0.5 x 200 - 71.5) = 28 (half to even), the picture from 28 + 21.
  EXPECT_EQ(minX, 49);
  EXPECT_EQ(maxX, 148);
}

// The picture fills cells 2 to 9 of the block, which is -4 to 3 on the target, so only 0 to 3
// remains. Every target cell is compared because an unclipped column would wrap: column -4 of row
// 1 has index 16 and would paint the right side of row 0.
TEST(StickerHandlerTest, AStickerAtTheCornerKeepsOnlyItsUpperRightQuarter) {
  const auto sprite = CodedSprite(8, 8);
  std::vector<Color> target = Blank(20, 20);
  ASSERT_TRUE(game::StickerHandler::ApplySticker(sprite.get(), {0, 0}, -90, target, 20, 20));
  // The block runs from -6 to 5: only its cells 6 to 11 land, at 0 to 5.
  for (int row = 0; row < 20; ++row) {
    for (int col = 0; col < 20; ++col) {
      const bool painted = target[static_cast<size_t>(col + row * 20)].a > 0;
      const bool inQuarter = col <= 3 && row <= 3;
      EXPECT_EQ(painted, inQuarter) << col << "," << row;
    }
  }
}

TEST(StickerHandlerTest, HalfTransparentPixelsBlendEveryChannel) {
  auto texture = std::make_shared<engine::Texture2D>(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, engine::Color32(255, 0, 0, 128));
  }
  const auto sprite = engine::Sprite::Whole(texture);
  std::vector<Color> target(64, Color(0, 0, 1, 1));
  ASSERT_TRUE(game::StickerHandler::ApplySticker(sprite.get(), {0.5f, 0.5f}, -90, target, 8, 8));
  // Each channel moves from the target's value to the sticker's by the sticker's alpha, and alpha
  // is treated like the rest. An opaque target therefore drops to about 0.75 instead of staying at
  // 1.
  const float a = 128.0f / 255.0f;
  const Color& blended = target[static_cast<size_t>(4 + 4 * 8)];
  EXPECT_NEAR(blended.r, a, 1e-5f);
  EXPECT_NEAR(blended.b, 1 - a, 1e-5f);
  EXPECT_NEAR(blended.a, 1 + (a - 1) * a, 1e-5f) << "0.75 for an alpha of one half";
  EXPECT_EQ(target[0], Color(0, 0, 1, 1)) << "transparent cells leave the target alone";
}

TEST(StickerHandlerTest, BadInputIsRefusedAndTouchesNothing) {
  const auto sprite = CodedSprite(8, 8);
  std::vector<Color> target = Blank(12, 12);
  std::string error;
  EXPECT_FALSE(
      game::StickerHandler::ApplySticker(nullptr, {0.5f, 0.5f}, 0, target, 12, 12, &error));
  EXPECT_EQ(error, "no sprite");
  // 10 x 12 gives 120 pixels where 144 are announced; without the check, writing would run past
  // the end of the vector.
  std::vector<Color> shorter = Blank(10, 12);
  EXPECT_FALSE(
      game::StickerHandler::ApplySticker(sprite.get(), {0.5f, 0.5f}, 0, shorter, 12, 12, &error));
  EXPECT_NE(error.find("120 pixels, not 12 x 12"), std::string::npos) << error;
  EXPECT_TRUE(std::all_of(shorter.begin(), shorter.end(), [](const Color& c) { return c.a == 0; }));
  auto outside = std::make_shared<engine::Sprite>(*sprite);
  // The copy shares the 12-pixel-wide texture, but its rectangle reaches column 18.
  outside->rect = engine::Rect(10, 0, 8, 8);
  EXPECT_FALSE(
      game::StickerHandler::ApplySticker(outside.get(), {0.5f, 0.5f}, 0, target, 12, 12, &error));
}

// Positive angles turn counterclockwise: (1, 0) by 90 becomes (0, 1). That fits the sticker tests,
// where -90 turns clockwise. The tolerance is needed because the cosine of 90 degrees isn't
// exactly 0 in floats.
TEST(StickerHandlerTest, RotationsTakeDegrees) {
  EXPECT_NEAR(game::StickerHandler::rot_x(90, 1, 0), 0, 1e-6f);
  EXPECT_NEAR(game::StickerHandler::rot_y(90, 1, 0), 1, 1e-6f);
  EXPECT_NEAR(game::StickerHandler::rot_x(180, 0, 1), 0, 1e-6f);
  EXPECT_NEAR(game::StickerHandler::rot_y(180, 0, 1), -1, 1e-6f);
}

class RoadTripPainterTest : public testing::ViewScene {
 protected:
  static std::shared_ptr<engine::Texture2D> Plain(int width, int height, engine::Color32 color) {
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) texture->SetPixel(x, y, color);
    }
    return texture;
  }

  // Builds a painter with two materials, three sprites and one slot for each of faces 1, 2 and 3.
  // The faces are plain blue and green and the stickers red, so one pixel tells whether a sticker
  // landed there.
  VisualSphereViewRoadTripStickers* Painter() {
    engine::GameObject* go = engine::GameObject::Create("Tire_5");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterials(
        {std::make_shared<engine::Material>(), std::make_shared<engine::Material>()});
    auto* painter = go->AddComponent<VisualSphereViewRoadTripStickers>();
    // One face is wide and the other tall, so sharing a size between them or swapping width and
    // height can't go unnoticed.
    painter->originalTextureFace1 = Plain(64, 32, engine::Color32(0, 0, 255, 255));
    painter->originalTextureFace2 = Plain(16, 48, engine::Color32(0, 255, 0, 255));
    painter->materialFace1 = renderer->GetSharedMaterials()[0];
    painter->materialFace2 = renderer->GetSharedMaterials()[1];
    for (int i = 0; i < 3; ++i) {
      painter->stickerSprites.push_back(
          engine::Sprite::Whole(Plain(6, 6, engine::Color32(255, 0, 0, 255))));
    }
    painter->stickerLocations = std::make_shared<StickerLocations>();
    painter->stickerLocations->stickers = {
        {1, {0.5f, 0.5f}, 0}, {2, {0.5f, 0.5f}, 0}, {3, {0.5f, 0.5f}, 0}};
    return painter;
  }
};

TEST_F(RoadTripPainterTest, EachFaceIsPaintedAtItsOwnSize) {
  VisualSphereViewRoadTripStickers* painter = Painter();
  painter->SetStickers({1, 2}, false);
  // The painted textures are static members, not owned by this painter, and the materials must
  // point to these same objects, not to equal copies.
  const auto& face1 = VisualSphereViewRoadTripStickers::finalTextureFace1;
  const auto& face2 = VisualSphereViewRoadTripStickers::finalTextureFace2;
  ASSERT_TRUE(face1 && face2);
  EXPECT_EQ(face1->Width(), 64);
  EXPECT_EQ(face1->Height(), 32);
  EXPECT_EQ(face2->Width(), 16);
  EXPECT_EQ(face2->Height(), 48);
  EXPECT_EQ(face1->GetPixel(32, 16), engine::Color32(255, 0, 0, 255)) << "sticker 1 on face 1";
  EXPECT_EQ(face1->GetPixel(2, 2), engine::Color32(0, 0, 255, 255));
  EXPECT_EQ(face2->GetPixel(8, 24), engine::Color32(255, 0, 0, 255)) << "sticker 2 on face 2";
  EXPECT_EQ(face2->GetPixel(1, 45), engine::Color32(0, 255, 0, 255));
  EXPECT_EQ(painter->materialFace1->GetTexture("_MainTex"), face1);
  EXPECT_EQ(painter->materialFace2->GetTexture("_MainTex"), face2);
}

TEST_F(RoadTripPainterTest, SlotsAreReusedAndAFailedStickerIsLoggedAndSkipped) {
  VisualSphereViewRoadTripStickers* painter = Painter();
  // Sticker i goes to slot i % 2. Number 2, third in the list, so lands on slot 0 at (0.25 x 64,
  // 0.5 x 32) = (16, 16), the pixel read below. It is red only if painting went on after number 9
  // had failed on that slot.
  painter->stickerLocations->stickers = {{1, {0.25f, 0.5f}, 0}, {7, {0.5f, 0.5f}, 0}};
  engine::LogCapture log;
  // Four stickers on two slots: 0 and 2 on face 1's slot, 1 and 3 on the slot of no face; sticker
  // number 9 has no sprite.
  painter->SetStickers({9, 1, 2, 3}, false);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "Failed to apply sticker 0 : no sprite for sticker number 9"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "the slot of face 7 places nothing";
  EXPECT_EQ(VisualSphereViewRoadTripStickers::finalTextureFace1->GetPixel(16, 16),
            engine::Color32(255, 0, 0, 255))
      << "sticker 2 reused slot 0";
}

}  // namespace
}  // namespace game
