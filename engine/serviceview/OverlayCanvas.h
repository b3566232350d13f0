#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/mesh/Mesh.h"

namespace engine {

// Flat coloured quads and bitmap-font text for the service overlays, in framebuffer pixels from
// the lower left, drawn in the order they were added. Text is printable ASCII; other characters
// show as '?'.
class OverlayCanvas {
 public:
  // Text at scale 1 is about 7 pixels high on a 12 pixel line.
  static constexpr float LINE_UNITS = 12;

  void Clear();
  bool Empty() const { return vertices.empty(); }
  void AddRect(const Rect& rect, Color32 color);
  void AddFrame(const Rect& rect, float thickness, Color32 color);
  // One line with its top left corner at (x, top).
  void AddText(float x, float top, std::string_view text, float scale, Color32 color);
  void AddCenteredText(const Rect& box, std::string_view text, float scale, Color32 color);

  static float TextWidth(std::string_view text, float scale);
  static float LineHeight(float scale) { return LINE_UNITS * scale; }
  // Breaks at spaces so each line fits maxWidth (a single longer word keeps its own line).
  static std::vector<std::string> Wrap(std::string_view text, float maxWidth, float scale);

  // Replaces the mesh's contents with the quads (one sub-mesh).
  void WriteTo(Mesh& mesh) const;

 private:
  std::vector<Vector3> vertices;
  std::vector<Color32> colors;
};

}  // namespace engine
