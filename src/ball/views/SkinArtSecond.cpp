// Skins 19 to 39: RoboBall2 to Earth.
#include <vector>

#include "engine/mesh/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "src/ball/views/SkinArtDesigns.h"
#include "src/ball/views/SphereCopLights.h"
#include "src/foundation/Layers.h"

namespace game::skinart {

namespace {

// ---- RoboBall2: a white and orange robot with a screen face and cyan eyes.
void RoboBall2Tire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        const float polar = std::acos(std::fmax(-1.0f, std::fmin(1.0f, d.x)));
        // The orange band reaches 0.28 radians to either side of the middle, and the grey circles
        // below repeat that number to trace its edges.
        return std::fabs(polar - PI * 0.5f) < 0.28f ? Hex(0xFF7A1A) : Hex(0xF2F4F7);
      },
      48, 24, SIDE);
  b.Circle(SIDE, PI * 0.5f - 0.28f, 0.006f, Hex(0x9AA0A8));
  b.Circle(SIDE, PI * 0.5f + 0.28f, 0.006f, Hex(0x9AA0A8));
  b.Apply(root, 101);
}

void RoboBall2Body(GameObject& root) {
  Builder b;
  const Vector2 screen[] = {{-0.5f, 0.3f}, {0.5f, 0.3f},   {0.55f, 0.0f},
                            {0.5f, -0.3f}, {-0.5f, -0.3f}, {-0.55f, 0.0f}};
  b.Patch(Dir(85, 0), UP, screen, Hex(0x14181F), BODY_LIFT);
  b.SetFinish(Builder::Finish::Glow);
  for (float s : {-1.0f, 1.0f}) {
    // The layers on the face go up in small steps: screen at BODY_LIFT, eyes 0.005 and smile 0.006
    // above it. Equal heights would make overlapping pieces flicker.
    b.Disc(Dir(80, 20 * s), 0.1f, Hex(0x39E6FF), 16, BODY_LIFT + 0.005f);
  }
  const Vector2 smile[] = {{-0.14f, -0.12f}, {-0.06f, -0.17f}, {0.06f, -0.17f}, {0.14f, -0.12f}};
  b.Stroke(Dir(85, 0), UP, smile, 0.012f, Hex(0x39E6FF), R + BODY_LIFT + 0.006f);
  // Added while Glow is still set, so the antenna's ball shines. It spans 0.81 to 0.91 in height
  // and hides the top of the rod, which ends at 0.84.
  b.Solid(ProceduralMeshes::Sphere(0.05f, 10, 6), Hex(0xFFD23F),
          Builder::Place(Vector3(0, 0.86f, 0)));
  b.SetFinish(Builder::Finish::Opaque);
  b.Solid(ProceduralMeshes::Cylinder(0.016f, 0.34f, 6), Hex(0x9AA0A8),
          Builder::Place(Vector3(0, 0.67f, 0)));
  for (float s : {-1.0f, 1.0f}) {
    b.Solid(ProceduralMeshes::Cylinder(0.13f, 0.1f, 12), Hex(0xFF7A1A),
            Builder::Place(Vector3(0.5f * s, 0.05f, 0), Quat::Euler(0, 0, 90)));
  }
  b.Apply(root, 102);
}

// ---- SoccerBall: white with its twelve black pentagons.
void SoccerBallTire(GameObject& root) {
  Builder b;
  b.Shell([](const Vector3&) { return Hex(0xF7F7F7); }, 48, 24);
  const float phi = 1.6180339887f;
  // The corners of an icosahedron, built from 0, 1 and the golden ratio; they are where a soccer
  // ball has its pentagons. They are about 1.9 long, hence the normalizing below.
  const Vector3 corners[] = {{0, 1, phi}, {0, 1, -phi}, {0, -1, phi}, {0, -1, -phi},
                             {1, phi, 0}, {1, -phi, 0}, {-1, phi, 0}, {-1, -phi, 0},
                             {phi, 0, 1}, {phi, 0, -1}, {-phi, 0, 1}, {-phi, 0, -1}};
  // Five segments turn the disc into a pentagon.
  for (const Vector3& c : corners) b.Disc(engine::Vec3::Normalize(c), 0.3f, Hex(0x161616), 5);
  b.Apply(root, 103, 0.04f);
}

// ---- Ameoba: a lumpy green jelly around its dark nucleus.
void AmeobaTire(GameObject& root) {
  Builder b;
  // The finish is switched back after the shell, so that the jelly is clear and the bubbles inside
  // it are solid.
  b.SetFinish(Builder::Finish::Glass);
  b.Shell([](const Vector3&) { return Hex(0x7CE06A, 0.55f); }, 40, 20, UP, R,
          [](const Vector3& d) { return 0.88f + 0.12f * SkinMeshBuilder::Fractal(d * 1.6f, 41); });
  b.SetFinish(Builder::Finish::Opaque);
  for (int i = 0; i < 9; ++i) {
    // Steps of 17 and 97 degrees wind the bubbles around from 20 to 156 degrees, and the distance
    // of 0.33 below keeps them around the nucleus without touching it. Their radii cycle through
    // 0.04, 0.05 and 0.06.
    const Vector3 d = Dir(20 + static_cast<float>(i) * 17, static_cast<float>(i) * 97);
    b.Solid(ProceduralMeshes::Sphere(0.04f + 0.01f * static_cast<float>(i % 3), 8, 5),
            Hex(0xB8F5A0), Builder::Place(d * 0.33f));
  }
  b.Apply(root, 104, 0.05f);
}

void AmeobaCore(GameObject& root) {
  Builder b;
  // The same Shell call as for a tire, with a radius of 0.17 instead of R. As a core it stays
  // upright while the jelly rolls around it.
  b.Shell([](const Vector3&) { return Hex(0x1F6B2A); }, 16, 10, UP, 0.17f,
          [](const Vector3& d) { return 0.8f + 0.3f * SkinMeshBuilder::Fractal(d * 2.0f, 43); });
  b.Solid(ProceduralMeshes::Sphere(0.06f, 8, 5), Hex(0x4E2A6B),
          Builder::Place(Vector3(0.03f, 0.04f, 0.1f)));
  b.Apply(root, 105);
}

