#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/effects/ScratchMesh.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Sprite.h"

namespace engine {

// A sprite standing in the 3D scene: a quad in the object's xy plane, sized by the sprite's
// pixels per unit and placed by its pivot, seen from either side. The sprite's texture goes into
// "_MainTex" of a private copy of the material (the shared one is never written); colour and
// alpha are vertex colours, so fading a sprite costs no material copy.
class SpriteRenderer : public Renderer {
 public:
  static constexpr std::string_view TYPE_NAME = "SpriteRenderer";

  SpriteRenderer();

  Color color = Color::WHITE;
  bool flipX = false;
  bool flipY = false;

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
  // None draws nothing.
  void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }

  Bounds GetBounds() const override;
  void CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) override;

  static constexpr auto Fields() {
    return std::make_tuple(
        Field("materials", &SpriteRenderer::sharedMaterials),
        Field("sortingOrder", &SpriteRenderer::sortingOrder),
        Field("sprite", &SpriteRenderer::sprite), Field("color", &SpriteRenderer::color),
        Field("flipX", &SpriteRenderer::flipX), Field("flipY", &SpriteRenderer::flipY));
  }

 private:
  // Corners of the quad in the object's space: lower left and upper right.
  bool LocalRect(Vector2& min, Vector2& max) const;
  const Material* DrawMaterial();

  std::shared_ptr<Sprite> sprite;
  ScratchMesh quad{"Sprite"};
  // Built for one (material, version, texture); replaced, never edited, so copies may share it.
  std::shared_ptr<Material> textured;
  const Material* texturedFrom = nullptr;
  uint64_t texturedVersion = 0;
};

}  // namespace engine
