/*
 * Builds a tilting platform from a generated slab, a box collider and four nuts, then bakes it
 * into a BalancePlatform part. Refresh goes on to RefreshPlatform only when the template is
 * complete, because the shaping code uses its pieces without null checks. RefreshShape rebuilds
 * the mesh and collider and then sets the nuts around them, all through accessors that cache what
 * they find. PrepareForGame works on those same pieces: it renames and reparents them, adds the
 * body, fills in the part and ends with the base bake.
 */
#include "src/authoring/items/LevelBalancePlatform.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "src/authoring/LevelController.h"
#include "src/authoring/generators/GeneratorBalancePlatform.h"
#include "src/authoring/items/GiveMotion.h"
#include "src/foundation/Layers.h"
#include "src/foundation/LevelTheme.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/foundation/TransformExtensions.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

// The cached component counts only while it sits on the current platform object. If the platform
// was replaced, the part is found or added on the new one, so callers do not write to the old one.
template <class T>
T* PlatformPart(engine::Ref<T>& cache, engine::GameObject* platform) {
  if (!platform) return nullptr;
  if (T* held = cache.Get(); held && held->GetGameObject() == platform) return held;
  T* found = ObjectExtensions::GetOrAddComponent_<T>(*platform);
  cache = engine::Ref<T>(found);
  return found;
}

engine::Renderer* RendererOf(engine::GameObject* object) {
  return object ? object->GetComponent<engine::Renderer>() : nullptr;
}

}  // namespace

engine::GameObject* LevelBalancePlatform::platformObject() {
  engine::GameObject* owner = levelObject();
  if (!owner) return nullptr;
  return GeneratedChild(_platformObject, *owner, PLATFORM_OBJECT_NAME, Layers::TerrainDynamic);
}

// A live cached nut wins before the parent is looked at, so it is still found after the bake has
// renamed and moved it. Otherwise the name is searched among the parent's direct children; a miss
// gives null and is searched again on the next call.
engine::GameObject* LevelBalancePlatform::Nut(engine::Ref<engine::GameObject>& cache,
                                              engine::GameObject* parent, std::string_view name) {
  if (engine::GameObject* held = cache.Get()) return held;
  if (!parent) return nullptr;
  engine::GameObject* found = DirectChild(*parent, name);
  cache = engine::Ref<engine::GameObject>(found);
  return found;
}

engine::GameObject* LevelBalancePlatform::nutStationary1() {
  return Nut(_nutStationary1, levelObject(), NUT_STATIONARY_1);
}
engine::GameObject* LevelBalancePlatform::nutStationary2() {
  return Nut(_nutStationary2, levelObject(), NUT_STATIONARY_2);
}
engine::GameObject* LevelBalancePlatform::nutMoving1() {
  // platformObject() can make the platform, so it is asked only when the cached nut is gone; Nut
  // does not need a parent while its cache holds.
  return Nut(_nutMoving1, _nutMoving1.Get() ? nullptr : platformObject(), NUT_MOVING_1);
}
engine::GameObject* LevelBalancePlatform::nutMoving2() {
  return Nut(_nutMoving2, _nutMoving2.Get() ? nullptr : platformObject(), NUT_MOVING_2);
}

engine::MeshFilter* LevelBalancePlatform::meshFilter() {
  return PlatformPart(_meshFilter, platformObject());
}
engine::MeshRenderer* LevelBalancePlatform::meshRenderer() {
  return PlatformPart(_meshRenderer, platformObject());
}
engine::BoxCollider* LevelBalancePlatform::platformCollider() {
  return PlatformPart(_platformCollider, platformObject());
}
BalancePlatform* LevelBalancePlatform::balancePlatform() {
  return PlatformPart(_balancePlatform, platformObject());
}

