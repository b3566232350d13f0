/*
 * The sprites are computed, not loaded: the constructor paints them into one texture that they all
 * share. A shape is a function from a point to its signed distance from the outline, and simple
 * distances are joined by Union, cut by Subtract or hollowed by taking abs minus half a line
 * width. Entries pairs each name with its shape and slice border, and its order decides which cell
 * a sprite gets. The constructor samples the shape at each pixel centre and turns distance into
 * alpha through Coverage. Default builds the atlas on first use, and Get finds a sprite by name.
 */
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Cells sit this far apart so bilinear sampling at a sprite's edge never reads its neighbour.
constexpr int GAP = 4;
// A row needs GAP + COLUMNS * (CELL + GAP) pixels and must fit in ATLAS_SIZE, because the
// constructor computes pixel addresses straight from these numbers. The 46 entries fill seven rows
// as well, with three cells free in the last.
constexpr int COLUMNS = 7;
constexpr int ATLAS_SIZE = 1024;

// Signed distance in pixels (negative inside) and a grey level for the inside.
struct Sample {
  float distance;
  float shade = 1;
};
using Shape = std::function<Sample(Vector2)>;

float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

float Circle(Vector2 p, float radius) { return glm::length(p) - radius; }

// The half size includes the rounding, since the radius is taken off first and added back at the
// end. The first term measures outside the inner box and the second gives the negative depth
// inside it. For half (32, 13), radius 4 and p (40, 0), q is (12, -9) and the result is 12 - 4 =
// 8.
float RoundedBox(Vector2 p, Vector2 half, float radius) {
  const Vector2 q = glm::abs(p) - half + Vector2(radius);
  return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Capsule(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
  const Vector2 pa = p - a;
  const Vector2 ba = b - a;
  // This is the nearest point's place along the segment; clamping it produces the round ends. The
  // two end points must differ, or this divides zero by zero.
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - halfWidth;
}

// Exact distance to a closed polygon (any winding).
float Polygon(Vector2 p, const std::vector<Vector2>& v) {
  // Squared distances are compared along the way, so one square root at the end is enough.
  float d = glm::dot(p - v[0], p - v[0]);
  float sign = 1;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    // The nearest point on the edge is found as in Capsule, so neighbouring vertices must not
    // coincide.
    const Vector2 e = v[j] - v[i];
    const Vector2 w = p - v[i];
    const Vector2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    const bool c1 = p.y >= v[i].y;
    const bool c2 = p.y < v[j].y;
    const bool c3 = e.x * w.y > e.y * w.x;
    // An edge crossed by a horizontal ray from p flips the sign, and an odd number of crossings
    // means inside. Because one comparison includes equality and the other does not, a ray through
    // a shared vertex is not counted twice on a line passing through it.
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(d);
}

// Ten points 36 degrees apart alternate between the two radii. The first is an outer one at 90
// degrees, so the star stands on two tips.
std::vector<Vector2> StarPoints(float outer, float inner) {
  std::vector<Vector2> points;
  for (int i = 0; i < 10; ++i) {
    const float angle =
        std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
    const float radius = i % 2 == 0 ? outer : inner;
    points.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius);
  }
  return points;
}

// Each step is a quarter turn counter-clockwise: (1, 0) becomes (0, 1).
Vector2 Rotate(Vector2 p, int quarterTurns) {
  for (int i = 0; i < quarterTurns; ++i) p = Vector2(-p.y, p.x);
  return p;
}

float Union(float a, float b) { return std::min(a, b); }
// Negating b swaps its inside and outside, so the maximum is negative only inside a and outside b.
// Like Union, this keeps the sign right, though the value need not be the exact distance near a
// joint.
float Subtract(float a, float b) { return std::max(a, -b); }

// Shade of a detail drawn over a base, blended by the detail's own coverage.
float Detail(float base, float detailShade, float detailDistance) {
  // Half coverage of a 0.72 detail over a base of 1 gives 0.86, so details get the same smooth
  // edges as outlines.
  const float t = Coverage(detailDistance);
  return base + (detailShade - base) * t;
}

