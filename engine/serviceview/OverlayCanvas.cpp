/*
 * Collects rectangles and text as quads, four vertices and four colours each, and turns them into
 * an indexed mesh. Frames and text end up in the same two arrays, so later shapes come later in
 * the mesh. Text passes through Printable both when measured and when drawn, so widths match what
 * appears. The two arrays must stay equally long, in multiples of four, because WriteTo derives
 * its indices from the vertex count alone.
 */
#include "engine/serviceview/OverlayCanvas.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_easy_font.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

// The font indexes a table by character and has no entries outside printable ASCII; UTF-8
// sequences become one '?' each.
std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Continuation bytes (0x80 to 0xBF) add nothing, so the pair C3 A9 gives one '?', from its
    // lead byte. Control characters, tab and zero among them, also become '?'.
    if (byte >= 32 && byte < 127) {
      out.push_back(c);
    } else if (byte < 0x80 || byte >= 0xC0) {
      out.push_back('?');
    }
  }
  return out;
}

struct FontVertex {
  float x, y, z;
  unsigned char color[4];
};
static_assert(sizeof(FontVertex) == 16, "the font writes 16-byte vertices");

}  // namespace

void OverlayCanvas::Clear() {
  vertices.clear();
  colors.clear();
}

void OverlayCanvas::AddRect(const Rect& rect, Color32 color) {
  const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
  // The corners go round the rectangle in turn, as the two triangles in WriteTo expect.
  vertices.insert(vertices.end(), {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
  colors.insert(colors.end(), 4, color);
}

void OverlayCanvas::AddFrame(const Rect& rect, float thickness, Color32 color) {
  const float t = thickness;
  AddRect(Rect(rect.x, rect.y, rect.width, t), color);
  AddRect(Rect(rect.x, rect.y + rect.height - t, rect.width, t), color);
  // The side bars stop short of the top and bottom ones so that no corner is covered twice, which
  // would show with a translucent colour. A frame 50 high and 2 thick has sides 46 high.
  AddRect(Rect(rect.x, rect.y + t, t, rect.height - 2 * t), color);
  AddRect(Rect(rect.x + rect.width - t, rect.y + t, t, rect.height - 2 * t), color);
}

void OverlayCanvas::AddText(float x, float top, std::string_view text, float scale, Color32 color) {
  std::string line = Printable(text);
  if (line.empty()) return;
  // The font emits at most a few dozen quads per character.
  std::vector<FontVertex> buffer(line.size() * 4 * 40);
  // The font reads up to a terminating zero, which the string supplies. It returns the number of
  // quads it wrote, so only that part of the buffer is read back.
  const int quads = stb_easy_font_print(0, 0, line.data(), nullptr, buffer.data(),
                                        static_cast<int>(buffer.size() * sizeof(FontVertex)));
  // The font's y grows downwards.
  for (int i = 0; i < quads * 4; ++i) {
    const FontVertex& v = buffer[static_cast<size_t>(i)];
    vertices.emplace_back(x + v.x * scale, top - v.y * scale, 0.0f);
  }
  colors.insert(colors.end(), static_cast<size_t>(quads) * 4, color);
}

void OverlayCanvas::AddCenteredText(const Rect& box, std::string_view text, float scale,
                                    Color32 color) {
  // Glyphs fill about 7 of the 12 line units; centre on those.
  const float x = box.x + (box.width - TextWidth(text, scale)) / 2;
  // A box 40 high at y 100 with scale 2 gives top 127. The glyphs then reach down to 113, evenly
  // about the middle at 120.
  const float top = box.y + (box.height + 7 * scale) / 2;
  AddText(x, top, text, scale, color);
}

float OverlayCanvas::TextWidth(std::string_view text, float scale) {
  std::string line = Printable(text);
  return static_cast<float>(stb_easy_font_width(line.data())) * scale;
}

std::vector<std::string> OverlayCanvas::Wrap(std::string_view text, float maxWidth, float scale) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Letting start equal the size gives an empty text one empty line, and a text ending in a
  // newline an empty last line.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view paragraph = text.substr(start, end - start);
    std::string line;
    size_t word = 0;
    while (word < paragraph.size()) {
      size_t next = paragraph.find(' ', word);
      if (next == std::string_view::npos) next = paragraph.size();
      std::string_view token = paragraph.substr(word, next - word);
      // Repeated spaces produce empty tokens; skipping them collapses the run to a single space.
      if (!token.empty()) {
        std::string candidate = line.empty() ? std::string(token) : line + " " + std::string(token);
        if (!line.empty() && TextWidth(candidate, scale) > maxWidth) {
          lines.push_back(line);
          line = std::string(token);
        } else {
          line = std::move(candidate);
        }
      }
      word = next + 1;
    }
    lines.push_back(line);
    if (end == text.size()) break;
    start = end + 1;
  }
  return lines;
}

void OverlayCanvas::WriteTo(Mesh& mesh) const {
  std::vector<uint32_t> indices;
  indices.reserve(vertices.size() / 4 * 6);
  for (uint32_t quad = 0; quad < vertices.size() / 4; ++quad) {
    const uint32_t b = quad * 4;
    // Both triangles share the diagonal from the first corner to the third: quad 1 gives 4, 5, 6
    // and 4, 6, 7.
    indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  mesh.Clear();
  // Long texts pass the 16-bit index range.
  mesh.SetIndexFormat(IndexFormat::UInt32);
  mesh.SetVertices(vertices);
  mesh.SetColors32(colors);
  mesh.SetTriangles(indices, 0);
  mesh.RecalculateBounds();
}

}  // namespace engine
