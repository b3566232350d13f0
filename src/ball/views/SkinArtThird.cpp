// Skins 40 to 56, RingsMaster to SocialMedia, and the Generic ball.
#include <algorithm>
#include <vector>

#include "engine/animation/SpringBone.h"
#include "engine/math/Color32.h"
#include "engine/math/RandomGenerator.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/ToyLook.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture2D.h"
#include "src/ball/views/SkinArtDesigns.h"
#include "src/ball/views/StickerLocations.h"
#include "src/ball/views/VisualSphereViewRingsMasterRings.h"
#include "src/ball/views/VisualSphereViewRoadTripStickers.h"
#include "src/foundation/ObjectRotator.h"

namespace game::skinart {

namespace {

// Evenly spread directions (a golden-angle spiral), the same every time.
Vector3 Spread(int i, int count) {
  // Taking the middle of each of count equal slices keeps points off both poles: with count 10, i
  // = 0 gives y = 0.9 and i = 9 gives y = -0.9. Expects 0 <= i < count; count 0 would divide by
  // zero.
  const float y = 1 - 2 * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
  // The radius of the horizontal circle at height y. The clamp stops a slightly negative rounding
  // result from turning the square root into NaN.
  const float r = std::sqrt(std::fmax(0.0f, 1 - y * y));
  const float a = static_cast<float>(i) * 2.39996323f;
  return Vector3(r * std::sin(a), y, r * std::cos(a));
}

// ---- RingsMaster: a royal purple ball inside as many golden rings as the player has won.
void RingsMasterTire(GameObject& root) {
  Builder b;
  b.Shell([](const Vector3& d) { return Mix(Hex(0x5B2BC4), Hex(0x9B6BFF), d.y * 0.5f + 0.5f); }, 48,
          24);
  for (int i = 0; i < 10; ++i) b.Star(Spread(i, 10), UP, 0.11f, 0.05f, 5, Hex(0xFFE9A8));
  b.Apply(root, 201);
}

void RingsMasterBody(GameObject& root) {
  GameObject* rings = Child(root, "Rings");
  // The component keeps the six materials. Each material is a separate object, so changing one
  // colour leaves the other five alone.
  auto* component = rings->AddComponent<VisualSphereViewRingsMasterRings>();
  for (uint32_t rgb : {0xF5C542u, 0xD8DEE6u, 0xFF7FB0u, 0x4FE3D0u, 0xA6F05Au, 0xFF9A3Cu}) {
    auto material = std::make_shared<engine::Material>("Standard");
    material->SetColor("_Color", Hex(rgb));
    component->materials.push_back(material);
  }
  GameObject* ring = Child(*rings, "Ring");
  Builder b;
  // The mesh is plain white, because the ring's colour is meant to come from its material's
  // _Color.
  b.Solid(ProceduralMeshes::Torus(0.72f, 0.035f, 48, 6), Color::WHITE, Builder::Place(Vector3(0)));
  ring->AddComponent<engine::MeshFilter>()->SetSharedMesh(
      std::make_shared<engine::Mesh>(b.Build("Ring", 202, 0.04f)));
  // Shares the first material with the component's list instead of copying it. The loop above must
  // have run by now, since front() on an empty vector is undefined.
  ring->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(component->materials.front());
  ring->AddComponent<ObjectRotator>();
}

// ---- EasterBunny: a pastel egg with its spring-bone ears and a bunny face on its back.
void EasterBunnyTire(GameObject& root) {
  Builder b;
  const Color bands[] = {Hex(0xFFD1E8), Hex(0xB8F2D8), Hex(0xFFF3A8), Hex(0xD9C8FF)};
  b.Shell(
      [&](const Vector3& d) {
        // Six bands from pole to pole, their edges pushed into 16 scallops by |sin(8 * azimuth)|.
        // At the equator v runs from 3 to 3.12, so the index is 3. Lower down, v = 5.3 gives 5 % 4
        // = 1, the second colour again. v is never negative, so the index stays inside the array.
        const float v = Polar(d) / PI * 6 + 0.12f * std::fabs(std::sin(Azimuth(d) * 8));
        return bands[static_cast<int>(v) % 4];
      },
      64, 36);
  b.Apply(root, 203);

  GameObject* ears = Child(root, "Ears");
  for (float s : {-1.0f, 1.0f}) {
    const std::string side = s < 0 ? "L" : "R";
    // Each ear is a chain of nested objects, lower, top and tip, with each joint 0.2 above its
    // parent. Turning the lower piece therefore carries the rest along. The tip has no mesh and
    // only marks the end of the chain.
    GameObject* lower = Child(*ears, "Ear" + side, Vector3(0.17f * s, 0.42f, -0.02f));
    // The sign of s mirrors the tilt, so the two ears lean in opposite directions.
    lower->GetTransform()->SetLocalRotation(Quat::Euler(0, 0, -12 * s));
    GameObject* upper = Child(*lower, "Ear" + side + "Top", Vector3(0, 0.2f, 0));
    Child(*upper, "Ear" + side + "Tip", Vector3(0, 0.2f, 0));
    for (GameObject* piece : {lower, upper}) {
      Builder e;
      // A sphere of radius 0.5 is 1 across, so the scale is the finished size. Centred at 0.11 and
      // 0.26 tall, the piece runs from -0.02 to 0.24, past the next joint at 0.2, and the two
      // pieces still overlap when the ear bends.
      e.Solid(ProceduralMeshes::Sphere(0.5f, 10, 8), Hex(0xFFFFFF),
              Builder::Place(Vector3(0, 0.11f, 0), Quat::IDENTITY, Vector3(0.12f, 0.26f, 0.06f)));
      // The pink lining lies towards -z, the side the face is on. Its surface reaches 0.022 +
      // 0.015 = 0.037 from the middle while the white piece ends at 0.03, so it shows through by
      // 0.007. A smaller offset would bury it.
      e.Solid(
          ProceduralMeshes::Sphere(0.5f, 8, 6), Hex(0xFFA8C8),
          Builder::Place(Vector3(0, 0.11f, -0.022f), Quat::IDENTITY, Vector3(0.07f, 0.2f, 0.03f)));
      e.Apply(*piece, 204);
    }
    // One spring bone sits on the lower joint, the root of the ear's chain, not one on each piece.
    auto* bone = lower->AddComponent<engine::SpringBone>();
    bone->stiffness = 90;
    bone->damping = 9;
    bone->gravity = Vector3(0, -2, 0);
  }
}

void EasterBunnyBody(GameObject& root) {
  Builder b;
  const Vector3 back(0, 0, -1);
  Eyes(b, back, 40, 0.09f, Hex(0x2B1A28), Hex(0xFFFFFF), BODY_LIFT, 0.12f);
  const Vector2 nose[] = {{-0.06f, 0.03f}, {0.06f, 0.03f}, {0, -0.04f}};
  // Patch takes a lift above the surface, while Stroke below takes a full radius, hence R +
  // BODY_LIFT there. Mixing the two up would put a part deep inside the ball or far outside it.
  b.Patch(Dir(98, 180), UP, nose, Hex(0xFF6FA5), BODY_LIFT);
  const Vector2 teeth[] = {{-0.06f, 0.0f}, {0.06f, 0.0f}, {0.06f, -0.09f}, {-0.06f, -0.09f}};
  b.Patch(Dir(112, 180), UP, teeth, Hex(0xFFFFFF), BODY_LIFT);
  const Vector2 gap[] = {{0, 0.0f}, {0, -0.09f}};
  // The gap between the teeth is drawn 0.003 above them; at the same height the line and the white
  // patch would fight for the same depth.
  b.Stroke(Dir(112, 180), UP, gap, 0.004f, Hex(0xC0B0C0), R + BODY_LIFT + 0.003f);
  for (float s : {-1.0f, 1.0f}) {
    for (float y : {0.0f, -0.05f}) {
      // The whiskers fan out: the upper one rises from 0 to 0.03, the lower one drops from -0.05
      // to -0.1.
      const Vector2 whisker[] = {{0.1f * s, y}, {0.36f * s, y + (y < 0 ? -0.05f : 0.03f)}};
      b.Stroke(Dir(100, 180), UP, whisker, 0.004f, Hex(0x8A7A8A), R + BODY_LIFT);
    }
  }
  b.Apply(root, 205);
}

// ---- RoadTrip: a travel ball whose two faces are road maps; stickers land on them.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

// The seed picks the noise pattern and also shifts the phase of the road's sine, so two seeds give
// two different maps and the same seed repeats its map.
std::shared_ptr<engine::Texture2D> RoadMap(int size, uint32_t seed) {
  auto texture = std::make_shared<engine::Texture2D>(size, size);
  texture->name = "RoadTripFace" + std::to_string(seed);
  // The face's u and v reach 0 and 1 at the rim of the ball, where repeating would blend in colour
  // from the opposite edge of the picture.
  texture->wrapMode = engine::WrapMode::Clamp;
  const Color sand = Hex(0xF2DDA4);
  const Color grass = Hex(0x9CCF6A);
  const Color road = Hex(0x5A5D66);
  const Color paint = Hex(0xFFF4C8);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float u = static_cast<float>(x) / static_cast<float>(size);
      const float v = static_cast<float>(y) / static_cast<float>(size);
      Color c = SkinMeshBuilder::Fractal(Vector3(u * 5, v * 5, 0), seed) > 0.55f ? grass : sand;
      // The road's middle swings between 0.28 and 0.72. With its half width of 0.05 it stays
      // within 0.23 to 0.77 and never touches the top or bottom edge.
      const float centre = 0.5f + 0.22f * std::sin(u * 7 + static_cast<float>(seed));
      const float distance = std::fabs(v - centre);
      if (distance < 0.05f) c = road;
      // Must come after the road test, as the paint lies inside the road and overwrites it.
      // Fract(u * 14) < 0.5 gives 14 dashes across the picture, each about 4.6 pixels long at size
      // 128.
      if (distance < 0.007f && Fract(u * 14) < 0.5f) c = paint;
      // Byte clamps to 0..1 and rounds to the nearest step, so 0.5 becomes 128 and values outside
      // the range can't wrap round.
      texture->SetPixel(x, y, engine::Color32(Byte(c.r), Byte(c.g), Byte(c.b), 255));
    }
  }
  texture->Apply();
  return texture;
}