// Points towards +x. The shaft ends at x 10 and the head begins at 6; the overlap prevents a seam.
// The point list is static because the function runs for each pixel.
float Arrow(Vector2 p) {
  static const std::vector<Vector2> head{{6, 42}, {58, 0}, {6, -42}};
  return Union(RoundedBox(p - Vector2(-22, 0), Vector2(32, 13), 4), Polygon(p, head));
}

// Both strokes end at (22, 0), where their round caps merge into the corner.
float Chevron(Vector2 p) {
  return Union(Capsule(p, Vector2(-18, 40), Vector2(22, 0), 11),
               Capsule(p, Vector2(22, 0), Vector2(-18, -40), 11));
}

float Lock(Vector2 p) {
  const float body = RoundedBox(p - Vector2(0, -18), Vector2(44, 36), 8);
  const Vector2 c(0, 22);
  // The ring is 16 wide, and the second term keeps only the half above y 22.
  const float arc = std::max(std::abs(Circle(p - c, 28)) - 8, c.y - p.y);
  // The legs are as wide as the ring's band and continue it downwards. They reach from y 24 to 0,
  // overlapping the arc above and the body, whose top is at 18.
  const float legs = Union(RoundedBox(p - Vector2(-28, 12), Vector2(8, 12), 0),
                           RoundedBox(p - Vector2(28, 12), Vector2(8, 12), 0));
  const float keyhole =
      Union(Circle(p - Vector2(0, -10), 9), RoundedBox(p - Vector2(0, -26), Vector2(4, 14), 2));
  // The keyhole is cut last, after everything it should pierce has been joined.
  return Subtract(Union(body, Union(arc, legs)), keyhole);
}

float Key(Vector2 p) {
  const float bow = std::abs(Circle(p - Vector2(-32, 0), 22)) - 9;
  // The shaft starts at x -18, just inside the bow's band, which runs from -19 to -1 there, so the
  // hole stays open.
  const float shaft = RoundedBox(p - Vector2(20, 0), Vector2(38, 7), 2);
  const float tooth1 = RoundedBox(p - Vector2(38, -14), Vector2(5, 10), 1);
  const float tooth2 = RoundedBox(p - Vector2(52, -12), Vector2(5, 8), 1);
  return Union(Union(bow, shaft), Union(tooth1, tooth2));
}

// Two overlapping circles form the lobes, and a triangle from y 6 down to (0, -54) forms the
// point.
float Heart(Vector2 p) {
  static const std::vector<Vector2> tip{{-47, 6}, {47, 6}, {0, -54}};
  return Union(Union(Circle(p - Vector2(-23, 16), 27), Circle(p - Vector2(23, 16), 27)),
               Polygon(p, tip));
}

// p turned by `degrees` clockwise, for shapes repeated round a centre.
Vector2 Turn(Vector2 p, float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180;
  return Vector2(std::cos(a) * p.x + std::sin(a) * p.y, -std::sin(a) * p.x + std::cos(a) * p.y);
}

// Only the part of a shape on the far side of a line, for arcs.
float Above(float shape, float y, float lineY) { return std::max(shape, lineY - y); }
float RightOf(float shape, float x, float lineX) { return std::max(shape, lineX - x); }

// The point is turned instead of the tooth, so one box serves for all eight. It spans x 35 to 61
// and thus starts inside the disc of radius 42. The hole comes last, after the teeth are joined.
float Gear(Vector2 p) {
  float d = Circle(p, 42);
  for (int i = 0; i < 8; ++i) {
    d = Union(d,
              RoundedBox(Turn(p, static_cast<float>(i) * 45) - Vector2(48, 0), Vector2(13, 10), 3));
  }
  return Subtract(d, Circle(p, 16));
}

