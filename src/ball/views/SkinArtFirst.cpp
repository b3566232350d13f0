// Skins 1 to 18: Quastel to Bling.
#include "src/ball/views/SkinArtDesigns.h"

namespace game::skinart {

namespace {

// ---- Quastel: the game's own ball, sky blue with a white racing band and yellow stars.
void QuastelTire(GameObject& root) {
  // Every part function follows the same path: a Builder collects coloured pieces in the order
  // they are added, and Apply puts the result on the given root. Nothing reaches the root before
  // that last call.
  Builder b;
  const Color blue = Hex(0x2F8CFF);
  const Color white = Hex(0xF4F8FF);
  // d.x is the cosine of the angle from SIDE, so the band edge at 0.2 lies about 0.2 radians off
  // the middle (sin 0.2 = 0.199). The two trim circles below use that angle; widen the band and
  // they must move with it.
  b.Shell([&](const Vector3& d) { return std::fabs(d.x) < 0.2f ? white : blue; }, 48, 24, SIDE);
  b.Circle(SIDE, PI * 0.5f - 0.2f, 0.006f, Hex(0x1A5FC9));
  b.Circle(SIDE, PI * 0.5f + 0.2f, 0.006f, Hex(0x1A5FC9));
  for (float s : {-1.0f, 1.0f}) b.Star(SIDE * s, UP, 0.5f, 0.22f, 5, Hex(0xFFD23F));
  b.Apply(root, 1);
}

// ---- OldBall: a worn leather ball of six brown panels, dark seams and its lacing.
void OldBallTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        // The azimuth runs from -PI to PI, so the quotient runs from 0 to 6: an azimuth of 0.5
        // gives 3.48, panel 3, the lighter brown. Exactly PI gives 6, which is even like panel 0,
        // so the two ends of the range agree in colour.
        const int panel = static_cast<int>(std::floor((Azimuth(d) + PI) / (PI / 3)));
        const float wear = 0.8f + 0.35f * SkinMeshBuilder::Fractal(d * 3.0f, 2);
        const Color base = panel % 2 == 0 ? Hex(0x8B5A2B) : Hex(0x9C6634);
        return base * wear;
      },
      48, 24);
  const Color seam = Hex(0x3B2412);
  for (int i = 0; i < 3; ++i) {
    const float a = static_cast<float>(i) * PI / 3;
    // A great circle around this horizontal axis passes through both poles and covers the azimuths
    // a and a + 180 degrees. Three of them at 0, 60 and 120 degrees therefore trace all six panel
    // edges.
    b.Circle(Vector3(std::cos(a), 0, -std::sin(a)), PI * 0.5f, 0.008f, seam);
  }
  // The lacing: a slit with cross stitches over the top.
  const Vector3 top = Dir(30, 30);
  // The centre at azimuth 30 is midway between the seams at 0 and 60, so the lacing lies within
  // one panel. The nine stitches end at y = 0.32, just inside the slit's 0.35.
  const Vector2 slit[] = {{0, -0.35f}, {0, 0.35f}};
  b.Stroke(top, FRONT, slit, 0.012f, Hex(0x2A180C));
  for (int i = -4; i <= 4; ++i) {
    const float y = static_cast<float>(i) * 0.08f;
    const Vector2 stitch[] = {{-0.07f, y}, {0.07f, y}};
    b.Stroke(top, FRONT, stitch, 0.008f, Hex(0xF1E4C6));
  }
  b.Apply(root, 2, 0.07f);
}

// ---- Melon: dark rind with wavy light stripes, and a stem.
void MelonTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        // Ten stripes go round, and the sine bends them by up to 0.12 of a stripe as the polar
        // angle changes. The count must stay whole or the pattern breaks where the azimuth wraps.
        // At the front on the equator u is 5 - 0.12 = 4.88, whose fraction 0.88 is dark rind.
        const float u = (Azimuth(d) + PI) / (2 * PI) * 10 + 0.12f * std::sin(Polar(d) * 11);
        return Fract(u) < 0.42f ? Hex(0x8FD14F) : Hex(0x1E6B2A);
      },
      80, 32);
  b.Disc(UP, 0.12f, Hex(0x6E9B3B), 12);
  b.Apply(root, 3, 0.04f);
}

void MelonBody(GameObject& root) {
  Builder b;
  // The stem belongs to the body, not the tire, so it stays on top while the striped rind rolls
  // beneath it.
  b.Solid(ProceduralMeshes::Cylinder(0.03f, 0.16f, 8), Hex(0x6B4A26),
          Builder::OnSurface(Dir(8, 0), 0.5f, 0, Vector3(1)));
  b.Apply(root, 4);
}

