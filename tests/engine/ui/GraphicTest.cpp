/*
 * Checks how a graphic builds its mesh, how mesh modifiers change it, and how the result reaches
 * the canvas batches. A canvas update rebuilds the meshes that need it, and CanvasBatcher then
 * copies their vertices into canvas space, applying scale and tint on the way. The tests therefore
 * change something, update the canvas and read the mesh, or build a batch list to see the final
 * values. Further tests cover how masks limit raycasts and how nested canvas groups combine.
 */
#include <memory>

#include "UiCoreTestScene.h"
#include "engine/core/Transform.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"

namespace engine::testing {
namespace {

// Hands the rectangle size and fixed values to a custom shader through the spare channels.
class SizeChannels : public BaseMeshEffect {
 public:
  // Each vertex is copied out, changed and written back; without the final SetUIVertex the changes
  // would be lost. Red is the one colour channel taken from the graphic, so a white image ends up
  // as (255, 0, 0, 200).
  void ModifyMesh(VertexHelper& vertices) override {
    Rect r = GetGameObject()->GetComponent<RectTransform>()->GetRect();
    for (int i = 0; i < vertices.CurrentVertCount(); ++i) {
      UiVertex v;
      vertices.PopulateUIVertex(v, i);
      v.uv1 = Vector4(r.width, r.height, 0, 0);
      v.uv2 = Vector4(7, 8, 0, 0);
      v.tangent = Vector4(0.5f, 1, 0, 0);
      v.normal = Vector3(0.2f, 0.4f, 0.6f);
      v.color = Color32(v.color.r, 0, 0, 200);
      vertices.SetUIVertex(v, i);
    }
  }
};

// A graphic that is its own modifier, and one that supplies its own quads.
class SelfModifyingImage : public Image, public IMeshModifier {
 public:
  // Marks the first vertex alone, which is enough to show that the modifier ran. The mesh must
  // already hold a vertex at this point.
  void ModifyMesh(VertexHelper& vertices) override {
    UiVertex v;
    vertices.PopulateUIVertex(v, 0);
    v.uv3 = Vector4(1, 2, 3, 4);
    vertices.SetUIVertex(v, 0);
  }
};

class TwoQuads : public Graphic {
 public:
  // Counts the rebuilds, so that a test can tell a needed one from an unneeded one.
  int populated = 0;