// ---- Pixel: a ball of coloured cubes with a pixel face on its back.
void PixelTire(GameObject& root) {
  Builder b;
  const Color palette[] = {Hex(0x2EC4F0), Hex(0xFF4FA0), Hex(0xFFD23F), Hex(0x4F6BFF),
                           Hex(0x3DDC84)};
  const float cube = 0.1f;
  // Ten cells a side, and the half-cell shift puts their centres from -0.45 to 0.45, symmetric
  // about the middle.
  for (int x = -5; x < 5; ++x) {
    for (int y = -5; y < 5; ++y) {
      for (int z = -5; z < 5; ++z) {
        const Vector3 c((static_cast<float>(x) + 0.5f) * cube,
                        (static_cast<float>(y) + 0.5f) * cube,
                        (static_cast<float>(z) + 0.5f) * cube);
        const float r = engine::Vec3::Magnitude(c);
        // Keeps a layer 0.17 thick, judged by the cubes' centres. The hollow inside saves boxes
        // that could not be seen.
        if (r > R || r < R - 0.17f) continue;
        // The added 7 keeps every term positive before the cast. Modulo 5 the factors are 3, 1 and
        // 2, so one step along any axis changes the colour and cubes that share a face never
        // match. The corner cell at -5, -5, -5 gives 242, palette entry 2. No randomness: the
        // pattern is the same on each build.
        const unsigned hash = static_cast<unsigned>((x + 7) * 73 + (y + 7) * 31 + (z + 7) * 17);
        b.Solid(ProceduralMeshes::Box(Vector3(cube)), palette[hash % 5], Builder::Place(c));
      }
    }
  }
  b.Apply(root, 106, 0.03f);
}

void PixelBody(GameObject& root) {
  Builder b;
  const Color ink = Hex(0x111111);
  const float px = 0.09f;
  // Maps a grid column and row to a flat box behind the ball. At z = -0.61 it clears the outermost
  // cube faces, which reach -0.5 at most.
  auto square = [&](int col, int row) {
    b.Solid(ProceduralMeshes::Box(Vector3(px, px, 0.03f)), ink,
            Builder::Place(
                Vector3(static_cast<float>(col) * px, static_cast<float>(row) * px, -0.61f)));
  };
  for (int col : {-2, 2}) {
    square(col, 2);
    square(col, 1);
  }
  // The mouth is a row of five, and the two squares one row higher at its ends turn it into a
  // smile. The face is symmetric, so it looks the same although it is seen from behind.
  for (int col = -2; col <= 2; ++col) square(col, -2);
  square(-3, -1);
  square(3, -1);
  b.Apply(root, 107, 0.02f);
}

// ---- Football: a brown leather ball drawn out along its long axis, white bands near the tips,
// white laces along the top.
void FootballTire(GameObject& root) {
  Builder b;
  // The radius factor is 0.88 around the waist and grows to 1.14 at the two tips on the x axis.
  auto longer = [](const Vector3& d) { return 0.88f + 0.26f * d.x * d.x; };
  b.Shell(
      [](const Vector3& d) {
        const float polar = std::acos(std::fmax(-1.0f, std::fmin(1.0f, d.x))) * 180 / PI;
        // The second range mirrors the first about 90 degrees (180 - 38 = 142, 180 - 26 = 154);
        // change them as a pair.
        const bool band = (polar > 26 && polar < 38) || (polar > 142 && polar < 154);
        return band ? Hex(0xF6F1E7)
                    : Hex(0x8B4513) * (0.9f + 0.15f * SkinMeshBuilder::Noise(d * 7.0f, 51));
      },
      48, 36, SIDE, R, longer);
  const Color white = Hex(0xF6F1E7);
  const Vector3 top = engine::Vec3::Normalize(Vector3(0, 0.75f, 0.66f));
  const Vector2 lace[] = {{-0.36f, 0}, {0.36f, 0}};
  // The leather under the laces is at 0.88 of R, rising to about 0.91 at their ends, so 0.96
  // floats clear of it. A longer lace or a stronger stretch in `longer` needs this checked again.
  b.Stroke(top, UP, lace, 0.014f, white, R * 0.96f);
  for (int i = -4; i <= 4; ++i) {
    const float x = static_cast<float>(i) * 0.08f;
    const Vector2 stitch[] = {{x, -0.08f}, {x, 0.08f}};
    b.Stroke(top, UP, stitch, 0.013f, white, R * 0.96f);
  }
  b.Apply(root, 108, 0.04f);
}

// ---- Money: a banknote ball with dollar signs.
std::vector<Vector2> DollarS() {
  std::vector<Vector2> s;
  for (int i = 0; i <= 10; ++i) {
    // The upper bowl goes from 40 to 270 degrees around (0, 0.08) and ends at the origin. The
    // lower one starts there at 90 degrees and turns the other way to -140, so the line runs
    // through without a jump and looks the same turned upside down.
    const float a = (40 + 230 * static_cast<float>(i) / 10) * PI / 180;
    s.emplace_back(std::cos(a) * 0.085f, 0.08f + std::sin(a) * 0.08f);
  }
  for (int i = 0; i <= 10; ++i) {
    const float a = (90 - 230 * static_cast<float>(i) / 10) * PI / 180;
    s.emplace_back(std::cos(a) * 0.085f, -0.08f + std::sin(a) * 0.08f);
  }
  return s;
}

void MoneyTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        const float polar = std::acos(std::fmax(-1.0f, std::fmin(1.0f, d.x)));
        // The pale band ends 0.16 radians from the middle; the rest is green with a slight
        // mottling.
        if (std::fabs(polar - PI * 0.5f) < 0.16f) return Hex(0xC9E8B5);
        return Hex(0x2E8B57) * (0.92f + 0.1f * SkinMeshBuilder::Noise(d * 6.0f, 61));
      },
      48, 24, SIDE);
  const std::vector<Vector2> s = DollarS();
  for (const Vector3& at : {FRONT, -FRONT, UP, -UP}) {
    b.Disc(at, 0.34f, Hex(0xD8F0C8), 24);
    // The second vector tells the stroke which way is up. At the top and bottom UP would be
    // parallel to the centre direction and give no orientation, so FRONT replaces it there.
    b.Stroke(at, std::fabs(at.y) > 0.5f ? FRONT : UP, s, 0.016f, Hex(0x145A32), R + 0.01f);
    // Reaches 0.21 up and down, past the S, whose ends are at 0.16.
    const Vector2 bar[] = {{0, -0.21f}, {0, 0.21f}};
    b.Stroke(at, std::fabs(at.y) > 0.5f ? FRONT : UP, bar, 0.012f, Hex(0x145A32), R + 0.01f);
  }
  b.Apply(root, 109, 0.03f);
}

// ---- Dragon: green scales, horns, a row of spines and fiery eyes.
void DragonTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        const float u = (Azimuth(d) + PI) / (2 * PI) * 24;
        // Odd columns are pushed down half a scale, which staggers the rows like roof tiles. The
        // 24 columns must stay an even number, or two unshifted columns would meet at the back.
        const float v = Polar(d) / PI * 14 + (static_cast<int>(u) % 2) * 0.5f;
        // The first 35 percent of every scale is darkened, on the green back as well as on the
        // yellow belly below d.y = -0.55.
        const bool dark = Fract(v) < 0.35f;
        const Color base = d.y < -0.55f ? Hex(0xE8C45A) : Hex(0x2E9E4F);
        return dark ? base * 0.72f : base;
      },
      48, 28);
  b.Apply(root, 110, 0.05f);
}

void DragonBody(GameObject& root) {
  Builder b;
  for (float s : {-1.0f, 1.0f}) {
    // OnSurface stands the horn on the head; the right-hand placement leans it by 25 degrees in
    // that local frame first, so both horns lean in the same way relative to the surface.
    b.Solid(Builder::Cone(0.07f, 0.3f, 6), Hex(0xF3E6C4),
            Builder::OnSurface(Dir(30, 35 * s), 0.45f) *
                Builder::Place(Vector3(0, 0, 0), Quat::Euler(-25, 0, 0)));
  }
  for (int i = 0; i < 6; ++i) {
    // Six spines from 45 to 155 degrees, all at azimuth 180, make one row down the back.
    const float polar = 45 + static_cast<float>(i) * 22;
    b.Solid(Builder::Cone(0.07f, 0.16f, 4), Hex(0xE0452B),
            Builder::OnSurface(Dir(polar, 180), 0.48f, 45));
  }
  b.SetFinish(Builder::Finish::Glow);
  for (float s : {-1.0f, 1.0f}) {
    b.Disc(Dir(72, 26 * s), 0.11f, Hex(0xFFC21A), 16, BODY_LIFT);
  }
  b.SetFinish(Builder::Finish::Opaque);
  for (float s : {-1.0f, 1.0f}) {
    // The slits come after the switch to Opaque, since they must stay dark on the glowing eyes.
    // They share the eyes' directions, so move both together.
    const Vector2 slit[] = {{-0.02f, 0.08f}, {0.02f, 0.08f}, {0.02f, -0.08f}, {-0.02f, -0.08f}};
    b.Patch(Dir(72, 26 * s), UP, slit, Hex(0x111111), BODY_LIFT + 0.005f);
    b.Disc(Dir(100, 9 * s), 0.03f, Hex(0x14401F), 8, BODY_LIFT);
  }
  b.Apply(root, 111);
}

// ---- Logo: the game's badge, a big yellow V on purple.
void LogoTire(GameObject& root) {
  Builder b;
  b.Shell([](const Vector3&) { return Hex(0x6A3CE0); }, 48, 24);
  for (const Vector3& at : {FRONT, -FRONT}) {
    b.Disc(at, 0.5f, Hex(0x4A22B0), 32);
    const Vector2 v[] = {{-0.26f, 0.24f}, {0, -0.26f}, {0.26f, 0.24f}};
    b.Stroke(at, UP, v, 0.035f, Hex(0xFFD23F), R + 0.012f);
  }
  // Drawn with the badge disc's own 0.5 so that the gold line follows its rim; keep the two values
  // equal.
  b.Circle(FRONT, 0.5f, 0.012f, Hex(0xFFD23F));
  b.Circle(-FRONT, 0.5f, 0.012f, Hex(0xFFD23F));
  b.Apply(root, 112, 0.03f);
}

// ---- Flash: red with the yellow lightning bolt in a white disc.
void FlashTire(GameObject& root) {
  Builder b;
  b.Shell([](const Vector3&) { return Hex(0xE32B2B); }, 48, 24);
  for (const Vector3& at : {FRONT, -FRONT}) {
    b.Disc(at, 0.6f, Hex(0xFFF6E0), 28);
    // The bolt is two pieces that overlap between y = 0.05 and 0.1. Both have the same colour and
    // lift, so the joint can't be seen.
    const Vector2 top[] = {{-0.06f, 0.46f}, {0.27f, 0.46f}, {0.11f, 0.05f}, {-0.22f, 0.05f}};
    const Vector2 bottom[] = {{-0.27f, 0.1f}, {0.22f, 0.1f}, {-0.19f, -0.5f}};
    b.Patch(at, UP, top, Hex(0xFFC800), 0.008f);
    b.Patch(at, UP, bottom, Hex(0xFFC800), 0.008f);
  }
  b.Apply(root, 113, 0.03f);
}