// ---- OilSpill: glossy black with the rainbow sheen of an oil film.
void OilSpillTire(GameObject& root) {
  Builder b;
  const Color sheen[] = {Hex(0x7B2FF7), Hex(0x2F7BFF), Hex(0x00C2B8),
                         Hex(0x9BE15D), Hex(0xF2C14E), Hex(0xE0409B)};
  b.Shell(
      [&](const Vector3& d) {
        const float n = SkinMeshBuilder::Fractal(d * 1.6f + Vector3(3, 1, 7), 5);
        // Noise below 0.47 leaves plain black and the film is full from about 0.637. A value of
        // 0.55 gives 0.48, which the 0.9 below turns into 43 percent rainbow; even a full film
        // keeps a tenth of the black.
        const float film = std::clamp((n - 0.47f) * 6, 0.0f, 1.0f);
        const float h = SkinMeshBuilder::Fractal(d * 2.4f, 9) * 12;
        // The whole part of h picks a colour and its fraction blends toward the next, wrapping
        // from the last to the first: 5.5 is halfway between sheen[5] and sheen[0]. This relies on
        // h not being negative, since a negative remainder would index before the array.
        const int i = static_cast<int>(h) % 6;
        const Color rainbow = Mix(sheen[i], sheen[(i + 1) % 6], Fract(h));
        return Mix(Hex(0x0E0E16), rainbow, film * 0.9f);
      },
      96, 48);
  b.Apply(root, 5, 0.03f);
}

// ---- Cat: an orange tabby with ears, green eyes, a pink nose and whiskers.
void CatTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        // Rounding can push a unit vector's component slightly past 1, where acos returns NaN; the
        // clamp prevents that. The angle runs from one side of the ball to the other, so the
        // stripes ring the x axis.
        const float across = std::acos(std::fmax(-1.0f, std::fmin(1.0f, d.x)));
        const float stripe =
            std::sin(across * 16 + 0.6f * std::sin(Azimuth(Vector3(d.y, d.x, d.z)) * 3));
        return stripe > 0.55f ? Hex(0xC8651B) : Hex(0xF29A2E);
      },
      64, 32, SIDE);
  b.Apply(root, 6);
}

void CatBody(GameObject& root) {
  Builder b;
  for (float s : {-1.0f, 1.0f}) {
    const Vector3 at = Dir(32, 38 * s);
    b.Solid(Builder::Cone(0.17f, 0.3f, 4), Hex(0xF29A2E), Builder::OnSurface(at, 0.44f, 45));
    // The inner ear reuses the outer ear's direction. The right-hand placement acts first, in the
    // ear's own frame: it flattens the pink cone and pushes it 0.06 along local z, so it shows in
    // front of the orange one.
    b.Solid(Builder::Cone(0.1f, 0.2f, 4), Hex(0xF7A8B8),
            Builder::OnSurface(at, 0.46f, 45) *
                Builder::Place(Vector3(0, 0.02f, 0.06f), Quat::IDENTITY, Vector3(1, 1, 0.4f)));
  }
  // Eyes puts each eye 22 degrees to one side of the front and then lifts it a little. Its `white`
  // argument takes the green here, so the whole eye is green around a dark pupil.
  Eyes(b, FRONT, 44, 0.13f, Hex(0x8BD74A), Hex(0x101010));
  const Vector2 nose[] = {{-0.06f, 0.02f}, {0.06f, 0.02f}, {0, -0.05f}};
  b.Patch(Dir(98, 0), UP, nose, Hex(0xF27BA0), BODY_LIFT);
  for (float s : {-1.0f, 1.0f}) {
    for (float y : {-0.02f, -0.08f}) {
      // The far ends spread apart: the upper whisker goes from -0.02 up to 0.01, the lower from
      // -0.08 down to -0.14. Multiplying x by s mirrors the pair.
      const Vector2 whisker[] = {{0.12f * s, y}, {0.42f * s, y + (y < -0.05f ? -0.06f : 0.03f)}};
      // Stroke is given a full radius, R + BODY_LIFT, while Patch and Disc take just the height
      // above the surface. Mixing the two up puts the marking inside the ball or far outside it.
      b.Stroke(Dir(100, 0), UP, whisker, 0.005f, Hex(0x2B1A10), R + BODY_LIFT);
    }
  }
  const Vector2 mouth[] = {
      {-0.08f, -0.12f}, {-0.04f, -0.15f}, {0, -0.11f}, {0.04f, -0.15f}, {0.08f, -0.12f}};
  b.Stroke(Dir(100, 0), UP, mouth, 0.006f, Hex(0x2B1A10), R + BODY_LIFT);
  b.Apply(root, 7);
}

