/*
 * Paints the listed stickers onto copies of two face textures and gives the results to four
 * materials. Repaint reads the original pixels once, then starts each call from fresh copies, so
 * stickers of the previous call do not remain. A number's position among the parsed numbers picks
 * the slot, and the number itself picks the sprite. OnDisable puts the original textures back, and
 * the next Repaint with both originals set replaces them again.
 */
#include "src/events/roadtrip/StickerMappingController.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/math/Color32.h"
#include "src/ball/views/StickerHandler.h"

namespace game {

namespace {

// Pixels are stored row by row with x running fastest, so (x, y) is entry y * width + x: on a
// texture 4 wide, (1, 2) is entry 9.
std::vector<engine::Color> ReadPixels(const engine::Texture2D& texture) {
  std::vector<engine::Color> pixels;
  pixels.reserve(static_cast<size_t>(texture.Width()) * static_cast<size_t>(texture.Height()));
  for (int y = 0; y < texture.Height(); ++y) {
    for (int x = 0; x < texture.Width(); ++x) pixels.push_back(texture.GetPixel(x, y).ToColor());
  }
  return pixels;
}

std::shared_ptr<engine::Texture2D> MakeTarget(int width) {
  auto target = std::make_shared<engine::Texture2D>(width, width);
  target->name = "stickers preview";
  target->mipmaps = false;
  return target;
}

void Upload(engine::Texture2D& texture, const std::vector<engine::Color>& pixels) {
  std::vector<engine::Color32> bytes;
  bytes.reserve(pixels.size());
  for (const engine::Color& c : pixels) bytes.push_back(engine::Color32::FromColor(c));
  texture.SetPixels(bytes);
  texture.Apply();
}

// The working copy of a face at the target's size: the original where it reaches, white beyond.
std::vector<engine::Color> WorkingCopy(const std::vector<engine::Color>& original,
                                       const engine::Texture2D& target) {
  // The resize cuts or extends the flat list at its end, so rows keep their place only when the
  // target is as wide as the original. A 4 by 2 original and a 4 by 4 target give 8 original
  // pixels, then 8 white ones.
  std::vector<engine::Color> pixels = original;
  pixels.resize(static_cast<size_t>(target.Width()) * static_cast<size_t>(target.Height()),
                engine::Color::WHITE);
  return pixels;
}

void SetMainTex(const std::shared_ptr<engine::Material>& material,
                const std::shared_ptr<engine::Texture2D>& texture) {
  if (material) material->SetTexture(StickerMappingController::MAIN_TEX, texture);
}

}  // namespace

// For " 3, x,5," the entries are 3, x, 5 and an empty one, and the result is 3 and 5. A skipped
// entry leaves no gap, so the numbers after it move to an earlier slot in Repaint.
std::vector<int> StickerMappingController::ParseList(std::string_view list) {
  std::vector<int> numbers;
  while (true) {
    const size_t comma = list.find(',');
    // With no comma left, the count is npos and the entry is the whole rest of the list.
    std::string_view entry = list.substr(0, comma);
    while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
    while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
    // The number must fill the entire entry: "3a" stops before the end and is dropped, and a value
    // too large for int gives an error. "-2" is accepted here and refused later by
    // GetStickerSprite.
    if (error == std::errc() && end == entry.data() + entry.size() && !entry.empty()) {
      numbers.push_back(value);
    }
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return numbers;
}

const engine::Sprite* StickerMappingController::GetStickerSprite(int sticker) const {
  // The lower bound matters: 0 would pass the size test and then index one before the first entry.
  if (sticker < 1 || static_cast<size_t>(sticker) > stickerSprites.size()) return nullptr;
  return stickerSprites[static_cast<size_t>(sticker - 1)].get();
}

void StickerMappingController::Repaint() {
  // Parsed before the texture check, so stickers follows the typed text even while a face texture
  // is not set.
  stickers = ParseList(stickersList);
  if (!originalTextureFace1 || !originalTextureFace2) return;
  // Filled only while empty, so changing an original texture later also requires clearing its
  // stored pixels.
  if (originalPixelsFace1.empty()) originalPixelsFace1 = ReadPixels(*originalTextureFace1);
  if (originalPixelsFace2.empty()) originalPixelsFace2 = ReadPixels(*originalTextureFace2);
  const int width = originalTextureFace1->Width();
  if (!targetTextureFace1) targetTextureFace1 = MakeTarget(width);
  if (!targetTextureFace2) targetTextureFace2 = MakeTarget(width);
  targetTextureFace1->filterMode = engine::FilterMode::Trilinear;
  targetTextureFace2->filterMode = engine::FilterMode::Trilinear;
  std::vector<engine::Color> face1 = WorkingCopy(originalPixelsFace1, *targetTextureFace1);
  std::vector<engine::Color> face2 = WorkingCopy(originalPixelsFace2, *targetTextureFace2);

  // Without locations no sticker is painted, but the plain copies are still uploaded and assigned.
  if (stickerLocations) {
    const std::vector<StickerLocations::StickerDetails>& slots = stickerLocations->stickers;
    // The list "7,2" puts sticker 7 in slot 0 and sticker 2 in slot 1.
    for (size_t i = 0; i < stickers.size(); ++i) {
      std::string why;
      if (i >= slots.size()) {
        why = "no placement at this position";
      } else {
        const StickerLocations::StickerDetails& slot = slots[i];
        engine::Texture2D* target = slot.face == 1   ? targetTextureFace1.get()
                                    : slot.face == 2 ? targetTextureFace2.get()
                                                     : nullptr;
        // A slot whose face is neither 1 nor 2 is passed over without a log entry.
        if (!target) continue;
        std::vector<engine::Color>& pixels = slot.face == 1 ? face1 : face2;
        const engine::Sprite* sprite = GetStickerSprite(stickers[i]);
        if (!sprite) {
          why = "no sprite for sticker number " + std::to_string(stickers[i]);
        } else if (StickerHandler::ApplySticker(sprite, slot.location, slot.angle, pixels,
                                                target->Width(), target->Height(), &why)) {
          continue;
        }
      }
      // Reached only when the sticker was not painted. The number logged is its position counted
      // from 0, not the sticker number, and the message comes again on each repaint while the
      // entry stays.
      engine::Log::Error("Failed to apply sticker " + std::to_string(i) + " : " + why);
    }
  }
  Upload(*targetTextureFace1, face1);
  Upload(*targetTextureFace2, face2);
  SetMainTex(materialFace1, targetTextureFace1);
  SetMainTex(materialFace1_unlit, targetTextureFace1);
  SetMainTex(materialFace2, targetTextureFace2);
  SetMainTex(materialFace2_unlit, targetTextureFace2);
}

// The stored pixels and target textures are kept, so enabling the component again repaints without
// reading the originals anew.
void StickerMappingController::OnDisable() {
  SetMainTex(materialFace1, originalTextureFace1);
  SetMainTex(materialFace1_unlit, originalTextureFace1);
  SetMainTex(materialFace2, originalTextureFace2);
  SetMainTex(materialFace2_unlit, originalTextureFace2);
}

}  // namespace game
