/*
 * Checks the quad that a sprite renderer builds: its size, place, facing, texture coordinates,
 * colour and material. Draw() collects the draw items for a camera and expects exactly one, which
 * the tests then inspect without rendering pixels. Corner() makes a sprite from part of a texture
 * with a chosen pivot, so the expected numbers follow from its rectangle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

class Sprites : public ::testing::Test {
 protected:
  Engine engine;
  Camera* camera = GameObject::Create("camera")->AddComponent<Camera>();
  GameObject* go = GameObject::Create("splash");
  SpriteRenderer* renderer = go->AddComponent<SpriteRenderer>();
  std::shared_ptr<Texture2D> texture = std::make_shared<Texture2D>(256, 128);

  // A 128 x 64 pixel corner of the texture at 64 pixels per unit: 2 x 1 units.
  std::shared_ptr<Sprite> Corner(Vector2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    // The rectangle starts half-way along both sides of the 256 x 128 texture and runs to its far
    // corner, so its texture coordinates go from 0.5 to 1.
    sprite->rect = Rect(128, 64, 128, 64);
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = 64;
    return sprite;
  }

  const DrawItem Draw() {
    std::vector<DrawItem> items;
    renderer->CollectDrawItems(*camera, items);
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void. With nothing
    // collected an empty item is returned instead of reading past the end.
    EXPECT_EQ(items.size(), 1u);
    return items.empty() ? DrawItem{} : items[0];
  }
};

TEST_F(Sprites, QuadSizedByPixelsPerUnitAndPlacedByPivot) {
  // The pivot at the middle of the lower edge becomes the origin: x runs from -1 to 1 and y from 0
  // to 1.
  renderer->SetSprite(Corner(Vector2(0.5f, 0)));
  go->GetTransform()->SetPosition(Vector3(0, 0, 4));
  const DrawItem item = Draw();
  ASSERT_NE(item.mesh, nullptr);
  const Bounds local = item.mesh->GetBounds();
  EXPECT_EQ(local.Min(), Vector3(-1, 0, 0));
  EXPECT_EQ(local.Max(), Vector3(1, 1, 0));
  // The mesh stays in the object's space and the matrix places it, so the world centre is (0, 0.5,
  // 0) moved by 4 along z.
  EXPECT_EQ(item.localToWorld, go->GetTransform()->GetLocalToWorldMatrix());
  const Bounds world = renderer->GetBounds();
  EXPECT_EQ(world.center, Vector3(0, 0.5f, 4));

  // Faces -z, towards a camera looking along +z.
  const auto& v = item.mesh->GetVertices();
  const std::vector<uint32_t> t = item.mesh->GetTriangles(0);
  for (size_t i = 0; i < t.size(); i += 3) {
    EXPECT_LT(glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).z, 0);
  }
  std::vector<Vector2> uvs;
  item.mesh->GetUVs(0, uvs);
  EXPECT_EQ(uvs[0], Vector2(0.5f, 0.5f));
  EXPECT_EQ(uvs[2], Vector2(1, 1));
}

TEST_F(Sprites, ColourFlipsAndTextureWithoutTouchingTheSharedMaterial) {
  renderer->SetSprite(Corner(Vector2(0.5f, 0.5f)));
  renderer->color = Color(1, 1, 1, 0.25f);
  // Swaps the horizontal texture coordinates and leaves the vertical ones: the first corner goes
  // from (0.5, 0.5) to (1, 0.5).
  renderer->flipX = true;
  const DrawItem item = Draw();
  EXPECT_EQ(item.mesh->GetColors()[0].a, 0.25f);
  std::vector<Vector2> uvs;
  item.mesh->GetUVs(0, uvs);
  EXPECT_EQ(uvs[0], Vector2(1, 0.5f));
  EXPECT_EQ(item.material->GetTexture("_MainTex"), texture);
  // The sprite's texture goes on a material of the draw item's own. Set on the shared one, it
  // would reach other renderers using that material.
  EXPECT_EQ(renderer->GetSharedMaterial()->GetTexture("_MainTex"), nullptr);

  // A new picture, or a change to the shared material, reaches the next draw.
  auto other = std::make_shared<Texture2D>(4, 4);
  renderer->SetSprite(Sprite::Whole(other));
  // Cloned before it is coloured, so the material the renderer started with stays as it was.
  auto shared = renderer->GetSharedMaterial()->Clone();
  shared->SetColor("_Color", Color::RED);
  renderer->SetSharedMaterial(shared);
  const DrawItem next = Draw();
  EXPECT_EQ(next.material->GetTexture("_MainTex"), other);
  EXPECT_EQ(next.material->GetColor("_Color"), Color::RED);
}

TEST_F(Sprites, NoSpriteDrawsNothing) {
  std::vector<DrawItem> items;
  renderer->CollectDrawItems(*camera, items);
  EXPECT_TRUE(items.empty());
  // A sprite without a texture counts as no sprite and is skipped without an item.
  renderer->SetSprite(Sprite::Whole(nullptr));
  renderer->CollectDrawItems(*camera, items);
  EXPECT_TRUE(items.empty());
}

}  // namespace
}  // namespace engine
