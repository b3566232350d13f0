/*
 * Checks how a label turns its text and settings into glyph quads, and when it asks for new ones.
 * The tests change the label, then either look at its dirty flag or force a canvas update and read
 * the mesh. Update() is called by hand where the label must notice a change made elsewhere, such
 * as the canvas scale or the font's texture. The last test loads a label from a JSON template
 * instead of setting it up in code.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTextComponents.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class Labels : public ::testing::Test {
 protected:
  Labels() {
    Screen::Reset();
    canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    GameObject* go = GameObject::Create("Label");
    go->GetTransform()->SetParent(canvas->GetTransform(), false);
    label = go->AddComponent<Label>();
    // No RectTransform was added by hand, so adding the label must have brought one along.
    rect = go->GetComponent<RectTransform>();
    rect->SetSizeDelta(Vector2(300, 100));
  }

  // Goes through the canvas update as a running program would, which also clears the label's dirty
  // flag. The result is a reference, so copy anything that must outlive the next update.
  const VertexHelper& Mesh() {
    Canvas::ForceUpdateCanvases();
    return label->GetMesh();
  }
  // A glyph is a quad of four vertices. Spaces draw nothing, so "Hi there" counts 7, not 8.
  int Glyphs() { return Mesh().CurrentVertCount() / 4; }

  // Must stay the first member: it is then built before the constructor body creates objects, and
  // destroyed after the other members.
  Engine engine;
  Canvas* canvas = nullptr;
  Label* label = nullptr;
  RectTransform* rect = nullptr;
};

TEST_F(Labels, DrawsOneQuadPerVisibleGlyphInsideItsRectangle) {
  ASSERT_NE(rect, nullptr);
  label->SetText("Hi there");
  label->SetColor(Color(1, 0.5f, 0, 1));
  EXPECT_EQ(Glyphs(), 7);
  const Rect area = rect->GetRect();
  for (const UiVertex& v : Mesh().Vertices()) {
    EXPECT_GE(v.position.x, area.XMin());
    EXPECT_LE(v.position.y, area.YMax());
    EXPECT_EQ(v.color, Color32(255, 128, 0, 255));
  }
  EXPECT_EQ(Mesh().CurrentIndexCount(), 7 * 6);
  EXPECT_EQ(label->MainTexture(), label->GetFont()->Texture());
}

TEST_F(Labels, MarkupIsSwitchedOffPerLabel) {
  label->SetText("<b>Bob</b>");
  EXPECT_EQ(Glyphs(), 3);
  label->SetSupportRichText(false);
  // All ten characters are drawn now: three for the opening tag, three for the name and four for
  // the closing tag.
  EXPECT_EQ(Glyphs(), 10);
}

TEST_F(Labels, OnlyRealChangesAskForANewMesh) {
  label->SetText("abc");
  // Rebuilding clears the flag, so what is seen afterwards comes from the setters alone. The same
  // goes for the second call below; without it the font size change would hide a missing reaction
  // to the alignment.
  Mesh();
  ASSERT_FALSE(label->IsVerticesDirty());
  label->SetText("abc");
  label->SetFontSize(label->GetFontSize());
  label->SetAlignment(label->GetAlignment());
  EXPECT_FALSE(label->IsVerticesDirty());
  label->SetFontSize(30);
  EXPECT_TRUE(label->IsVerticesDirty());
  Mesh();
  label->SetAlignment(TextAnchor::LowerRight);
  EXPECT_TRUE(label->IsVerticesDirty());
}

TEST_F(Labels, RegeneratesForADenserScreenAndAGrownAtlas) {
  label->SetText("W");
  // Taken by value, since the mesh is regenerated before the comparison.
  const UiVertex before = Mesh().Vertices()[2];
  // Vertices 0 and 2 are opposite corners of the quad, so their distance in u is the glyph's width
  // in the atlas.
  const float uvWidth = Mesh().Vertices()[2].uv0.x - Mesh().Vertices()[0].uv0.x;
  label->Update();
  EXPECT_FALSE(label->IsVerticesDirty());

  canvas->SetScaleFactor(2);
  // The label compares scales in Update(), which is why the flag is checked after this call.
  label->Update();
  EXPECT_TRUE(label->IsVerticesDirty());
  const auto& after = Mesh().Vertices();
  // Glyphs rasterised twice as large, drawn at the same canvas size.
  EXPECT_NEAR(after[2].uv0.x - after[0].uv0.x, 2 * uvWidth, uvWidth * 0.2f);
  EXPECT_NEAR(after[2].position.x, before.position.x, 1);

  const auto drawnFrom = label->MainTexture();
  // Requests 58 large bold glyphs to overflow the atlas and make the font move to another texture.
  // The assertion after it confirms that this happened; otherwise the rest would prove nothing.
  for (char32_t c = U'A'; c <= U'z'; ++c) label->GetFont()->Glyph(c, 200, FontStyle::Bold);
  ASSERT_NE(label->GetFont()->Texture(), drawnFrom);
  // Until it regenerates it keeps drawing from the texture its coordinates refer to.
  EXPECT_EQ(label->MainTexture(), drawnFrom);
  label->Update();
  EXPECT_TRUE(label->IsVerticesDirty());
  Mesh();
  EXPECT_EQ(label->MainTexture(), label->GetFont()->Texture());
}

TEST_F(Labels, PreferredSizeFollowsTheTextAndTheWidth) {
  label->SetText("one two three four five six");
  label->SetFontSize(20);
  const float oneLine = label->PreferredHeight();
  const float wide = label->PreferredWidth();
  EXPECT_GT(wide, 200);
  // Half the width forces at least a second line, so the height nearly doubles. The preferred
  // width ignores the rectangle and stays exactly the same.
  rect->SetSizeDelta(Vector2(wide / 2, 100));
  EXPECT_GT(label->PreferredHeight(), oneLine * 1.9f);
  EXPECT_EQ(label->PreferredWidth(), wide);
  label->SetText("one two three");
  EXPECT_LT(label->PreferredWidth(), wide / 1.5f);
}

TEST_F(Labels, TemplatesSetUpLabels) {
  testing::TempFolder folder;
  const auto previous = Resources::Root();
  Resources::SetRoot(folder.Path());
  // The component type has to be registered before the template that names it is loaded.
  UiTextComponents::Register();
  // Enums are stored as numbers: 1 is bold, 4 is middle centre, and 1 is overflow in both
  // directions. Renumbering those enums would change what existing templates mean. The colour
  // fractions are 235 / 255 and 4 / 255.
  folder.Write("Ui/Caption.object.json", R"({"format": 1, "root": {"name": "Caption",
      "components": [{"type": "Label", "text": "<b>GO!</b>", "fontSize": 48, "fontStyle": 1,
       "alignment": 4, "supportRichText": false, "resizeTextForBestFit": true,
       "resizeTextMinSize": 12, "resizeTextMaxSize": 60, "horizontalOverflow": 1,
       "verticalOverflow": 1, "lineSpacing": 1.5,
       "color": {"r": 1, "g": 0.92156863, "b": 0.015686275, "a": 1}}]}})");
  GameObject* caption = Instantiate(Resources::LoadTemplate("Ui/Caption"));
  // The root is shared by the whole program, so it is put back before the first assertion that
  // could leave the test early.
  Resources::SetRoot(previous);
  ASSERT_NE(caption, nullptr);
  auto* loaded = caption->GetComponent<Label>();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetText(), "<b>GO!</b>");
  EXPECT_EQ(loaded->GetFontSize(), 48);
  EXPECT_EQ(loaded->GetFontStyle(), FontStyle::Bold);
  EXPECT_EQ(loaded->GetAlignment(), TextAnchor::MiddleCenter);
  EXPECT_FALSE(loaded->GetSupportRichText());
  EXPECT_TRUE(loaded->GetResizeTextForBestFit());
  EXPECT_EQ(loaded->GetResizeTextMaxSize(), 60);
  EXPECT_EQ(loaded->GetHorizontalOverflow(), HorizontalWrapMode::Overflow);
  EXPECT_EQ(loaded->GetVerticalOverflow(), VerticalWrapMode::Overflow);
  EXPECT_EQ(loaded->GetLineSpacing(), 1.5f);
  EXPECT_EQ(loaded->GetColor(), Color::YELLOW);
}

}  // namespace
}  // namespace engine