// ---- ChristmasGlobe: a glass globe of falling snow around a little snowy tree.
void ChristmasGlobeTire(GameObject& root) {
  Builder b;
  for (int i = 0; i < 40; ++i) {
    // Equal steps in height cover equal areas of a sphere, and 2.39996 radians is the golden
    // angle, so the flakes spread evenly without rows. The half step keeps y within 0.975, off the
    // poles.
    const float y = 1 - 2 * (static_cast<float>(i) + 0.5f) / 40;
    const float r = std::sqrt(1 - y * y);
    const float a = static_cast<float>(i) * 2.39996f;
    b.Disc(Vector3(r * std::sin(a), y, r * std::cos(a)), 0.035f, Hex(0xFFFFFF), 6, 0.004f, R, a);
  }
  // The flakes are added before the finish changes and stay solid white. The shell's alpha of 0.28
  // lets the tree in the core show through.
  b.SetFinish(Builder::Finish::Glass);
  b.Shell([](const Vector3&) { return Hex(0xCFEFFF, 0.28f); }, 40, 20);
  b.Apply(root, 114, 0.02f);
}

void ChristmasGlobeCore(GameObject& root) {
  Builder b;
  // Scaled from a sphere one unit across, so the mound is 0.78 wide and 0.24 high.
  b.Solid(ProceduralMeshes::Sphere(0.5f, 16, 8), Hex(0xF4F8FF),
          Builder::Place(Vector3(0, -0.3f, 0), Quat::IDENTITY, Vector3(0.78f, 0.24f, 0.78f)));
  b.Solid(ProceduralMeshes::Cylinder(0.03f, 0.1f, 6), Hex(0x6B4226),
          Builder::Place(Vector3(0, -0.16f, 0)));
  float y = -0.12f;
  // The tiers shrink while y climbs 0.09 each time; as a cone is 0.17 high, neighbouring tiers
  // overlap and the trunk doesn't show between them.
  for (float size : {0.17f, 0.13f, 0.09f}) {
    b.Solid(Builder::Cone(size, 0.17f, 8), Hex(0x2E8B3A), Builder::Place(Vector3(0, y, 0)));
    y += 0.09f;
  }
  const Color baubles[] = {Hex(0xE63946), Hex(0xFFD23F), Hex(0x4FA3FF)};
  for (int i = 0; i < 6; ++i) {
    const float a = static_cast<float>(i) * 1.7f;
    // Height and distance both follow i % 3: from -0.08 at 0.12 out to 0.01 at 0.06 out, closing
    // in as the tree narrows. The colour uses the same remainder, so each level has one colour.
    const float h = -0.08f + 0.045f * static_cast<float>(i % 3);
    const float r = 0.12f - 0.03f * static_cast<float>(i % 3);
    b.Solid(ProceduralMeshes::Sphere(0.022f, 6, 4), baubles[i % 3],
            Builder::Place(Vector3(std::sin(a) * r, h, std::cos(a) * r)));
  }
  b.SetFinish(Builder::Finish::Glow);
  b.Solid(ProceduralMeshes::Sphere(0.03f, 6, 4), Hex(0xFFE14D),
          Builder::Place(Vector3(0, 0.15f, 0)));
  b.Apply(root, 115);
}

// ---- Boss: a pinstripe suit with shades and a golden crown.
void BossTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        // 36 stripes, each light for 12 percent of its width. A whole number keeps the spacing
        // even across the back.
        return Fract((Azimuth(d) + PI) / (2 * PI) * 36) < 0.12f ? Hex(0xC04848) : Hex(0x8E1B1B);
      },
      72, 24);
  b.Apply(root, 116);
}

void BossBody(GameObject& root) {
  Builder b;
  const Color gold = Hex(0xF5C542);
  b.Solid(ProceduralMeshes::Cylinder(0.22f, 0.1f, 16), gold, Builder::Place(Vector3(0, 0.5f, 0)));
  for (int i = 0; i < 5; ++i) {
    // Points and gems share these five angles, so a gem sits below each point. The gems' 0.225 is
    // just outside the band's radius of 0.22, which leaves them half sunk in the gold.
    const float a = static_cast<float>(i) * 2 * PI / 5;
    b.Solid(Builder::Cone(0.06f, 0.16f, 4), gold,
            Builder::Place(Vector3(std::sin(a) * 0.19f, 0.54f, std::cos(a) * 0.19f)));
    b.Solid(ProceduralMeshes::Sphere(0.025f, 6, 4), i % 2 ? Hex(0xE63946) : Hex(0x4FA3FF),
            Builder::Place(Vector3(std::sin(a) * 0.225f, 0.5f, std::cos(a) * 0.225f)));
  }
  const Color shades = Hex(0x0D0D10);
  for (float s : {-1.0f, 1.0f}) {
    const Vector2 lens[] = {{-0.13f, 0.07f}, {0.13f, 0.07f}, {0.11f, -0.07f}, {-0.11f, -0.07f}};
    b.Patch(Dir(80, 20 * s), UP, lens, shades, BODY_LIFT);
  }
  // Joins the lenses, whose centres are 20 degrees to either side, at the same lift so that the
  // shades read as one piece.
  const Vector2 bridge[] = {{-0.1f, 0.0f}, {0.1f, 0.0f}};
  b.Stroke(Dir(78, 0), UP, bridge, 0.012f, shades, R + BODY_LIFT);
  const Vector2 tash[] = {
      {-0.18f, -0.02f}, {-0.06f, 0.03f}, {0, 0.0f}, {0.06f, 0.03f}, {0.18f, -0.02f}};
  b.Stroke(Dir(104, 0), UP, tash, 0.03f, Hex(0x3A2718), R + BODY_LIFT);
  b.Apply(root, 117);
}