float Bag(Vector2 p) {
  static const std::vector<Vector2> body{{-46, -54}, {46, -54}, {40, 22}, {-40, 22}};
  const float handle = Above(std::abs(Circle(p - Vector2(0, 22), 22)) - 6, p.y, 22);
  // Taking 2 off the polygon's distance grows it by two pixels and rounds its corners. The handle
  // is the upper half of a ring centred on the bag's top edge.
  return Union(Polygon(p, body) - 2, handle);
}

float Trophy(Vector2 p) {
  const float bowl = RoundedBox(p - Vector2(0, 24), Vector2(32, 28), 12);
  // The inner side of each ring is covered by the bowl, which reaches x 32, so only the outer
  // loops show.
  const float handles = Union(std::abs(Circle(p - Vector2(-34, 30), 14)) - 5,
                              std::abs(Circle(p - Vector2(34, 30), 14)) - 5);
  const float stem = RoundedBox(p - Vector2(0, -16), Vector2(7, 16), 2);
  const float base = RoundedBox(p - Vector2(0, -44), Vector2(30, 9), 3);
  return Union(Union(bowl, handles), Union(stem, base));
}

float Crown(Vector2 p) {
  // The outline has three peaks with two notches at y 4 between them; the circles below sit on the
  // peaks.
  static const std::vector<Vector2> points{{-50, -26}, {50, -26}, {56, 34}, {28, 4},
                                           {0, 42},    {-28, 4},  {-56, 34}};
  const float band = RoundedBox(p - Vector2(0, -36), Vector2(50, 9), 3);
  const float tips = Union(Circle(p - Vector2(0, 46), 7),
                           Union(Circle(p - Vector2(-56, 36), 6), Circle(p - Vector2(56, 36), 6)));
  return Union(Union(Polygon(p, points), band), tips);
}

float Medal(Vector2 p) {
  // Both ribbons end at y 14, which is still inside the disc at their corners, so no gap opens
  // between them.
  static const std::vector<Vector2> left{{-34, 58}, {-12, 58}, {10, 14}, {-12, 14}};
  static const std::vector<Vector2> right{{34, 58}, {12, 58}, {-10, 14}, {12, 14}};
  return Union(Circle(p - Vector2(0, -18), 38), Union(Polygon(p, left), Polygon(p, right)));
}

float Hand(Vector2 p) {
  const float palm = RoundedBox(p - Vector2(6, -22), Vector2(30, 30), 12);
  // Finger and thumb start inside the palm, which hides their lower round caps.
  const float finger = Capsule(p, Vector2(-12, -4), Vector2(-12, 52), 10);
  const float thumb = Capsule(p, Vector2(-22, -24), Vector2(-44, -4), 9);
  return Union(Union(palm, finger), thumb);
}

float Glasses(Vector2 p) {
  // Taking abs of a box's distance leaves only its outline, here a frame 12 pixels wide.
  const float lenses = Union(std::abs(RoundedBox(p - Vector2(-30, -4), Vector2(24, 18), 10)) - 6,
                             std::abs(RoundedBox(p - Vector2(30, -4), Vector2(24, 18), 10)) - 6);
  const float bridge = Capsule(p, Vector2(-8, 8), Vector2(8, 8), 4);
  const float temples = Union(Capsule(p, Vector2(-54, 10), Vector2(-60, 22), 4),
                              Capsule(p, Vector2(54, 10), Vector2(60, 22), 4));
  return Union(Union(lenses, bridge), temples);
}

float Globe(Vector2 p) {
  const float inside = Circle(p, 52);
  const float rim = std::abs(inside) - 6;
  // Dividing by (22, 52) turns an ellipse into a unit circle, and multiplying by 22 brings the
  // distance back to pixels. That scale fits the ellipse's sides; towards the top and bottom the
  // line comes out thicker.
  const float meridian = std::abs((glm::length(p / Vector2(22, 52)) - 1) * 22) - 4;
  // Folding y with abs draws the lines at 27 and -27 in one term, beside the one at 0. The maximum
  // with inside clips them to the disc.
  const float parallels =
      std::max(std::min(std::abs(p.y) - 4, std::abs(std::abs(p.y) - 27) - 4), inside);
  return Union(rim, std::max(Union(meridian, parallels), inside));
}

