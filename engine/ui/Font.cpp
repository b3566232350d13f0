/*
 * Loads a regular and a bold face through FreeType and serves glyphs, metrics and kerning from
 * caches that fill on first request. A glyph missing from its cache is rendered at the requested
 * size, given room by Place and copied into the atlas as alpha. Place grows the atlas while it
 * may, and Glyph resets it when even the largest one is full. Both swap in a new texture, so the
 * atlas must be read only after Place has returned.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Space between glyphs so bilinear sampling never picks up a neighbour.
constexpr int PADDING = 1;

float FromFixed(FT_Pos value) { return static_cast<float>(value) / 64.0f; }

// Code points take 21 bits, pixel sizes 9 (up to MAX_PIXEL_SIZE) and the style 1.
uint64_t GlyphKey(char32_t codepoint, int pixelSize, FontStyle style) {
  // The fields must not overlap, or two glyphs would share a cache entry. 'A' (65) at 16 pixels
  // gives 66560 + 32 = 66592, and its bold form 66593.
  return (static_cast<uint64_t>(codepoint) << 10) | (static_cast<uint64_t>(pixelSize) << 1) |
         (style == FontStyle::Bold ? 1u : 0u);
}

// White everywhere so bilinear filtering at glyph edges fades to transparent white, not black.
std::shared_ptr<Texture2D> BlankAtlas(int size, const std::string& name) {
  auto texture = std::make_shared<Texture2D>(size, size);
  texture->name = name;
  std::vector<uint8_t>& data = texture->MutableData();
  for (size_t i = 0; i < data.size(); i += 4) {
    data[i] = data[i + 1] = data[i + 2] = 255;
    data[i + 3] = 0;
  }
  return texture;
}

}  // namespace

// A FreeType face has one current size, shared by all its users, so SetSize has to come before a
// glyph is loaded or size metrics are read.
struct Font::Face {
  FT_Face face = nullptr;
  bool embolden = false;
  int size = 0;

  ~Face() {
    if (face) FT_Done_Face(face);
  }
  bool SetSize(int pixelSize) {
    if (size == pixelSize) return true;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    size = pixelSize;
    return true;
  }
};

std::shared_ptr<Font> Font::Load(const std::filesystem::path& regularPath,
                                 const std::filesystem::path& boldPath) {
  FT_Library raw = nullptr;
  if (FT_Init_FreeType(&raw) != 0) {
    Log::Error("Font: FreeType could not start");
    return nullptr;
  }
  std::shared_ptr<Font> font(new Font());
  // The font owns the library before any face is opened, so the early returns below release both
  // together.
  font->library =
      std::shared_ptr<void>(raw, [](void* lib) { FT_Done_FreeType(static_cast<FT_Library>(lib)); });
  auto open = [&](const std::filesystem::path& path) -> std::unique_ptr<Face> {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
      Log::Error("Font: file not found: " + path.string() +
                 " (the default fonts come with the fonts-dejavu-core package)");
      return nullptr;
    }
    auto face = std::make_unique<Face>();
    FT_Error error = FT_New_Face(raw, path.c_str(), 0, &face->face);
    if (error != 0) {
      face->face = nullptr;
      Log::Error("Font: not a readable font file: " + path.string() + " (FreeType error " +
                 std::to_string(error) + ")");
      return nullptr;
    }
    if (!FT_IS_SCALABLE(face->face)) {
      Log::Error("Font: not a scalable font: " + path.string());
      return nullptr;
    }
    return face;
  };
  font->regular = open(regularPath);
  if (!font->regular) return nullptr;
  if (!boldPath.empty()) {
    font->bold = open(boldPath);
    if (!font->bold) return nullptr;
  } else {
    // The regular file is opened a second time so that the emboldened face has its own size state
    // and flag, and normal glyphs stay as they are.
    font->bold = open(regularPath);
    if (!font->bold) return nullptr;
    font->bold->embolden = true;
  }
  font->name = font->regular->face->family_name ? font->regular->face->family_name
                                                : regularPath.stem().string();
  font->Reset();
  return font;
}

std::shared_ptr<Font> Font::Default() {
  static std::shared_ptr<Font> font;
  static bool tried = false;
  if (!tried) {
    // Set before loading, so a failure is remembered too: later calls return null without another
    // attempt or error.
    tried = true;
    font = Load(DEFAULT_REGULAR, DEFAULT_BOLD);
  }
  return font;
}

Font::~Font() {
  // Faces belong to the library: close them first.
  bold.reset();
  regular.reset();
}

int Font::RasterSize(float pixelSize) {
  // Written as a negation so that NaN, which fails the comparison, gives 1 just as zero and
  // negative sizes do. Above that, 14.5 rounds to 15 and 300 is cut to 256.
  if (!(pixelSize >= 1.0f)) return 1;
  return std::min(MAX_PIXEL_SIZE, static_cast<int>(std::lround(pixelSize)));
}

Font::Face& Font::FaceFor(FontStyle style) { return style == FontStyle::Bold ? *bold : *regular; }

FontMetrics Font::Metrics(int pixelSize, FontStyle style) {
  pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
  const uint64_t key = GlyphKey(0, pixelSize, style);
  if (auto it = metrics.find(key); it != metrics.end()) return it->second;
  Face& face = FaceFor(style);
  FontMetrics result;
  if (face.SetSize(pixelSize)) {
    const FT_Size_Metrics& m = face.face->size->metrics;
    result.ascent = FromFixed(m.ascender);
    result.descent = -FromFixed(m.descender);
    result.lineHeight = FromFixed(m.height);
  }
  metrics[key] = result;
  return result;
}

GlyphInfo Font::Glyph(char32_t codepoint, int pixelSize, FontStyle style) {
  pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
  const uint64_t key = GlyphKey(codepoint, pixelSize, style);
  if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;

  GlyphInfo info;
  Face& face = FaceFor(style);
  FT_GlyphSlot slot = face.face->glyph;
  const bool loaded =
      face.SetSize(pixelSize) &&
      FT_Load_Char(face.face, codepoint, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) == 0;
  if (!loaded) {
    // The empty result is cached as well, so a failing glyph is not tried again on each lookup
    // until the next Reset.
    glyphs[key] = info;
    return info;
  }
  // Comes before rendering because it thickens the outline, and before the advance is read because
  // it widens that too.
  if (face.embolden) FT_GlyphSlot_Embolden(slot);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
    glyphs[key] = info;
    return info;
  }
  const FT_Bitmap& bitmap = slot->bitmap;
  info.advance = FromFixed(slot->advance.x);
  info.bearingX = static_cast<float>(slot->bitmap_left);
  info.bearingY = static_cast<float>(slot->bitmap_top);
  info.width = static_cast<int>(bitmap.width);
  info.height = static_cast<int>(bitmap.rows);
  if (info.width > 0 && info.height > 0) {
    int x = 0;
    int y = 0;
    if (!Place(info.width, info.height, x, y)) {
      // Every cached glyph loses its place; callers notice through the epoch and ask again.
      Reset();
      // On an empty atlas only a glyph whose padded size exceeds the largest atlas fails again. It
      // is cached without pixels but keeps its advance, so the text after it stays in position.
      if (!Place(info.width, info.height, x, y)) {
        info.width = info.height = 0;
        glyphs[key] = info;
        return info;
      }
    }
    info.atlasX = x;
    info.atlasY = y;
    const int atlasWidth = atlas->Width();
    std::vector<uint8_t>& data = atlas->MutableData();
    for (int row = 0; row < info.height; ++row) {
      // FreeType rows run top-down, the atlas bottom-up.
      const uint8_t* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
      // With y = 1 and a height of 10, bitmap row 0 lands on atlas row 10 and row 9 on row 1.
      const int targetRow = y + info.height - 1 - row;
      uint8_t* target = data.data() + (static_cast<size_t>(targetRow) * atlasWidth + x) * 4;
      for (int column = 0; column < info.width; ++column) target[column * 4 + 3] = source[column];
    }
    atlas->Apply();
  }
  glyphs[key] = info;
  return info;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize, FontStyle style) {
  Face& face = FaceFor(style);
  if (!FT_HAS_KERNING(face.face)) return 0;
  pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
  // The glyph key takes 31 bits; shifted by 21 to make room for the right code point, the pair
  // uses 52 of the 64.
  const uint64_t key = (GlyphKey(left, pixelSize, style) << 21) | right;
  if (auto it = kerning.find(key); it != kerning.end()) return it->second;
  FT_Vector delta{0, 0};
  float result = 0;
  if (face.SetSize(pixelSize) &&
      FT_Get_Kerning(face.face, FT_Get_Char_Index(face.face, left),
                     FT_Get_Char_Index(face.face, right), FT_KERNING_DEFAULT, &delta) == 0) {
    result = FromFixed(delta.x);
  }
  kerning[key] = result;
  return result;
}

// Gives the lower left pixel for a bitmap, inside its padding. False means that an atlas of the
// largest size has no room; x and y are then unchanged.
bool Font::Place(int width, int height, int& x, int& y) {
  const int paddedWidth = width + 2 * PADDING;
  const int paddedHeight = height + 2 * PADDING;
  while (true) {
    const int size = atlas->Width();
    if (paddedWidth > size || paddedHeight > size) {
      if (size >= MAX_ATLAS_SIZE) return false;
      Grow();
      continue;
    }
    // A glyph 10 pixels wide takes 12 with padding. At shelfX 505 of 512 it would end at 517, so a
    // new shelf opens above the tallest glyph of this one.
    if (shelfX + paddedWidth > size) {
      shelfY += shelfHeight;
      shelfX = 0;
      shelfHeight = 0;
    }
    if (shelfY + paddedHeight > size) {
      if (size >= MAX_ATLAS_SIZE) return false;
      Grow();
      continue;
    }
    x = shelfX + PADDING;
    y = shelfY + PADDING;
    shelfX += paddedWidth;
    shelfHeight = std::max(shelfHeight, paddedHeight);
    return true;
  }
}

void Font::Grow() {
  const int oldSize = atlas->Width();
  const int newSize = oldSize * 2;
  auto grown = BlankAtlas(newSize, atlas->name);
  std::vector<uint8_t>& target = grown->MutableData();
  const std::vector<uint8_t>& source = atlas->Data();
  for (int row = 0; row < oldSize; ++row) {
    // Rows move one at a time because their offsets differ: row 1 starts at byte 2048 in an atlas
    // of 512 and at byte 4096 in one of 1024.
    std::memcpy(target.data() + static_cast<size_t>(row) * newSize * 4,
                source.data() + static_cast<size_t>(row) * oldSize * 4,
                static_cast<size_t>(oldSize) * 4);
  }
  // The old texture lives on while earlier quads still draw from it. The shelf in progress may
  // now run on to the new right edge.
  atlas = std::move(grown);
  // Pixel places survive, so the glyph cache and the epoch are kept, but texture coordinates
  // change: pixel 256 goes from 0.5 to 0.25 when 512 becomes 1024. Listeners run after the bump
  // and see the new version.
  ++atlasVersion;
  atlasChanged.Raise();
}

void Font::Reset() {
  // A fresh texture rather than clearing this one: graphics generated earlier still draw from
  // the old one until they regenerate.
  atlas = BlankAtlas(atlas ? atlas->Width() : INITIAL_ATLAS_SIZE, name + " glyphs");
  // Only glyphs hold atlas places; cached kerning and metrics stay valid.
  glyphs.clear();
  shelfX = shelfY = shelfHeight = 0;
  ++atlasEpoch;
  ++atlasVersion;
  atlasChanged.Raise();
}

}  // namespace engine