 protected:
  void OnPopulateMesh(VertexHelper& vertices) override {
    ++populated;
    Color32 c = Color32::FromColor(GetColor());
    // Two 10 x 10 quads with a gap of 10 between them, which together fill the 30 x 10 box used in
    // the test. The corners run from the lower left up, across and down.
    for (float x : {0.0f, 20.0f}) {
      std::array<UiVertex, 4> quad;
      const Vector2 corners[4] = {{x, 0}, {x, 10}, {x + 10, 10}, {x + 10, 0}};
      for (int i = 0; i < 4; ++i) {
        quad[i].position = Vector3(corners[i], 0);
        quad[i].color = c;
      }
      vertices.AddUIVertexQuad(quad);
    }
  }
};

class GraphicTest : public UiCoreTestScene {
 protected:
  // The tests place their elements on this canvas.
  GraphicTest() { canvas = MakeCanvas(); }
  Canvas* canvas = nullptr;
};

TEST_F(GraphicTest, MeshModifiersRewriteEveryChannelOnRebuild) {
  RectTransform* rect = Box("Bar", canvas, 10, 20, 120, 30);
  auto* image = rect->GetGameObject()->AddComponent<Image>();
  auto* effect = rect->GetGameObject()->AddComponent<SizeChannels>();
  Canvas::ForceUpdateCanvases();
  const VertexHelper& mesh = image->GetMesh();
  ASSERT_EQ(mesh.CurrentVertCount(), 4);
  for (const UiVertex& v : mesh.Vertices()) {
    EXPECT_EQ(v.uv1, Vector4(120, 30, 0, 0));
    EXPECT_EQ(v.uv2, Vector4(7, 8, 0, 0));
    EXPECT_EQ(v.tangent, Vector4(0.5f, 1, 0, 0));
    EXPECT_EQ(v.normal, Vector3(0.2f, 0.4f, 0.6f));
    EXPECT_EQ(v.color, Color32(255, 0, 0, 200));
  }
  // The channels reach the batches unchanged; positions move into canvas space.
  UiBatchList list;
  CanvasBatcher::Build(*canvas, list);
  ASSERT_EQ(list.vertices.size(), 4u);
  EXPECT_EQ(list.vertices[0].uv1, Vector4(120, 30, 0, 0));
  EXPECT_EQ(list.vertices[0].normal, Vector3(0.2f, 0.4f, 0.6f));
  // Canvas space has its origin in the middle of the 1280 x 720 screen, so the corner at (10, 20)
  // moves by (-640, -360).
  ExpectNear(list.vertices[0].position, Vector3(10 - 640, 20 - 360, 0));

  // Under a scaled element the channels arrive times its x scale relative to the canvas, which
  // the effects that use them undo by pre-multiplying with the inverse. Turning the element
  // turns no value.
  rect->GetTransform()->SetLocalScale(Vector3(2, 2, 1));
  rect->GetTransform()->SetLocalEulerAngles(Vector3(0, 0, 90));
  CanvasBatcher::Build(*canvas, list);
  // The scale of 2 turns the tangent (0.5, 1) into (1, 2). Had the quarter turn been applied as
  // well, x and y would have changed places.
  ExpectNear(Vector3(list.vertices[0].tangent), Vector3(1, 2, 0), 1e-5f);
  EXPECT_EQ(list.vertices[0].tangent.w, 0);
  ExpectNear(list.vertices[0].normal, Vector3(0.4f, 0.8f, 1.2f), 1e-5f);
  // Scale and rotation are put back so that the size change below is tested by itself.
  rect->GetTransform()->SetLocalScale(Vector3(1, 1, 1));
  rect->GetTransform()->SetLocalEulerAngles(Vector3(0, 0, 0));

  // A new size reaches the modifier; switching it off restores the plain mesh.
  rect->SetSizeDelta({60, 30});
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(image->GetMesh().Vertices()[0].uv1, Vector4(60, 30, 0, 0));
  effect->SetEnabled(false);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(image->GetMesh().Vertices()[0].uv1, Vector4(0, 0, 0, 0));
  EXPECT_EQ(image->GetMesh().Vertices()[0].color, Color32(255, 255, 255, 255));
}

TEST_F(GraphicTest, OwnQuadsAndSelfModifiersAreRebuiltOnlyWhenNeeded) {
  RectTransform* rect = Box("Quads", canvas, 0, 0, 30, 10);
  auto* quads = rect->GetGameObject()->AddComponent<TwoQuads>();
  Canvas::ForceUpdateCanvases();
  // Nothing changed since the first update, so this second one must not populate the mesh again.
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(quads->populated, 1);
  // Two quads of two triangles make 2 * 6 = 12 indices.
  EXPECT_EQ(quads->GetMesh().CurrentIndexCount(), 12);
  quads->SetColor(Color(0, 1, 0, 1));
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(quads->populated, 2);
  // Vertex 5 belongs to the second quad, which shows that the new colour reached both.
  EXPECT_EQ(quads->GetMesh().Vertices()[5].color, Color32(0, 255, 0, 255));
  // Moving the pivot shifts the rectangle relative to the element's origin, so the mesh is
  // populated a third time.
  rect->SetPivot({0.5f, 0.5f});
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(quads->populated, 3);

  auto* self =
      Box("Self", canvas, 0, 0, 10, 10)->GetGameObject()->AddComponent<SelfModifyingImage>();
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(self->GetMesh().Vertices()[0].uv3, Vector4(1, 2, 3, 4));
}

TEST_F(GraphicTest, OutlineDrawsFourShiftedCopiesBehind) {
  RectTransform* rect = Box("Label", canvas, 0, 0, 10, 10);
  auto* image = rect->GetGameObject()->AddComponent<Image>();
  image->SetColor(Color(1, 1, 1, 0.5f));
  auto* outline = rect->GetGameObject()->AddComponent<Outline>();
  outline->SetEffectColor(Color(0, 0, 1, 1));
  outline->SetEffectDistance({2, 3});
  Canvas::ForceUpdateCanvases();
  const VertexHelper& mesh = image->GetMesh();
  // Four shifted copies and the graphic itself, with six indices to a quad.
  ASSERT_EQ(mesh.CurrentIndexCount(), 5 * 6);
  // The first copy is shifted (+2, +3) and blue with the graphic's alpha; the graphic is last.
  EXPECT_EQ(mesh.Vertices()[0].position, Vector3(2, 3, 0));
  // The effect colour is opaque, but it is multiplied by the graphic's alpha of 0.5, which rounds
  // to 128. With SetUseGraphicAlpha(false) below it stays at 255.
  EXPECT_EQ(mesh.Vertices()[0].color, Color32(0, 0, 255, 128));
  // The outline's vertices are not shared between triangles, so each copy takes six. The fourth
  // copy starts at 18 and the graphic at 24.
  EXPECT_EQ(mesh.Vertices()[6 * 3].position, Vector3(-2, -3, 0));
  EXPECT_EQ(mesh.Vertices()[6 * 4].position, Vector3(0, 0, 0));
  EXPECT_EQ(mesh.Vertices()[6 * 4].color, Color32(255, 255, 255, 128));
  outline->SetUseGraphicAlpha(false);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(image->GetMesh().Vertices()[0].color, Color32(0, 0, 255, 255));
}

TEST_F(GraphicTest, CrossFadesTintWithoutRebuilding) {
  auto* image = Box("Button", canvas, 0, 0, 10, 10)->GetGameObject()->AddComponent<Image>();
  image->CrossFadeColor(Color(0.5f, 0.5f, 0.5f, 1), 0.5f, true, true);
  for (int i = 0; i < 15; ++i) engine.RunFrame();  // a quarter second at 60 frames
  // Halfway through the half-second fade, the tint is halfway from 1 to 0.5.
  EXPECT_NEAR(image->GetTintColor().r, 0.75f, 0.02f);
  for (int i = 0; i < 30; ++i) engine.RunFrame();
  EXPECT_EQ(image->GetTintColor(), Color(0.5f, 0.5f, 0.5f, 1));
  // The fade works on the tint and leaves the graphic's own colour white. The two are multiplied
  // in the batch, where 0.5 becomes 128.
  EXPECT_EQ(image->GetColor(), Color(1, 1, 1, 1));
  UiBatchList list;
  CanvasBatcher::Build(*canvas, list);
  ASSERT_FALSE(list.vertices.empty());
  EXPECT_EQ(list.vertices[0].color, Color32(128, 128, 128, 255));

  // A duration of 0 takes effect within the call, with no frame run, and changes the alpha alone.
  image->CrossFadeAlpha(0.2f, 0, false);
  EXPECT_EQ(image->GetTintColor(), Color(0.5f, 0.5f, 0.5f, 0.2f));
}

TEST_F(GraphicTest, RaycastRespectsMasksAbove) {
  Canvas::ForceUpdateCanvases();
  RectTransform* view = Box("View", canvas, 100, 100, 100, 100);
  view->GetGameObject()->AddComponent<RectMask2D>();
  // On the screen the item spans 150 to 250, while the view ends at 200.
  RectTransform* item = Box("Item", view, 50, 50, 100, 100);
  auto* graphic = item->GetGameObject()->AddComponent<Graphic>();
  EXPECT_TRUE(graphic->Raycast({160, 160}, nullptr));
  EXPECT_FALSE(graphic->Raycast({220, 220}, nullptr));  // inside the item, outside the view
  // A graphic that is not maskable ignores the masks above it, so the same point now hits.
  graphic->maskable = false;
  EXPECT_TRUE(graphic->Raycast({220, 220}, nullptr));
  graphic->maskable = true;

  // A Mask cuts to its own graphic's rectangle.
  RectTransform* round = Box("Round", canvas, 400, 100, 50, 50);
  round->GetGameObject()->AddComponent<Image>();
  round->GetGameObject()->AddComponent<Mask>();
  // The icon sticks out of Round by 25 on each side, spanning x 375 to 475 and y 75 to 175. (380,
  // 90) is therefore on the icon but outside Round, and it hits once the Mask is switched off.
  auto* icon = Box("Icon", round, -25, -25, 100, 100)->GetGameObject()->AddComponent<Graphic>();
  EXPECT_TRUE(icon->Raycast({420, 120}, nullptr));
  EXPECT_FALSE(icon->Raycast({380, 90}, nullptr));
  round->GetGameObject()->GetComponent<Mask>()->SetEnabled(false);
  EXPECT_TRUE(icon->Raycast({380, 90}, nullptr));
}

TEST_F(GraphicTest, CanvasGroupsNest) {
  RectTransform* outer = Box("Outer", canvas, 0, 0, 10, 10);
  RectTransform* inner = Box("Inner", outer, 0, 0, 10, 10);
  RectTransform* leaf = Box("Leaf", inner, 0, 0, 10, 10);
  auto* a = outer->GetGameObject()->AddComponent<CanvasGroup>();
  auto* b = inner->GetGameObject()->AddComponent<CanvasGroup>();
  a->alpha = 0.5f;
  b->alpha = 0.5f;
  b->blocksRaycasts = false;
  GameObject* leafObject = leaf->GetGameObject();
  // The alphas multiply down the hierarchy: 0.5 * 0.5 = 0.25. The inner group's blocksRaycasts
  // reaches the leaf below it but not the outer element above it.
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leafObject), 0.25f);
  EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(leafObject));
  EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(outer->GetGameObject()));
  EXPECT_TRUE(CanvasGroup::EffectiveInteractable(leafObject));
  a->interactable = false;
  EXPECT_FALSE(CanvasGroup::EffectiveInteractable(leafObject));
  // A group that ignores its parents starts afresh.
  b->ignoreParentGroups = true;
  // Only the inner group's 0.5 is left, and the outer group's interactable = false no longer
  // reaches the leaf.
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leafObject), 0.5f);
  EXPECT_TRUE(CanvasGroup::EffectiveInteractable(leafObject));
  // A disabled group is skipped along with its ignoreParentGroups flag, so the outer group applies
  // again. The 0.5 is now the outer group's alpha, and taps are blocked again because the inner
  // setting no longer counts.
  b->SetEnabled(false);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leafObject), 0.5f);
  EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(leafObject));
}

}  // namespace
}  // namespace engine::testing
