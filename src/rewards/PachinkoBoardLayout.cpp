/*
 * Turns a stored description of a pachinko board into a live object tree. Load fetches the text,
 * Read parses and checks it, and Build creates the parts; Load falls back to a built-in layout
 * when either earlier step fails. Build puts the fixed colliders under one "PhysicalBoard" child
 * and the parts that are only seen directly under the root, then wires both into the
 * PachinkoBehaviour it returns. Tinted parts share one material, so their colour travels in their
 * meshes. Positions are local to the root, so the finished board can be moved as a whole.
 */
#include "src/rewards/PachinkoBoardLayout.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/audio/AudioSynth.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonRecord.h"
#include "engine/math/Color32.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/ProceduralMeshes.h"
#include "engine/mesh/ToyLook.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/PhysicsMaterial.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Texture2D.h"
#include "src/rewards/PachinkoBoard.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The position is in the parent's space, so the coordinates Build passes hold wherever the root
// stands and however it is turned.
GameObject* Child(Transform& parent, const std::string& name, const Vector3& position) {
  GameObject* go = GameObject::Create(name);
  go->GetTransform()->SetParent(&parent, false);
  go->GetTransform()->SetLocalPosition(position);
  return go;
}

// Created on the first call and handed out again afterwards. The parts given a Look and the
// progress bar's frame hold the same instance, so changing a property on it would change them all.
std::shared_ptr<engine::Material> Opaque() {
  static const auto material = [] {
    auto m = std::make_shared<engine::Material>("Standard");
    m->name = "Pachinko";
    return m;
  }();
  return material;
}

// The toy look goes into a new mesh on each call, so one source mesh can serve many objects with
// different colours and seeds.
void Look(GameObject& go, const engine::Mesh& mesh, const Color& color, int seed) {
  engine::ToyLookOptions look;
  look.color = color;
  look.seed = seed;
  go.AddComponent<engine::MeshFilter>()->SetSharedMesh(
      std::make_shared<engine::Mesh>(engine::ToyLook::Apply(mesh, look)));
  go.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Opaque());
}

// T must be a component with a `type` field: the plain PachinkoElement for needles and dividers, a
// more specific class where fields such as index follow. The caller fills those in through the
// returned pointer.
template <class T>
T* Element(GameObject& go, PachinkoElement::ElementType type) {
  T* element = go.AddComponent<T>();
  element->type = type;
  return element;
}

// The bar's texture: the fill colour where the offset lands on the filled part. The bar's u runs
// from 0.42 at its left end to 0 at its right, so an offset of 0.35 shows none of it and 0.77
// all of it, filling from the left.
std::shared_ptr<engine::Texture2D> ProgressTexture() {
  constexpr int W = 100;
  auto texture = std::make_shared<engine::Texture2D>(W, 1);
  for (int x = 0; x < W; ++x) {
    const float t = (x + 0.5f) / W;
    // The filled part wraps round the texture's end: 0.77 to 1, then 0 to 0.19, together 0.42,
    // which is the bar's own u range. At offset 0.56 the bar spans 0.56 to 0.98, so its left half,
    // where u is above 0.21, shows as filled. These numbers and the bar's uvs have to change
    // together.
    const bool filled = t >= 0.77f || t < 0.19f;
    texture->SetPixel(
        x, 0, filled ? engine::Color32(255, 206, 64, 255) : engine::Color32(40, 36, 70, 255));
  }
  texture->Apply();
  return texture;
}

