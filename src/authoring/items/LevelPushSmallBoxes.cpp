/*
 * Lays out a grid of cubes as children of the level object and bakes each one into a push object.
 * Refresh settles the count first, then reuses, trims or adds children, and finally poses and
 * dresses them. The three smallBoxes lists share one index per cube; RefreshSmallBoxes fills them,
 * and both preparation steps read them, so a refresh has to come before either. The size counts
 * pass through Near and CubeCount before they drive a loop or an index, which keeps fractional,
 * negative and huge settings within bounds.
 */
#include "src/authoring/items/LevelPushSmallBoxes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/primitives/Primitives.h"
#include "engine/render/MeshRenderer.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/foundation/SoundEmitterType.h"
#include "src/level/PushObject.h"

namespace game {
namespace {

// A stack is a handful of cubes; a count far past this is a typing slip, not a design, and would
// stall the tools making objects.
constexpr double MAX_CUBES = 1024;

// Clamped before the cast: a count of cubes is never negative, never past MAX_CUBES.
int Count(double value) {
  // Written as a negated comparison so that NaN also gives 0, along with zero and negatives.
  if (!(value > 0)) return 0;
  return static_cast<int>(std::min(value, MAX_CUBES));
}

}  // namespace

// Splits the value into its floor and fraction, and moves up only past one half, or at exactly one
// half when the floor is odd: 1.5 gives 2, while 2.5 stays at 2. Negative and non-finite values
// give 0.
int LevelPushSmallBoxes::Near(float value) {
  if (!std::isfinite(value)) return 0;
  const double below = std::floor(static_cast<double>(value));
  const double fraction = static_cast<double>(value) - below;
  double nearest = below;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) nearest = below + 1;
  return Count(nearest);
}

// Takes the smaller of the rounded product and the number of grid places. Size (2.5, 2, 1) has a
// product of 5 but only 2 x 2 x 1 = 4 places, so 4 cubes are kept; (1.5, 1.5, 1) has 4 places but
// a product of 2.25, so 2 are kept. Two negative axes multiply to a positive product, yet their
// places come to 0 and so does the count.
int LevelPushSmallBoxes::CubeCount() const {
  const double product = static_cast<double>(size.x) * size.y * size.z;
  // Capped before the cast to float: a product too large for a float would turn infinite, and Near
  // would answer 0 instead of a full stack.
  const int nearest = Near(static_cast<float>(std::min(product, MAX_CUBES + 1)));
  const double places = static_cast<double>(Near(size.x)) * Near(size.y) * Near(size.z);
  return std::min(nearest, Count(places));
}

engine::Vector3 LevelPushSmallBoxes::Extents() const {
  return engine::Vector3(size.x * smallBoxSize.x, size.y * smallBoxSize.y, size.z * smallBoxSize.z);
}

std::string LevelPushSmallBoxes::CubeName(std::string_view prefix, int index) {
  char digits[16];
  // Pads to at least three digits; an index of 1000 or more simply prints longer, and the buffer
  // has room for it.
  std::snprintf(digits, sizeof digits, "%03d", index);
  return std::string(prefix) + digits;
}

void LevelPushSmallBoxes::Refresh() {
  GetGameObject()->SetName(std::string(ITEM_PREFIX) + std::to_string(instanceId));
  // The level object stays at unit scale because each cube carries its own size in its local
  // scale.
  levelObject()->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
  RefreshSmallBoxes();
  RefreshLocation();
}

bool LevelPushSmallBoxes::ReportOversize() const {
  const double product = static_cast<double>(size.x) * size.y * size.z;
  // Exactly MAX_CUBES is still accepted, and a NaN product reports nothing.
  if (!(product > MAX_CUBES)) return false;
  engine::Log::Error(LogHead() + "size (" + engine::Text::ToString(size.x) + ", " +
                     engine::Text::ToString(size.y) + ", " + engine::Text::ToString(size.z) +
                     ") asks for more cubes than the " +
                     std::to_string(static_cast<int>(MAX_CUBES)) +
                     " a stack may hold; only that many are kept");
  return true;
}