// ---- Ball8: black with the white circle and its 8.
void Ball8Tire(GameObject& root) {
  Builder b;
  b.Shell([](const Vector3&) { return Hex(0x121214); }, 48, 24);
  b.Disc(FRONT, 0.52f, Hex(0xF6F6F2), 32);
  // The 8 is two rings, the lower one slightly larger, as in most typefaces. Their lift of 0.008
  // keeps them apart from the white disc they lie on.
  b.Annulus(engine::Vec3::Normalize(FRONT + UP * 0.15f), 0.055f, 0.115f, Hex(0x121214), 24, 0.008f);
  b.Annulus(engine::Vec3::Normalize(FRONT - UP * 0.14f), 0.065f, 0.135f, Hex(0x121214), 24, 0.008f);
  b.Apply(root, 8, 0.03f);
}

// ---- Skull: bone with dark sockets, nose and teeth; a ghostly smoke rises from it.
void SkullTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        return Hex(0xEDE6D3) * (0.9f + 0.15f * SkinMeshBuilder::Fractal(d * 4.0f, 11));
      },
      48, 24);
  b.Apply(root, 9);
}

void SkullBody(GameObject& root) {
  // Made before anything else so that it becomes the first child; a child added ahead of it would
  // take its place.
  GameObject* smoke = Child(root, "Smoke", Vector3(0, 0.45f, -0.05f));
  // The end colour has zero alpha, so the wisps fade out instead of popping. At 14 a second and at
  // most 1.4 seconds of life about 20 are alive, well under the limit of 60 set in Particles.
  Particles(*smoke, Color(0.55f, 1, 0.6f, 0.7f), Color(0.2f, 0.8f, 0.4f, 0), 14, 1.4f, 0.5f, 0.22f,
            true);
  Builder b;
  const Color dark = Hex(0x1A1716);
  for (float s : {-1.0f, 1.0f}) b.Disc(Dir(78, 27 * s), 0.2f, dark, 18, BODY_LIFT, R, 0.3f * s);
  const Vector2 nose[] = {{-0.07f, 0.05f}, {0.07f, 0.05f}, {0, -0.09f}};
  b.Patch(Dir(100, 0), UP, nose, dark, BODY_LIFT);
  const Vector2 mouth[] = {{-0.32f, 0.06f}, {0.32f, 0.06f}, {0.26f, -0.07f}, {-0.26f, -0.07f}};
  b.Patch(Dir(124, 0), UP, mouth, dark, BODY_LIFT);
  for (int i = -3; i <= 3; ++i) {
    const float x = static_cast<float>(i) * 0.085f;
    // Teeth stand 0.085 apart and are 0.07 wide at the top, so the dark mouth shows through as
    // gaps of 0.015. The extra 0.004 of lift below keeps them from flickering against the mouth
    // patch.
    const Vector2 tooth[] = {
        {x - 0.035f, 0.05f}, {x + 0.035f, 0.05f}, {x + 0.03f, -0.05f}, {x - 0.03f, -0.05f}};
    b.Patch(Dir(124, 0), UP, tooth, Hex(0xF4EEDD), BODY_LIFT + 0.004f);
  }
  b.Apply(root, 10);
}

// ---- RoboBall: riveted steel panels; a dark visor with a red eye, an antenna, ear bolts.
void RoboBallTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        return Hex(0x9AA3AD) * (0.92f + 0.12f * SkinMeshBuilder::Noise(d * 5.0f, 3));
      },
      48, 24, SIDE);
  const Color line = Hex(0x5E666F);
  // The two outer seams lie 0.9 radians from either side pole, mirrored about the middle one.
  for (float polar : {0.9f, PI * 0.5f, PI - 0.9f}) b.Circle(SIDE, polar, 0.006f, line);
  b.Circle(UP, PI * 0.5f, 0.006f, line);
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * PI / 6;
    b.Disc(Vector3(0.62f, std::cos(a), std::sin(a)), 0.035f, Hex(0x717A84), 6, 0.006f);
    b.Disc(Vector3(-0.62f, std::cos(a), std::sin(a)), 0.035f, Hex(0x717A84), 6, 0.006f);
  }
  b.Apply(root, 11);
}