// A frame (sub-mesh 0) behind the bar (sub-mesh 1).
engine::Mesh ProgressMesh(float width, float height) {
  engine::Mesh mesh;
  const float hw = width / 2, hh = height / 2, in = 0.06f;
  // Vertices 0 to 3 are the frame, 0.06 larger on each side and 0.01 further back so the two faces
  // do not compete for the same depth; 4 to 7 are the bar.
  const std::vector<Vector3> vertices = {{-hw - in, -hh - in, 0.01f},
                                         {hw + in, -hh - in, 0.01f},
                                         {hw + in, hh + in, 0.01f},
                                         {-hw - in, hh + in, 0.01f},
                                         {-hw, -hh, 0},
                                         {hw, -hh, 0},
                                         {hw, hh, 0},
                                         {-hw, hh, 0}};
  const std::vector<engine::Vector2> uvs = {{0, 0},     {1, 0}, {1, 1}, {0, 1},
                                            {0.42f, 0}, {0, 0}, {0, 1}, {0.42f, 1}};
  const std::vector<Color> colors(8, Color(0.1f, 0.08f, 0.2f, 1));
  mesh.SetVertices(vertices);
  mesh.SetUVs(0, std::span<const engine::Vector2>(uvs));
  mesh.SetColors(colors);
  // The sub-mesh order must match the material list in Build: the shared opaque material first,
  // the textured one second.
  mesh.SetSubMeshCount(2);
  const std::vector<uint32_t> frame = {0, 2, 1, 0, 3, 2};
  const std::vector<uint32_t> bar = {4, 6, 5, 4, 7, 6};
  mesh.SetTriangles(frame, 0);
  mesh.SetTriangles(bar, 1);
  mesh.RecalculateNormals();
  return mesh;
}

}  // namespace

std::optional<PachinkoBoardLayout> PachinkoBoardLayout::Read(std::string_view text,
                                                             std::string& error) {
  PachinkoBoardLayout layout;
  const engine::JsonResult read = engine::JsonRecord::Read(text, layout);
  if (!read.ok) {
    error = read.error;
    return std::nullopt;
  }
  // A comparison with NaN is false, so a NaN size is refused here too. ballY may be zero or
  // negative, hence it is only checked for being finite.
  const bool sizes = layout.width > 0 && layout.height > 0 && layout.depth > 0 && layout.wall > 0 &&
                     layout.ballRadius > 0 && layout.needleRadius > 0 && layout.binHeight > 0 &&
                     layout.needleSpacingX > 0 && layout.needleSpacingY > 0 &&
                     std::isfinite(layout.ballY);
  if (!sizes) {
    error = "a size is not positive";
    return std::nullopt;
  }
  // Exactly two: one or three are refused alike. The member's default is an empty list, so a
  // layout that ends up without prizes fails here as well.
  if (layout.prizes.size() != 2) {
    error = "the board has two prizes";
    return std::nullopt;
  }
  // The free gap between two neighbours in a row must exceed the ball's diameter; an equal gap is
  // refused. With the defaults, 0.62 - 0.14 = 0.48 against 0.32 passes.
  if (layout.needleSpacingX - 2 * layout.needleRadius <= 2 * layout.ballRadius) {
    error = "the needles leave no room for a ball";
    return std::nullopt;
  }
  return layout;
}

PachinkoBoardLayout PachinkoBoardLayout::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(RESOURCE);
  PachinkoBoardLayout fallback;
  // A default-constructed layout has no prizes, so the fallback needs its pair set by hand. Its
  // diamond list stays empty, so the built-in board has no diamonds.
  fallback.prizes = {{-1.6f, 0.2f, 0.28f}, {1.6f, 0.2f, 0.28f}};
  if (!text) {
    engine::Log::Error("[PachinkoBoardLayout] '" + std::string(RESOURCE) +
                       "' is missing: the built-in board stands");
    return fallback;
  }
  std::string error;
  std::optional<PachinkoBoardLayout> layout = Read(*text, error);
  if (!layout) {
    engine::Log::Error("[PachinkoBoardLayout] '" + std::string(RESOURCE) + "' does not read (" +
                       error + "): the built-in board stands");
    return fallback;
  }
  return *layout;
}

