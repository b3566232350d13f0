/*
 * Paints stickers over copies of the two face textures and puts the results on this component's
 * own material clones. The first SetStickers clones the materials and reads the original pixels;
 * every repaint starts from those pixels, so stickers from an earlier list don't remain. The
 * painted textures and the count they were made for are static, so another view with the same
 * number of stickers can take them over without painting.
 */
#include "src/ball/views/VisualSphereViewRoadTripStickers.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color32.h"
#include "engine/render/Renderer.h"
#include "src/ball/views/StickerHandler.h"

namespace game {

namespace {

// Goes row by row from y = 0, so pixel (x, y) lands at index y * width + x. A null texture gives
// an empty list.
std::vector<engine::Color> ReadPixels(const engine::Texture2D* texture) {
  std::vector<engine::Color> pixels;
  if (!texture) return pixels;
  pixels.reserve(static_cast<size_t>(texture->Width()) * static_cast<size_t>(texture->Height()));
  for (int y = 0; y < texture->Height(); ++y) {
    for (int x = 0; x < texture->Width(); ++x) pixels.push_back(texture->GetPixel(x, y).ToColor());
  }
  return pixels;
}

// A texture the size of the original, for painting.
std::shared_ptr<engine::Texture2D> PaintedLike(const engine::Texture2D* original) {
  // A missing original gives a 1 by 1 texture, so Paint has a target for both faces.
  const int width = original ? original->Width() : 1;
  const int height = original ? original->Height() : 1;
  auto painted = std::make_shared<engine::Texture2D>(width, height);
  painted->name = original ? original->name + " (stickers)" : "stickers";
  painted->filterMode = engine::FilterMode::Trilinear;
  painted->mipmaps = false;
  if (original) painted->wrapMode = original->wrapMode;
  return painted;
}

void Upload(engine::Texture2D& texture, const std::vector<engine::Color>& pixels) {
  std::vector<engine::Color32> bytes;
  bytes.reserve(pixels.size());
  for (const engine::Color& c : pixels) bytes.push_back(engine::Color32::FromColor(c));
  texture.SetPixels(bytes);
  texture.Apply();
}

}  // namespace

void VisualSphereViewRoadTripStickers::ResetShared() {
  finalTextureFace1.reset();
  finalTextureFace2.reset();
  stickersCount = 0;
}

void VisualSphereViewRoadTripStickers::InitializeFaces() {
  if (auto* renderer = GetComponent<engine::Renderer>()) {
    std::vector<std::shared_ptr<engine::Material>> list = renderer->GetSharedMaterials();
    // Replaces the member with a clone and puts that same clone in the renderer's slot, so a
    // texture set on the member later shows on this renderer. A negative index leaves the
    // renderer's list alone; an index past the end grows it, so index 1 with one material gives
    // two slots.
    auto place = [&list](std::shared_ptr<engine::Material>& material, int32_t index) {
      if (!material) return;
      material = material->Clone();
      if (index < 0) return;
      if (list.size() <= static_cast<size_t>(index)) list.resize(static_cast<size_t>(index) + 1);
      list[static_cast<size_t>(index)] = material;
    };
    place(materialFace1, materialIndexFace1);
    place(materialFace2, materialIndexFace2);
    renderer->SetSharedMaterials(std::move(list));
  }
  originalPixelsFace1 = ReadPixels(originalTextureFace1.get());
  originalPixelsFace2 = ReadPixels(originalTextureFace2.get());
  initialized = true;
}

void VisualSphereViewRoadTripStickers::SetStickers(const std::vector<int32_t>& stickers,
                                                   bool forcedUpdate) {
  if (!initialized) InitializeFaces();
  // Only the length of the list is compared: another list of equal length is painted only when
  // forced.
  const bool rebuild = forcedUpdate || !finalTextureFace1 || !finalTextureFace2 ||
                       static_cast<int32_t>(stickers.size()) != stickersCount;
  if (rebuild) Paint(stickers);
  // Runs even without a repaint, because this component's clones may not carry the shared textures
  // yet.
  if (materialFace1) materialFace1->SetTexture(MAIN_TEX, finalTextureFace1);
  if (materialFace2) materialFace2->SetTexture(MAIN_TEX, finalTextureFace2);
}

void VisualSphereViewRoadTripStickers::Paint(const std::vector<int32_t>& stickers) {
  stickersCount = static_cast<int32_t>(stickers.size());
  finalTextureFace1 = PaintedLike(originalTextureFace1.get());
  finalTextureFace2 = PaintedLike(originalTextureFace2.get());
  std::vector<engine::Color> face1 = originalPixelsFace1;
  std::vector<engine::Color> face2 = originalPixelsFace2;
  // An unreadable original paints as plain white rather than leaving the array short.
  face1.resize(static_cast<size_t>(finalTextureFace1->Width() * finalTextureFace1->Height()),
               engine::Color::WHITE);
  face2.resize(static_cast<size_t>(finalTextureFace2->Width() * finalTextureFace2->Height()),
               engine::Color::WHITE);
  if (stickerLocations && !stickerLocations->stickers.empty()) {
    const std::vector<StickerLocations::StickerDetails>& slots = stickerLocations->stickers;
    for (int32_t i = 0; i < stickersCount; ++i) {
      // Slots are reused in turn: with 4 slots, sticker 5 goes to slot 1, on top of sticker 1 if
      // that was painted.
      const StickerLocations::StickerDetails& slot = slots[static_cast<size_t>(i) % slots.size()];
      engine::Texture2D* texture = nullptr;
      std::vector<engine::Color>* pixels = nullptr;
      if (slot.face == 1) {
        texture = finalTextureFace1.get();
        pixels = &face1;
      } else if (slot.face == 2) {
        texture = finalTextureFace2.get();
        pixels = &face2;
      } else {
        continue;
      }
      // Sticker numbers start at 1: number 3 takes sprite 2, while 0 or a number above the sprite
      // count leaves the sprite null.
      const int32_t number = stickers[static_cast<size_t>(i)];
      const engine::Sprite* sprite =
          number >= 1 && static_cast<size_t>(number) <= stickerSprites.size()
              ? stickerSprites[static_cast<size_t>(number - 1)].get()
              : nullptr;
      // This reason stands when the sprite is null; otherwise ApplySticker receives the string to
      // fill in. A failed sticker is logged and the loop goes on with the next.
      std::string why = "no sprite for sticker number " + std::to_string(number);
      if (sprite && StickerHandler::ApplySticker(sprite, slot.location, slot.angle, *pixels,
                                                 texture->Width(), texture->Height(), &why)) {
        continue;
      }
      engine::Log::Error("Failed to apply sticker " + std::to_string(i) + " : " + why);
    }
  }
  // Done even when no slot exists, so the faces then show the original pixels.
  Upload(*finalTextureFace1, face1);
  Upload(*finalTextureFace2, face2);
}

}  // namespace game
