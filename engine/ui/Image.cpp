/*
 * Turns a sprite, or a plain colour, into UI vertices. OnPopulateMesh picks a generator by image
 * type, and the generators append quads or a triangle fan to the VertexHelper, taking texture
 * coordinates from OuterUv. The setters only store state and leave the mesh to a later rebuild.
 * GetPixelsPerUnit is the one conversion from sprite pixels to local units, shared by borders,
 * tiles, native size and the preferred sizes given to layouts.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr float PI = 3.14159265358979f;
// Keeps a tiny tile from flooding the mesh.
constexpr float MAX_TILES = 16384;
constexpr float MIN_MULTIPLIER = 0.01f;

// An axis-aligned rectangle from its lower-left to its upper-right corner, with the texture
// coordinates belonging to those two corners.
struct Quad {
  Vector2 min;
  Vector2 max;
  Vector2 uvMin;
  Vector2 uvMax;
};

void AddQuad(VertexHelper& vh, const Quad& q, Color32 color) {
  // Empty or inverted quads add nothing, so callers can pass patches whose border is zero or whose
  // centre has collapsed.
  if (q.max.x <= q.min.x || q.max.y <= q.min.y) return;
  // Triangle indices count from the start of the whole mesh, which may already hold earlier quads.
  int start = vh.CurrentVertCount();
  vh.AddVert(Vector3(q.min.x, q.min.y, 0), color, Vector2(q.uvMin.x, q.uvMin.y));
  vh.AddVert(Vector3(q.min.x, q.max.y, 0), color, Vector2(q.uvMin.x, q.uvMax.y));
  vh.AddVert(Vector3(q.max.x, q.max.y, 0), color, Vector2(q.uvMax.x, q.uvMax.y));
  vh.AddVert(Vector3(q.max.x, q.min.y, 0), color, Vector2(q.uvMax.x, q.uvMin.y));
  vh.AddTriangle(start, start + 1, start + 2);
  vh.AddTriangle(start + 2, start + 3, start);
}

// Covers [min, max] with tiles of `tile` size (0 on an axis: one stretched quad), each showing
// uv [uvMin, uvMax], the last one on each axis cut short with its uv.
void AddTiles(VertexHelper& vh, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
              Vector2 tile, Color32 color) {
  Vector2 size = max - min;
  if (size.x <= 0 || size.y <= 0) return;
  // Turns a zero tile into the full span, so the divisions below are defined and that axis gets
  // one stretched tile.
  for (int axis = 0; axis < 2; ++axis) {
    if (tile[axis] <= 0) tile[axis] = size[axis];
  }
  float count = std::ceil(size.x / tile.x) * std::ceil(size.y / tile.y);
  // Growing both sides by the square root divides the count by the excess: 256 by 256 tiles is
  // 65536, four times the limit, so the tile doubles and 128 by 128 remain.
  if (count > MAX_TILES) tile *= std::sqrt(count / MAX_TILES);
  for (float y = min.y; y < max.y; y += tile.y) {
    float y1 = std::min(max.y, y + tile.y);
    // A cut tile shows only the matching part of the texture: with a tile height of 40 and 10
    // left, v1 lies a quarter of the way from uvMin.y to uvMax.y.
    float v1 = uvMin.y + (uvMax.y - uvMin.y) * (y1 - y) / tile.y;
    for (float x = min.x; x < max.x; x += tile.x) {
      float x1 = std::min(max.x, x + tile.x);
      float u1 = uvMin.x + (uvMax.x - uvMin.x) * (x1 - x) / tile.x;
      AddQuad(vh, {{x, y}, {x1, y1}, uvMin, {u1, v1}}, color);
    }
  }
}

// Brings an angle into one positive turn. std::fmod keeps the sign of its input, so -90 stays -90
// and needs the added 360 to become 270.
float NormalizeDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  return d < 0 ? d + 360.0f : d;
}

// Distance along `direction` from `from` (inside or on the rectangle) to its boundary.
float ExitDistance(const Vector2& from, const Vector2& direction, const Rect& r) {
  // Takes the nearest of the sides the ray heads towards. Components close to zero are skipped,
  // since a ray parallel to a side does not reach it and the division would blow up. With a
  // direction of length 1, t is a distance.
  float t = 1e30f;
  if (direction.x > 1e-6f) t = std::min(t, (r.XMax() - from.x) / direction.x);
  if (direction.x < -1e-6f) t = std::min(t, (r.XMin() - from.x) / direction.x);
  if (direction.y > 1e-6f) t = std::min(t, (r.YMax() - from.y) / direction.y);
  if (direction.y < -1e-6f) t = std::min(t, (r.YMin() - from.y) / direction.y);
  return std::max(0.0f, t);
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> value) {
  if (sprite == value) return;
  sprite = std::move(value);
  SetVerticesDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> value) {
  if (overrideSprite == value) return;
  overrideSprite = std::move(value);
  SetVerticesDirty();
}

const std::shared_ptr<Sprite>& Image::ActiveSprite() const {
  return overrideSprite ? overrideSprite : sprite;
}

void Image::SetType(Type value) { Assign(type, value); }

void Image::SetPreserveAspect(bool value) { Assign(preserveAspect, value); }

void Image::SetFillCenter(bool value) { Assign(fillCenter, value); }

// The same origin number names different places in different methods: 1 is Right for Horizontal
// but TopLeft for Radial90. A real change therefore resets it, so set the origin after the method.
void Image::SetFillMethod(FillMethod value) {
  if (fillMethod == value) return;
  fillMethod = value;
  fillOrigin = 0;
  SetVerticesDirty();
}

void Image::SetFillAmount(float value) { Assign(fillAmount, std::clamp(value, 0.0f, 1.0f)); }

void Image::SetFillClockwise(bool value) { Assign(fillClockwise, value); }

void Image::SetFillOrigin(int value) { Assign(fillOrigin, value); }

void Image::SetPixelsPerUnitMultiplier(float value) {
  Assign(pixelsPerUnitMultiplier, std::max(MIN_MULTIPLIER, value));
}

float Image::GetPixelsPerUnit() const {
  // Layouts set the field without the setter's guard.
  const float multiplier = std::max(MIN_MULTIPLIER, pixelsPerUnitMultiplier);
  // Both sides default to 100 without a sprite or canvas. A sprite at 200 on a canvas at 100 gives
  // 2, so 64 sprite pixels cover 32 units.
  float spritePixels = ActiveSprite() ? ActiveSprite()->pixelsPerUnit : 100;
  float reference = 100;
  if (Canvas* canvas = GetCanvas()) reference = canvas->referencePixelsPerUnit;
  // Ignores a ratio that would be zero, negative or undefined; the result stays positive and
  // callers can divide by it.
  if (spritePixels <= 0 || reference <= 0) return multiplier;
  return spritePixels / reference * multiplier;
}

void Image::SetNativeSize() {
  const auto& active = ActiveSprite();
  RectTransform* rect = GetRectTransform();
  if (!active || !rect) return;
  // Brings the anchors together first, so that the size delta is the whole size and not an
  // addition to a span stretched between anchors.
  rect->SetAnchorMax(rect->GetAnchorMin());
  rect->SetSizeDelta(active->rect.Size() / GetPixelsPerUnit());
  SetVerticesDirty();
}

std::shared_ptr<Texture2D> Image::MainTexture() const {
  const auto& active = ActiveSprite();
  return active && active->texture ? active->texture : WhiteTexture();
}

float Image::PreferredWidth() const {
  return ActiveSprite() ? ActiveSprite()->rect.width / GetPixelsPerUnit() : 0;
}

float Image::PreferredHeight() const {
  return ActiveSprite() ? ActiveSprite()->rect.height / GetPixelsPerUnit() : 0;
}

Vector4 Image::OuterUv() const {
  const auto& active = ActiveSprite();
  // Without usable texture dimensions the divisions below have no meaning, so the full range
  // stands in.
  if (!active || !active->texture || active->texture->Width() <= 0 ||
      active->texture->Height() <= 0) {
    return Vector4(0, 0, 1, 1);
  }
  float w = static_cast<float>(active->texture->Width());
  float h = static_cast<float>(active->texture->Height());
  const Rect& r = active->rect;
  // A sprite 64 pixels wide at x 128 in a texture 256 wide spans 0.5 to 0.75.
  return Vector4(r.XMin() / w, r.YMin() / h, r.XMax() / w, r.YMax() / h);
}

Rect Image::DrawingRect() const {
  Rect r = GetRectTransform()->GetRect();
  const auto& active = ActiveSprite();
  if (!preserveAspect || !active || active->rect.height <= 0 || r.height <= 0) return r;
  float spriteRatio = active->rect.width / active->rect.height;
  float rectRatio = r.width / r.height;
  Vector2 pivot = GetRectTransform()->GetPivot();
  // The sprite is wider in proportion, so width limits it and height shrinks. A 2:1 sprite in a
  // 100 by 100 rectangle becomes 50 high; the pivot splits the spare 50, so a pivot of 0.5 moves
  // it up by 25.
  if (spriteRatio > rectRatio) {
    float height = r.width / spriteRatio;
    r.y += (r.height - height) * pivot.y;
    r.height = height;
  } else {
    float width = r.height * spriteRatio;
    r.x += (r.width - width) * pivot.x;
    r.width = width;
  }
  return r;
}

// Chooses both the generator and its rectangle: preserveAspect affects Simple and Filled, while
// Sliced and Tiled use the full rectangle. GenerateSliced and GenerateTiled dereference the active
// sprite, so they must be reached only when there is one; `bordered` already implies that.
void Image::OnPopulateMesh(VertexHelper& vertices) {
  if (!GetRectTransform()) return;
  const auto& active = ActiveSprite();
  bool bordered = active && (active->border.x > 0 || active->border.y > 0 || active->border.z > 0 ||
                             active->border.w > 0);
  switch (type) {
    case Type::Simple:
      GenerateSimple(vertices, DrawingRect());
      break;
    case Type::Sliced:
      if (bordered) {
        GenerateSliced(vertices, GetRectTransform()->GetRect());
      } else {
        GenerateSimple(vertices, GetRectTransform()->GetRect());
      }
      break;
    case Type::Tiled:
      if (active) {
        GenerateTiled(vertices, GetRectTransform()->GetRect());
      } else {
        GenerateSimple(vertices, GetRectTransform()->GetRect());
      }
      break;
    case Type::Filled:
      GenerateFilled(vertices, DrawingRect());
      break;
  }
}

void Image::GenerateSimple(VertexHelper& vertices, const Rect& r) const {
  Vector4 uv = OuterUv();
  AddQuad(vertices, {{r.XMin(), r.YMin()}, {r.XMax(), r.YMax()}, {uv.x, uv.y}, {uv.z, uv.w}},
          Color32::FromColor(color));
}

void Image::GenerateSliced(VertexHelper& vertices, const Rect& r) const {
  const Sprite& s = *ActiveSprite();
  Vector4 uv = OuterUv();
  float ppu = GetPixelsPerUnit();
  // Borders (left, bottom, right, top) in local units, shrunk together when they do not fit.
  Vector4 border = s.border / ppu;
  for (int axis = 0; axis < 2; ++axis) {
    // Components 0 and 2 are left and right, 1 and 3 bottom and top, so axis + 2 is the opposite
    // side. Borders of 30 and 30 in a width of 40 become 20 each and leave no centre.
    float sum = border[axis] + border[axis + 2];
    float size = axis == 0 ? r.width : r.height;
    if (sum > size && sum > 0) {
      float k = size / sum;
      border[axis] *= k;
      border[axis + 2] *= k;
    }
  }
  Vector2 texSize(1, 1);
  if (s.texture) texSize = Vector2(s.texture->Width(), s.texture->Height());
  float xs[4] = {r.XMin(), r.XMin() + border.x, r.XMax() - border.z, r.XMax()};
  float ys[4] = {r.YMin(), r.YMin() + border.y, r.YMax() - border.w, r.YMax()};
  // The texture cuts use the sprite's own border pixels, not the shrunk ones, so a border that
  // does not fit is squeezed and not cropped.
  float us[4] = {uv.x, uv.x + s.border.x / texSize.x, uv.z - s.border.z / texSize.x, uv.z};
  float vs[4] = {uv.y, uv.y + s.border.y / texSize.y, uv.w - s.border.w / texSize.y, uv.w};
  Color32 c = Color32::FromColor(color);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (!fillCenter && x == 1 && y == 1) continue;
      AddQuad(vertices,
              {{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}}, c);
    }
  }
}

void Image::GenerateTiled(VertexHelper& vertices, const Rect& r) const {
  const Sprite& s = *ActiveSprite();
  Vector4 uv = OuterUv();
  float ppu = GetPixelsPerUnit();
  Vector2 texSize(1, 1);
  if (s.texture) texSize = Vector2(s.texture->Width(), s.texture->Height());
  Vector4 border = s.border / ppu;
  for (int axis = 0; axis < 2; ++axis) {
    float sum = border[axis] + border[axis + 2];
    float size = axis == 0 ? r.width : r.height;
    if (sum > size && sum > 0) {
      border[axis] *= size / sum;
      border[axis + 2] *= size / sum;
    }
  }
  // The repeated part is the sprite without its borders: 64 pixels with 16 on each side at 2
  // pixels per unit gives a tile of 16 units. If the borders leave nothing, AddTiles stretches
  // instead.
  Vector2 tile((s.rect.width - s.border.x - s.border.z) / ppu,
               (s.rect.height - s.border.y - s.border.w) / ppu);
  // Without a border the outer patches have no area and AddTiles drops them, which leaves the
  // centre covering the rectangle.
  float xs[4] = {r.XMin(), r.XMin() + border.x, r.XMax() - border.z, r.XMax()};
  float ys[4] = {r.YMin(), r.YMin() + border.y, r.YMax() - border.w, r.YMax()};
  float us[4] = {uv.x, uv.x + s.border.x / texSize.x, uv.z - s.border.z / texSize.x, uv.z};
  float vs[4] = {uv.y, uv.y + s.border.y / texSize.y, uv.w - s.border.w / texSize.y, uv.w};
  Color32 c = Color32::FromColor(color);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (!fillCenter && x == 1 && y == 1) continue;
      // Corners stretch (they keep their size); edges repeat along their length.
      Vector2 patchTile(x == 1 ? tile.x : 0, y == 1 ? tile.y : 0);
      AddTiles(vertices, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]},
               {us[x + 1], vs[y + 1]}, patchTile, c);
    }
  }
}

void Image::GenerateFilled(VertexHelper& vertices, const Rect& r) const {
  // Layouts set the field without the setter's clamp.
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  // Past this point width and height are positive, which uvAt relies on when it divides by them.
  if (!(amount > 0) || r.width <= 0 || r.height <= 0) return;
  Vector4 uv = OuterUv();
  Color32 c = Color32::FromColor(color);
  auto uvAt = [&](const Vector2& p) {
    return Vector2(uv.x + (uv.z - uv.x) * (p.x - r.x) / r.width,
                   uv.y + (uv.w - uv.y) * (p.y - r.y) / r.height);
  };
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    Vector2 min(r.XMin(), r.YMin());
    Vector2 max(r.XMax(), r.YMax());
    // With a width of 200 and an amount of 0.25 a strip of 50 remains. Origin 1 holds the right or
    // top edge; other values hold the left or bottom one. uvAt then crops the picture instead of
    // squeezing it.
    float length = (max[axis] - min[axis]) * amount;
    if (fillOrigin == 1) {
      min[axis] = max[axis] - length;
    } else {
      max[axis] = min[axis] + length;
    }
    AddQuad(vertices, {min, max, uvAt(min), uvAt(max)}, c);
    return;
  }
  // A wedge from `center`: the part of the rectangle swept from angle `start` through `range`
  // degrees (clockwise is decreasing angle), drawn as a fan.
  Vector2 center = r.Center();
  float start = 0;
  float range = 360;
  // Keeps the origin inside the four-entry tables below, whatever a layout stored.
  int origin = std::clamp(fillOrigin, 0, 3);
  if (fillMethod == FillMethod::Radial90) {
    const Vector2 corners[4] = {
        {r.XMin(), r.YMin()}, {r.XMin(), r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.YMin()}};
    center = corners[origin];
    range = 90;
    // The quadrant inside the bottom-left corner runs from 0 to 90 degrees, so a clockwise fill
    // starts at 90 and the other way at 0. Each later origin turns that quadrant back by 90.
    start = 90.0f - 90.0f * static_cast<float>(origin) - (fillClockwise ? 0.0f : 90.0f);
  } else if (fillMethod == FillMethod::Radial180) {
    const Vector2 edges[4] = {
        {center.x, r.YMin()}, {r.XMin(), center.y}, {center.x, r.YMax()}, {r.XMax(), center.y}};
    center = edges[origin];
    range = 180;
    // From the bottom edge the half turn covers 0 to 180 degrees: clockwise starts at 180,
    // counterclockwise at 0.
    start = 180.0f - 90.0f * static_cast<float>(origin) - (fillClockwise ? 0.0f : 180.0f);
  } else {
    // A full turn starts at the origin side in either direction: 270 degrees is bottom, and origin
    // 1 adds 90 to point right.
    start = 270.0f + 90.0f * static_cast<float>(origin);
  }
  float direction = fillClockwise ? -1.0f : 1.0f;
  float sweep = range * amount;
  auto rayPoint = [&](float degrees) {
    float radians = degrees * PI / 180.0f;
    Vector2 d(std::cos(radians), std::sin(radians));
    return center + d * ExitDistance(center, d, r);
  };
  std::vector<std::pair<float, Vector2>> boundary;
  const Vector2 corners[4] = {
      {r.XMin(), r.YMin()}, {r.XMin(), r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.YMin()}};
  // Collects the corners strictly inside the sweep; without them a triangle would cut straight
  // across a corner. `along` is the number of degrees turned before reaching one: clockwise from
  // 270, a corner at 225 lies 45 along. The margins leave out corners that coincide with the end
  // rays.
  for (const Vector2& corner : corners) {
    Vector2 d = corner - center;
    // A 90-degree wedge is centred on a corner, and that corner has no direction from itself.
    if (glm::length(d) < 1e-5f) continue;
    float angle = std::atan2(d.y, d.x) * 180.0f / PI;
    float along = NormalizeDegrees((angle - start) * direction);
    if (along > 1e-3f && along < sweep - 1e-3f) boundary.emplace_back(along, corner);
  }
  // The corners were visited in a fixed order, but the fan needs them in sweep order or its
  // triangles would overlap.
  std::sort(boundary.begin(), boundary.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Vector2> fan;
  fan.push_back(rayPoint(start));
  for (const auto& b : boundary) fan.push_back(b.second);
  fan.push_back(rayPoint(start + direction * sweep));
  // The centre sits at `first` and fan point i at first + 1 + i, so n points give n - 1 triangles.
  int first = vertices.CurrentVertCount();
  vertices.AddVert(Vector3(center, 0), c, uvAt(center));
  for (const Vector2& p : fan) vertices.AddVert(Vector3(p, 0), c, uvAt(p));
  for (int i = 0; i + 1 < static_cast<int>(fan.size()); ++i) {
    // Keep the triangles wound the same way whichever way the fill turns.
    if (fillClockwise) {
      vertices.AddTriangle(first, first + 1 + i, first + 2 + i);
    } else {
      vertices.AddTriangle(first, first + 2 + i, first + 1 + i);
    }
  }
}

}  // namespace engine