void RoboBallBody(GameObject& root) {
  Builder b;
  const Vector2 visor[] = {{-0.75f, 0.17f}, {0.75f, 0.17f}, {0.75f, -0.17f}, {-0.75f, -0.17f}};
  b.Patch(Dir(80, 0), UP, visor, Hex(0x1B2735), BODY_LIFT);
  // The finish applies to the pieces added after it, so the red eye and the antenna's tip glow
  // while the visor before them does not. It has to go back to Opaque before the rod and the ear
  // bolts.
  b.SetFinish(Builder::Finish::Glow);
  const Vector2 eye[] = {{-0.42f, 0.045f}, {0.42f, 0.045f}, {0.42f, -0.045f}, {-0.42f, -0.045f}};
  b.Patch(Dir(80, 0), UP, eye, Hex(0xFF3B30), BODY_LIFT + 0.005f);
  b.Solid(ProceduralMeshes::Sphere(0.05f, 10, 6), Hex(0xFF3B30),
          Builder::Place(Vector3(0.1f, 0.84f, 0)));
  b.SetFinish(Builder::Finish::Opaque);
  // The rod leans 12 degrees, which brings its top to about (0.135, 0.826). That is inside the
  // glowing ball of radius 0.05 at (0.1, 0.84), so the ball hides the end; move the two together.
  b.Solid(ProceduralMeshes::Cylinder(0.015f, 0.34f, 6), Hex(0x5E666F),
          Builder::Place(Vector3(0.1f, 0.66f, 0), Quat::Euler(0, 0, -12)));
  for (float s : {-1.0f, 1.0f}) {
    b.Solid(ProceduralMeshes::Cylinder(0.11f, 0.08f, 10), Hex(0x717A84),
            Builder::Place(Vector3(0.5f * s, 0.05f, 0), Quat::Euler(0, 0, 90)));
  }
  b.Apply(root, 12);
}

// ---- Baseball: white leather with the red stitched seam.
void BaseballTire(GameObject& root) {
  Builder b;
  b.Shell([](const Vector3&) { return Hex(0xF7F3EA); }, 48, 24);
  const Color red = Hex(0xD7263D);
  std::vector<Vector3> seam;
  const int steps = 160;
  for (int i = 0; i < steps; ++i) {
    const float t = 2 * PI * static_cast<float>(i) / steps;
    // A closed curve that weaves toward +z and -z twice each. At t = 0 it normalizes to (1, 0, 0),
    // at PI/4 to about (0.35, 0.35, 0.87) and at PI/2 to (0, 1, 0). The length never reaches zero,
    // so normalizing is well defined.
    const Vector3 p(std::cos(t) + 0.38f * std::cos(3 * t), std::sin(t) - 0.38f * std::sin(3 * t),
                    1.1f * std::sin(2 * t));
    seam.push_back(engine::Vec3::Normalize(p));
  }
  std::vector<Vector3> line;
  for (const Vector3& d : seam) line.push_back(d * (R + 0.003f));
  // The loop above stops one step short of a full turn, and the closing flag joins the last point
  // to the first. Repeating the first point would add a segment without length.
  b.Tube(line, 0.004f, Hex(0xC9B9A0), true);
  for (int i = 0; i < steps; i += 2) {
    const Vector3 d = seam[static_cast<size_t>(i)];
    const Vector3 next = seam[static_cast<size_t>((i + 1) % steps)];
    // The cross product of the step along the seam and the outward direction lies in the surface,
    // at right angles to the seam. It needs two distinct neighbouring points.
    const Vector3 across = engine::Vec3::Normalize(engine::Vec3::Cross(next - d, d));
    // Both ends are shifted 0.8 of a step ahead while the middle stays on the seam, so each stitch
    // is a V pointing back along it. Taking every second of the 160 points gives 80 stitches.
    const Vector3 ends[] = {
        engine::Vec3::Normalize(d - across * 0.06f + (next - d) * 0.8f) * (R + 0.003f),
        d * (R + 0.004f),
        engine::Vec3::Normalize(d + across * 0.06f + (next - d) * 0.8f) * (R + 0.003f)};
    b.Tube(ends, 0.006f, red, false, 4);
  }
  b.Apply(root, 13, 0.03f);
}

