#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/resources/Material.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture2D.h"
#include "src/ball/views/StickerLocations.h"

namespace game {

// An editing preview of the road-trip ball's stickers: every frame it paints the numbers typed
// in stickersList onto copies of the two faces and puts them on the four face materials; when
// disabled the materials get their unstickered faces back. It repaints and re-uploads both faces
// each frame, so it suits editing only; the ball's own painter repaints on change.
class StickerMappingController : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "StickerMappingController";
  static constexpr std::string_view MAIN_TEX = "_MainTex";

  std::shared_ptr<engine::Texture2D> originalTextureFace1;
  std::shared_ptr<engine::Texture2D> originalTextureFace2;
  std::shared_ptr<engine::Material> materialFace1;
  std::shared_ptr<engine::Material> materialFace2;
  std::shared_ptr<engine::Material> materialFace1_unlit;
  std::shared_ptr<engine::Material> materialFace2_unlit;
  // Made on first use when not set, square at the first face's width.
  std::shared_ptr<engine::Texture2D> targetTextureFace1;
  std::shared_ptr<engine::Texture2D> targetTextureFace2;
  // Sticker n is entry n - 1.
  std::vector<std::shared_ptr<engine::Sprite>> stickerSprites;
  std::shared_ptr<StickerLocations> stickerLocations;
  // Sticker numbers separated by commas; entries that are not whole numbers are skipped.
  std::string stickersList;
  std::vector<int> stickers;
  std::vector<engine::Color> originalPixelsFace1;
  std::vector<engine::Color> originalPixelsFace2;

  // The numbers of a comma-separated list, in order, skipping entries that do not read whole.
  static std::vector<int> ParseList(std::string_view list);

  // The sprite of sticker n, or none.
  const engine::Sprite* GetStickerSprite(int sticker) const;

  // One repaint of both faces from stickersList.
  void Repaint();

  void Update() override { Repaint(); }
  void OnDisable() override;
};

}  // namespace game