// ---- Plasma: a dark glass orb with glowing arcs around a bright heart.
void PlasmaTire(GameObject& root) {
  Builder b;
  b.SetFinish(Builder::Finish::Glow);
  for (int arc = 0; arc < 7; ++arc) {
    // Steps of 22 and 131 degrees scatter the arcs from 30 to 162 degrees. None is centred on a
    // pole, where the UP passed to Stroke would give no direction.
    const Vector3 centre = Dir(30 + static_cast<float>(arc) * 22, static_cast<float>(arc) * 131);
    std::vector<Vector2> zig;
    for (int k = 0; k <= 8; ++k) {
      const float t = static_cast<float>(k) / 8;
      // Points alternate above and below the line, and the sine tapers the swing to nothing at
      // both ends. At k = 3 the offset is +0.055, at k = 4 it is -0.06.
      zig.emplace_back((t - 0.5f) * 0.9f, (k % 2 ? 0.06f : -0.06f) * std::sin(t * PI));
    }
    b.Stroke(centre, UP, zig, 0.016f, arc % 2 ? Hex(0xFF5CF0) : Hex(0x5CE1FF), R + 0.008f);
  }
  b.SetFinish(Builder::Finish::Glass);
  b.Shell(
      [](const Vector3& d) {
        // Maps the height from -1..1 to 0..1, dark purple at the bottom to brighter at the top.
        // The alpha of 0.6 lets the glowing heart through.
        return Mix(Hex(0x2A0A4A, 0.6f), Hex(0x6A1FB0, 0.6f), d.y * 0.5f + 0.5f);
      },
      40, 20);
  b.Apply(root, 118, 0.03f);
}

void PlasmaCore(GameObject& root) {
  Builder b;
  b.SetFinish(Builder::Finish::Glow);
  b.Solid(ProceduralMeshes::Sphere(0.13f, 12, 8), Hex(0xFFE0FF), Builder::Place(Vector3(0)));
  for (int i = 0; i < 8; ++i) {
    const Vector3 d = Dir(25 + static_cast<float>(i) * 19, static_cast<float>(i) * 83);
    // The fixed offset pushes the middle point off the straight line, which bends every arc.
    const Vector3 mid = engine::Vec3::Normalize(d + Vector3(0.2f, 0, 0.1f)) * 0.28f;
    // Starts at 0.1, inside the heart's radius of 0.13, so the open end of the tube is hidden.
    const Vector3 path[] = {d * 0.1f, mid, d * 0.47f};
    b.Tube(path, 0.008f, Hex(0xFF9CF7), false, 4);
  }
  b.Apply(root, 119);
}

// ---- Cop: police blue with a white band and badge stars; its siren flashes red and blue.
void CopTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        const float polar = std::acos(std::fmax(-1.0f, std::fmin(1.0f, d.x)));
        // White within 0.2 radians of the middle, police blue elsewhere.
        return std::fabs(polar - PI * 0.5f) < 0.2f ? Hex(0xF4F6FA) : Hex(0x1F3A93);
      },
      48, 24, SIDE);
  for (float s : {-1.0f, 1.0f}) {
    b.Star(SIDE * s, UP, 0.3f, 0.15f, 6, Hex(0xF5C542));
    // The higher lift puts the blue centre on top of the star.
    b.Disc(SIDE * s, 0.08f, Hex(0x1F3A93), 12, 0.008f);
  }
  b.Apply(root, 120);
}

void CopBody(GameObject& root) {
  Builder base;
  base.Solid(ProceduralMeshes::Box(Vector3(0.42f, 0.06f, 0.2f)), Hex(0x2B2D33),
             Builder::Place(Vector3(0, 0.5f, 0)));
  base.Apply(root, 121);
  // The dome is an object apart from its base because its whole material gets swapped when the
  // lamp changes; the bar keeps its own.
  GameObject* siren = Child(root, "Siren", Vector3(0, 0.53f, 0));
  Builder dome;
  dome.Solid(ProceduralMeshes::Capsule(0.08f, 0.36f, 12, 4), Color::WHITE,
             Builder::Place(Vector3(0, 0.05f, 0), Quat::Euler(0, 0, 90)));
  // Uses Build instead of Apply: the mesh alone is needed here, as the renderer is set up by hand
  // and handed to the lights below. The dome's vertices are white so that they don't tint the lamp
  // colours.
  siren->AddComponent<engine::MeshFilter>()->SetSharedMesh(
      std::make_shared<engine::Mesh>(dome.Build("Siren", 122, 0.03f)));
  auto* renderer = siren->AddComponent<engine::MeshRenderer>();
  // Makes a new material on each call, so the three lamps never share one and setting one colour
  // leaves the others alone.
  auto lamp = [](const Color& c) {
    auto m = std::make_shared<engine::Material>("Unlit");
    m->SetColor("_Color", c);
    return m;
  };
  // The component sits on the body root but drives the siren's renderer, so the siren must live as
  // long as the body; being its child ties the two together.
  auto* lights = root.AddComponent<SphereCopLights>();
  lights->theRenderer = renderer;
  lights->materialRed = lamp(Hex(0xFF2A2A));
  lights->materialBlue = lamp(Hex(0x2A6BFF));
  lights->materialOff = lamp(Hex(0x3A3E48));
  // Shows the dark lamp until the lights first change it.
  renderer->SetSharedMaterial(lights->materialOff);
}

// ---- Planet: banded like a gas giant, with its tilted ring.
void PlanetTire(GameObject& root) {
  Builder b;
  const Color bands[] = {Hex(0xF3D9A4), Hex(0xD9A066), Hex(0xB86B3E), Hex(0xEFC98B), Hex(0xC98A54)};
  b.Shell(
      [&](const Vector3& d) {
        const float v = d.y * 4.5f + 0.35f * SkinMeshBuilder::Noise(d * 3.0f, 71);
        // The added 10 keeps the number positive for every height, since v goes down to about -4.5
        // and a negative remainder would index before the array. At the equator with a noise of
        // 0.5, v is 0.175 and the band is 10 % 5 = 0.
        return bands[static_cast<int>(std::floor(v + 10)) % 5];
      },
      48, 32);
  b.Apply(root, 123, 0.04f);
}