float Wheel(Vector2 p) {
  float d = std::abs(Circle(p, 50)) - 7;
  // Each bar runs across the whole wheel, so four of them at 45-degree steps make eight spokes.
  for (int i = 0; i < 4; ++i) {
    const Vector2 q = Turn(p, static_cast<float>(i) * 45);
    d = Union(d, RoundedBox(q, Vector2(48, 4), 2));
  }
  d = Union(d, Circle(p, 12));
  static const std::vector<Vector2> pointer{{-10, 62}, {10, 62}, {0, 44}};
  return Union(d, Polygon(p, pointer));
}

float Chest(Vector2 p) {
  const float body = RoundedBox(p - Vector2(0, -18), Vector2(54, 30), 5);
  // The lid starts at y 6 and the body ends at 12, so the two merge into one silhouette.
  const float lid = RoundedBox(p - Vector2(0, 22), Vector2(54, 16), 14);
  return Union(body, lid);
}

float Speaker(Vector2 p) {
  static const std::vector<Vector2> cone{{-30, 18}, {4, 42}, {4, -42}, {-30, -18}};
  const float box = RoundedBox(p - Vector2(-40, 0), Vector2(14, 18), 3);
  // Both waves are rings around (4, 0), cut at x 14 and x 22 so that only arcs to the right of the
  // cone remain.
  const float near = RightOf(std::abs(Circle(p - Vector2(4, 0), 24)) - 5, p.x, 14);
  const float far = RightOf(std::abs(Circle(p - Vector2(4, 0), 44)) - 5, p.x, 22);
  return Union(Union(box, Polygon(p, cone)), Union(near, far));
}

float Note(Vector2 p) {
  static const std::vector<Vector2> beam{{-16, 32}, {40, 46}, {40, 60}, {-16, 46}};
  const float heads = Union(Circle(p - Vector2(-30, -36), 16), Circle(p - Vector2(26, -24), 16));
  // The right edge of each stem lines up with that of its head: -14 for the left pair and 42 for
  // the right.
  const float stems = Union(RoundedBox(p - Vector2(-19, 6), Vector2(5, 44), 1),
                            RoundedBox(p - Vector2(37, 16), Vector2(5, 42), 1));
  return Union(Union(heads, stems), Polygon(p, beam));
}

float Clock(Vector2 p) {
  const float face = std::abs(Circle(p, 52)) - 7;
  const float hands = Union(Capsule(p, Vector2(0, 0), Vector2(0, 34), 5),
                            Capsule(p, Vector2(0, 0), Vector2(24, 0), 5));
  return Union(face, hands);
}

float Chat(Vector2 p) {
  // The tail's upper side at y -14 lies within the bubble, whose lower edge is at -22.
  static const std::vector<Vector2> tail{{-30, -14}, {-6, -14}, {-38, -50}};
  return Union(RoundedBox(p - Vector2(0, 12), Vector2(54, 34), 18), Polygon(p, tail));
}

float Share(Vector2 p) {
  const Vector2 a(-36, 0), b(34, 34), c(34, -34);
  const float dots = Union(Circle(p - a, 16), Union(Circle(p - b, 16), Circle(p - c, 16)));
  return Union(dots, Union(Capsule(p, a, b, 5), Capsule(p, a, c, 5)));
}

float Camera(Vector2 p) {
  const float body = RoundedBox(p - Vector2(0, -8), Vector2(54, 36), 10);
  const float bump = RoundedBox(p - Vector2(-20, 32), Vector2(18, 8), 3);
  const float lens =
      Union(std::abs(Circle(p - Vector2(0, -8), 22)) - 5, Circle(p - Vector2(0, -8), 10));
  // The order matters: the hole of radius 27 is cut from the body before the lens is added. The
  // ring then fills 17 to 27 and the dot 0 to 10, leaving a clear band between them.
  return Union(Subtract(Union(body, bump), Circle(p - Vector2(0, -8), 27)), lens);
}

