/*
 * Checks how the graphics of a canvas are turned into draw batches, in hierarchy order, and what
 * ends a batch: another material, a clip rectangle, a stencil step or a canvas that sorts itself.
 * Each test builds a small hierarchy of images, has the layout brought up to date and the batches
 * built, then looks at the resulting list. The batches refer to ranges in shared index data, and
 * each image adds one quad of 4 vertices and 6 indices. Layout has to come before building, since
 * the batches take their positions from it.
 */
#include <memory>

#include "UiCoreTestScene.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine::testing {
namespace {

class CanvasBatcherTest : public UiCoreTestScene {
 protected:
  CanvasBatcherTest() {
    canvas = MakeCanvas();
    Canvas::ForceUpdateCanvases();
  }

  Image* Picture(const char* name, Component* parent, float x, float y, float w, float h) {
    return Box(name, parent, x, y, w, h)->GetGameObject()->AddComponent<Image>();
  }

  // Each call refills the same list, so a reference from an earlier call shows the newest result.
  // Tests use this to read list directly after a call.
  const UiBatchList& Batches() {
    Canvas::ForceUpdateCanvases();
    CanvasBatcher::Build(*canvas, list);
    return list;
  }

  Canvas* canvas = nullptr;
  UiBatchList list;
};

TEST_F(CanvasBatcherTest, NeighboursSharingMaterialAndTextureDrawTogether) {
  Picture("A", canvas, 0, 0, 10, 10);
  Picture("B", canvas, 20, 0, 10, 10);
  Image* tinted = Picture("Tinted", canvas, 40, 0, 10, 10);
  Picture("C", canvas, 60, 0, 10, 10);
  EXPECT_EQ(Batches().batches.size(), 1u);
  EXPECT_EQ(list.batches[0].indexCount, 4u * 6);

  auto material = std::make_shared<Material>("UI/Default");
  tinted->SetMaterial(material);
  // Only neighbours merge: the tinted image splits the row into A and B, itself, and C, although C
  // has the same material as A and B. The second batch therefore starts after two quads, at index
  // 12.
  ASSERT_EQ(Batches().batches.size(), 3u);
  EXPECT_EQ(list.batches[1].material, material);
  EXPECT_EQ(list.batches[1].indexStart, 12u);
  EXPECT_EQ(list.batches[2].material, Graphic::DefaultMaterial());

  // Drawing order is hierarchy order: with C moved first, C, A and B draw together.
  canvas->GetTransform()->GetChild(3)->SetAsFirstSibling();
  ASSERT_EQ(Batches().batches.size(), 2u);
  EXPECT_EQ(list.batches[0].indexCount, 3u * 6);
  EXPECT_EQ(canvas->GraphicsInDrawOrder()[0]->GetGameObject()->GetName(), "C");
  EXPECT_EQ(canvas->GraphicsInDrawOrder()[0]->GetDepth(), 0);
}

TEST_F(CanvasBatcherTest, RectMasksClipTheirMaskableDescendants) {
  RectTransform* view = Box("View", canvas, 100, 100, 200, 100);
  view->GetGameObject()->AddComponent<RectMask2D>();
  RectTransform* inner = Box("Inner", view, 50, -20, 300, 60);
  inner->GetGameObject()->AddComponent<RectMask2D>();
  Picture("Item", inner, 0, 0, 10, 10);
  // An image that is not maskable ignores View's mask, which also gives it a batch of its own.
  Picture("Free", view, 0, 0, 10, 10)->maskable = false;
  const UiBatchList& batches = Batches();
  ASSERT_EQ(batches.batches.size(), 2u);
  // In canvas units from the canvas centre (640, 360): the intersection of both masks.
  EXPECT_TRUE(batches.batches[0].clip);
  // View covers x 100 to 300 and y 100 to 200, Inner x 150 to 450 and y 80 to 140. They share x
  // 150 to 300 and y 100 to 140, stored as minimum x, minimum y, maximum x, maximum y.
  EXPECT_EQ(batches.batches[0].clipRect, Vector4(150 - 640, 100 - 360, 300 - 640, 140 - 360));
  EXPECT_FALSE(batches.batches[1].clip);

  // Content entirely outside a mask is not drawn.
  inner->SetAnchoredPosition({500, 500});
  // The image outside the masks is all that is left.
  EXPECT_EQ(Batches().batches.size(), 1u);
}

TEST_F(CanvasBatcherTest, MasksStencilTheirSubtreeAndUndoAfterwards) {
  Image* outer = Picture("Outer", canvas, 0, 0, 100, 100);
  outer->GetGameObject()->AddComponent<Mask>();
  Image* inner = Picture("Inner", outer, 10, 10, 50, 50);
  // A hidden mask graphic still has to be drawn into the stencil, only with colour writes off.
  inner->GetGameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  Picture("Leaf", inner, 0, 0, 10, 10);
  Picture("After", canvas, 0, 0, 10, 10);
  const UiBatchList& batches = Batches();
  using S = UiBatch::Stencil;
  struct Expected {
    S stencil;
    int level;
    bool colorWrite;
  };
  // Outer and Inner each raise the level, Leaf is tested at level 2, and the pops run in reverse,
  // inner first. After then draws without a stencil, as if no mask had come before it.
  const Expected expected[] = {{S::Push, 1, true}, {S::Push, 2, false}, {S::Test, 2, true},
                               {S::Pop, 2, false}, {S::Pop, 1, false},  {S::None, 0, true}};
  ASSERT_EQ(batches.batches.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(batches.batches[i].stencil, expected[i].stencil);
    EXPECT_EQ(batches.batches[i].stencilLevel, expected[i].level);
    EXPECT_EQ(batches.batches[i].colorWrite, expected[i].colorWrite);
  }
  EXPECT_TRUE(batches.usesStencil);
}

TEST_F(CanvasBatcherTest, GroupAlphaFadesAndHidesSubtrees) {
  RectTransform* panel = Box("Panel", canvas, 0, 0, 100, 100);
  auto* group = panel->GetGameObject()->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  Image* image = Picture("Image", panel, 0, 0, 10, 10);
  image->SetColor(Color(1, 1, 1, 0.5f));
  ASSERT_EQ(Batches().vertices.size(), 4u);
  // Group and image alpha multiply: 0.5 * 0.5 * 255 = 63.75, rounded to 64.
  EXPECT_EQ(list.vertices[0].color.a, 64);
  group->alpha = 0;
  // At alpha 0 the subtree gives no batches at all, instead of invisible ones.
  EXPECT_TRUE(Batches().batches.empty());
}

TEST_F(CanvasBatcherTest, NestedCanvasesThatSortThemselvesDrawApart) {
  Picture("Base", canvas, 0, 0, 10, 10);
  Canvas* popup = MakeCanvas("Popup");
  popup->GetTransform()->SetParent(canvas->GetTransform(), false);
  popup->overrideSorting = true;
  popup->sortingOrder = 3;
  Picture("OnTop", popup, 0, 0, 10, 10);
  // One quad, Base; the popup's image is left to the popup's own build.
  EXPECT_EQ(Batches().vertices.size(), 4u);
  UiBatchList own;
  CanvasBatcher::Build(*popup, own);
  EXPECT_EQ(own.vertices.size(), 4u);
  ASSERT_EQ(popup->GraphicsInDrawOrder().size(), 1u);
  EXPECT_EQ(popup->GraphicsInDrawOrder()[0]->GetGameObject()->GetName(), "OnTop");

  // A window fading its subtree fades the part that sorts on its own too.
  canvas->GetGameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  // Builds into the list used above and still expects 4 vertices, so a build replaces old content.
  // The parent's group gives 0.5 * 255 = 127.5, rounded to 128.
  CanvasBatcher::Build(*popup, own);
  ASSERT_EQ(own.vertices.size(), 4u);
  EXPECT_EQ(own.vertices[0].color.a, 128);
}

}  // namespace
}  // namespace engine::testing
