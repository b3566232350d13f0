/*
 * Checks how OverlayCanvas measures, wraps and draws text, with no window needed. The wrapping
 * widths are multiples of a measured word, so the cases do not depend on exact glyph sizes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/serviceview/OverlayCanvas.h"

namespace engine {
namespace {

TEST(OverlayCanvasTest, WrapsAtSpacesWithinTheWidth) {
  const float scale = 2;
  const float word = OverlayCanvas::TextWidth("rolling", scale);
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  for (const Case& c : {
           // At 1.2 words even "ball game" is too wide. Further down, a double space shrinks to
           // one, an overlong word keeps a line to itself instead of being split, and empty text
           // still gives one line.
           Case{"rolling ball game", word * 3, {"rolling ball game"}},
           Case{"rolling ball game", word * 1.2f, {"rolling", "ball", "game"}},
           Case{"rolling  ball", word * 3, {"rolling ball"}},
           Case{
               "unbreakablewordthatistoolong fits", word, {"unbreakablewordthatistoolong", "fits"}},
           Case{"two\nlines", word * 3, {"two", "lines"}},
           Case{"", word, {""}},
       }) {
    SCOPED_TRACE(c.text);
    const auto lines = OverlayCanvas::Wrap(c.text, c.width, scale);
    EXPECT_EQ(lines, c.lines);
    // Written as i + 1 < size because size - 1 would wrap around on an empty list. Lines without a
    // space are skipped, since a single word may overrun the width.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
      if (lines[i].find(' ') != std::string::npos) {
        EXPECT_LE(OverlayCanvas::TextWidth(lines[i], scale), c.width);
      }
    }
  }
}

TEST(OverlayCanvasTest, TextOutsidePrintableAsciiDrawsAsPlaceholders) {
  // Each UTF-8 sequence stands for one character: as wide as one '?'.
  EXPECT_EQ(OverlayCanvas::TextWidth("Let's roll! \xF0\x9F\x8E\xB1", 1),
            OverlayCanvas::TextWidth("Let's roll! ?", 1));
  EXPECT_EQ(OverlayCanvas::TextWidth("tab\there", 1), OverlayCanvas::TextWidth("tab?here", 1));

  OverlayCanvas canvas;
  // A four-byte sequence and a control byte, so two placeholders.
  canvas.AddText(10, 100, "\xF0\x9F\x8E\xB1\x01", 3, Color32(255, 255, 255, 255));
  Mesh mesh;
  canvas.WriteTo(mesh);
  ASSERT_GT(mesh.GetVertices().size(), 0u);
  // Scaled and placed below the given top edge.
  const Bounds bounds = mesh.GetBounds();
  EXPECT_GE(bounds.Min().x, 10);
  EXPECT_LE(bounds.Max().y, 100);
  EXPECT_GT(bounds.Size().y, 7 * 3 - 4);
}

}  // namespace
}  // namespace engine