// Stops at the first gap, with the base's own pieces first, so a template lacking two nuts names
// one at a time. Looking for the moving nuts goes through platformObject(), which can make the
// platform during the check.
std::string LevelBalancePlatform::MissingPiece() {
  std::string missing = ObstacleItem::MissingPiece();
  if (!missing.empty()) return missing;
  const auto child = [](std::string_view name, std::string_view parent) {
    return "child \"" + std::string(name) + "\" of " + std::string(parent);
  };
  if (!nutStationary1()) return child(NUT_STATIONARY_1, "the level object");
  if (!nutStationary2()) return child(NUT_STATIONARY_2, "the level object");
  if (!nutMoving1()) return child(NUT_MOVING_1, "\"PlatformObject\"");
  if (!nutMoving2()) return child(NUT_MOVING_2, "\"PlatformObject\"");
  return {};
}

void LevelBalancePlatform::Init() {
  LevelItem::Init();
  Refresh();
}

void LevelBalancePlatform::Refresh() {
  GetGameObject()->SetName("Balance Platform " + std::to_string(instanceId));
  // An incomplete template skips only the shaping; the name and the base refresh still happen.
  if (TemplateComplete(TemplateUse::Preview)) RefreshPlatform();
  LevelItem::Refresh();
}

void LevelBalancePlatform::RefreshPlatform() {
  RefreshShape();
  // Only the timed tilt has a start to show; under load the board starts level.
  const float angle =
      automaticMovement ? platformAngle * (1 - 2 * std::clamp(startT, 0.0f, 1.0f)) : 0.0f;
  TransformExtensions::SetLocalEulerAnglesX_(*platformObject()->GetTransform(), angle);
}

void LevelBalancePlatform::RefreshShape() {
  StartMeshes();
  engine::Transform* platform = platformObject()->GetTransform();
  // The slab and collider take their full size from the settings, so a leftover scale here would
  // stretch them a second time, along with the moving nuts under the platform.
  platform->SetLocalScale(Vector3(1, 1, 1));
  RefreshRendererMesh();
  RefreshCollider();

  const Vector3 at = platform->GetLocalPosition();
  const float half = platformWidth / 2;
  const float s = nutSpacing;
  const float a = nutStationaryAdjustment;
  const engine::Quaternion turned = engine::Quat::Euler(0, 180, 0);
  struct Place {
    engine::GameObject* nut;
    float x;
    bool turn;
  };
  // With the defaults and the platform at x = 0, the moving nuts stand at 2 + 0.003 = 2.003 on
  // either side and the fixed ones 0.01 further in, at 1.993.
  const Place places[] = {
      {nutStationary1(), at.x - half - s + a, true},
      {nutMoving1(), at.x - half - s, true},
      {nutStationary2(), at.x + half + s - a, false},
      {nutMoving2(), at.x + half + s, false},
  };
  // The default middleHeight of 0.6 gives 0.6 / 0.4 = 1.5, and an x scale of 0.67 * 1.5 = 1.005.
  const float scale = middleHeight / NUT_MODEL_HEIGHT;
  for (const Place& place : places) {
    engine::Transform* nut = place.nut->GetTransform();
    nut->SetLocalPosition(Vector3(place.x, at.y, at.z));
    // Only the nuts on the -x side are turned to face the other way; the +x pair keeps the
    // rotation it came with.
    if (place.turn) nut->SetLocalRotation(turned);
    nut->SetLocalScale(Vector3(NUT_DEPTH_RATIO * scale, scale, scale));
  }
}

void LevelBalancePlatform::RefreshRendererMesh() {
  engine::Mesh& mesh = RendererMesh(meshForRenderer);
  // The generator's settings are static and so shared by all platforms: reset, writes and
  // generation must run as one sequence with no other generation in between.
  GeneratorBalancePlatform::ResetSettings();
  GeneratorBalancePlatform::size = size();
  GeneratorBalancePlatform::middleHeight = middleHeight;
  GeneratorBalancePlatform::edgeSize = edgeSize;
  GeneratorBalancePlatform::cornerSize = cornerSize;
  // A refused setting leaves the last good slab and its figures; the bake reports it.
  KeepMeshStats(GeneratorBalancePlatform::GenerateMesh(false, mesh), meshStats);
  ShowGeneratedMesh(*meshFilter(), *meshRenderer(), meshForRenderer);

  const std::shared_ptr<LevelTheme> theme = LevelController::theme();
  // Without a theme entry for balance platforms the nuts keep the materials they have.
  if (!theme || !theme->balancePlatform) return;
  for (engine::GameObject* nut : {nutStationary1(), nutMoving1(), nutStationary2(), nutMoving2()}) {
    if (engine::Renderer* renderer = RendererOf(nut)) {
      renderer->SetSharedMaterial(theme->balancePlatform->nut);
    }
  }
}