struct Entry {
  std::string name;
  Shape shape;
  float border = 0;  // slice border on all four sides, pixels
};

std::vector<Entry> Entries() {
  std::vector<Entry> entries;
  // Lowering the distance by 1 keeps the sprite fully opaque out to 64 pixels from the centre,
  // with no soft edge there.
  entries.push_back(
      {"white", [](Vector2 p) { return Sample{RoundedBox(p, Vector2(64), 0) - 1}; }, 0});
  entries.push_back(
      {"panel", [](Vector2 p) { return Sample{RoundedBox(p, Vector2(62), 24)}; }, 32});
  entries.push_back(
      {"panel_small", [](Vector2 p) { return Sample{RoundedBox(p, Vector2(62), 12)}; }, 16});
  entries.push_back({"panel_outline",
                     [](Vector2 p) { return Sample{std::abs(RoundedBox(p, Vector2(58), 20)) - 4}; },
                     32});
  // The same disc as the next entry, but with a border: when sliced, the ends stay round and only
  // the strip between the borders stretches.
  entries.push_back({"pill", [](Vector2 p) { return Sample{Circle(p, 62)}; }, 63});
  entries.push_back({"circle", [](Vector2 p) { return Sample{Circle(p, 62)}; }});
  entries.push_back({"ring", [](Vector2 p) { return Sample{std::abs(Circle(p, 52)) - 10}; }});
  entries.push_back({"ring_thin", [](Vector2 p) { return Sample{std::abs(Circle(p, 58)) - 3}; }});
  entries.push_back({"glow", [](Vector2 p) {
                       // A soft spot: distance stands in for a falloff so the alpha fades out.
                       const float t = std::clamp(1.0f - glm::length(p) / 63.0f, 0.0f, 1.0f);
                       // Coverage computes 0.5 minus the distance, so the alpha becomes t squared:
                       // 1 at the centre, 0.25 halfway out and 0 from 63 pixels on.
                       return Sample{0.5f - t * t};
                     }});
  const char* arrows[] = {"arrow_right", "arrow_up", "arrow_left", "arrow_down"};
  for (int turn = 0; turn < 4; ++turn) {
    entries.push_back(
        {arrows[turn], [turn](Vector2 p) { return Sample{Arrow(Rotate(p, (4 - turn) % 4))}; }});
  }
  entries.push_back({"chevron_right", [](Vector2 p) { return Sample{Chevron(p)}; }});
  entries.push_back(
      {"chevron_left", [](Vector2 p) { return Sample{Chevron(Vector2(-p.x, p.y))}; }});
  entries.push_back({"star", [](Vector2 p) {
                       static const auto points = StarPoints(62, 25);
                       // The tips reach 62 up but only about 50 down; moving the star down by 4
                       // evens out the margins.
                       return Sample{Polygon(p - Vector2(0, -4), points)};
                     }});
  entries.push_back({"star_outline", [](Vector2 p) {
                       static const auto points = StarPoints(56, 23);
                       return Sample{std::abs(Polygon(p - Vector2(0, -4), points)) - 5};
                     }});
  entries.push_back({"coin", [](Vector2 p) {
                       static const auto points = StarPoints(26, 11);
                       // The ring and the star change only the grey level, one after the other,
                       // while the alpha comes from the plain disc.
                       float shade = Detail(1.0f, 0.72f, std::abs(Circle(p, 46)) - 3);
                       shade = Detail(shade, 0.82f, Polygon(p - Vector2(0, -2), points));
                       return Sample{Circle(p, 60), shade};
                     }});
  entries.push_back({"key", [](Vector2 p) { return Sample{Key(p)}; }});
  entries.push_back({"ticket", [](Vector2 p) {
                       const float body = RoundedBox(p, Vector2(60, 38), 8);
                       const float notches =
                           Union(Circle(p - Vector2(-60, 0), 13), Circle(p - Vector2(60, 0), 13));
                       // Perforation: a dashed darker line across the stub.
                       const float dashes = std::max(std::abs(p.x - 26) - 2.5f,
                                                     std::abs(std::fmod(p.y + 64, 12.0f) - 6) - 3);
                       // The dashes are 6 pixels long and repeat every 12. Adding 64 keeps the
                       // fmod argument positive in the lower half, where a negative remainder
                       // would break the pattern.
                       return Sample{Subtract(body, notches), Detail(1.0f, 0.7f, dashes)};
                     }});
  entries.push_back({"ball", [](Vector2 p) {
                       const float radius = 60;
                       const Vector2 q = p / radius;
                       // Treats the disc as a sphere seen from the front, with z as the height of
                       // its surface. The maximum keeps the root real for points outside the rim.
                       const float z = std::sqrt(std::max(0.0f, 1.0f - glm::dot(q, q)));
                       const Vector3 normal(q.x, q.y, z);
                       const Vector3 light = glm::normalize(Vector3(-0.45f, 0.6f, 0.66f));
                       const float diffuse = std::max(0.0f, glm::dot(normal, light));
                       const float highlight = std::pow(diffuse, 24.0f);
                       // The cap is needed because a point facing the light adds up to 0.5 + 0.45
                       // + 0.3 = 1.25.
                       const float shade =
                           std::min(1.0f, 0.5f + 0.45f * diffuse + 0.3f * highlight);
                       return Sample{Circle(p, radius), shade};
                     }});
  entries.push_back({"lock", [](Vector2 p) { return Sample{Lock(p)}; }});
  entries.push_back({"check", [](Vector2 p) {
                       return Sample{Union(Capsule(p, Vector2(-40, 2), Vector2(-12, -28), 11),
                                           Capsule(p, Vector2(-12, -28), Vector2(42, 32), 11))};
                     }});
  entries.push_back({"cross", [](Vector2 p) {
                       return Sample{Union(Capsule(p, Vector2(-38, -38), Vector2(38, 38), 11),
                                           Capsule(p, Vector2(-38, 38), Vector2(38, -38), 11))};
                     }});
  entries.push_back(
      {"plus", [](Vector2 p) {
         return Sample{Union(RoundedBox(p, Vector2(50, 12), 4), RoundedBox(p, Vector2(12, 50), 4))};
       }});
  entries.push_back({"minus", [](Vector2 p) { return Sample{RoundedBox(p, Vector2(50, 12), 4)}; }});
  entries.push_back({"heart", [](Vector2 p) { return Sample{Heart(p)}; }});
  entries.push_back({"play", [](Vector2 p) {
                       static const std::vector<Vector2> triangle{{-34, 50}, {52, 0}, {-34, -50}};
                       // Taking 4 off the distance grows the triangle and rounds its corners.
                       return Sample{Polygon(p, triangle) - 4};
                     }});
  entries.push_back({"pause", [](Vector2 p) {
                       return Sample{Union(RoundedBox(p - Vector2(-22, 0), Vector2(13, 48), 4),
                                           RoundedBox(p - Vector2(22, 0), Vector2(13, 48), 4))};
                     }});
  // The game's icons: settings, shop, rankings, rewards, tutorials, filters, worlds, sound and
  // three plain social glyphs.
  using Plain = float (*)(Vector2);
  const std::pair<const char*, Plain> icons[] = {
      {"gear", Gear},   {"bag", Bag},          {"trophy", Trophy},      {"crown", Crown},
      {"medal", Medal}, {"hand", Hand},        {"glasses", Glasses},    {"globe", Globe},
      {"wheel", Wheel}, {"chest", Chest},      {"speaker", Speaker},    {"note", Note},
      {"clock", Clock}, {"social_chat", Chat}, {"social_share", Share}, {"social_camera", Camera}};
  for (const auto& [name, shape] : icons) {
    // The function pointer is captured by value, since the closure outlives this loop and the
    // local array.
    entries.push_back({name, [shape](Vector2 p) { return Sample{shape(p)}; }});
  }
  entries.push_back({"gift", [](Vector2 p) {
                       const float box = RoundedBox(p - Vector2(0, -16), Vector2(44, 34), 4);
                       const float lid = RoundedBox(p - Vector2(0, 24), Vector2(50, 10), 3);
                       const float bow = Union(std::abs(Circle(p - Vector2(-14, 46), 11)) - 4,
                                               std::abs(Circle(p - Vector2(14, 46), 11)) - 4);
                       // The ribbon down the middle is a shade darker.
                       const float ribbon = std::abs(p.x) - 7;
                       return Sample{Union(Union(box, lid), bow), Detail(1.0f, 0.72f, ribbon)};
                     }});
  return entries;
}

}  // namespace