// Each call adds a complete set of parts without looking for an earlier one, so the caller must
// check that the root has no board yet. The layout is used as it stands; the checks are in Read.
PachinkoBehaviour* PachinkoBoardLayout::Build(Transform& root) const {
  GameObject* rootObject = root.GetGameObject();
  const bool wasActive = rootObject->IsActiveSelf();
  // The root is inactive while parts are added and wired, so a half-built board is not live. The
  // state found here is put back at the end.
  rootObject->SetActive(false);
  auto* board = rootObject->AddComponent<PachinkoBehaviour>();
  board->SetEnabled(false);
  // The inner face of the side walls: 6 / 2 - 0.2 = 2.8 with the defaults.
  board->xLimit = width / 2 - wall;

  auto bounce = std::make_shared<engine::PhysicsMaterial>();
  bounce->name = "PachinkoBounce";
  bounce->bounciness = bounciness;
  bounce->dynamicFriction = friction;
  bounce->staticFriction = friction;
  // The balls and the solid parts share this one material, so the combine modes matter when one of
  // them meets a different material: the higher bounce and the lower friction win.
  bounce->bounceCombine = engine::PhysicsCombine::Maximum;
  bounce->frictionCombine = engine::PhysicsCombine::Minimum;

  // The backboard is only seen; everything that collides sits under the physical board.
  GameObject* back = Child(root, "Back", {0, 0, depth / 2 + 0.05f});
  Look(*back, engine::ProceduralMeshes::Box({width, height, 0.1f}), boardColor, 1);

  GameObject* physical = Child(root, "PhysicalBoard", {0, 0, 0});
  Transform& phys = *physical->GetTransform();
  board->physicalBoard = &phys;
  // Looks up the collider already on the object, so it has to be called after that collider is
  // added. The target triggers skip it, as nothing bounces off them.
  auto collider = [&](GameObject& go) -> engine::Collider* {
    auto* c = go.GetComponent<engine::Collider>();
    c->SetSharedMaterial(bounce);
    return c;
  };
  // One size feeds both the collider and the mesh, so the balls hit what is seen.
  auto box = [&](const std::string& name, const Vector3& at, const Vector3& size,
                 const Color& color) {
    GameObject* go = Child(phys, name, at);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    collider(*go);
    Look(*go, engine::ProceduralMeshes::Box(size), color, 2);
    return go;
  };
  const Color wallColor(0.55f, 0.35f, 0.75f, 1);
  // Centres lie half a wall inside the edge, so the outer faces end flush with the board: at the
  // default sizes this wall is centred on -2.9 and covers -3 to -2.8.
  box("WallLeft", {-width / 2 + wall / 2, 0, 0}, {wall, height, depth}, wallColor);
  box("WallRight", {width / 2 - wall / 2, 0, 0}, {wall, height, depth}, wallColor);
  box("Top", {0, height / 2 - wall / 2, 0}, {width, wall, depth}, wallColor);
  // The floor stands on FloorY(), so its top is one wall higher, -4.5 + 0.2 = -4.3. The bins below
  // measure their heights from there.
  box("Floor", {0, FloorY() + wall / 2, 0}, {width, wall, depth}, wallColor);
  // Clear glass at the front and the back keeps the balls in the board's plane.
  for (const float z : {-depth / 2 - 0.05f, depth / 2 + 0.05f}) {
    // The 0.1 thick boxes are centred 0.05 outside the depth, which puts their inner faces at
    // -0.25 and 0.25 for a depth of 0.5. They get no mesh, so they stay invisible.
    GameObject* glass = Child(phys, z < 0 ? "GlassFront" : "GlassBack", {0, 0, z});
    glass->AddComponent<engine::BoxCollider>()->SetSize({width, height, 0.1f});
    collider(*glass);
  }

  // Bins: dividers between the five targets and a trigger low in each.
  const float binW = BinWidth();
  const float binTop = FloorY() + wall + binHeight;
  for (int i = 1; i < 5; ++i) {
    GameObject* divider =
        box("Divider" + std::to_string(i), {-width / 2 + binW * i, binTop - binHeight / 2, 0},
            {dividerWidth, binHeight, depth}, wallColor);
    // Dividers and their caps are typed as needles, so an element's type does not tell them apart
    // from the pins.
    Element<PachinkoElement>(*divider, PachinkoElement::ElementType::Needle);
    // A round cap, so no ball comes to rest on a divider's flat top.
    GameObject* cap =
        Child(phys, "DividerCap" + std::to_string(i), {-width / 2 + binW * i, binTop, 0});
    auto* round = cap->AddComponent<engine::CapsuleCollider>();
    round->SetDirection(2);
    round->SetRadius(dividerWidth / 2);
    // A capsule's height counts its round ends. Adding one diameter keeps the straight part as
    // long as the board is deep: 0.6 in all, 0.5 of it straight.
    round->SetHeight(depth + dividerWidth);
    collider(*cap);
    Element<PachinkoElement>(*cap, PachinkoElement::ElementType::Needle);
  }
  for (int i = 0; i < 5; ++i) {
    const float x = -width / 2 + binW * (i + 0.5f);
    GameObject* target =
        Child(phys, "Target" + std::to_string(i), {x, FloorY() + wall + binHeight * 0.3f, 0});
    auto* trigger = target->AddComponent<engine::BoxCollider>();
    // Narrower than the bin, so neighbouring triggers never touch. With the defaults it is 1.08
    // wide and covers y -4.2 to -3.8, starting 0.1 above the floor.
    trigger->SetSize({binW - dividerWidth - 0.02f, binHeight * 0.4f, depth});
    trigger->SetIsTrigger(true);
    target->SetTag(std::string(PachinkoBall::TARGETS_TAG));
    // Indices run 0 to 4 from left to right. PachinkoUserData keeps five entries per target list,
    // so the number of bins is tied to it.
    Element<PachinkoElementTarget>(*target, PachinkoElement::ElementType::Target)->index = i;
    // Brightest in the middle and darker outwards: 0.5, 0.75, 1, 0.75, 0.5.
    const float shade = i == 2 ? 1.0f : (i == 1 || i == 3 ? 0.75f : 0.5f);
    GameObject* bin =
        Child(root, "Bin" + std::to_string(i), {x, FloorY() + wall + binHeight * 0.5f, depth / 2});
    Look(*bin, engine::ProceduralMeshes::Box({binW - dividerWidth, binHeight, 0.02f}),
         Color(0.95f * shade, 0.75f * shade, 0.2f, 1), 3 + i);
  }

  // Diamonds, prizes, then the needles that keep clear of them.
  int seed = 10;
  for (const Diamond& diamond : diamonds) {
    GameObject* go = Child(phys, "Diamond", {diamond.x, diamond.y, 0});
    // The collider sits on the same object, so it turns with the mesh and balls meet a corner
    // pointing up.
    go->GetTransform()->SetLocalEulerAngles({0, 0, 45});
    const Vector3 size{diamond.size, diamond.size, depth};
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    collider(*go);
    Look(*go, engine::ProceduralMeshes::Box(size), Color(1, 1, 1, 1), ++seed);
    auto* element = Element<PachinkoElementDiamond>(*go, PachinkoElement::ElementType::Diamond);
    // Look has to come first, because it adds the renderer fetched here.
    element->theRenderer = go->GetComponent<engine::MeshRenderer>();
    element->colorOff = diamond.tint;
    element->colorOn = Color(1, 1, 1, 1);
  }
  for (int i = 0; i < static_cast<int>(prizes.size()); ++i) {
    const Prize& prize = prizes[i];
    // A prize is two objects: a collider under the physical board and a visible sphere under the
    // root. The shared index and the paired pushes below keep physicalPrizes[i] and
    // visualPrizes[i] the same prize.
    GameObject* hit = Child(phys, "Prize" + std::to_string(i), {prize.x, prize.y, 0});
    auto* capsule = hit->AddComponent<engine::CapsuleCollider>();
    capsule->SetDirection(2);
    capsule->SetRadius(prize.radius);
    capsule->SetHeight(depth);
    collider(*hit);
    GameObject* shown =
        Child(root, "PrizeVisual" + std::to_string(i), {prize.x, prize.y, -depth / 4});
    GameObject* shape = Child(*shown->GetTransform(), "Shape", {0, 0, 0});
    Look(*shape, engine::ProceduralMeshes::Sphere(prize.radius, 16, 10), prizeColor, 30 + i);
    auto* element = Element<PachinkoElementPrize>(*hit, PachinkoElement::ElementType::Prize);
    element->index = i;
    // Despite its name this field takes the transform of the sphere here, not a renderer as for
    // the diamonds.
    element->theRenderer = shape->GetTransform();
    board->physicalPrizes.emplace_back(hit);
    board->visualPrizes.emplace_back(shown);
  }
  // Distances run from the needle's centre. A diamond reaches half its diagonal, about 0.71 of its
  // size; a prize reaches its radius. With the fallback prize at (1.6, 0.2) the limit is 0.28 +
  // 0.25 = 0.53, so the needle at (1.55, 0.2) is dropped and the next one, at x 2.17, stays.
  auto clear = [&](float x, float y) {
    for (const Diamond& d : diamonds) {
      if (std::hypot(x - d.x, y - d.y) < d.size * 0.71f + needleClearance) return false;
    }
    for (const Prize& p : prizes) {
      if (std::hypot(x - p.x, y - p.y) < p.radius + needleClearance) return false;
    }
    // Leaves more than a ball's radius between the needle's edge and the wall. The default limit
    // is 2.57, and the outermost needles at 2.48 pass.
    return std::abs(x) < width / 2 - wall - needleRadius - ballRadius;
  };
  // Built once as the source for all pins; Look still makes a separate mesh for each.
  const engine::Mesh needleMesh = engine::ProceduralMeshes::Cylinder(needleRadius, depth, 8);
  for (int row = 0; row < needleRows; ++row) {
    const float y = needleTop - row * needleSpacingY;
    // Odd rows have one needle less, set in the gaps of the rows around them.
    const int columns = (row % 2) ? needleColumns - 1 : needleColumns;
    for (int column = 0; column < columns; ++column) {
      // Centres the row on x = 0. Nine columns run from -2.48 to 2.48, eight from -2.17 to 2.17,
      // which is the half-step shift of 0.31.
      const float x = (column - (columns - 1) / 2.0f) * needleSpacingX;
      if (!clear(x, y)) continue;
      GameObject* needle = Child(phys, "Needle", {x, y, 0});
      auto* capsule = needle->AddComponent<engine::CapsuleCollider>();
      capsule->SetDirection(2);
      capsule->SetRadius(needleRadius);
      capsule->SetHeight(depth + 2 * needleRadius);
      collider(*needle);
      GameObject* pin = Child(*needle->GetTransform(), "Pin", {0, 0, 0});
      // The cylinder has to be turned to lie along the board's depth. It is a child of its own so
      // that the turn does not affect the capsule on the needle.
      pin->GetTransform()->SetLocalEulerAngles({90, 0, 0});
      Look(*pin, needleMesh, needleColor, 50);
      Element<PachinkoElement>(*needle, PachinkoElement::ElementType::Needle);
    }
  }

  // The ball template: no engine gravity, the board's own pulls it down.
  GameObject* ballObject = Child(root, "Ball", {0, ballY, 0});
  ballObject->AddComponent<engine::SphereCollider>()->SetRadius(ballRadius);
  collider(*ballObject);
  auto* body = ballObject->AddComponent<engine::Rigidbody>();
  body->SetUseGravity(false);
  body->SetMass(0.2f);
  body->SetDrag(0.1f);
  // Zero thresholds, so a ball that is merely slow is not taken for one at rest.
  body->SetSleepSpeeds({0, 0});
  // Holds the ball in the board's plane and leaves it free to spin about z alone.
  body->SetConstraints(engine::FREEZE_POSITION_Z | engine::FREEZE_ROTATION_X |
                       engine::FREEZE_ROTATION_Y);
  Look(*ballObject, engine::ProceduralMeshes::Sphere(ballRadius, 16, 10), ballColor, 60);
  auto* ball = ballObject->AddComponent<PachinkoBall>();
  ball->body = body;
  ball->sphere = ballObject->GetComponent<engine::SphereCollider>();
  board->ballTemplate = ball;

  // The progress bar above the board.
  GameObject* progress = Child(root, "Progress", {0, height / 2 + 0.45f, 0});
  progress->AddComponent<engine::MeshFilter>()->SetSharedMesh(
      std::make_shared<engine::Mesh>(ProgressMesh(width * 0.8f, 0.3f)));
  // A material of its own for each board, so moving the texture offset shifts this bar and nothing
  // else.
  auto bar = std::make_shared<engine::Material>("Unlit");
  bar->name = "PachinkoProgress";
  bar->SetTexture("_MainTex", ProgressTexture());
  auto* progressRenderer = progress->AddComponent<engine::MeshRenderer>();
  progressRenderer->SetSharedMaterials({Opaque(), bar});
  board->progressRenderer = progressRenderer;

  // The hammer waits out of view on its mount.
  GameObject* mount = Child(root, "HammerContainer", {1.5f, 6, -10});
  board->hammerContainer = mount->GetTransform();
  GameObject* hammer = Child(*mount->GetTransform(), "Hammer", {0, 0, 0});
  board->hammer = hammer->GetTransform();
  // The head spans y 0.9 to 1.5 and the handle -0.5 to 1.1, so they overlap. The hammer turns
  // about y = 0, a point on the handle.
  GameObject* head = Child(*hammer->GetTransform(), "Head", {0, 1.2f, 0});
  Look(*head, engine::ProceduralMeshes::Box({1.2f, 0.6f, 0.6f}), Color(0.6f, 0.6f, 0.65f, 1), 70);
  GameObject* handle = Child(*hammer->GetTransform(), "Handle", {0, 0.3f, 0});
  Look(*handle, engine::ProceduralMeshes::Cylinder(0.08f, 1.6f, 10), Color(0.55f, 0.35f, 0.2f, 1),
       71);

  // Sounds, synthesised.
  GameObject* soundObject = Child(root, "Sounds", {0, 0, 0});
  auto* sounds = soundObject->AddComponent<PachinkoSoundController>();
  sounds->normalHit = engine::AudioSynth::Tone("PachinkoNormalHit", 1320, 0.06f, 0.4f);
  sounds->biggerHit = engine::AudioSynth::Tone("PachinkoBiggerHit", 880, 0.05f, 0.35f);
  sounds->specialHit = engine::AudioSynth::Chirp("PachinkoSpecialHit", 600, 1800, 0.25f, 0.5f);
  sounds->specialGet = engine::AudioSynth::Chirp("PachinkoSpecialGet", 900, 2400, 0.3f, 0.5f);
  sounds->piggyBreak = engine::AudioSynth::Noise("PachinkoPiggyBreak", 0.5f, 0.6f, 7);
  sounds->hammerWhistle = engine::AudioSynth::Chirp("PachinkoHammerWhistle", 300, 1200, 0.6f, 0.3f);
  board->sounds = sounds;

  // The template is switched off before the root's state is restored, so it does not go live with
  // the rest of the board.
  board->ballTemplate->GetGameObject()->SetActive(false);
  rootObject->SetActive(wasActive);
  return board;
}

}  // namespace game
