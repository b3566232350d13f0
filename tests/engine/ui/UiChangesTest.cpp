// The interface passes run only after a change: each kind of change an element can go through
// is followed by a frame that lays out again and ends on the batches a fresh pass makes, and a
// frame after nothing changed keeps the last batches without laying out.
#include <functional>
#include <string>
#include <vector>

#include "UiCoreTestScene.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiChanges.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {
namespace {

class UiChangesTest : public UiCoreTestScene {
 protected:
  UiChangesTest() {
    canvas = MakeCanvas();
    panel = Box("Panel", canvas, 100, 100, 400, 300);
    group = panel->GetGameObject()->AddComponent<CanvasGroup>();
    first = Picture("First", panel, 0, 0, 50, 50);
    second = Picture("Second", panel, 60, 0, 50, 50);
    // Anchored to the panel's top right, so a resize of the panel moves it.
    RectTransform* corner = MakeRect("Corner", panel, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 20});
    cornerImage = corner->GetGameObject()->AddComponent<Image>();
    hidden = Picture("Hidden", panel, 0, 100, 30, 30);
    hidden->GetGameObject()->SetActive(false);
    system = &engine.GetOrAddSystem<UiSystem>();
  }

  Image* Picture(const std::string& name, Component* parent, float x, float y, float w, float h) {
    return Box(name, parent, x, y, w, h)->GetGameObject()->AddComponent<Image>();
  }

  // Runs a frame; true when it laid the canvases out.
  bool Frame() {
    const uint64_t before = system->LayoutPasses();
    engine.RunFrame();
    return system->LayoutPasses() != before;
  }

  // Frames until one finds nothing changed; false when none does within a few.
  bool Settle() {
    for (int i = 0; i < 4; ++i) {
      if (!Frame()) return true;
    }
    return false;
  }

  // The batches kept by the system against a pass made now from the elements as they are.
  void ExpectFreshBatches(const std::string& change) {
    const UiBatchList* kept = system->BatchesOf(*canvas);
    ASSERT_NE(kept, nullptr) << change;
    UiBatchList fresh;
    CanvasBatcher::Build(*canvas, fresh);
    ASSERT_EQ(kept->vertices.size(), fresh.vertices.size()) << change;
    for (size_t i = 0; i < fresh.vertices.size(); ++i) {
      // Positions go through the canvas's world matrix and back: equal up to rounding.
      ExpectNear(kept->vertices[i].position, fresh.vertices[i].position);
      UiVertex same = kept->vertices[i];
      same.position = fresh.vertices[i].position;
      EXPECT_EQ(same, fresh.vertices[i]) << change << ", vertex " << i;
    }
    EXPECT_EQ(kept->indices, fresh.indices) << change;
    EXPECT_EQ(kept->batches.size(), fresh.batches.size()) << change;
    EXPECT_EQ(kept->canvasToWorld, fresh.canvasToWorld) << change;
    EXPECT_EQ(kept->usesStencil, fresh.usesStencil) << change;
  }

  Canvas* canvas = nullptr;
  RectTransform* panel = nullptr;
  CanvasGroup* group = nullptr;
  Image* first = nullptr;
  Image* second = nullptr;
  Image* cornerImage = nullptr;
  Image* hidden = nullptr;
  UiSystem* system = nullptr;
};