void LevelBalancePlatform::RefreshCollider() {
  engine::BoxCollider* collider = platformCollider();
  // Puts the collider's top at middleHeight / 2, the height GetSurfacePoint uses: with 0.6 and 0.3
  // the centre is at 0.15 and the box spans 0 to 0.3.
  collider->SetCenter(Vector3(0, (middleHeight - platformHeight) / 2, 0));
  // The padding comes off both sides, so a width of 4 becomes 4 - 0.06 = 3.94; the height is not
  // padded.
  collider->SetSize(Vector3(platformWidth - 2 * colliderPadding, platformHeight,
                            platformLength - 2 * colliderPadding));
  collider->SetSharedMaterial(GetPhysicsMaterial());
}

OrientedPoint LevelBalancePlatform::GetEdgePoint(const OrientedPoint& centre, float w, float u) {
  // u = 0.5 is the centre itself: with w = 4, u = 0.75 lands at x = 1, and any u above 1 stays at
  // x = 2.
  return OrientedPoint(centre.TransformPoint(Vector3((std::clamp(u, 0.0f, 1.0f) - 0.5f) * w, 0, 0)),
                       centre.rotation);
}

OrientedPoint LevelBalancePlatform::GetRectangleSurfacePoint(const OrientedPoint& centre, float w,
                                                             float h,
                                                             const Vector2& relativePosition) {
  return RectanglePoint(centre, w, h,
                        Vector2(std::clamp(relativePosition.x, 0.0f, 1.0f),
                                std::clamp(relativePosition.y, 0.0f, 1.0f)));
}

// Surfaces 0 and 1 are the edges at the two ends of the length, 2 and 3 those on the nut sides,
// and 4 is the top. The edges look inward and use only relativePosition.x. Any other index starts
// from the origin pose, which still goes through InSpace.
OrientedPoint LevelBalancePlatform::GetSurfacePoint(int surfaceIndex,
                                                    const Vector2& relativePosition,
                                                    engine::Space relativeTo) {
  const float m = middleHeight;
  const float w = platformWidth;
  const float l = platformLength;
  // The side edges lie beyond the slab by the nut's width: 0.13 + 4 / 2 = 2.13 from the centre by
  // default.
  const float side = platformNutWidth + w / 2;
  const auto centre = [](const Vector3& position, const Vector3& look) {
    return OrientedPoint(position, LookAlong(look));
  };
  OrientedPoint local = OrientedPoint::zero();
  switch (surfaceIndex) {
    case 0:
      local = GetEdgePoint(centre({0, m / 2, l / 2}, {0, 0, -1}), w, relativePosition.x);
      break;
    case 1:
      local = GetEdgePoint(centre({0, m / 2, -l / 2}, {0, 0, 1}), w, relativePosition.x);
      break;
    case 2:
      local = GetEdgePoint(centre({-side, m / 2, 0}, {1, 0, 0}), l, relativePosition.x);
      break;
    case 3:
      local = GetEdgePoint(centre({side, m / 2, 0}, {-1, 0, 0}), l, relativePosition.x);
      break;
    case 4:
      local = GetRectangleSurfacePoint(centre({0, m / 2, 0}, {0, -1, 0}), w, l, relativePosition);
      break;
    default:
      break;
  }
  return InSpace(local, relativeTo);
}

std::vector<std::shared_ptr<engine::Material>> LevelBalancePlatform::GetRendererMaterials() {
  // One null material per sub-mesh: the list has the right length but chooses nothing.
  return std::vector<std::shared_ptr<engine::Material>>(GeneratorBalancePlatform::SUB_MESH_COUNT);
}