void LevelPushSmallBoxes::RefreshSmallBoxes() {
  ReportOversize();
  const int count = CubeCount();
  // The lists are emptied and resized together, so no entry from an earlier, larger stack
  // survives.
  smallBoxesTransforms.assign(static_cast<size_t>(count), {});
  smallBoxesRenderers.assign(static_cast<size_t>(count), {});
  smallBoxesColliders.assign(static_cast<size_t>(count), {});

  engine::Transform* parent = levelObject()->GetTransform();
  std::vector<engine::GameObject*> surplus;
  const int children = parent->GetChildCount();
  for (int j = 0; j < children; ++j) {
    engine::GameObject* child = parent->GetChild(j)->GetGameObject();
    // Surplus children are only collected here; destroying them inside the loop would shift the
    // child indexes still to be visited.
    if (j >= count) {
      surplus.push_back(child);
      continue;
    }
    if (!child->GetComponent<engine::MeshFilter>()) {
      child->AddComponent<engine::MeshFilter>()->SetSharedMesh(
          engine::Primitives::GetSharedMesh(engine::PrimitiveType::Cube));
    }
    smallBoxesTransforms[static_cast<size_t>(j)] = child->GetTransform();
    smallBoxesRenderers[static_cast<size_t>(j)] =
        ObjectExtensions::GetOrAddComponent_<engine::MeshRenderer>(*child);
    smallBoxesColliders[static_cast<size_t>(j)] =
        ObjectExtensions::GetOrAddComponent_<engine::BoxCollider>(*child);
    child->SetName(CubeName(CUBE_PREFIX, j));
  }
  for (engine::GameObject* child : surplus) engine::DestroyImmediate(child);
  // Runs only when there were fewer children than cubes, and continues the numbering after the
  // reused ones.
  for (int j = children; j < count; ++j) {
    engine::GameObject* cube = MakeCube(*parent);
    smallBoxesTransforms[static_cast<size_t>(j)] = cube->GetTransform();
    smallBoxesRenderers[static_cast<size_t>(j)] = cube->GetComponent<engine::MeshRenderer>();
    smallBoxesColliders[static_cast<size_t>(j)] = cube->GetComponent<engine::BoxCollider>();
    cube->SetName(CubeName(CUBE_PREFIX, j));
  }

  const int nx = Near(size.x);
  const int ny = Near(size.y);
  const engine::Vector3 s = smallBoxSize;
  // The centre of the first cube, half a cube in from the grid's lower corner. With size 2 and
  // cubes of 0.5 the extent is 1, so the corner is -0.25 and the cubes sit at -0.25 and 0.25.
  const engine::Vector3 corner = (s - Extents()) * 0.5f;
  const std::vector<std::shared_ptr<engine::Material>> materials = GetRendererMaterials();
  const std::shared_ptr<engine::PhysicsMaterial> surface = GetPhysicsMaterial();
  // Cube k sits at (ix, iy, iz) with k = ix + iy nx + iz nx ny (the count never passes the grid's
  // places); walking the kept cubes rather than the places keeps a huge grid of few cubes cheap.
  for (int k = 0; k < count; ++k) {
    // A count above 0 means every axis rounded to at least 1, so nx and ny cannot be zero here.
    // With nx = ny = 2, cube 5 lands at (1, 0, 1).
    const int ix = k % nx;
    const int iy = (k / nx) % ny;
    const int iz = k / (nx * ny);
    const auto at = static_cast<size_t>(k);
    engine::Transform* cube = smallBoxesTransforms[at].Get();
    cube->SetLocalPosition(corner + engine::Vector3(s.x * static_cast<float>(ix),
                                                    s.y * static_cast<float>(iy),
                                                    s.z * static_cast<float>(iz)));
    cube->SetLocalRotation(engine::Quat::IDENTITY);
    cube->SetLocalScale(s);
    smallBoxesRenderers[at]->SetSharedMaterials(materials);
    smallBoxesColliders[at]->SetSharedMaterial(surface);
  }
}

// The caller reads the renderer and collider straight off the primitive, so whatever is made here
// must carry both.
engine::GameObject* LevelPushSmallBoxes::MakeCube(engine::Transform& parent) {
  engine::GameObject* cube =
      engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube, GetGameObject()->GetScene());
  cube->GetTransform()->SetParent(&parent, false);
  return cube;
}

std::vector<std::shared_ptr<engine::Material>> LevelPushSmallBoxes::GetRendererMaterials() {
  return std::vector<std::shared_ptr<engine::Material>>(1);
}

std::shared_ptr<engine::PhysicsMaterial> LevelPushSmallBoxes::GetPhysicsMaterial() {
  return LoadPhysicsMaterial(PHYSICS_MATERIAL);
}

OrientedPoint LevelPushSmallBoxes::GetSurfacePoint(int surfaceIndex,
                                                   const engine::Vector2& relativePosition,
                                                   engine::Space relativeTo) {
  // Surfaces follow the unrounded counts: size 2.4 with cubes of 0.5 gives a box 1.2 wide, though
  // two cubes span 1.0.
  return BoxSurface(surfaceIndex, Extents(), relativePosition, relativeTo);
}

void LevelPushSmallBoxes::PrepareLevelSetup() {
  for (const auto& cube : smallBoxesTransforms) {
    // A cube destroyed since the last refresh leaves an empty reference and is skipped.
    if (engine::Transform* t = cube.Get()) AddObjectToLevelSetup(t->GetGameObject());
  }
}

void LevelPushSmallBoxes::PrepareForGame() {
  // Said again so that the bake's lines carry it.
  ReportOversize();
  // The same for every cube: at the default 0.5 per side and density 1 it is 0.125.
  const float mass = smallBoxSize.x * smallBoxSize.y * smallBoxSize.z * density;
  for (size_t i = 0; i < smallBoxesTransforms.size(); ++i) {
    engine::Transform* cube = smallBoxesTransforms[i].Get();
    if (!cube) {
      engine::Log::Error(LogHead() + "cube " + std::to_string(i) +
                         " is gone; it is left out of the baked level");
      continue;
    }
    engine::GameObject* object = cube->GetGameObject();
    // Named by list index, so a lost cube leaves a gap in the numbers rather than renaming those
    // after it.
    object->SetName(CubeName(BAKED_PREFIX, static_cast<int>(i)));
    object->SetTag(std::string(TAG));
    object->SetLayer(Layers::Obstacle);
    MoveBeside(*object);
    auto& part = BakePushObject<PushSmallBox>(*object, mass, smallBoxesRenderers[i].Get(),
                                              SoundEmitterType::PushSmallBox, CONTENT_MATERIAL);
    part.drag = 0;
    part.angularDrag = 0;
  }
  LevelItem::PrepareForGame();
}

}  // namespace game