// Twelve stickers on one sheet of 64 x 64 cells: round badges with a symbol each.
std::vector<std::shared_ptr<engine::Sprite>> StickerSheet() {
  constexpr int CELL = 64;
  // Four columns by three rows, 256 x 192 pixels. Sticker i sits in column i % 4 and row i / 4, so
  // i = 7 starts at pixel (192, 64).
  auto sheet = std::make_shared<engine::Texture2D>(CELL * 4, CELL * 3);
  sheet->name = "RoadTripStickers";
  const Color fills[] = {Hex(0xE63946), Hex(0x2A9DF4), Hex(0xFFB703), Hex(0x43AA8B),
                         Hex(0x9B5DE5), Hex(0xF15BB5), Hex(0xFB8500), Hex(0x00BBF9),
                         Hex(0x8AC926), Hex(0xFF595E), Hex(0x6A4C93), Hex(0x1982C4)};
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  for (int i = 0; i < 12; ++i) {
    const int cx = (i % 4) * CELL;
    const int cy = (i / 4) * CELL;
    for (int y = 0; y < CELL; ++y) {
      for (int x = 0; x < CELL; ++x) {
        // Pixel centres are mapped to -1..1 across the cell: x = 0 gives about -0.984 and x = 63
        // gives 0.984. The shapes below are all written in these cell coordinates.
        const float px = (static_cast<float>(x) + 0.5f) / CELL * 2 - 1;
        const float py = (static_cast<float>(y) + 0.5f) / CELL * 2 - 1;
        const float r = std::sqrt(px * px + py * py);
        // Painted from the outside in, each test overwriting the last: transparent corners, a
        // white rim out to 0.96, then the fill out to 0.82. Reversing the tests would leave the
        // whole badge white.
        Color c(0, 0, 0, 0);
        if (r < 0.96f) c = Color::WHITE;
        if (r < 0.82f) c = fills[i];
        const float a = std::atan2(py, px);
        bool mark = false;
        // The symbol depends on the column alone, so each one appears three times, once per row,
        // on a different fill.
        switch (i % 4) {
          case 0:  // a star
            // |cos(2.5a)| repeats every 72 degrees, which makes five points. The edge moves
            // between radius 0.3 and 0.55. The value is 0 at both +PI and -PI, so there is no
            // visible jump where atan2 wraps.
            mark = r < 0.3f + 0.25f * std::pow(std::fabs(std::cos(a * 2.5f)), 3.0f);
            break;
          case 1:  // a mountain
            // A triangle with its peak at py = 0.3, cut off at py = -0.4, where its half width is
            // 0.7 / 1.2, about 0.58.
            mark = py < 0.3f - std::fabs(px) * 1.2f && py > -0.4f;
            break;
          case 2:  // a sun
            // A disc of radius 0.28 plus rays out to 0.55. sin(4a) crosses zero eight times in a
            // turn, and the narrow strip around each crossing is one ray.
            mark = r < 0.28f || (r < 0.55f && std::fabs(std::sin(a * 4)) < 0.3f);
            break;
          default:  // a heart
            // The implicit heart curve (x² + y² - c)³ < k x² y³, with y stretched and shifted to
            // centre it. The bases can be negative, which std::pow accepts here because the
            // exponent is a whole number.
            mark = std::pow(px * px + (py * 1.2f - 0.2f) * (py * 1.2f - 0.2f) - 0.18f, 3.0f) -
                       px * px * std::pow(py * 1.2f - 0.2f, 3.0f) * 0.9f <
                   0;
            break;
        }
        if (mark && r < 0.82f) c = Color::WHITE;
        sheet->SetPixel(cx + x, cy + y,
                        engine::Color32(Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)));
      }
    }
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "Sticker" + std::to_string(i + 1);
    // All twelve sprites share ownership of the one sheet and differ only in the pixel rectangle
    // they show.
    sprite->texture = sheet;
    sprite->rect = engine::Rect(static_cast<float>(cx), static_cast<float>(cy), CELL, CELL);
    sprites.push_back(std::move(sprite));
  }
  // Runs once, after the last cell is written. The sprites already point at this same texture
  // object, so they need no update.
  sheet->Apply();
  return sprites;
}

