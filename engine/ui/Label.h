#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

// A label: text laid out in the rectangle by TextGenerator, drawn from the font's glyph atlas.
// (Not called Text: engine::Text is the base module's text formatting, used next to labels.)
// Glyphs are rasterised at the size they cover on screen (font size x the canvas's scale
// factor), and regenerate by themselves when that scale or the atlas changes.
//
// Markup (<b>, <size>, <color>) is on by default; turn supportRichText off for text that comes
// from outside (player names), which then shows exactly as written.
class Label : public Graphic, public ILayoutElement {
 public:
  static constexpr std::string_view TYPE_NAME = "Label";

  const std::string& GetText() const { return text; }
  void SetText(std::string value);
  // The DejaVu Sans family unless another is set; null (fonts missing) draws nothing.
  std::shared_ptr<Font> GetFont() const;
  void SetFont(std::shared_ptr<Font> value);
  int GetFontSize() const { return fontSize; }
  void SetFontSize(int value);
  FontStyle GetFontStyle() const { return fontStyle; }
  void SetFontStyle(FontStyle value);
  float GetLineSpacing() const { return lineSpacing; }
  void SetLineSpacing(float value);
  bool GetSupportRichText() const { return supportRichText; }
  void SetSupportRichText(bool value);
  TextAnchor GetAlignment() const { return alignment; }
  void SetAlignment(TextAnchor value);
  bool GetResizeTextForBestFit() const { return resizeTextForBestFit; }
  void SetResizeTextForBestFit(bool value);
  int GetResizeTextMinSize() const { return resizeTextMinSize; }
  void SetResizeTextMinSize(int value);
  int GetResizeTextMaxSize() const { return resizeTextMaxSize; }
  void SetResizeTextMaxSize(int value);
  HorizontalWrapMode GetHorizontalOverflow() const { return horizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode value);
  VerticalWrapMode GetVerticalOverflow() const { return verticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode value);

  // The settings the label lays out with for a rectangle of the given size.
  TextGenerationSettings GetGenerationSettings(const Vector2& extents) const;
  // The layout of the last mesh generation (lines, character positions for carets).
  const TextGenerator& CachedTextGenerator() const { return generator; }

  // Unwrapped width and wrapped height at the label's own size, in canvas units.
  float PreferredWidth() const override;
  float PreferredHeight() const override;

  std::shared_ptr<Texture2D> MainTexture() const override;

  // Notices a changed canvas scale or glyph atlas and asks for a new mesh.
  void Update() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        Graphic::Fields(),
        std::make_tuple(Field("text", &Label::text), Field("fontSize", &Label::fontSize),
                        Field("fontStyle", &Label::fontStyle),
                        Field("lineSpacing", &Label::lineSpacing),
                        Field("supportRichText", &Label::supportRichText),
                        Field("alignment", &Label::alignment),
                        Field("resizeTextForBestFit", &Label::resizeTextForBestFit),
                        Field("resizeTextMinSize", &Label::resizeTextMinSize),
                        Field("resizeTextMaxSize", &Label::resizeTextMaxSize),
                        Field("horizontalOverflow", &Label::horizontalOverflow),
                        Field("verticalOverflow", &Label::verticalOverflow)));
  }

 protected:
  void OnPopulateMesh(VertexHelper& vertices) override;

 private:
  float PixelScale() const;
  std::string text;
  std::shared_ptr<Font> font;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1;
  bool supportRichText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

  TextGenerator generator;
  float generatedScale = 0;
};

}  // namespace engine