// ---- Apple: red with warm streaks, a stem and a leaf on top.
void AppleTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        const float streak = SkinMeshBuilder::Noise(Vector3(Azimuth(d) * 3, d.y * 1.5f, 0), 21);
        // Mix doesn't limit its factor, so without fmax a low noise value would push the colour
        // away from orange past the red. Below 0.62 the skin is plain red; 0.82 gives 0.2 * 1.6 =
        // 0.32.
        return Mix(Hex(0xD62828), Hex(0xF0A030), std::fmax(0.0f, streak - 0.62f) * 1.6f);
      },
      48, 24);
  b.Apply(root, 14);
}

void AppleBody(GameObject& root) {
  Builder b;
  b.Solid(ProceduralMeshes::Cylinder(0.028f, 0.24f, 6), Hex(0x6B4226),
          Builder::Place(Vector3(0.01f, 0.56f, 0), Quat::Euler(0, 0, -10)));
  // A sphere of radius 0.5 is one unit across, so the scale reads directly as the leaf's size:
  // 0.26 long, 0.05 thick and 0.13 wide.
  b.Solid(ProceduralMeshes::Sphere(0.5f, 10, 6), Hex(0x4CAF50),
          Builder::Place(Vector3(0.13f, 0.62f, 0.02f), Quat::Euler(20, 30, -35),
                         Vector3(0.26f, 0.05f, 0.13f)));
  // With an inner radius of zero the ring is a filled spot. It can lie as low as 0.002 because the
  // apple's tire has no raised markings to clear.
  b.Annulus(UP, 0.0f, 0.14f, Hex(0x9E1B1B), 12, 0.002f);
  b.Apply(root, 15);
}

// ---- Hamburger: sesame bun, lettuce, cheese and patty, rolling.
void HamburgerTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        const float polar = Polar(d) * 180 / PI;
        const float wave = 4 * std::sin(Azimuth(d) * 12);
        if (polar < 70) return Hex(0xE3A352);
        // The tests run from the top down and the first match wins. The lettuce edge swings
        // between 78 and 86 degrees and the cheese edge between 90 and 94, so the layers never
        // cross. At 84 degrees a full wave gives lettuce and a wave of zero gives cheese.
        if (polar < 82 + wave) return Hex(0x6CC04A);
        if (polar < 92 + wave * 0.5f) return Hex(0xF7C843);
        if (polar < 120) return Hex(0x6B3E26);
        return Hex(0xD9973F);
      },
      64, 36);
  for (int i = 0; i < 22; ++i) {
    // The square root spreads the seeds evenly over the area, and steps of 137.5 degrees keep them
    // from lining up. The last seed is at about 59 degrees, inside the bun's 70.
    const float polar = 12 + 48 * std::sqrt(static_cast<float>(i) / 22);
    const float azimuth = static_cast<float>(i) * 137.5f;
    b.Disc(Dir(polar, azimuth), 0.035f, Hex(0xFFF3D6), 6, 0.005f, R, azimuth);
  }
  b.Apply(root, 16, 0.05f);
}

// ---- Bomb: a black iron ball with its cap; the fuse and its sparks are the tire's two children.
void BombTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        // The cap covers the directions within about 21.6 degrees of the top (the arc cosine of
        // 0.93). The squared height brightens the iron toward both poles.
        return d.y > 0.93f ? Hex(0x8C8F98) : Hex(0x1C1F2B) * (0.9f + 0.2f * d.y * d.y);
      },
      48, 24);
  b.Disc(engine::Vec3::Normalize(Vector3(-0.4f, 0.5f, 0.6f)), 0.16f, Hex(0x4A5063), 12);
  b.Apply(root, 17, 0.04f);

  // Create the fuse before the sparks, since their places among the children matter. The fuse has
  // a Builder of its own because it is an object apart from the ball.
  GameObject* fuse = Child(root, "Fuse");
  Builder f;
  f.Solid(ProceduralMeshes::Cylinder(0.11f, 0.08f, 12), Hex(0x8C8F98),
          Builder::Place(Vector3(0, 0.51f, 0)));
  const Vector3 path[] = {{0, 0.52f, 0}, {0.02f, 0.62f, 0}, {0.07f, 0.7f, 0}, {0.14f, 0.74f, 0}};
  f.Tube(path, 0.022f, Hex(0xCDB387), false);
  f.Apply(*fuse, 18);
  // Sits just beyond the last point of the fuse path, (0.14, 0.74); if the path changes, this must
  // follow.
  GameObject* sparks = Child(root, "Sparks", Vector3(0.15f, 0.75f, 0));
  Particles(*sparks, Color(1, 0.95f, 0.5f, 1), Color(1, 0.35f, 0.05f, 0), 40, 0.35f, 1.6f, 0.07f,
            true)
      ->shapeAngle = 60;
}