std::shared_ptr<StickerLocations> StickerSlots() {
  auto slots = std::make_shared<StickerLocations>();
  // Six places, used on both faces, with angles[i] belonging to places[i]. The two arrays must
  // keep the same length and order.
  const Vector2 places[] = {{0.5f, 0.5f},  {0.3f, 0.68f},  {0.7f, 0.66f},
                            {0.28f, 0.3f}, {0.72f, 0.32f}, {0.5f, 0.82f}};
  const int angles[] = {0, 20, -15, 30, -25, 10};
  for (int face = 1; face <= 2; ++face) {
    for (int i = 0; i < 6; ++i) {
      // Faces are numbered from 1 here, unlike the 0 and 1 used for the mesh. The second face
      // reverses the tilt: place 1 is turned by 20 on face 1 and by -20 on face 2. The result is
      // twelve slots, the six of face 1 first.
      slots->stickers.push_back({face, places[i], angles[i] * (face == 1 ? 1 : -1)});
    }
  }
  return slots;
}

// The tire: two hemispheres, front and back, each mapped flat onto its face's picture.
engine::Mesh RoadTripFaces() {
  engine::Mesh faces("RoadTripFaces");
  std::vector<Vector3> positions;
  std::vector<Vector2> uvs;
  // One index list per hemisphere; each becomes its own submesh so that each face can have its own
  // material.
  std::vector<uint32_t> face[2];
  const int segments = 48;
  const int rings = 24;
  // Adds a new vertex for each triangle corner and shares none. Positions and uvs therefore grow
  // together, and the index is the position count before the push. Each face gets 48 + 11 * 96 =
  // 1104 triangles, or 3312 vertices.
  auto push = [&](int which, const Vector3& d) {
    face[which].push_back(static_cast<uint32_t>(positions.size()));
    positions.push_back(d * R);
    // The picture is projected flat along the z axis. On the back u runs the other way, so d.x =
    // 0.5 gives 0.75 in front and 0.25 behind. Seen from outside, the two faces then read the same
    // way round.
    const float u = which == 0 ? 0.5f + d.x * 0.5f : 0.5f - d.x * 0.5f;
    uvs.emplace_back(u, 0.5f + d.y * 0.5f);
  };
  for (int which = 0; which < 2; ++which) {
    const Vector3 pole = which == 0 ? FRONT : -FRONT;
    // Half of the 24 rings cover one hemisphere: t runs from 0 at the pole to PI / 2 at the last
    // step, where both halves meet on the same circle.
    for (int i = 0; i < rings / 2; ++i) {
      const float t0 = PI * static_cast<float>(i) / rings;
      const float t1 = PI * static_cast<float>(i + 1) / rings;
      for (int j = 0; j < segments; ++j) {
        const float p0 = 2 * PI * static_cast<float>(j) / segments;
        const float p1 = 2 * PI * static_cast<float>(j + 1) / segments;
        auto dir = [&](float t, float p) {
          // The sideways part lies in the x-y plane, so this gives unit directions only while the
          // pole is on the z axis.
          return pole * std::cos(t) + Vector3(std::cos(p), std::sin(p), 0) * std::sin(t);
        };
        const Vector3 a = dir(t0, p0), b = dir(t1, p0), c = dir(t1, p1), d = dir(t0, p1);
        // Wound to face outward whichever pole the face sits on.
        const bool flip = which == 1;
        // In the first band a and d both lie on the pole, and this triangle would have no area.
        // Only the second triangle is needed there.
        if (i > 0) {
          push(which, a);
          push(which, flip ? b : d);
          push(which, flip ? d : b);
        }
        push(which, b);
        push(which, flip ? c : d);
        push(which, flip ? d : c);
      }
    }
  }
  faces.SetVertices(positions);
  faces.SetUVs(0, std::span<const Vector2>(uvs));
  // The count is set before the lists are filled. Submesh 0 is the front and 1 the back, and the
  // materials in RoadTripTire must follow that order.
  faces.SetSubMeshCount(2);
  faces.SetTriangles(face[0], 0);
  faces.SetTriangles(face[1], 1);
  engine::ToyLookOptions look;
  look.color = Color::WHITE;
  look.variation = 0.03f;
  look.seed = 206;
  return engine::ToyLook::Apply(faces, look);
}

