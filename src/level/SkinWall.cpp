/*
 * Stretches wall skins along x without distorting their end pieces. The brick wall and both fences
 * pass their pieces and template widths to one shared routine, which computes a layout and then
 * applies it to the pieces, the collider and the texture. The roadblock stretches a single block
 * instead. Each wall keeps its own material pointer, which the tiling helper fills and reuses
 * between calls.
 */
#include "src/level/SkinWall.h"

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "src/level/SkinPose.h"

namespace game {
namespace {

// Only x changes, so a piece keeps the height and depth its template gave it.
void SetLocalX(engine::GameObject* piece, float x) {
  if (!piece) return;
  engine::Vector3 position = piece->GetTransform()->GetLocalPosition();
  position.x = x;
  piece->GetTransform()->SetLocalPosition(position);
}

void SetColliderWidth(engine::BoxCollider* collider, float width) {
  if (!collider) return;
  engine::Vector3 size = collider->GetSize();
  size.x = width;
  collider->SetSize(size);
}

// The piece's renderer gets its own copy of its material once; later calls reuse it. Copies of
// the skin share the template's material until they tile it.
void TileMainTexture(engine::GameObject* piece, std::shared_ptr<engine::Material>& material,
                     const engine::Vector2& tiling) {
  if (!SkinGameRuns() || !piece) return;
  auto* renderer = piece->GetComponent<engine::Renderer>();
  if (!renderer) return;
  // A renderer that has since been given another material fails this comparison, and the cached
  // pointer is taken anew instead of tiling a material no longer shown.
  if (!material || renderer->GetSharedMaterial() != material) {
    if (!renderer->GetMaterial(0)) return;
    material = renderer->GetSharedMaterial();
  }
  material->SetTextureScale("_MainTex", tiling);
}

}  // namespace

void SkinWall::SetSize(float size) {
  engine::Transform* transform = GetTransform();
  ResetSkinPose(transform);
  // A template width of zero cannot be divided by, so the scale then stays as it was.
  if (initialSize.x != 0) transform->SetLocalScale(engine::Vector3(size / initialSize.x, 1, 1));
}

SkinWall::ThreePieces SkinWall::Layout(float width, float sidesSize, float middleSize, bool fence) {
  const float sides = 2 * sidesSize;
  const float middle = width - sides;
  ThreePieces layout;
  layout.middleScale = middleSize != 0 ? middle / middleSize : 1;
  if (fence) {
    // Fence ends move only by half of what the middle gained. With width 5, sides 0.5 and middle 2
    // the middle grows to 4, so the ends go to -1 and 1; at the template width of 3 both stay at
    // 0.
    layout.leftX = middleSize / 2 - middle / 2;
    layout.rightX = middle / 2 - middleSize / 2;
  } else {
    layout.leftX = -middle / 2;
    layout.rightX = middle / 2;
  }
  const float templateWidth = middleSize + sides;
  layout.tiling = templateWidth != 0 ? width / templateWidth : 1;
  return layout;
}

void SkinWall::FitThreePieces(float width, float sidesSize, float middleSize, bool fence,
                              engine::GameObject* middle, engine::GameObject* left,
                              engine::GameObject* right, engine::BoxCollider* collider,
                              std::shared_ptr<engine::Material>& material) {
  engine::Transform* transform = GetTransform();
  ResetSkinPose(transform);
  // The root stays at scale 1 because the pieces carry the width; a scale left here would multiply
  // into them.
  transform->SetLocalScale(engine::Vector3(1, 1, 1));
  const ThreePieces layout = Layout(width, sidesSize, middleSize, fence);
  if (middle) middle->GetTransform()->SetLocalScale(engine::Vector3(layout.middleScale, 1, 1));
  SetLocalX(left, layout.leftX);
  SetLocalX(right, layout.rightX);
  SetColliderWidth(collider, width);
  TileMainTexture(middle, material, engine::Vector2(layout.tiling, 1));
}

void SkinWallBrickwall::SetSize(float size) {
  FitThreePieces(size, initialSidesSize, initialMiddleSize, false, wallMiddle.Get(), wallLeft.Get(),
                 wallRight.Get(), theCollider.Get(), material);
}

void SkinWallMetalFence::SetSize(float size) {
  FitThreePieces(size, initialSidesSize, initialMiddleSize, true, middle.Get(), left.Get(),
                 right.Get(), theCollider.Get(), material);
}

void SkinWallWoodFence::SetSize(float size) {
  FitThreePieces(size, initialSidesSize, initialMiddleSize, true, middle.Get(), left.Get(),
                 right.Get(), theCollider.Get(), material);
}

void SkinWallRoadblock::SetSize(float size) {
  engine::Transform* transform = GetTransform();
  ResetSkinPose(transform);
  transform->SetLocalScale(engine::Vector3(1, 1, 1));
  // Set before the zero check, so the collider gets its width even when the block cannot be
  // stretched.
  SetColliderWidth(theCollider.Get(), size);
  if (initialSize.x == 0) return;
  const float stretch = size / initialSize.x;
  if (block) block->GetTransform()->SetLocalScale(engine::Vector3(stretch, 1, 1));
  TileMainTexture(block.Get(), material, engine::Vector2(stretch, 1));
}

}  // namespace game