TEST_F(UiChangesTest, EveryKindOfChangeLaysOutAgainAndNothingElseDoes) {
  struct Case {
    const char* change;
    std::function<void()> apply;
    // Takes effect at the end of the frame it is made in, so the frame after lays out.
    bool atFrameEnd = false;
  };
  const std::vector<Case> cases = {
      {"a transform moved directly",
       [&] { first->GetTransform()->SetLocalPosition(Vector3(5, 7, 0)); }},
      {"a transform turned",
       [&] {
         first->GetTransform()->SetLocalEulerAngles({0, 0, 30});
       }},
      {"a transform scaled",
       [&] {
         second->GetTransform()->SetLocalScale({2, 2, 1});
       }},
      {"an anchored position",
       [&] {
         second->GetRectTransform()->SetAnchoredPosition({70, 9});
       }},
      {"a parent resized",
       [&] {
         panel->SetSizeDelta({500, 320});
       }},
      {"a colour", [&] { first->SetColor(Color(1, 0, 0, 1)); }},
      {"a tint", [&] { second->CrossFadeAlpha(0.5f, 0, true); }},
      {"a group's alpha written", [&] { group->alpha = 0.25f; }},
      {"an element deactivated", [&] { second->GetGameObject()->SetActive(false); }},
      {"an element activated", [&] { hidden->GetGameObject()->SetActive(true); }},
      {"a graphic disabled", [&] { first->SetEnabled(false); }},
      {"a graphic enabled", [&] { first->SetEnabled(true); }},
      {"a group disabled", [&] { group->SetEnabled(false); }},
      {"the drawing order", [&] { cornerImage->GetTransform()->SetAsFirstSibling(); }},
      {"an element reparented",
       [&] { second->GetTransform()->SetParent(canvas->GetTransform(), false); }},
      {"an element added", [&] { Picture("Added", panel, 200, 200, 10, 10); }},
      {"an element destroyed", [&] { Destroy(cornerImage->GetGameObject()); }, true},
      {"the screen resized", [&] { Screen::SetSize(1024, 768); }},
  };
  ASSERT_TRUE(Frame()) << "the first frame lays out";
  ASSERT_TRUE(Settle());
  for (const Case& c : cases) {
    EXPECT_FALSE(Frame()) << "before " << c.change << ": nothing changed";
    c.apply();
    if (c.atFrameEnd) Frame();
    EXPECT_TRUE(Frame()) << c.change;
    ExpectFreshBatches(c.change);
    EXPECT_TRUE(Settle()) << c.change << " keeps laying out";
    ExpectFreshBatches(c.change);
  }
}

// A canvas's batches are in its own space: moving the canvas moves its drawing without a pass.
TEST_F(UiChangesTest, MovingTheCanvasKeepsItsBatches) {
  canvas->renderMode = RenderMode::WorldSpace;
  ASSERT_TRUE(Frame());
  ASSERT_TRUE(Settle());
  canvas->GetTransform()->SetPosition(Vector3(3, 4, 5));
  canvas->GetTransform()->SetEulerAngles(Vector3(0, 40, 0));
  EXPECT_FALSE(Frame());
  ExpectFreshBatches("the canvas moved");
}

// A running cross-fade changes the drawing every frame until it ends.
TEST_F(UiChangesTest, ACrossFadeLaysOutEveryFrameUntilItEnds) {
  ASSERT_TRUE(Settle());
  first->CrossFadeAlpha(0, 0.1f, true);
  int passes = 0;
  for (int i = 0; i < 20; ++i) passes += Frame() ? 1 : 0;
  EXPECT_GE(passes, 6);
  EXPECT_LE(passes, 9);
  ExpectFreshBatches("after the fade");
  EXPECT_FALSE(Frame());
}

// Inactive subtrees are left out of the pass, and laid out as they become active: a child
// hidden while its parent was resized stands where the new size puts it.
TEST_F(UiChangesTest, AnElementHiddenDuringAResizeIsLaidOutWhenShown) {
  RectTransform* corner = cornerImage->GetRectTransform();
  ASSERT_TRUE(Settle());
  const Vector3 before = corner->GetTransform()->GetLocalPosition();
  corner->GetGameObject()->SetActive(false);
  Frame();
  panel->SetSizeDelta({600, 400});
  Frame();
  corner->GetGameObject()->SetActive(true);
  const Vector3 after = corner->GetTransform()->GetLocalPosition();
  ExpectNear(after, before + Vector3(200, 100, 0));
  Frame();
  ExpectFreshBatches("shown after the resize");
}

}  // namespace
}  // namespace engine::testing