// ---- Candy: a pink and white swirl with its wrapper's twists on both sides.
void CandyTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        const float polar = std::acos(std::fmax(-1.0f, std::fmin(1.0f, d.x)));
        const float around = std::atan2(d.y, d.z);
        // One turn around the x axis adds exactly 1, so the spiral meets itself without a break.
        // Halfway across, polar / PI * 5 is 2.5: a quarter turn back gives 2.25, pink, and a
        // quarter turn forward 2.75, cream.
        return Fract(polar / PI * 5 + around / (2 * PI)) < 0.5f ? Hex(0xFF4F9A) : Hex(0xFFF4F8);
      },
      64, 32, SIDE);
  for (float s : {-1.0f, 1.0f}) {
    b.Solid(ProceduralMeshes::Cylinder(0.07f, 0.08f, 10), Hex(0xFF8CC0),
            Builder::Place(Vector3(0.52f * s, 0, 0), Quat::Euler(0, 0, 90)));
    // The angle is 90 on the right and 270 on the left, which turns both cones' tips toward the
    // ball and leaves the wide ends flaring outward.
    b.Solid(Builder::Cone(0.24f, 0.24f, 9), Hex(0xFF9ECB),
            Builder::Place(Vector3(0.8f * s, 0, 0), Quat::Euler(0, 0, s * -90 + 180)));
  }
  b.Apply(root, 19);
}

// ---- Basketball: orange, pebbled, with its black seams.
void BasketballTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        return Hex(0xE8731A) * (0.94f + 0.1f * SkinMeshBuilder::Noise(d * 9.0f, 31));
      },
      48, 24);
  const Color seam = Hex(0x1A1A1A);
  b.Circle(SIDE, PI * 0.5f, 0.009f, seam);
  b.Circle(UP, PI * 0.5f, 0.009f, seam);
  // Two smaller circles, 0.95 radians from each side pole, flank the two great circles that cross
  // at the front and back.
  b.Circle(SIDE, 0.95f, 0.009f, seam);
  b.Circle(-SIDE, 0.95f, 0.009f, seam);
  b.Apply(root, 20, 0.04f);
}

// ---- Tomato: red with soft lobes, its green star and stem on top.
void TomatoTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        // The same six-lobed wave drives the shade here and the radius below, so the dark lines
        // fall in the grooves. Change its frequency in both.
        const float lobe = std::fabs(std::sin(Azimuth(d) * 3));
        return Hex(0xF04A2A) * (0.85f + 0.15f * lobe);
      },
      48, 24, UP, R,
      [](const Vector3& d) {
        // The factor stays at or below 1, so the skin never rises past R into the markings of the
        // body. The last term flattens top and bottom to 0.86.
        return (0.97f + 0.03f * std::fabs(std::sin(Azimuth(d) * 3))) * (1 - 0.14f * d.y * d.y);
      });
  b.Apply(root, 21);
}

void TomatoBody(GameObject& root) {
  Builder b;
  // Six sepals lying on the flattened top, and the stem.
  for (int i = 0; i < 6; ++i) {
    const float azimuth = static_cast<float>(i) * 60;
    const Vector3 d = Dir(22, azimuth);
    // Removing the part of the horizontal direction that runs along d leaves the downhill
    // direction on the surface. LookRotation aims the sepal's long z side along it, with d as its
    // up.
    const Vector3 out =
        engine::Vec3::Normalize(Dir(90, azimuth) - d * engine::Vec3::Dot(Dir(90, azimuth), d));
    // Repeats the flattening from TomatoTire, without the lobes, and adds 0.012 of clearance: at
    // 22 degrees that is about 0.88 * R + 0.012. If the tire's shape changes, this has to change
    // too.
    const float surface = R * (1 - 0.14f * d.y * d.y) + 0.012f;
    b.Solid(ProceduralMeshes::Sphere(0.5f, 8, 5), Hex(0x3F9B3A),
            Builder::Place(d * surface, Quat::LookRotation(out, d), Vector3(0.07f, 0.025f, 0.26f)));
  }
  b.Solid(ProceduralMeshes::Cylinder(0.03f, 0.12f, 6), Hex(0x2E7D32),
          Builder::Place(Vector3(0, 0.47f, 0)));
  b.Apply(root, 22);
}