std::shared_ptr<engine::PhysicsMaterial> LevelBalancePlatform::GetPhysicsMaterial() {
  return LoadPhysicsMaterial("BalancePlatform");
}

void LevelBalancePlatform::PrepareLevelSetup() {
  // The level object goes with the item; what the level keeps is the board and the fixed nuts.
  for (engine::GameObject* kept :
       {_platformObject.Get(), _nutStationary1.Get(), _nutStationary2.Get()}) {
    // The cached references are read directly, so nothing is searched for or made here, and a
    // piece not found yet is skipped. The moving nuts are not listed because they hang on the
    // platform.
    if (kept) AddObjectToLevelSetup(kept);
  }
}

void LevelBalancePlatform::PrepareForGame() {
  // The mesh is asked about only once the template is complete. Either failure abandons the bake
  // before the code below renames or moves a piece.
  if (!TemplateComplete(TemplateUse::Bake) ||
      ReportRefusedMesh("platformWidth " + engine::Text::ToString(platformWidth) +
                        ", platformHeight " + engine::Text::ToString(platformHeight) +
                        ", platformLength " + engine::Text::ToString(platformLength) +
                        ", middleHeight " + engine::Text::ToString(middleHeight) + ", edgeSize " +
                        engine::Text::ToString(edgeSize) + ", cornerSize " +
                        engine::Text::ToString(cornerSize))) {
    AbandonBake();
    return;
  }
  // All pieces are fetched before the renaming and reparenting below, because a lookup that misses
  // its cache goes by the template's names and parents.
  engine::GameObject* platform = platformObject();
  engine::GameObject* fixed1 = nutStationary1();
  engine::GameObject* fixed2 = nutStationary2();
  engine::GameObject* moving1 = nutMoving1();
  engine::GameObject* moving2 = nutMoving2();
  engine::MeshRenderer* renderer = meshRenderer();
  BalancePlatform* part = balancePlatform();

  platform->SetName("Balance Platform");
  fixed1->SetName("Balance Nut Stationary 1");
  moving1->SetName("Balance Nut Moving 1");
  fixed2->SetName("Balance Nut Stationary 2");
  moving2->SetName("Balance Nut Moving 2");

  // Takes off the tilt that RefreshPlatform set for the preview; the part receives the angle and
  // the start as values instead.
  platform->GetTransform()->SetLocalRotation(engine::Quat::Euler(0, 0, 0));
  // These three outlast the level object, so they must leave it; the moving nuts are parented to
  // the platform and go with it.
  MoveBeside(*platform);
  MoveBeside(*fixed1);
  MoveBeside(*fixed2);
  moving1->GetTransform()->SetParent(platform->GetTransform(), true);
  moving2->GetTransform()->SetParent(platform->GetTransform(), true);

  auto* body = ObjectExtensions::GetOrAddComponent_<engine::Rigidbody>(*platform);
  body->SetMass(mass);
  body->SetCenterOfMass(Vector3(0, 0, 0));
  // A kinematic body does not answer to forces, so the mass alone does not tip the board.
  body->SetIsKinematic(true);

  BindToLevel(*part);
  part->rendererPlatfrom = engine::Ref<engine::Renderer>(renderer);
  part->rendererNutMoving1 = engine::Ref<engine::Renderer>(RendererOf(moving1));
  part->rendererNutMoving2 = engine::Ref<engine::Renderer>(RendererOf(moving2));
  part->rendererNutStationary1 = engine::Ref<engine::Renderer>(RendererOf(fixed1));
  part->rendererNutStationary2 = engine::Ref<engine::Renderer>(RendererOf(fixed2));
  part->rigidbody = engine::Ref<engine::Rigidbody>(body);
  part->platformAngle = platformAngle;
  part->automaticMovement = automaticMovement;

  // A hinge from the template is removed at once; the tilt settings have gone to the part.
  if (auto* hinge = platform->GetComponent<engine::HingeJoint>()) engine::DestroyImmediate(hinge);

  GiveMotion(*this, *part);

  LevelItem::PrepareForGame();
}

}  // namespace game
