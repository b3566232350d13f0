#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/resources/Material.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture2D.h"
#include "src/ball/views/StickerLocations.h"

namespace game {

// On the road-trip skin's tire part, beside the renderer of its two faces: paints the stickers
// of the completed road trips into copies of the faces' textures. The painted textures are
// shared by every road-trip view and painted again only when forced, when the number of
// stickers changes, or when one is missing.
class VisualSphereViewRoadTripStickers : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "VisualSphereViewRoadTripStickers";
  static constexpr std::string_view MAIN_TEX = "_MainTex";

  static inline std::shared_ptr<engine::Texture2D> finalTextureFace1;
  static inline std::shared_ptr<engine::Texture2D> finalTextureFace2;
  static inline int32_t stickersCount = 0;

  // Sticker number n uses entry n - 1.
  std::vector<std::shared_ptr<engine::Sprite>> stickerSprites;
  std::shared_ptr<StickerLocations> stickerLocations;
  std::shared_ptr<engine::Texture2D> originalTextureFace1;
  std::shared_ptr<engine::Texture2D> originalTextureFace2;
  std::shared_ptr<engine::Material> materialFace1;
  std::shared_ptr<engine::Material> materialFace2;
  std::vector<engine::Color> originalPixelsFace1;
  std::vector<engine::Color> originalPixelsFace2;
  bool initialized = false;
  int32_t materialIndexFace1 = 0;
  int32_t materialIndexFace2 = 1;

  void SetStickers(const std::vector<int32_t>& stickers, bool forcedUpdate);

  // Forgets the shared painted textures (tests).
  static void ResetShared();

 private:
  void InitializeFaces();
  // Each painted face is as large as its own original.
  void Paint(const std::vector<int32_t>& stickers);
};

}  // namespace game