void RoadTripTire(GameObject& root) {
  root.AddComponent<engine::MeshFilter>()->SetSharedMesh(
      std::make_shared<engine::Mesh>(RoadTripFaces()));
  // Makes a separate material per call, so a new picture on one face does not show up on the
  // other.
  auto faceMaterial = [](std::shared_ptr<engine::Texture2D> texture) {
    auto m = std::make_shared<engine::Material>("Standard");
    m->SetTexture("_MainTex", std::move(texture));
    return m;
  };
  auto* painter = root.AddComponent<VisualSphereViewRoadTripStickers>();
  // The plain maps are kept under their own fields and also start out as the materials' pictures.
  // Both refer to the same texture object, so drawing straight into it would alter the stored
  // original too.
  painter->originalTextureFace1 = RoadMap(128, 7);
  painter->originalTextureFace2 = RoadMap(128, 13);
  painter->materialFace1 = faceMaterial(painter->originalTextureFace1);
  painter->materialFace2 = faceMaterial(painter->originalTextureFace2);
  painter->stickerSprites = StickerSheet();
  painter->stickerLocations = StickerSlots();
  // The renderer uses the same material objects as the painter, so a change made through the
  // painter's fields is visible on the ball. Face 1 goes to submesh 0 and face 2 to submesh 1.
  root.AddComponent<engine::MeshRenderer>()->SetSharedMaterials(
      {painter->materialFace1, painter->materialFace2});
}

void RoadTripBody(GameObject& root) {
  Builder b;
  // A circle 90 degrees from the front pole runs exactly along the join of the two hemispheres,
  // and the extra 0.01 lifts it over the seam.
  b.Circle(FRONT, PI * 0.5f, 0.018f, Hex(0x8B5A2B), R + 0.01f);
  b.Solid(ProceduralMeshes::Torus(0.09f, 0.022f, 16, 6), Hex(0x6B4226),
          Builder::Place(Vector3(0, 0.56f, 0), Quat::Euler(90, 90, 0)));
  b.Apply(root, 207);
}

// ---- July4: stars and stripes.
void July4Tire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        const float polar = Polar(d) * 180 / PI;
        const float azimuth = Azimuth(d) * 180 / PI;
        // The blue field returns before the stripes are looked at, so no stripe can cross it.
        if (polar < 85 && azimuth > -70 && azimuth < 40) return Hex(0x1D3B8B);
        // Each stripe covers 180 / 13, about 13.8 degrees. Even numbers are red, so the first and
        // the thirteenth are both red: seven red and six white.
        return static_cast<int>(polar / (180.0f / 13)) % 2 == 0 ? Hex(0xD7263D) : Hex(0xF7F7F7);
      },
      72, 52);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 4; ++col) {
      // Rows sit at 25, 45 and 65 degrees from the top, columns at -58, -30, -2 and 26, with the
      // middle row moved by 10. The furthest star centre is at 36, still inside the blue field
      // that ends at 40. Moving either the field or the stars means checking the other.
      b.Star(Dir(25 + 20 * static_cast<float>(row),
                 -58 + 28 * static_cast<float>(col) + (row % 2) * 10),
             UP, 0.075f, 0.03f, 5, Hex(0xFFFFFF));
    }
  }
  b.Apply(root, 208, 0.03f);
}

// ---- Marble: clear glass with a coloured twist inside that rolls with it.
void MarbleTire(GameObject& root) {
  Builder b;
  const Color twist[] = {Hex(0xFF3B5C), Hex(0xFFD23F), Hex(0x34C759)};
  for (int i = 0; i < 3; ++i) {
    for (int k = 0; k < 6; ++k) {
      // Six slices from -0.36 to 0.36. They are 0.15 tall against a step of 0.144, so no gap opens
      // between them.
      const float y = -0.36f + 0.144f * static_cast<float>(k);
      // Narrows the slices to follow a sphere of radius 0.45: at y = 0.36 the root is 0.6 and the
      // width 0.252. The clamp guards the root if y is ever moved beyond 0.45.
      const float width = 0.42f * std::sqrt(std::fmax(0.0f, 1 - (y / 0.45f) * (y / 0.45f)));
      // The three colours start 60 degrees apart and each slice turns 18 degrees further than the
      // one below, which makes the twist.
      b.Solid(ProceduralMeshes::Box(Vector3(width, 0.15f, 0.02f)), twist[i],
              Builder::Place(
                  Vector3(0, y, 0),
                  Quat::Euler(0, static_cast<float>(i) * 60 + static_cast<float>(k) * 18, 0)));
    }
  }
  // The finish is changed between the twist and the shell: the coloured boxes are added before it,
  // the clear shell after. Keep that order.
  b.SetFinish(Builder::Finish::Glass);
  b.Shell(
      [](const Vector3& d) {
        return Mix(Hex(0xBFE6FF, 0.35f), Hex(0x7CC6FF, 0.45f), d.y * 0.5f + 0.5f);
      },
      40, 20);
  b.Apply(root, 209, 0.03f);
}

// ---- Soda: a red can of a ball with a white wave, its lid, tab and a striped straw.
void SodaTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        // Two full waves round the ball. The white band is 0.22 high and its middle moves up and
        // down by 0.12.
        const float wave = 0.12f * std::sin(Azimuth(d) * 2);
        return std::fabs(d.y - wave) < 0.11f ? Hex(0xF7F7F7) : Hex(0xD7263D);
      },
      64, 32);
  // Takes every third point of a 42-point spiral, indices 1 to 40, so the 14 bubbles are scattered
  // over the whole ball.
  for (int i = 0; i < 14; ++i) b.Disc(Spread(i * 3 + 1, 42), 0.03f, Hex(0xFF8A8A), 8, 0.004f);
  b.Apply(root, 210);
}