// ---- Lollipop: a rainbow spiral on its stick.
void LollipopTire(GameObject& root) {
  Builder b;
  const Color bands[] = {Hex(0xFF3B5C), Hex(0xFF9F1C), Hex(0xFFE14D),
                         Hex(0x4CD964), Hex(0x34AADC), Hex(0xA05CFF)};
  b.Shell(
      [&](const Vector3& d) {
        const float polar = std::acos(std::fmax(-1.0f, std::fmin(1.0f, d.x)));
        const float around = std::atan2(d.y, d.z);
        // One turn adds 1 inside Fract, so the spiral closes. Halfway across with no turn, 1.75
        // becomes 0.75 * 6 = 4.5, band 4. Fract can round up to 1 for a tiny negative value, and
        // the remainder below turns the resulting 6 into band 0.
        const float u = Fract(around / (2 * PI) + polar / PI * 3.5f) * 6;
        return bands[static_cast<int>(u) % 6];
      },
      96, 40, SIDE);
  b.Solid(ProceduralMeshes::Cylinder(0.045f, 0.6f, 10), Hex(0xFAF6EE),
          Builder::Place(Vector3(0.72f, 0, 0), Quat::Euler(0, 0, 90)));
  b.Apply(root, 23, 0.03f);
}

// ---- Pumpkin: ribbed orange; the glowing jack-o'-lantern face, a stem and rising embers.
float PumpkinRib(const Vector3& d) { return std::pow(std::fabs(std::cos(Azimuth(d) * 4)), 0.4f); }

void PumpkinTire(GameObject& root) {
  Builder b;
  // PumpkinRib gives eight ribs, and its exponent of 0.4 makes broad crests and narrow grooves. It
  // shades and shapes the shell alike. A crest faces straight forward, where the radius is the
  // full R, so the face must float above that.
  b.Shell([](const Vector3& d) { return Hex(0xF28C28) * (0.75f + 0.25f * PumpkinRib(d)); }, 64, 28,
          UP, R, [](const Vector3& d) { return 0.93f + 0.07f * PumpkinRib(d); });
  b.Apply(root, 24);
}

void PumpkinBody(GameObject& root) {
  // Has to stay the first child created under the body, as with the skull's smoke.
  GameObject* embers = Child(root, "Embers", Vector3(0, 0.5f, 0));
  Particles(*embers, Color(1, 0.8f, 0.3f, 1), Color(1, 0.3f, 0.0f, 0), 10, 1.2f, 0.7f, 0.06f, true);
  Builder b;
  b.Solid(ProceduralMeshes::Cylinder(0.05f, 0.18f, 6), Hex(0x5B7A2A),
          Builder::Place(Vector3(0.02f, 0.54f, 0), Quat::Euler(8, 0, -14)));
  b.SetFinish(Builder::Finish::Glow);
  const Color glow = Hex(0xFFD23F);
  for (float s : {-1.0f, 1.0f}) {
    const Vector2 eye[] = {{-0.1f, -0.07f}, {0.1f, -0.07f}, {0.0f, 0.1f}};
    b.Patch(Dir(76, 25 * s), UP, eye, glow, BODY_LIFT);
  }
  const Vector2 nose[] = {{-0.05f, -0.04f}, {0.05f, -0.04f}, {0, 0.05f}};
  b.Patch(Dir(97, 0), UP, nose, glow, BODY_LIFT);
  for (int i = -3; i <= 3; ++i) {
    const float x = static_cast<float>(i) * 0.1f;
    const float drop = 0.02f * static_cast<float>(i * i);
    const Vector2 piece[] = {{x - 0.05f, 0.06f - drop},
                             {x + 0.05f, 0.06f - drop},
                             {x + 0.05f, -0.05f - drop},
                             {x - 0.05f, -0.05f - drop}};
    // Each odd column gets a whole block with a triangle rising from its top to 0.14; each even
    // column has just a triangle hanging down to -0.06. That makes the jagged mouth, and `drop`
    // lowers its ends by 0.18 at i = 3.
    if (i % 2 != 0) b.Patch(Dir(120, 0), UP, piece, glow, BODY_LIFT);
    const Vector2 tooth[] = {{x - 0.05f, 0.06f - drop},
                             {x + 0.05f, 0.06f - drop},
                             {x, (i % 2 == 0 ? -0.06f : 0.14f) - drop}};
    b.Patch(Dir(120, 0), UP, tooth, glow, BODY_LIFT);
  }
  b.Apply(root, 25);
}

