/*
 * Builds the label's mesh and notices when it has gone stale without a setter being called. The
 * properties are packed into one settings value used by both the size queries and mesh generation,
 * so measuring and drawing agree on font, style and scale. Generation records the scale it used;
 * the per-frame check compares that, and the generator's atlas version, with the current values
 * and marks the vertices dirty on a difference.
 */
#include "engine/ui/Label.h"

#include <array>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Label::SetText(std::string value) { Assign(text, std::move(value)); }

// The fallback is looked up on each call and not stored, so the font field stays null until one is
// set.
std::shared_ptr<Font> Label::GetFont() const { return font ? font : Font::Default(); }

void Label::SetFont(std::shared_ptr<Font> value) { Assign(font, std::move(value)); }
void Label::SetFontSize(int value) { Assign(fontSize, value); }
void Label::SetFontStyle(FontStyle value) { Assign(fontStyle, value); }
void Label::SetLineSpacing(float value) { Assign(lineSpacing, value); }
void Label::SetSupportRichText(bool value) { Assign(supportRichText, value); }
void Label::SetAlignment(TextAnchor value) { Assign(alignment, value); }
void Label::SetResizeTextForBestFit(bool value) { Assign(resizeTextForBestFit, value); }
void Label::SetResizeTextMinSize(int value) { Assign(resizeTextMinSize, value); }
void Label::SetResizeTextMaxSize(int value) { Assign(resizeTextMaxSize, value); }
void Label::SetHorizontalOverflow(HorizontalWrapMode value) { Assign(horizontalOverflow, value); }
void Label::SetVerticalOverflow(VerticalWrapMode value) { Assign(verticalOverflow, value); }

// Reads the scale from the topmost canvas, even when the label sits in a nested one. With no
// canvas, or under a world-space root, the scale is 1.
float Label::PixelScale() const {
  Canvas* canvas = GetCanvas();
  if (!canvas) return 1;
  Canvas* root = canvas->GetTopCanvas();
  if (!root || root->renderMode == RenderMode::WorldSpace) return 1;
  return root->GetScaleFactor();
}

TextGenerationSettings Label::GetGenerationSettings(const Vector2& extents) const {
  TextGenerationSettings settings;
  settings.font = GetFont();
  settings.color = color;
  settings.fontSize = fontSize;
  settings.fontStyle = fontStyle;
  settings.lineSpacing = lineSpacing;
  settings.richText = supportRichText;
  settings.scaleFactor = PixelScale();
  settings.textAnchor = alignment;
  settings.resizeTextForBestFit = resizeTextForBestFit;
  settings.resizeTextMinSize = resizeTextMinSize;
  settings.resizeTextMaxSize = resizeTextMaxSize;
  settings.horizontalOverflow = horizontalOverflow;
  settings.verticalOverflow = verticalOverflow;
  settings.generationExtents = extents;
  if (RectTransform* rect = GetRectTransform()) settings.pivot = rect->GetPivot();
  return settings;
}

float Label::PreferredWidth() const {
  return TextGenerator::GetPreferredWidth(text, GetGenerationSettings(Vector2(0, 0)));
}

// Wrapping depends on the rectangle's current width, so that width must be settled before this is
// read; the preferred width above passes zero extents because it measures unwrapped text.
float Label::PreferredHeight() const {
  RectTransform* rect = GetRectTransform();
  const Vector2 extents = rect ? rect->GetRect().Size() : Vector2(0, 0);
  return TextGenerator::GetPreferredHeight(text, GetGenerationSettings(extents));
}

std::shared_ptr<Texture2D> Label::MainTexture() const {
  // The quads' UVs refer to the texture the generator laid out with, so it takes precedence over
  // the font's current one.
  if (generator.Texture()) return generator.Texture();
  std::shared_ptr<Font> shown = GetFont();
  return shown ? shown->Texture() : WhiteTexture();
}

void Label::Update() {
  // A pending rebuild will refresh the scale and the atlas version anyway.
  if (IsVerticesDirty()) return;
  std::shared_ptr<Font> shown = GetFont();
  // An exact float comparison works here because generatedScale is a stored result of the same
  // function. It starts at 0, so a label never generated at scale 1 counts as changed.
  if (PixelScale() != generatedScale ||
      (shown && generator.Texture() && shown->AtlasVersion() != generator.AtlasVersion())) {
    SetVerticesDirty();
  }
}

void Label::OnPopulateMesh(VertexHelper& vertices) {
  vertices.Clear();
  RectTransform* rect = GetRectTransform();
  const Vector2 extents = rect ? rect->GetRect().Size() : Vector2(0, 0);
  const TextGenerationSettings settings = GetGenerationSettings(extents);
  // Stored before Populate can fail; otherwise a label that generates nothing would see a scale
  // mismatch in every Update and keep asking for a new mesh.
  generatedScale = settings.scaleFactor;
  if (!generator.Populate(text, settings)) return;
  for (const GlyphQuad& glyph : generator.Quads()) {
    std::array<UiVertex, 4> quad;
    // Corners and UVs must run in the same order. A glyph from (0, 0) to (8, 10) gives (0, 0), (0,
    // 10), (8, 10), (8, 0).
    const Vector2 corners[4] = {glyph.min, Vector2(glyph.min.x, glyph.max.y), glyph.max,
                                Vector2(glyph.max.x, glyph.min.y)};
    const Vector2 uvs[4] = {glyph.uvMin, Vector2(glyph.uvMin.x, glyph.uvMax.y), glyph.uvMax,
                            Vector2(glyph.uvMax.x, glyph.uvMin.y)};
    for (int i = 0; i < 4; ++i) {
      quad[i].position = Vector3(corners[i], 0);
      quad[i].color = glyph.color;
      quad[i].uv0 = Vector4(uvs[i], 0, 0);
    }
    vertices.AddUIVertexQuad(quad);
  }
}

}  // namespace engine