const SpriteAtlas& SpriteAtlas::Default() {
  // A local static is constructed on the first call, and the language guarantees a single
  // construction even if several threads arrive together.
  static const SpriteAtlas atlas;
  return atlas;
}

SpriteAtlas::SpriteAtlas() : texture(std::make_shared<Texture2D>(ATLAS_SIZE, ATLAS_SIZE)) {
  texture->name = "SpriteAtlas";
  std::vector<uint8_t>& data = texture->MutableData();
  // The background is transparent white, because filtering at a sprite's edge mixes in
  // neighbouring colours and black would darken the rim.
  for (size_t i = 0; i < data.size(); i += 4) {
    data[i] = data[i + 1] = data[i + 2] = 255;
    data[i + 3] = 0;
  }
  const std::vector<Entry> entries = Entries();
  for (size_t index = 0; index < entries.size(); ++index) {
    const Entry& entry = entries[index];
    // Cells fill from the left, row after row: index 9 lands in column 2 of row 1.
    const int originX = GAP + static_cast<int>(index % COLUMNS) * (CELL + GAP);
    const int originY = GAP + static_cast<int>(index / COLUMNS) * (CELL + GAP);
    for (int y = 0; y < CELL; ++y) {
      for (int x = 0; x < CELL; ++x) {
        // Pixel centres, origin at the middle of the cell, y up as the texture rows run.
        const Vector2 p(static_cast<float>(x) + 0.5f - CELL / 2.0f,
                        static_cast<float>(y) + 0.5f - CELL / 2.0f);
        const Sample sample = entry.shape(p);
        const auto grey =
            static_cast<uint8_t>(std::lround(std::clamp(sample.shade, 0.0f, 1.0f) * 255));
        const auto alpha = static_cast<uint8_t>(std::lround(Coverage(sample.distance) * 255));
        uint8_t* pixel =
            data.data() + (static_cast<size_t>(originY + y) * ATLAS_SIZE + originX + x) * 4;
        // Pixels with no coverage stay white whatever shade the shape returned, in line with the
        // background.
        pixel[0] = pixel[1] = pixel[2] = alpha > 0 ? grey : 255;
        pixel[3] = alpha;
      }
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = entry.name;
    sprite->texture = texture;
    sprite->rect = Rect(static_cast<float>(originX), static_cast<float>(originY), CELL, CELL);
    sprite->border = Vector4(entry.border);
    // Names must be unique, as emplace keeps the first sprite stored under a name and drops a
    // later one.
    sprites.emplace(entry.name, std::move(sprite));
  }
  texture->Apply();
}

// An unknown name is logged as an error and yields null, so callers have to be ready for that; Has
// asks the same question without logging.
std::shared_ptr<Sprite> SpriteAtlas::Get(std::string_view name) const {
  auto it = sprites.find(name);
  if (it == sprites.end()) {
    Log::Error("SpriteAtlas: no sprite named \"" + std::string(name) + "\"");
    return nullptr;
  }
  return it->second;
}

bool SpriteAtlas::Has(std::string_view name) const { return sprites.find(name) != sprites.end(); }

std::vector<std::string> SpriteAtlas::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, sprite] : sprites) names.push_back(name);
  return names;
}

}  // namespace engine