void PlanetBody(GameObject& root) {
  Builder b;
  // The scale of 0.12 squashes the round tube into a flat disc before the tilt is applied. This
  // ring spans 0.64 to 0.92 and the next 0.93 to 1.03, which leaves a thin gap. Both need the same
  // tilt and scale to stay in one plane.
  b.Solid(ProceduralMeshes::Torus(0.78f, 0.14f, 40, 8), Hex(0xE8D3A2),
          Builder::Place(Vector3(0), Quat::Euler(18, 0, 12), Vector3(1, 0.12f, 1)));
  b.Solid(ProceduralMeshes::Torus(0.98f, 0.05f, 40, 6), Hex(0xBFA57A),
          Builder::Place(Vector3(0), Quat::Euler(18, 0, 12), Vector3(1, 0.12f, 1)));
  b.Apply(root, 124, 0.03f);
}

// ---- Cipcip: a fluffy yellow chick with beak, tuft and wings.
void CipcipTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        return Mix(Hex(0xFFD93B), Hex(0xFFF08A), SkinMeshBuilder::Noise(d * 8.0f, 81));
      },
      48, 24, UP, R,
      [](const Vector3& d) { return 0.97f + 0.03f * SkinMeshBuilder::Noise(d * 10.0f, 82); });
  b.Apply(root, 125, 0.05f);
}

void CipcipBody(GameObject& root) {
  Builder b;
  // The colours are passed the other way round: the large disc is black and the small one white,
  // so it reads as a glint. The last argument moves that glint upward.
  Eyes(b, FRONT, 46, 0.07f, Hex(0x111111), Hex(0xFFFFFF), BODY_LIFT, 0.1f);
  // The turn of 90 degrees points the cone forward along +z.
  b.Solid(Builder::Cone(0.09f, 0.2f, 6), Hex(0xFF8C1A),
          Builder::Place(Vector3(0, 0.02f, 0.5f), Quat::Euler(90, 0, 0)));
  for (float s : {-1.0f, 1.0f}) {
    b.Disc(Dir(100, 40 * s), 0.08f, Hex(0xFF9EB5), 12, BODY_LIFT);
    // Flattened spheres, thin across and tall; the sign turns the tilt so that both wings lean in
    // at the top and stand out at the bottom.
    b.Solid(ProceduralMeshes::Sphere(0.5f, 10, 6), Hex(0xF5C518),
            Builder::Place(Vector3(0.49f * s, -0.05f, -0.02f), Quat::Euler(0, 0, 30 * s),
                           Vector3(0.08f, 0.32f, 0.22f)));
  }
  // Three plumes at -25, 0 and 25 degrees. The outer ones start 0.04 to the side and lean inward,
  // so the tips meet near the middle.
  for (int i = -1; i <= 1; ++i) {
    b.Solid(
        ProceduralMeshes::Sphere(0.5f, 8, 5), Hex(0xFFD93B),
        Builder::Place(Vector3(static_cast<float>(i) * 0.04f, 0.55f, 0),
                       Quat::Euler(0, 0, static_cast<float>(i) * 25), Vector3(0.05f, 0.2f, 0.05f)));
  }
  b.Apply(root, 126);
}

// ---- Cake: chocolate sponge with a cream layer and sprinkles; icing, a candle and a cherry.
void CakeTire(GameObject& root) {
  Builder b;
  b.Shell([](const Vector3& d) { return std::fabs(d.y) < 0.16f ? Hex(0xFFF1DC) : Hex(0x7B4A2C); },
          48, 30);
  const Color sprinkle[] = {Hex(0xFF4F9A), Hex(0x4FD1FF), Hex(0xFFE14D), Hex(0x7CFF6B)};
  for (int i = 0; i < 36; ++i) {
    const float y = 1 - 2 * (static_cast<float>(i) + 0.5f) / 36;
    // Leaves the cream layer free: it ends at 0.16, and the margin up to 0.2 keeps sprinkles from
    // hanging over its edge. Eight of the 36 are skipped.
    if (std::fabs(y) < 0.2f) continue;
    const float r = std::sqrt(1 - y * y);
    const float a = static_cast<float>(i) * 2.39996f;
    const Vector2 bit[] = {{-0.03f, -0.008f}, {0.03f, -0.008f}, {0.03f, 0.008f}, {-0.03f, 0.008f}};
    // The up direction changes with the angle a, which turns the sprinkles different ways instead
    // of lining them all up.
    b.Patch(Vector3(r * std::sin(a), y, r * std::cos(a)), Vector3(std::cos(a * 3), 1, 0), bit,
            sprinkle[i % 4], 0.004f);
  }
  b.Apply(root, 127);
}

void CakeBody(GameObject& root) {
  Builder b;
  b.Disc(UP, 0.55f, Hex(0xFFF7F0), 24, BODY_LIFT);
  for (int i = 0; i < 10; ++i) {
    const float a = static_cast<float>(i) * 36;
    const Vector2 drip[] = {{-0.05f, 0.08f}, {0.05f, 0.08f}, {0.03f, -0.09f}, {-0.03f, -0.09f}};
    // Drips alternate between 34 and 40 degrees from the top, giving the icing an uneven edge.
    b.Patch(Dir(34 + 6 * static_cast<float>(i % 2), a), UP, drip, Hex(0xFFF7F0), BODY_LIFT);
  }
  // The candle is four stacked slices, white first and then alternating with pink. The slice
  // height equals the step of 0.05, so they touch without a gap.
  for (int i = 0; i < 4; ++i) {
    b.Solid(ProceduralMeshes::Cylinder(0.035f, 0.05f, 8), i % 2 ? Hex(0xFF5FA2) : Hex(0xFFFFFF),
            Builder::Place(Vector3(0, 0.54f + 0.05f * static_cast<float>(i), 0)));
  }
  b.Solid(ProceduralMeshes::Sphere(0.06f, 10, 6), Hex(0xD7263D),
          Builder::Place(Vector3(0.16f, 0.5f, 0.08f)));
  b.SetFinish(Builder::Finish::Glow);
  b.Solid(Builder::Cone(0.03f, 0.09f, 6), Hex(0xFFB52E), Builder::Place(Vector3(0, 0.74f, 0)));
  b.Apply(root, 128);
}