void SodaBody(GameObject& root) {
  Builder b;
  b.Solid(ProceduralMeshes::Cylinder(0.26f, 0.03f, 20), Hex(0xC9CED6),
          Builder::Place(Vector3(0, 0.47f, 0)));
  b.Solid(ProceduralMeshes::Torus(0.05f, 0.014f, 12, 5), Hex(0xA8AEB8),
          Builder::Place(Vector3(0.06f, 0.5f, 0.04f)));
  // The right-hand placement slides each piece along the straw's own axis, and the left-hand one
  // then tilts and shifts the whole. Swapping them would tilt each piece on its own and break the
  // straight line. Pieces are 0.07 long at steps of 0.07, pink on even i and white on odd.
  for (int i = 0; i < 6; ++i) {
    b.Solid(ProceduralMeshes::Cylinder(0.025f, 0.07f, 8), i % 2 ? Hex(0xFFFFFF) : Hex(0xFF4F9A),
            Builder::Place(Vector3(-0.08f, 0.0f, -0.02f), Quat::Euler(0, 0, 12)) *
                Builder::Place(Vector3(0, 0.5f + 0.07f * static_cast<float>(i), 0)));
  }
  b.Apply(root, 211);
}

// ---- Puffer: a spiky spotted pufferfish with its face on its back.
void PufferTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        return SkinMeshBuilder::Noise(d * 5.0f, 121) > 0.62f ? Hex(0x8A5A2B) : Hex(0xF2C94C);
      },
      48, 24);
  // The spikes start at 0.47, are 0.12 tall and so end near 0.59. They have four sides each, which
  // keeps 46 of them cheap.
  for (int i = 0; i < 46; ++i) {
    b.Solid(Builder::Cone(0.035f, 0.12f, 4), Hex(0xFFF1C2),
            Builder::OnSurface(Spread(i, 46), 0.47f));
  }
  b.Apply(root, 212);
}

void PufferBody(GameObject& root) {
  Builder b;
  const Vector3 back(0, 0, -1);
  // The face uses a lift of 0.15 instead of BODY_LIFT so that it clears the spikes; at the usual
  // height they would stick out through the eyes.
  Eyes(b, back, 50, 0.12f, Hex(0xFFFFFF), Hex(0x111111), 0.15f, 0.02f);
  b.Annulus(Dir(108, 180), 0.03f, 0.06f, Hex(0xE0455A), 12, 0.15f);
  for (float s : {-1.0f, 1.0f}) {
    b.Solid(Builder::Cone(0.12f, 0.2f, 3), Hex(0xFF9A3C),
            Builder::Place(Vector3(0.6f * s, 0, -0.1f), Quat::Euler(0, 0, -90 * s),
                           Vector3(1, 1, 0.3f)));
  }
  b.Apply(root, 213);
}

// ---- Oreo: two dark embossed cookies around the white cream, rolling on its edge.
void OreoTire(GameObject& root) {
  Builder b;
  // The same 0.3 limit decides the colour and the radius. The cream is drawn in to 0.95, and if
  // only one of the two limits changed, the colour edge would leave the step in the shape.
  b.Shell([](const Vector3& d) { return std::fabs(d.x) < 0.3f ? Hex(0xF8F4EC) : Hex(0x2B1B14); },
          48, 30, SIDE, R, [](const Vector3& d) { return std::fabs(d.x) < 0.3f ? 0.95f : 1.0f; });
  for (float s : {-1.0f, 1.0f}) {
    b.Annulus(SIDE * s, 0.32f, 0.36f, Hex(0x4A3428), 32, 0.006f);
    b.Annulus(SIDE * s, 0.14f, 0.18f, Hex(0x4A3428), 24, 0.006f);
    for (int k = 0; k < 12; ++k) {
      const float a = static_cast<float>(k) * PI / 6;
      // Twelve ticks, 30 degrees apart, running from 0.2 to 0.3. That fits between the inner ring,
      // which ends at 0.18, and the outer one, which starts at 0.32.
      const Vector2 tick[] = {{std::sin(a) * 0.2f, std::cos(a) * 0.2f},
                              {std::sin(a) * 0.3f, std::cos(a) * 0.3f}};
      b.Stroke(SIDE * s, UP, tick, 0.008f, Hex(0x4A3428), R + 0.005f);
    }
    for (int k = 0; k < 16; ++k) {
      const float a = static_cast<float>(k) * PI / 8;
      // Before normalising, the vector is about 1.14 long, so x ends up near 0.48. That places the
      // dots on the dark cookie, clear of the cream that stops at 0.3.
      b.Disc(engine::Vec3::Normalize(Vector3(0.55f * s, std::cos(a), std::sin(a))), 0.04f,
             Hex(0x4A3428), 6, 0.005f);
    }
  }
  b.Apply(root, 214, 0.04f);
}

// ---- Knot: a ball of yarn wound every which way, one loose end.
void KnotTire(GameObject& root) {
  Builder b;
  b.Shell([](const Vector3&) { return Hex(0xC94A3F); }, 32, 16);
  // A fixed seed repeats the same sequence of draws. An extra draw inside the loop would change
  // every strand after it.
  engine::RandomGenerator random(215);
  const Color yarn[] = {Hex(0xE86A5C), Hex(0xF08A7A), Hex(0xD9574A)};
  for (int i = 0; i < 18; ++i) {
    // Starts from one of the spread directions and nudges x and z by up to 0.15 each, so the
    // strands don't line up with the spiral.
    const Vector3 axis = Spread(static_cast<int>(random.NextFloat() * 60), 60) +
                         Vector3(random.NextFloat() - 0.5f, 0, random.NextFloat() - 0.5f) * 0.3f;
    // An angle of PI / 2 from the axis makes each strand a full great circle, wound round the
    // widest part of the ball.
    b.Circle(axis, PI * 0.5f, 0.014f, yarn[i % 3], R + 0.006f);
  }
  // The distance from the centre grows from 0.51 to 0.62, so the loose end lifts steadily away
  // from the ball.
  const Vector3 end[] = {Dir(100, 60) * 0.51f, Dir(112, 70) * 0.56f, Dir(125, 66) * 0.6f,
                         Dir(135, 80) * 0.62f};
  b.Tube(end, 0.014f, Hex(0xE86A5C), false);
  b.Apply(root, 216, 0.04f);
}