// ---- Bling: gold set with gems; its chrome spinner rims turn back against the roll.
void BlingTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        // The dark caps beyond 0.8 are the background for the spinner. Just the gold is scaled,
        // from 0.7 at the bottom to 1.1 at the top.
        return std::fabs(d.x) > 0.8f ? Hex(0x2A2A30) : Hex(0xF5C542) * (0.9f + 0.2f * d.y);
      },
      48, 24, SIDE);
  for (int i = 0; i < 16; ++i) {
    const float a = static_cast<float>(i) * PI / 8;
    b.Disc(Vector3(0, std::cos(a), std::sin(a)), 0.06f, Hex(0xBFF4FF), 6, 0.006f, R, a);
    // The side gems are turned by 0.2 radians, about half the spacing of PI / 8, so they stand
    // between those of the middle row. Pink is on the +x side, green on the -x side.
    b.Disc(Vector3(0.5f, std::cos(a + 0.2f), std::sin(a + 0.2f)), 0.04f, Hex(0xFF5FA2), 6, 0.006f);
    b.Disc(Vector3(-0.5f, std::cos(a + 0.2f), std::sin(a + 0.2f)), 0.04f, Hex(0x7CFFB2), 6, 0.006f);
  }
  for (const Vector3& at : {FRONT, -FRONT, UP}) {
    b.Disc(at, 0.2f, Hex(0x8FE9FF), 8, 0.01f, R, PI / 8);
    b.Disc(at, 0.11f, Hex(0xE8FBFF), 8, 0.016f, R, PI / 8);
  }
  b.Apply(root, 26, 0.08f);

  // The rims are a child with a mesh of their own, so that they can turn independently of the
  // tire.
  GameObject* spinner = Child(root, "Spinner");
  Builder s;
  const Color chrome = Hex(0xE3E8EE);
  for (float side : {-1.0f, 1.0f}) {
    const float x = 0.33f * side;
    s.Solid(ProceduralMeshes::Torus(0.26f, 0.035f, 24, 6), chrome,
            Builder::Place(Vector3(x + 0.0f, 0, 0), Quat::Euler(0, 0, 90)));
    s.Solid(ProceduralMeshes::Cylinder(0.07f, 0.08f, 10), Hex(0xF5C542),
            Builder::Place(Vector3(0.42f * side, 0, 0), Quat::Euler(0, 0, 90)));
    for (int k = 0; k < 5; ++k) {
      const float a = static_cast<float>(k) * 72;
      // The right-hand placement acts first: it moves the bar out 0.13 and tilts it, then the left
      // one swings it around the axle. The bar is 0.24 long, so it reaches from 0.01 to about
      // 0.25, close to the rim's 0.26.
      s.Solid(ProceduralMeshes::Box(Vector3(0.04f, 0.24f, 0.05f)), chrome,
              Builder::Place(Vector3(0.38f * side, 0, 0), Quat::Euler(a, 0, 0)) *
                  Builder::Place(Vector3(0, 0.13f, 0), Quat::Euler(0, 0, 8 * side)));
    }
  }
  s.Apply(*spinner, 27, 0.1f);
}

}  // namespace

const Design* DesignsFirst(size_t& count) {
  // The table is static, so the returned pointer stays valid for the rest of the program. A null
  // entry marks a part without art. Rows keep the model order, and a new skin goes in at its place
  // in that order.
  static const Design designs[] = {
      {"Quastel", QuastelTire, nullptr, nullptr},
      {"OldBall", OldBallTire, nullptr, nullptr},
      {"Melon", MelonTire, MelonBody, nullptr},
      {"OilSpill", OilSpillTire, nullptr, nullptr},
      {"Cat", CatTire, CatBody, nullptr},
      {"Ball8", Ball8Tire, nullptr, nullptr},
      {"Skull", SkullTire, SkullBody, nullptr},
      {"RoboBall", RoboBallTire, RoboBallBody, nullptr},
      {"Baseball", BaseballTire, nullptr, nullptr},
      {"Apple", AppleTire, AppleBody, nullptr},
      {"Hamburger", HamburgerTire, nullptr, nullptr},
      {"Bomb", BombTire, nullptr, nullptr},
      {"Candy", CandyTire, nullptr, nullptr},
      {"Basketball", BasketballTire, nullptr, nullptr},
      {"Tomato", TomatoTire, TomatoBody, nullptr},
      {"Lollipop", LollipopTire, nullptr, nullptr},
      {"Pumpkin", PumpkinTire, PumpkinBody, nullptr},
      {"Bling", BlingTire, nullptr, nullptr},
  };
  // Taken from the array itself, so adding a row needs no second edit.
  count = std::size(designs);
  return designs;
}

}  // namespace game::skinart
