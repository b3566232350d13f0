// The stickers preview: the typed list's parse, a repaint that stamps each number at its own
// position's placement (no wrap-around, failures logged and passed), and the faces given back
// when it is disabled.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/events/roadtrip/StickerMappingController.h"

namespace game {
namespace {

using engine::Color32;

// One colour all over, so a single sampled pixel tells which image it came from.
std::shared_ptr<engine::Texture2D> Plain(int width, int height, Color32 color) {
  auto texture = std::make_shared<engine::Texture2D>(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) texture->SetPixel(x, y, color);
  }
  return texture;
}

// An entry that is not wholly an integer is dropped, not cut short: "2.5" does not become 2, nor
// "9a" 9. Spaces around a number are allowed and empty entries are skipped. Range is not the
// parser's concern, so -1 and 16 are kept.
TEST(StickerMappingControllerTest, TheListKeepsTheWholeNumbersInOrder) {
  struct Case {
    const char* list;
    std::vector<int> numbers;
  };
  const Case cases[] = {
      {"3,x,5", {3, 5}}, {"", {}},       {"12", {12}},        {" 4 , 2 ", {4, 2}},
      {"1,,2,", {1, 2}}, {"2.5,7", {7}}, {"-1,16", {-1, 16}}, {"9a,8", {8}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StickerMappingController::ParseList(c.list), c.numbers) << '"' << c.list << '"';
  }
}

class StickerMappingControllerPaintTest : public ::testing::Test {
 protected:
  // Neither face colour has any red and the stickers have nothing else, so a face pixel cannot be
  // taken for a sticker.
  static constexpr Color32 BLUE{0, 0, 255, 255};
  static constexpr Color32 GREEN{0, 255, 0, 255};

  // A preview with both faces, their lit and unlit materials, five stickers and only two
  // placements, one on each face. Tests set stickersList and call Repaint themselves.
  StickerMappingController* Preview() {
    auto* preview = engine::GameObject::Create("Preview")->AddComponent<StickerMappingController>();
    preview->originalTextureFace1 = Plain(32, 32, BLUE);
    preview->originalTextureFace2 = Plain(32, 32, GREEN);
    preview->materialFace1 = std::make_shared<engine::Material>();
    preview->materialFace1_unlit = std::make_shared<engine::Material>();
    preview->materialFace2 = std::make_shared<engine::Material>();
    preview->materialFace2_unlit = std::make_shared<engine::Material>();
    // Sticker n is a plain square of red n * 40.
    for (int n = 1; n <= 5; ++n) {
      // Number n sits at index n - 1, so sticker 3 has red 120 and sticker 5 red 200. A seventh
      // sticker would need 280 and no longer fit the byte.
      preview->stickerSprites.push_back(
          engine::Sprite::Whole(Plain(6, 6, Color32(static_cast<uint8_t>(n * 40), 0, 0, 255))));
    }
    preview->stickerLocations = std::make_shared<StickerLocations>();
    // Each entry gives the face, the position as a fraction of the texture, and the rotation. On a
    // 32 pixel face, 0.25 and 0.5 are pixel (8, 16), and 0.75 and 0.5 are (24, 16), the points the
    // tests sample. The quarter turn does not change a plain square's centre.
    preview->stickerLocations->stickers = {{1, {0.25f, 0.5f}, 0}, {2, {0.75f, 0.5f}, 90}};
    return preview;
  }

  engine::Engine engine;
};

TEST_F(StickerMappingControllerPaintTest, EachNumberGoesToItsPositionsPlacement) {
  StickerMappingController* preview = Preview();
  // The "x" is dropped before positions are counted, so 5 is the second number and takes placement
  // 1, not 2.
  preview->stickersList = "3,x,5";
  preview->Repaint();
  EXPECT_EQ(preview->stickers, (std::vector<int>{3, 5}));
  ASSERT_TRUE(preview->targetTextureFace1 && preview->targetTextureFace2);
  EXPECT_EQ(preview->targetTextureFace1->Width(), 32);
  EXPECT_EQ(preview->targetTextureFace1->GetPixel(8, 16), Color32(120, 0, 0, 255))
      << "sticker 3 at placement 0 on face 1";
  // The other placement's spot on this face stays bare, which shows that sticker 5 went to face 2
  // alone.
  EXPECT_EQ(preview->targetTextureFace1->GetPixel(24, 16), BLUE);
  EXPECT_EQ(preview->targetTextureFace2->GetPixel(24, 16), Color32(200, 0, 0, 255))
      << "sticker 5 at placement 1 on face 2";
  EXPECT_EQ(preview->targetTextureFace2->GetPixel(8, 16), GREEN);
  // Texture pointers are compared here: the lit and unlit materials of a face must share the one
  // painted texture.
  EXPECT_EQ(preview->materialFace1->GetTexture("_MainTex"), preview->targetTextureFace1);
  EXPECT_EQ(preview->materialFace1_unlit->GetTexture("_MainTex"), preview->targetTextureFace1);
  EXPECT_EQ(preview->materialFace2_unlit->GetTexture("_MainTex"), preview->targetTextureFace2);
}

TEST_F(StickerMappingControllerPaintTest, EveryRepaintStartsFromTheUnstickeredFaces) {
  StickerMappingController* preview = Preview();
  preview->stickersList = "1";
  preview->Repaint();
  // An empty list still has to repaint. Stamping onto the previous target would leave red 40 from
  // sticker 1 at (8, 16).
  preview->stickersList = "";
  preview->Repaint();
  EXPECT_EQ(preview->targetTextureFace1->GetPixel(8, 16), BLUE) << "the removed sticker is gone";
}

TEST_F(StickerMappingControllerPaintTest, AFailedPositionIsLoggedAndTheRestPainted) {
  StickerMappingController* preview = Preview();
  // Position 0 asks for a sprite that does not exist, position 1 is good, and position 2 is past
  // the two placements. A failed position still uses up its placement, so sticker 2 lands on
  // placement 1, on face 2, with red 80.
  preview->stickersList = "9,2,4";
  engine::LogCapture log;
  preview->Repaint();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "Failed to apply sticker 0 : no sprite for sticker number 9"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to apply sticker 2 :"))
      << "two placements: the third sticker has none, and none is reused";
  EXPECT_EQ(preview->targetTextureFace2->GetPixel(24, 16), Color32(80, 0, 0, 255));
}

TEST_F(StickerMappingControllerPaintTest, DisablingGivesTheMaterialsTheirOwnFacesBack) {
  StickerMappingController* preview = Preview();
  preview->stickersList = "1,2";
  preview->Repaint();
  // All four materials must point at the original textures again, not at copies that look the
  // same, hence the pointer comparisons.
  preview->OnDisable();
  EXPECT_EQ(preview->materialFace1->GetTexture("_MainTex"), preview->originalTextureFace1);
  EXPECT_EQ(preview->materialFace1_unlit->GetTexture("_MainTex"), preview->originalTextureFace1);
  EXPECT_EQ(preview->materialFace2->GetTexture("_MainTex"), preview->originalTextureFace2);
  EXPECT_EQ(preview->materialFace2_unlit->GetTexture("_MainTex"), preview->originalTextureFace2);
}

}  // namespace
}  // namespace game
