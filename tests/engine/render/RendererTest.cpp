#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/ProceduralMeshes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

class RendererTest : public ::testing::Test {
 protected:
  GameObject* MakeRenderer(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<MeshFilter>()->SetSharedMesh(
        std::make_shared<Mesh>(ProceduralMeshes::Box(Vector3(2, 2, 2))));
    go->AddComponent<MeshRenderer>()->SetSharedMaterials({red, blue});
    return go;
  }

  Engine engine;
  std::shared_ptr<Material> red = std::make_shared<Material>("Standard");
  std::shared_ptr<Material> blue = std::make_shared<Material>("Unlit");
};

TEST_F(RendererTest, MaterialsAreSharedUntilARendererAsksForItsOwn) {
  auto* a = MakeRenderer("A")->GetComponent<MeshRenderer>();
  auto* b = MakeRenderer("B")->GetComponent<MeshRenderer>();
  red->SetColor("_Color", Color::RED);
  // Writes to the shared material reach every renderer using it.
  EXPECT_EQ(a->GetSharedMaterial()->GetColor("_Color"), Color::RED);
  EXPECT_EQ(b->GetSharedMaterial()->GetColor("_Color"), Color::RED);

  Material* own = a->GetMaterial();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, red.get());
  EXPECT_EQ(own->GetColor("_Color"), Color::RED);
  EXPECT_EQ(a->GetMaterial(), own);  // copied once, not on every access
  own->SetColor("_Color", Color::GREEN);
  EXPECT_EQ(red->GetColor("_Color"), Color::RED);
  EXPECT_EQ(b->GetMaterial(1)->ShaderName(), "Unlit");
  EXPECT_EQ(a->GetSharedMaterials()[1], blue);  // other slots stay shared
  EXPECT_EQ(a->GetMaterial(2), nullptr);
  EXPECT_EQ(a->GetMaterial(-1), nullptr);

  // A copied object shares the instance; its own request copies again.
  GameObject* copy = Instantiate(a->GetGameObject());
  auto* c = copy->GetComponent<MeshRenderer>();
  EXPECT_EQ(c->GetSharedMaterial().get(), own);
  EXPECT_NE(c->GetMaterial(), own);

  // Setting a shared material drops the instance.
  a->SetSharedMaterial(blue);
  EXPECT_EQ(a->GetSharedMaterial(), blue);
  EXPECT_NE(a->GetMaterial(), blue.get());
}

TEST_F(RendererTest, MeshRendererHandsOneItemPerMaterialledSubMesh) {
  GameObject* go = MakeRenderer("Box");
  go->GetTransform()->SetPosition(Vector3(10, 0, 0));
  go->GetTransform()->SetEulerAngles(Vector3(0, 45, 0));
  auto* renderer = go->GetComponent<MeshRenderer>();
  renderer->castShadows = false;
  renderer->sortingOrder = 3;
  Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  std::vector<DrawItem> items;
  // The box has one sub-mesh: the second material has nothing to draw.
  renderer->CollectDrawItems(*camera, items);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].material, red.get());
  EXPECT_FALSE(items[0].castShadows);
  EXPECT_EQ(items[0].sortingOrder, 3);
  EXPECT_EQ(items[0].localToWorld, go->GetTransform()->GetLocalToWorldMatrix());

  // World bounds of a 2 m box turned 45 degrees: sqrt(8) wide on x and z.
  Bounds bounds = renderer->GetBounds();
  EXPECT_NEAR(bounds.center.x, 10, 1e-4f);
  EXPECT_NEAR(bounds.Size().x, std::sqrt(8.0f), 1e-4f);
  EXPECT_NEAR(bounds.Size().y, 2, 1e-4f);

  go->GetComponent<MeshFilter>()->SetSharedMesh(nullptr);
  items.clear();
  renderer->CollectDrawItems(*camera, items);
  EXPECT_TRUE(items.empty());
}

}  // namespace
}  // namespace engine