// ---- Atom: a nucleus of red and blue with three glowing orbits and their electrons.
void AtomTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        // Rounding down gives all directions in one block the same cell, so every block gets a
        // single flat colour. The factor 1.37 moves the noise samples off whole numbers.
        const Vector3 cell(std::floor(d.x * 4), std::floor(d.y * 4), std::floor(d.z * 4));
        return SkinMeshBuilder::Noise(cell * 1.37f, 91) > 0.5f ? Hex(0xE94B3C) : Hex(0x3C8CE9);
      },
      48, 24, UP, R,
      [](const Vector3& d) {
        // The radius dips to 0.93 wherever one of the three sines is zero and swells between those
        // planes, which gives the lumps of the nucleus.
        return 0.93f +
               0.07f * std::fabs(std::sin(d.x * 12) * std::sin(d.y * 12) * std::sin(d.z * 12));
      });
  b.Apply(root, 129, 0.06f);
}

void AtomBody(GameObject& root) {
  Builder b;
  b.SetFinish(Builder::Finish::Glow);
  for (int i = 0; i < 3; ++i) {
    const engine::Quaternion tilt = Quat::Euler(70, static_cast<float>(i) * 60, 0);
    b.Solid(ProceduralMeshes::Torus(0.76f, 0.014f, 48, 5), Hex(0x6BE4FF),
            Builder::Place(Vector3(0), tilt));
    const float a = static_cast<float>(i) * 2.1f;
    // The point is on a circle of radius 0.76 in the ring's own plane, then turned by the same
    // tilt as the torus, so the electron is exactly on its orbit. Change the radius in both
    // places.
    b.Solid(ProceduralMeshes::Sphere(0.05f, 8, 5), Hex(0xFFF16B),
            Builder::Place(tilt * Vector3(std::sin(a) * 0.76f, 0, std::cos(a) * 0.76f)));
  }
  b.Apply(root, 130);
}

// ---- Eyeball: white with red veins and a big blue iris; it rolls its eye.
void EyeballTire(GameObject& root) {
  Builder b;
  b.Shell([](const Vector3&) { return Hex(0xF8F6F0); }, 48, 24);
  for (int v = 0; v < 7; ++v) {
    const float a = static_cast<float>(v) * 51;
    std::vector<Vector2> vein;
    for (int k = 0; k <= 8; ++k) {
      const float t = static_cast<float>(k) / 8;
      // The phase v gives each vein its own wave. The line begins at its centre direction and runs
      // 0.9 toward the opposite azimuth, the direction passed as up below.
      vein.emplace_back(0.08f * std::sin(t * 9 + static_cast<float>(v)), t * 0.9f);
    }
    b.Stroke(Dir(150, a), Dir(90, a + 180), vein, 0.005f, Hex(0xD7263D));
  }
  // Rim, pupil and glint follow at lifts of 0.006, 0.008 and 0.012, each above the one it covers.
  // The rim's outer 0.36 matches the iris.
  b.Disc(FRONT, 0.36f, Hex(0x2F7FD0), 32);
  b.Annulus(FRONT, 0.26f, 0.36f, Hex(0x1C4F8F), 32, 0.006f);
  b.Disc(FRONT, 0.15f, Hex(0x0A0A0A), 24, 0.008f);
  b.Disc(engine::Vec3::Normalize(FRONT + Vector3(0.08f, 0.1f, 0)), 0.045f, Hex(0xFFFFFF), 12,
         0.012f);
  b.Apply(root, 131, 0.03f);
}

// ---- WreckingBall: dark riveted steel; its shackle carries the chain, simulated apart.
void WreckingBallTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        return Hex(0x3A3D42) * (0.85f + 0.2f * SkinMeshBuilder::Fractal(d * 3.0f, 101));
      },
      48, 24);
  b.Circle(FRONT, PI * 0.5f, 0.012f, Hex(0x5C6068));
  for (int i = 0; i < 16; ++i) {
    const float a = static_cast<float>(i) * PI / 8;
    // Sixteen rivets 22.5 degrees apart, set slightly forward of the raised seam at z = 0 so that
    // they run beside it.
    b.Disc(Vector3(std::cos(a), std::sin(a), 0.08f), 0.03f, Hex(0x74787F), 6, 0.006f);
  }
  b.Apply(root, 132);

  // Keep this the tire's first child. The chain hangs below it in the hierarchy, not directly
  // under the tire.
  GameObject* shackle = Child(root, "Shackle", Vector3(0, 0.55f, 0));
  Builder s;
  s.Solid(ProceduralMeshes::Cylinder(0.09f, 0.08f, 10), Hex(0x5C6068),
          Builder::Place(Vector3(0, -0.04f, 0)));
  s.Solid(ProceduralMeshes::Torus(0.07f, 0.02f, 16, 6), Hex(0x8A8F98),
          Builder::Place(Vector3(0, 0.06f, 0), Quat::Euler(90, 0, 0)));
  s.Apply(*shackle, 133);
  GameObject* chain = Child(*shackle, "Chain", Vector3(0, 0.12f, 0));
  Builder c;
  for (int i = 0; i < 4; ++i) {
    // Every second link is turned 90 degrees about the vertical, as in a real chain. After the
    // turn of 90 about x, the local z scale of 1.5 runs vertically, making a link about 0.23 tall;
    // at a spacing of 0.1 neighbours pass through each other's openings.
    c.Solid(
        ProceduralMeshes::Torus(0.06f, 0.018f, 14, 6), Hex(0xA4A9B2),
        Builder::Place(Vector3(0, 0.1f * static_cast<float>(i), 0),
                       Quat::Euler(90, static_cast<float>(i % 2) * 90, 0), Vector3(1, 1, 1.5f)));
  }
  c.Apply(*chain, 134);
  // Set on the chain object itself, so the shackle and the ball keep their own layer.
  chain->SetLayer(Layers::SeparatePhysics);
}

