/*
 * Builds small sprites and rectangles, has an image turn them into a mesh, and checks that mesh by
 * measuring it rather than by comparing vertex lists. The fixture makes one canvas and one image
 * per test; a test changes the image or its rectangle, calls Mesh() for fresh geometry, then
 * reduces it to a total area, a set of distinct coordinates or a centroid. Area and bounds
 * together pin down a shape without fixing how it is cut into triangles. The last test does the
 * same for a raw image and its texture coordinates.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "UiCoreTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace engine::testing {
namespace {

class ImageTest : public UiCoreTestScene {
 protected:
  ImageTest() {
    canvas = MakeCanvas();
    // With pivot and position at zero, mesh coordinates run from 0 up to the size, here 0 to 200
    // in x and 0 to 100 in y. The expected values below rely on that and carry no offset.
    rect = MakeRect("Image", canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100});
    image = rect->GetGameObject()->AddComponent<Image>();
  }

  // A 64 x 32 texture: a sprite over its right half (32 x 32) with an 8-pixel border.
  static std::shared_ptr<Sprite> BorderedSprite(float pixelsPerUnit = 100) {
    auto texture = std::make_shared<Texture2D>(64, 32);
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->rect = Rect(32, 0, 32, 32);
    sprite->border = Vector4(8, 8, 8, 8);
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
  }

  // Marks the vertices dirty before rebuilding, so a test can call it after any change without a
  // canvas update. The result is a reference, so finish reading one mesh before asking for the
  // next.
  const VertexHelper& Mesh() {
    image->SetVerticesDirty();
    return image->Rebuild();
  }

  // Total area of the triangles.
  static float Area(const VertexHelper& mesh) {
    float area = 0;
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
      Vector3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
  }
  // Gives the distinct vertex coordinates along one axis (0 is x, 1 is y) in ascending order.
  // Values closer than 1e-4 merge into the smallest of them, because neighbouring patches repeat
  // their shared edges. An empty mesh gives an empty vector.
  static std::vector<float> Sorted(const VertexHelper& mesh, int axis) {
    std::vector<float> values;
    for (const UiVertex& v : mesh.Vertices()) values.push_back(v.position[axis]);
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end(),
                             [](float a, float b) { return std::abs(a - b) < 1e-4f; }),
                 values.end());
    return values;
  }

  Canvas* canvas = nullptr;
  RectTransform* rect = nullptr;
  Image* image = nullptr;
};

TEST_F(ImageTest, SimpleCoversTheRectangleWithTheSpriteArea) {
  image->SetColor(Color(1, 0, 0, 0.5f));
  image->SetSprite(BorderedSprite());
  const VertexHelper& mesh = Mesh();
  ASSERT_EQ(mesh.CurrentVertCount(), 4);
  // An alpha of 0.5 is 127.5 of 255 and is expected to round up to 128.
  EXPECT_EQ(mesh.Vertices()[0].color, Color32(255, 0, 0, 128));
  EXPECT_EQ(Sorted(mesh, 0), (std::vector<float>{0, 200}));
  // The bounds start at the wrong ends so that the vertices have to move both. The sprite covers
  // pixels 32 to 64 of a texture 64 wide, hence 0.5 to 1.
  float u0 = 1, u1 = 0;
  for (const UiVertex& v : mesh.Vertices()) {
    u0 = std::min(u0, v.uv0.x);
    u1 = std::max(u1, v.uv0.x);
  }
  EXPECT_FLOAT_EQ(u0, 0.5f);
  EXPECT_FLOAT_EQ(u1, 1.0f);
  EXPECT_EQ(image->MainTexture(), image->GetSprite()->texture);

  // Fitted inside, keeping the square sprite square, around the pivot (lower left here).
  image->SetPreserveAspect(true);
  // The square sprite is limited by the height of 100, so it becomes 100 x 100 and the spare width
  // stays on the right.
  const VertexHelper& fitted = Mesh();
  EXPECT_EQ(Sorted(fitted, 0), (std::vector<float>{0, 100}));
  EXPECT_EQ(Sorted(fitted, 1), (std::vector<float>{0, 100}));
}

TEST_F(ImageTest, SlicedKeepsBordersAtTheirScaledSize) {
  struct Case {
    // A border's drawn size is its pixels times the canvas reference of 100, divided by this value
    // and by the multiplier. For 8 pixels at 50 and multiplier 1 that is 8 * 100 / 50 = 16, giving
    // inner edges at 16 and 200 - 16 = 184. In the case 10 wide, two borders of 8 need 16, so each
    // shrinks to 5 and the inner edges meet, leaving three x values. The height has room, so y
    // keeps its full borders.
    float spritePixelsPerUnit;
    float multiplier;
    Vector2 size;
    std::vector<float> xs;
    std::vector<float> ys;
  };
  const Case cases[] = {
      // 8-pixel borders at 1 pixel per unit.
      {100, 1, {200, 100}, {0, 8, 192, 200}, {0, 8, 92, 100}},
      // The multiplier divides them: thinner borders.
      {100, 4, {200, 100}, {0, 2, 198, 200}, {0, 2, 98, 100}},
      {50, 1, {200, 100}, {0, 16, 184, 200}, {0, 16, 84, 100}},
      // Borders larger than the rectangle shrink to share it.
      {100, 1, {10, 100}, {0, 5, 10}, {0, 8, 92, 100}},
  };
  image->SetType(Image::Type::Sliced);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.multiplier);
    image->SetSprite(BorderedSprite(c.spritePixelsPerUnit));
    image->SetPixelsPerUnitMultiplier(c.multiplier);
    rect->SetSizeDelta(c.size);
    const VertexHelper& mesh = Mesh();
    EXPECT_EQ(Sorted(mesh, 0), c.xs);
    EXPECT_EQ(Sorted(mesh, 1), c.ys);
  }
  // Nine patches; without the centre eight.
  rect->SetSizeDelta({200, 100});
  // Two triangles, so six indices, for each patch. The size had to be restored first, as the last
  // case left the rectangle 10 wide with no centre column.
  EXPECT_EQ(Mesh().CurrentIndexCount(), 9 * 6);
  image->SetFillCenter(false);
  EXPECT_EQ(Mesh().CurrentIndexCount(), 8 * 6);
  // The hole is the rectangle less 8 on every side, 184 x 84, which leaves 20000 - 15456 = 4544.
  EXPECT_NEAR(Area(Mesh()), 200 * 100 - 184 * 84, 0.01f);
}

TEST_F(ImageTest, TiledRepeatsTheCentreAndCutsTheLastTile) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::make_shared<Texture2D>(40, 40);
  sprite->rect = Rect(0, 0, 40, 40);
  image->SetSprite(sprite);
  image->SetType(Image::Type::Tiled);
  // The height equals one tile, so there is a single row and just the width of 100 / 40 = 2.5
  // tiles is cut.
  rect->SetSizeDelta({100, 40});
  const VertexHelper& mesh = Mesh();
  // Tiles of 40 units: two whole and a half one.
  EXPECT_EQ(mesh.CurrentIndexCount(), 3 * 6);
  EXPECT_EQ(Sorted(mesh, 0), (std::vector<float>{0, 40, 80, 100}));
  // Picks the texture coordinate at the right edge, which belongs to the cut tile alone. That tile
  // shows 20 of its 40 units, so it must stop at 0.5 instead of squeezing the whole sprite in.
  float lastU = 0;
  for (const UiVertex& v : mesh.Vertices()) {
    if (std::abs(v.position.x - 100) < 1e-4f) lastU = v.uv0.x;
  }
  EXPECT_NEAR(lastU, 0.5f, 1e-5f);
  EXPECT_NEAR(Area(mesh), 100 * 40, 0.01f);
}

TEST_F(ImageTest, FilledShowsTheAmountFromTheOrigin) {
  // No sprite is set in this test, so the shapes come from the rectangle alone. For radial fills
  // the amount is a share of the angle, not of the area: half of the 90 degree fill is a true 45
  // degree wedge, the triangle (0, 0), (0, 100), (100, 100). Its area is 5000, a quarter of the
  // rectangle.
  struct Case {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;        // of the 200 x 100 rectangle
    Vector2 min, max;  // bounds of what is drawn
  };
  const Case cases[] = {
      {"left", Image::FillMethod::Horizontal, 0, true, 0.25f, 5000, {0, 0}, {50, 100}},
      {"right", Image::FillMethod::Horizontal, 1, true, 0.25f, 5000, {150, 0}, {200, 100}},
      {"top", Image::FillMethod::Vertical, 1, true, 0.3f, 6000, {0, 70}, {200, 100}},
      {"nothing", Image::FillMethod::Vertical, 0, true, 0, 0, {0, 0}, {0, 0}},
      // A quarter turn from straight down, clockwise: the lower-left quarter.
      {"360 clockwise", Image::FillMethod::Radial360, 0, true, 0.25f, 5000, {0, 0}, {100, 50}},
      {"360 anticlockwise",
       Image::FillMethod::Radial360,
       0,
       false,
       0.25f,
       5000,
       {100, 0},
       {200, 50}},
      {"360 half from the top",
       Image::FillMethod::Radial360,
       2,
       true,
       0.5f,
       10000,
       {100, 0},
       {200, 100}},
      {"360 whole", Image::FillMethod::Radial360, 3, true, 1, 20000, {0, 0}, {200, 100}},
      // About the lower-left corner, half way: the wedge from straight up to 45 degrees.
      {"90 half", Image::FillMethod::Radial90, 0, true, 0.5f, 5000, {0, 0}, {100, 100}},
      {"180 half from the bottom",
       Image::FillMethod::Radial180,
       0,
       true,
       0.5f,
       10000,
       {0, 0},
       {100, 100}},
  };
  image->SetType(Image::Type::Filled);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    const VertexHelper& mesh = Mesh();
    EXPECT_NEAR(Area(mesh), c.area, 0.5f);
    // An empty mesh has no first or last coordinate to read, so the zero bounds of that case are
    // not compared.
    if (c.area == 0) continue;
    auto xs = Sorted(mesh, 0), ys = Sorted(mesh, 1);
    EXPECT_NEAR(xs.front(), c.min.x, 1e-3f);
    EXPECT_NEAR(xs.back(), c.max.x, 1e-3f);
    EXPECT_NEAR(ys.front(), c.min.y, 1e-3f);
    EXPECT_NEAR(ys.back(), c.max.y, 1e-3f);
  }
  // The setter clamps, so an amount above one reads back as exactly 1.
  image->SetFillAmount(1.7f);
  EXPECT_EQ(image->GetFillAmount(), 1);
}

TEST_F(ImageTest, RadialFillsStartAtEveryOriginAndTurnBothWays) {
  // Area alone cannot tell mirrored fills apart, so this table checks where the drawn shape lies.
  // Origins are numbered differently per method: for Radial90 they run lower left, upper left,
  // upper right, lower right; for Radial180 bottom, left, top, right; for Radial360 bottom, right,
  // top, left. Reordering them would swap the expected centroids.
  struct Case {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    Vector2 centroid;  // of what a square 100 x 100 image draws
  };
  using M = Image::FillMethod;
  // A triangle's centroid is the mean of its corners. For (0, 0), (0, 100), (100, 100) that is x =
  // 100 / 3 and y = 200 / 3, which is {A, B}.
  constexpr float A = 100.0f / 3, B = 200.0f / 3;
  // Half of a quarter turn: the triangle on one side of the diagonal.
  const Case cases[] = {
      {M::Radial90, 0, true, {A, B}},
      {M::Radial90, 0, false, {B, A}},
      {M::Radial90, 1, true, {B, B}},
      {M::Radial90, 1, false, {A, A}},
      {M::Radial90, 2, true, {B, A}},
      {M::Radial90, 2, false, {A, B}},
      {M::Radial90, 3, true, {A, A}},
      {M::Radial90, 3, false, {B, B}},
      // Half of a half turn: one half of the square.
      {M::Radial180, 0, true, {25, 50}},
      {M::Radial180, 0, false, {75, 50}},
      {M::Radial180, 1, true, {50, 75}},
      {M::Radial180, 1, false, {50, 25}},
      {M::Radial180, 2, true, {75, 50}},
      {M::Radial180, 2, false, {25, 50}},
      {M::Radial180, 3, true, {50, 25}},
      {M::Radial180, 3, false, {50, 75}},
      // A quarter of a full turn: one quadrant.
      {M::Radial360, 0, true, {25, 25}},
      {M::Radial360, 0, false, {75, 25}},
      {M::Radial360, 1, true, {75, 25}},
      {M::Radial360, 1, false, {75, 75}},
      {M::Radial360, 2, true, {75, 75}},
      {M::Radial360, 2, false, {25, 75}},
      {M::Radial360, 3, true, {25, 75}},
      {M::Radial360, 3, false, {25, 25}},
  };
  rect->SetSizeDelta({100, 100});
  image->SetType(Image::Type::Filled);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.method)) + " origin " +
                 std::to_string(c.origin) + (c.clockwise ? " clockwise" : " anticlockwise"));
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    // Each amount stops at a simple shape: a quarter of a full turn is one 50 x 50 quadrant, and a
    // half of the other two fills covers half the square.
    image->SetFillAmount(c.method == M::Radial360 ? 0.25f : 0.5f);
    const VertexHelper& mesh = Mesh();
    const float expectedArea = c.method == M::Radial360 ? 2500 : 5000;
    EXPECT_NEAR(Area(mesh), expectedArea, 0.5f);
    Vector2 weighted(0, 0);
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
      Vector2 a(v[idx[i]].position), b(v[idx[i + 1]].position), d(v[idx[i + 2]].position);
      // Every triangle wound the same way, so none cancels another.
      float area = ((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
      // With y pointing up, a negative area means clockwise winding. The small tolerance lets
      // degenerate triangles through.
      EXPECT_LT(area, 1e-3f);
      // Weighting each triangle's centre by its area makes the result independent of how the shape
      // was split.
      weighted += (a + b + d) / 3.0f * std::abs(area);
    }
    ExpectNear(weighted / expectedArea, c.centroid, 0.05f);
  }
}

TEST_F(ImageTest, NativeSizeAndPreferredSizeFollowPixelsPerUnit) {
  image->SetSprite(BorderedSprite(50));
  image->SetNativeSize();
  // 32 pixels at 50 per unit against the canvas reference of 100 give 32 * 100 / 50 = 64.
  EXPECT_EQ(rect->GetRect().Size(), Vector2(64, 64));
  EXPECT_FLOAT_EQ(image->PreferredWidth(), 64);
  // Doubling the reference halves the ratio to 50 / 200 = 0.25, so the preferred size grows to 32
  // / 0.25 = 128 with no call on the image.
  canvas->referencePixelsPerUnit = 200;
  EXPECT_FLOAT_EQ(image->GetPixelsPerUnit(), 0.25f);
  EXPECT_FLOAT_EQ(image->PreferredHeight(), 128);
  // The override shows instead of the sprite.
  auto other = std::make_shared<Sprite>();
  other->rect = Rect(0, 0, 10, 10);
  image->SetOverrideSprite(other);
  EXPECT_EQ(image->ActiveSprite(), other);
}

TEST_F(ImageTest, RawImageShowsItsUvRect) {
  auto* raw = Box("Raw", canvas, 0, 0, 10, 10)->GetGameObject()->AddComponent<RawImage>();
  auto texture = std::make_shared<Texture2D>(16, 8);
  raw->SetTexture(texture);
  // The rectangle is two textures wide and starts half way into one. The native size is therefore
  // 16 * 2 by 8 * 1, and the far corner reads u = 0.5 + 2 = 2.5, not clamped to 1.
  raw->SetUvRect(Rect(0.5f, 0, 2, 1));
  raw->SetNativeSize();
  EXPECT_EQ(raw->GetRectTransform()->GetRect().Size(), Vector2(32, 8));
  const VertexHelper& mesh = raw->Rebuild();
  ASSERT_EQ(mesh.CurrentVertCount(), 4);
  EXPECT_EQ(mesh.Vertices()[2].uv0, Vector4(2.5f, 1, 0, 0));
  EXPECT_EQ(raw->MainTexture(), texture);
}

}  // namespace
}  // namespace engine::testing