// ---- Flower: a meadow of daisies and a big pink blossom on top.
void FlowerTire(GameObject& root) {
  Builder b;
  b.Shell([](const Vector3&) { return Hex(0x9ED97A); }, 48, 24);
  for (int i = 0; i < 16; ++i) {
    const Vector3 centre = Spread(i, 16);
    for (int p = 0; p < 7; ++p) {
      const float a = static_cast<float>(p) * 2 * PI / 7;
      // Seven petals are spaced 0.9 radians apart and each spans 0.7, which leaves a thin green
      // gap between neighbours. The tip reaches 0.2 and the shoulders 0.16, giving a pointed
      // petal.
      const Vector2 petal[] = {{0, 0},
                               {std::sin(a - 0.35f) * 0.16f, std::cos(a - 0.35f) * 0.16f},
                               {std::sin(a) * 0.2f, std::cos(a) * 0.2f},
                               {std::sin(a + 0.35f) * 0.16f, std::cos(a + 0.35f) * 0.16f}};
      b.Patch(centre, UP, petal, Hex(0xFFFFFF), 0.005f);
    }
    // Drawn at 0.009, above the petals at 0.005, because all seven petals meet under this disc.
    b.Disc(centre, 0.06f, Hex(0xFFD23F), 10, 0.009f);
  }
  b.Apply(root, 217, 0.04f);
}

void FlowerBody(GameObject& root) {
  Builder b;
  for (int p = 0; p < 6; ++p) {
    const float a = static_cast<float>(p) * 60;
    // The right-hand placement shapes one petal, tips it and moves it 0.13 outwards; the left-hand
    // one then turns it round the vertical axis in 60 degree steps. In the other order the petals
    // would not ring the centre.
    b.Solid(ProceduralMeshes::Sphere(0.5f, 10, 6), Hex(0xFF6FB0),
            Builder::Place(Vector3(0, 0.54f, 0), Quat::Euler(0, a, 0)) *
                Builder::Place(Vector3(0, 0, 0.13f), Quat::Euler(-20, 0, 0),
                               Vector3(0.13f, 0.04f, 0.22f)));
  }
  b.Solid(ProceduralMeshes::Sphere(0.07f, 10, 6), Hex(0xFFD23F),
          Builder::Place(Vector3(0, 0.57f, 0)));
  b.Apply(root, 218);
}

// ---- Chinese: a red paper lantern with gold caps and gold lucky charms.
void ChineseTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        const float polar = Polar(d) * 180 / PI;
        if (polar < 22 || polar > 158) return Hex(0xF4C430);
        // |cos(6 * azimuth)| has twelve peaks, the ribs of the lantern. The radius function below
        // uses the same formula, so the darkest red (0.8) falls exactly in the grooves (0.95).
        // Change both together.
        return Hex(0xD62D20) * (0.8f + 0.2f * std::fabs(std::cos(Azimuth(d) * 6)));
      },
      72, 30, UP, R,
      [](const Vector3& d) { return 0.95f + 0.05f * std::fabs(std::cos(Azimuth(d) * 6)); });
  for (const Vector3& at : {FRONT, -FRONT, SIDE, -SIDE}) {
    const Vector2 diamond[] = {{0, 0.24f}, {0.24f, 0}, {0, -0.24f}, {-0.24f, 0}};
    b.Patch(at, UP, diamond, Hex(0xF4C430), 0.006f);
    // The red centre lies at 0.01, above the gold diamond at 0.006, so it is not hidden by it.
    b.Disc(at, 0.08f, Hex(0xD62D20), 4, 0.01f, R, PI * 0.25f);
  }
  b.Apply(root, 219);
}

void ChineseBody(GameObject& root) {
  Builder b;
  b.Solid(ProceduralMeshes::Cylinder(0.2f, 0.06f, 16), Hex(0xF4C430),
          Builder::Place(Vector3(0, 0.49f, 0)));
  b.Solid(ProceduralMeshes::Torus(0.06f, 0.015f, 12, 5), Hex(0xF4C430),
          Builder::Place(Vector3(0, 0.58f, 0), Quat::Euler(90, 0, 0)));
  b.Apply(root, 220);
}

// ---- Disco: a mirror ball of little tiles catching coloured lights.
void DiscoTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        // Rounding down to a 40 x 20 grid gives the noise the same input across a whole tile,
        // hence one flat colour per tile. The grid matches the shell's 40 and 20 divisions; with
        // different numbers the colours would cut across the facets.
        const float u = std::floor((Azimuth(d) + PI) / (2 * PI) * 40);
        const float v = std::floor(Polar(d) / PI * 20);
        const float n = SkinMeshBuilder::Noise(Vector3(u * 1.7f, v * 2.3f, 0.5f), 131);
        if (n > 0.86f) return Hex(0xFF6FD8);
        if (n < 0.12f) return Hex(0x6FE3FF);
        // The noise left here lies between 0.12 and 0.86, so the grey is scaled by about 0.78 to
        // 1.3. The largest channel then stays near 0.83, below full white.
        return Color(0.55f, 0.58f, 0.64f, 1) * (0.7f + 0.7f * n);
      },
      40, 20);
  b.SetFinish(Builder::Finish::Glow);
  // Every fifth point of a 45-point spiral, indices 2 to 42. The glow finish is set after the
  // shell and before these stars, which keeps the two apart.
  for (int i = 0; i < 9; ++i)
    b.Star(Spread(i * 5 + 2, 45), UP, 0.06f, 0.015f, 4, Hex(0xFFFFFF), 0.006f);
  b.Apply(root, 221, 0.1f);
}