// ---- Halloween: purple and orange stripes, a witch's hat, glowing eyes and grin on its back.
void HalloweenTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        const float polar = std::acos(std::fmax(-1.0f, std::fmin(1.0f, d.x)));
        // Six repeats from side to side, half purple and half dark, make twelve bands around the x
        // axis.
        return Fract(polar / PI * 6) < 0.5f ? Hex(0x6B2FA0) : Hex(0x2A1440);
      },
      48, 36, SIDE);
  b.Apply(root, 135);
}

void HalloweenBody(GameObject& root) {
  Builder b;
  const Color black = Hex(0x1A1420);
  b.Solid(ProceduralMeshes::Cylinder(0.42f, 0.03f, 20), black,
          Builder::Place(Vector3(0, 0.45f, 0)));
  b.Solid(Builder::Cone(0.25f, 0.5f, 12), black,
          Builder::Place(Vector3(0, 0.46f, 0), Quat::Euler(-10, 0, 8)));
  // Shares the cone's tilt so that the ribbon follows the leaning hat; the brim above stays level.
  // Tilt both or neither.
  b.Solid(ProceduralMeshes::Cylinder(0.255f, 0.06f, 12), Hex(0xFF8A1E),
          Builder::Place(Vector3(0, 0.5f, 0), Quat::Euler(-10, 0, 8)));
  b.SetFinish(Builder::Finish::Glow);
  for (float s : {-1.0f, 1.0f}) {
    // Multiplying the upper corners by s slants the two eyes in opposite directions, while the
    // lower edge stays level. They sit 24 degrees to either side of azimuth 180.
    const Vector2 eye[] = {
        {-0.11f, 0.05f * s}, {0.11f, -0.05f * s}, {0.1f, -0.09f}, {-0.1f, -0.09f}};
    b.Patch(Dir(80, 180 + 24 * s), UP, eye, Hex(0xFFE14D), BODY_LIFT);
  }
  // Five points draw the curved upper edge and the last one, below the middle, closes the shape
  // into a crescent.
  const Vector2 grin[] = {{-0.3f, 0.02f},  {-0.15f, -0.06f}, {0.0f, -0.09f},
                          {0.15f, -0.06f}, {0.3f, 0.02f},    {0.0f, -0.16f}};
  b.Patch(Dir(112, 180), UP, grin, Hex(0xFF8A1E), BODY_LIFT);
  b.Apply(root, 136);
}

// ---- Earth: oceans and continents, with ice at the poles.
void EarthTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        // Tested first, so the ice covers land and sea alike within about 26 degrees of each pole.
        if (std::fabs(d.y) > 0.9f) return Hex(0xF4F8FF);
        const float land = SkinMeshBuilder::Fractal(d * 1.6f + Vector3(5, 2, 9), 111);
        // Water gets lighter toward the coast at 0.52: a value of 0.3 scales the blue by 0.94, a
        // value of 0.5 by 1. Above the coast, heights over 0.63 turn from green to brown.
        if (land < 0.52f) return Hex(0x1E6FD9) * (0.85f + 0.3f * land);
        return land > 0.63f ? Hex(0x9C7A4B) : Hex(0x3DA35D);
      },
      64, 32);
  b.Apply(root, 137, 0.04f);
}

}  // namespace

const Design* DesignsSecond(size_t& count) {
  // Lives as long as the program, so the caller may keep the pointer. The columns are folder,
  // tire, body and core; here the core is filled for the three see-through skins, Ameoba,
  // ChristmasGlobe and Plasma. The folder name is the key for the part templates, so renaming one
  // changes which template it fills.
  static const Design designs[] = {
      {"RoboBall2", RoboBall2Tire, RoboBall2Body, nullptr},
      {"SoccerBall", SoccerBallTire, nullptr, nullptr},
      {"Ameoba", AmeobaTire, nullptr, AmeobaCore},
      {"Pixel", PixelTire, PixelBody, nullptr},
      {"Football", FootballTire, nullptr, nullptr},
      {"Money", MoneyTire, nullptr, nullptr},
      {"Dragon", DragonTire, DragonBody, nullptr},
      {"Logo", LogoTire, nullptr, nullptr},
      {"Flash", FlashTire, nullptr, nullptr},
      {"ChristmasGlobe", ChristmasGlobeTire, nullptr, ChristmasGlobeCore},
      {"Boss", BossTire, BossBody, nullptr},
      {"Plasma", PlasmaTire, nullptr, PlasmaCore},
      {"Cop", CopTire, CopBody, nullptr},
      {"Planet", PlanetTire, PlanetBody, nullptr},
      {"Cipcip", CipcipTire, CipcipBody, nullptr},
      {"Cake", CakeTire, CakeBody, nullptr},
      {"Atom", AtomTire, AtomBody, nullptr},
      {"Eyeball", EyeballTire, nullptr, nullptr},
      {"WreckingBall", WreckingBallTire, nullptr, nullptr},
      {"Halloween", HalloweenTire, HalloweenBody, nullptr},
      {"Earth", EarthTire, nullptr, nullptr},
  };
  // The caller has no other way to learn the length, as the bare pointer doesn't carry it.
  count = std::size(designs);
  return designs;
}

}  // namespace game::skinart