// ---- Astro: an astronaut's white helmet; the golden visor on its back.
void AstroTire(GameObject& root) {
  Builder b;
  b.Shell([](const Vector3& d) { return Hex(0xF2F2F2) * (0.95f + 0.05f * d.y); }, 48, 24, SIDE);
  // The seam runs midway between the two sides; the two smaller circles sit 0.6 radians, about 34
  // degrees, from each side.
  b.Circle(SIDE, PI * 0.5f, 0.008f, Hex(0xB8BCC4));
  b.Circle(SIDE, 0.6f, 0.008f, Hex(0xB8BCC4));
  b.Circle(-SIDE, 0.6f, 0.008f, Hex(0xB8BCC4));
  for (float s : {-1.0f, 1.0f}) {
    b.Disc(Dir(60, 90 * s), 0.12f, Hex(0x2A5CD4), 16);
    b.Disc(Dir(60, 90 * s), 0.05f, Hex(0xE63946), 10, 0.008f);
  }
  b.Apply(root, 222, 0.03f);
}

void AstroBody(GameObject& root) {
  Builder b;
  const Vector2 visor[] = {{-0.5f, 0.3f},   {0.5f, 0.3f},     {0.6f, 0.0f},
                           {0.45f, -0.32f}, {-0.45f, -0.32f}, {-0.6f, 0.0f}};
  b.Patch(Dir(88, 180), UP, visor, Hex(0x1D2B44), BODY_LIFT);
  const Vector2 shine[] = {{-0.32f, 0.2f}, {-0.1f, 0.22f}, {-0.3f, 0.05f}};
  // Raised 0.004 above the visor, which it lies on.
  b.Patch(Dir(88, 180), UP, shine, Hex(0xF7D774), BODY_LIFT + 0.004f);
  // The first point is repeated at the end to close the outline. The points follow the visor's
  // shape slightly further out, so a change to one should be carried over to the other.
  const Vector2 rim[] = {{-0.5f, 0.33f},   {0.5f, 0.33f},  {0.63f, 0.0f}, {0.47f, -0.35f},
                         {-0.47f, -0.35f}, {-0.63f, 0.0f}, {-0.5f, 0.33f}};
  b.Stroke(Dir(88, 180), UP, rim, 0.016f, Hex(0xD9A520), R + BODY_LIFT);
  for (float s : {-1.0f, 1.0f}) {
    b.Solid(ProceduralMeshes::Cylinder(0.09f, 0.08f, 12), Hex(0xD0D4DC),
            Builder::Place(Vector3(0.5f * s, 0, 0), Quat::Euler(0, 0, 90)));
  }
  b.Apply(root, 223);
}

// ---- BeachBall: six bright panels meeting at white caps on its sides.
void BeachBallTire(GameObject& root) {
  Builder b;
  const Color panels[] = {Hex(0xE63946), Hex(0xFFD23F), Hex(0x2A9DF4),
                          Hex(0xF7F7F7), Hex(0x43AA8B), Hex(0xFB8500)};
  b.Shell(
      [&](const Vector3& d) {
        // Tested first, so the white cap covers the place where the six panels narrow to a point.
        // 0.94 corresponds to about 20 degrees from the side.
        if (std::fabs(d.x) > 0.94f) return Hex(0xF7F7F7);
        // The angle round the x axis, moved from -PI..PI to 0..2 PI. Exactly 2 PI would give panel
        // 6, and the remainder below turns that into panel 0.
        const float around = std::atan2(d.y, d.z) + PI;
        return panels[static_cast<int>(around / (2 * PI) * 6) % 6];
      },
      48, 30, SIDE);
  b.Disc(SIDE, 0.06f, Hex(0xD0D0D0), 10, 0.008f);
  b.Apply(root, 224, 0.03f);
}

// ---- PaperBall: a crumpled sheet of ruled paper.
void PaperBallTire(GameObject& root) {
  Builder b;
  // The red margin is tested before the blue lines and therefore runs unbroken across them. The
  // second function crumples the ball: a noise value of 0.5 gives 0.84 + 0.1 = 0.94 of the radius.
  b.Shell(
      [](const Vector3& d) {
        if (std::fabs(d.z + 0.45f) < 0.03f) return Hex(0xF08A8A);
        const float line = Fract(d.y * 7.5f);
        return line < 0.12f ? Hex(0x9CC4F0) : Hex(0xF4F4EE);
      },
      36, 20, UP, R,
      [](const Vector3& d) { return 0.84f + 0.2f * SkinMeshBuilder::Fractal(d * 2.2f, 141, 3); });
  b.Apply(root, 225, 0.16f);
}

// ---- Turkey: brown plumage, a fan of spring-bone tail feathers and a face with wattle.
void TurkeyTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        // Nine rows of feathers from pole to pole, with the sine bending each row into six waves.
        // The first 30 percent of each row is the dark edge.
        return Fract(Polar(d) / PI * 9 + 0.3f * std::sin(Azimuth(d) * 6)) < 0.3f ? Hex(0x6B4226)
                                                                                 : Hex(0x8B5A2B);
      },
      48, 30);
  b.Apply(root, 226);

  GameObject* tail = Child(root, "Tail");
  const Color feathers[] = {Hex(0xC0392B), Hex(0xE67E22), Hex(0xF1C40F), Hex(0x8B4513),
                            Hex(0xE67E22), Hex(0xC0392B), Hex(0xF1C40F)};
  for (int i = 0; i < 7; ++i) {
    // Seven feathers from -60 to 60 degrees. They all start at the same base point, so this angle
    // alone spreads the fan.
    const float fan = -60 + 20 * static_cast<float>(i);
    const Vector3 base = Dir(40, 255) * 0.42f;
    GameObject* feather = Child(*tail, "Feather" + std::to_string(i), base);
    // The left rotation turns the feather to the tail's direction; the lean and the fan angle then
    // apply within that turned frame. Reversed, the fan would open about the wrong axis.
    feather->GetTransform()->SetLocalRotation(Quat::Euler(0, 255, 0) * Quat::Euler(-35, 0, fan));
    Child(*feather, "Feather" + std::to_string(i) + "Tip", Vector3(0, 0.42f, 0));
    Builder f;
    f.Solid(ProceduralMeshes::Sphere(0.5f, 10, 8), feathers[i],
            Builder::Place(Vector3(0, 0.22f, 0), Quat::IDENTITY, Vector3(0.15f, 0.46f, 0.04f)));
    f.Solid(ProceduralMeshes::Sphere(0.5f, 8, 6), Hex(0xF6E3B4),
            Builder::Place(Vector3(0, 0.38f, 0.012f), Quat::IDENTITY, Vector3(0.08f, 0.1f, 0.03f)));
    // Passes a different number for each feather, 227 to 233.
    f.Apply(*feather, 227 + i);
    // Every feather has its own spring bone, so they sway separately. Unlike the bunny's ears,
    // gravity is left at the component's default.
    auto* bone = feather->AddComponent<engine::SpringBone>();
    bone->stiffness = 110;
    bone->damping = 10;
  }
}

void TurkeyBody(GameObject& root) {
  Builder b;
  // Azimuth 75 is exactly opposite the tail's 255. Moving one without the other would leave the
  // face and the tail out of line.
  const Vector3 face = Dir(88, 75);
  Eyes(b, face, 40, 0.07f, Hex(0xFFFFFF), Hex(0x111111), BODY_LIFT, 0.05f);
  // The cone is built along UP and turned so that it points the way the face looks.
  b.Solid(Builder::Cone(0.07f, 0.16f, 6), Hex(0xF5B32E),
          Builder::Place(face * 0.5f + Vector3(0, -0.02f, 0), Quat::FromToRotation(UP, face)));
  b.Solid(ProceduralMeshes::Sphere(0.5f, 8, 6), Hex(0xD7263D),
          Builder::Place(face * 0.55f + Vector3(0.0f, -0.14f, 0.0f), Quat::IDENTITY,
                         Vector3(0.07f, 0.16f, 0.07f)));
  b.Apply(root, 240);
}

// ---- SocialMedia: sky blue covered in chat bubbles and hearts.
void SocialMediaTire(GameObject& root) {
  Builder b;
  b.Shell([](const Vector3&) { return Hex(0x1DA1F2); }, 48, 24);
  for (int i = 0; i < 8; ++i) {
    const Vector3 at = Spread(i, 8);
    // Even positions get a chat bubble and odd ones a heart, four of each.
    if (i % 2 == 0) {
      b.Disc(at, 0.28f, Hex(0xFFFFFF), 20);
      const Vector2 tail[] = {{-0.18f, -0.14f}, {-0.04f, -0.24f}, {-0.3f, -0.36f}};
      b.Patch(at, UP, tail, Hex(0xFFFFFF));
      for (int k = -1; k <= 1; ++k) {
        // Three small squares, 0.06 wide and centred at -0.1, 0 and 0.1, lifted to 0.008 to stand
        // clear of the white bubble.
        const Vector2 dot[] = {{static_cast<float>(k) * 0.1f - 0.03f, -0.03f},
                               {static_cast<float>(k) * 0.1f + 0.03f, -0.03f},
                               {static_cast<float>(k) * 0.1f + 0.03f, 0.03f},
                               {static_cast<float>(k) * 0.1f - 0.03f, 0.03f}};
        b.Patch(at, UP, dot, Hex(0x1DA1F2), 0.008f);
      }
    } else {
      // A sideways direction along the surface. The cross product would be zero for a point on the
      // vertical axis, but Spread(i, 8) goes no higher than y = 0.875.
      const Vector3 right = engine::Vec3::Normalize(engine::Vec3::Cross(UP, at));
      // The heart is made of two overlapping discs for the lobes and the triangle below for the
      // point. All share one colour, so the overlaps don't show.
      for (float s : {-1.0f, 1.0f}) {
        b.Disc(engine::Vec3::Normalize(at + right * (0.09f * s) + UP * 0.06f), 0.11f, Hex(0xFF3B5C),
               14);
      }
      const Vector2 point[] = {{-0.2f, 0.04f}, {0.2f, 0.04f}, {0, -0.24f}};
      b.Patch(at, UP, point, Hex(0xFF3B5C));
    }
  }
  b.Apply(root, 241, 0.03f);
}

// ---- Generic: the plain ball of views without a skin.
void GenericTire(GameObject& root) {
  Builder b;
  b.Shell(
      [](const Vector3& d) {
        // The angle from the x axis, which makes the stripe run round the ball like a tyre tread.
        // The clamp matters because rounding can push d.x just past 1, where acos returns NaN.
        const float polar = std::acos(std::fmax(-1.0f, std::fmin(1.0f, d.x)));
        // The stripe reaches 0.12 radians, about 7 degrees, to each side of the middle.
        return std::fabs(polar - PI * 0.5f) < 0.12f ? Hex(0x3FB8AF) : Hex(0xE8EAED);
      },
      32, 16, SIDE);
  b.Apply(root, 250);
}

}  // namespace

// Returns a pointer to a table that lives until the program ends, so the caller must not free it,
// and writes the number of rows to count. Each row holds a name, the tire builder and the body
// builder; nullptr in the third column means the skin adds no body parts, so test it before
// calling.
const Design* DesignsThird(size_t& count) {
  static const Design designs[] = {
      {"RingsMaster", RingsMasterTire, RingsMasterBody, nullptr},
      {"EasterBunny", EasterBunnyTire, EasterBunnyBody, nullptr},
      {"RoadTrip", RoadTripTire, RoadTripBody, nullptr},
      {"July4", July4Tire, nullptr, nullptr},
      {"Marble", MarbleTire, nullptr, nullptr},
      {"Soda", SodaTire, SodaBody, nullptr},
      {"Puffer", PufferTire, PufferBody, nullptr},
      {"Oreo", OreoTire, nullptr, nullptr},
      {"Knot", KnotTire, nullptr, nullptr},
      {"Flower", FlowerTire, FlowerBody, nullptr},
      {"Chinese", ChineseTire, ChineseBody, nullptr},
      {"Disco", DiscoTire, nullptr, nullptr},
      {"Astro", AstroTire, AstroBody, nullptr},
      {"BeachBall", BeachBallTire, nullptr, nullptr},
      {"PaperBall", PaperBallTire, nullptr, nullptr},
      {"Turkey", TurkeyTire, TurkeyBody, nullptr},
      {"SocialMedia", SocialMediaTire, nullptr, nullptr},
      {"Generic", GenericTire, nullptr, nullptr},
  };
  // Taken from the array itself, so a new row is counted without any other change here.
  count = std::size(designs);
  return designs;
}

}  // namespace game::skinart
