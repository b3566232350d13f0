/*
 * Builds a slab that rides an authored path, previews it at its starting pose and bakes it into a
 * kinematic MovingPlatform. Refresh runs from the objects to the path, then the location, and last
 * the slab's mesh, collider and pose, because the pose is read from the path. The platform object
 * is the hub: its mesh filter, renderer and box collider are reached through PlatformPart, which
 * follows it if it is replaced. The surface queries work from the path's nodes and the sizes, not
 * from where the slab currently stands.
 */
#include "src/authoring/items/LevelMovingPlatform.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Rigidbody.h"
#include "src/authoring/AuthoringMode.h"
#include "src/authoring/SelectParent.h"
#include "src/authoring/generators/GeneratorMovingPlatform.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/level/MovingPlatform.h"
#include "src/level/SoundEmitter.h"

namespace game {

// The cached references and the mesh are left out of this list and so start empty. A new setting
// has to be added here as well as in Fields(), or copies fall back to its default.
LevelMovingPlatform::LevelMovingPlatform(const LevelMovingPlatform& other)
    : ObstacleItem(other),
      BackbonePath(other),
      platformWidth(other.platformWidth),
      platformLength(other.platformLength),
      edgeSize(other.edgeSize),
      cornerSize(other.cornerSize),
      colliderPadding(other.colliderPadding),
      startRotation(other.startRotation),
      followPathRotation(other.followPathRotation),
      startDelay(other.startDelay),
      startT(other.startT),
      startDirection(other.startDirection),
      loopType(other.loopType),
      forwardDuration(other.forwardDuration),
      forwardPause(other.forwardPause),
      forwardCurve(other.forwardCurve),
      backwardsDuration(other.backwardsDuration),
      backwardsPause(other.backwardsPause),
      backwardsCurve(other.backwardsCurve) {}

engine::GameObject* LevelMovingPlatform::levelObject() {
  return GeneratedLevelObject(Layers::Default);
}

engine::GameObject* LevelMovingPlatform::platformObject() {
  return GeneratedChild(_platformObject, *levelObject(), PLATFORM_OBJECT_NAME,
                        Layers::TerrainDynamic);
}

// A cached component counts only while it sits on the current platform object. If that object has
// been made anew, the component is fetched from or added to the new one, so callers never get a
// part of the old slab.
template <class C>
C* LevelMovingPlatform::PlatformPart(engine::Ref<C>& cache) {
  engine::GameObject* platform = platformObject();
  C* held = cache.Get();
  if (!held || held->GetGameObject() != platform) {
    held = ObjectExtensions::GetOrAddComponent_<C>(*platform);
    cache = engine::Ref<C>(held);
  }
  return held;
}

engine::MeshFilter* LevelMovingPlatform::meshFilter() { return PlatformPart(_meshFilter); }
engine::MeshRenderer* LevelMovingPlatform::meshRenderer() { return PlatformPart(_meshRenderer); }
engine::BoxCollider* LevelMovingPlatform::collider() { return PlatformPart(_collider); }

engine::Vector3 LevelMovingPlatform::size() const {
  return engine::Vector3(platformWidth, PLATFORM_THICKNESS, platformLength);
}

void LevelMovingPlatform::Init() {
  if (!IsAuthoringEdit()) return;
  engine::GameObject* object = levelObject();
  // Done before the early return below, so an item that is already initialized still gets its
  // SelectParent.
  if (!object->GetComponent<SelectParent>()) object->AddComponent<SelectParent>();
  if (levelItemInitialized) return;
  LevelItem::Init();
  // A new item needs a first segment before Refresh; an item that already has backbones keeps its
  // authored path.
  if (!backbones) AddPathSegment();
  Refresh();
}

void LevelMovingPlatform::AddPathSegment() { BackbonePath::AddPathSegment(); }

bool LevelMovingPlatform::RemovePathSegment(int index) {
  return BackbonePath::RemovePathSegment(index, REFRESH_PATH_HEAD, GetName());
}

void LevelMovingPlatform::Refresh() {
  engine::GameObject* object = levelObject();
  // Found or made first, so that the clean-up spares it.
  engine::GameObject* platform = platformObject();
  if (object->GetTransform()->GetChildCount() > 0) DestroyChildrenKeeping(*object, platform);
  GetGameObject()->SetName(std::string(NAME_PREFIX) + std::to_string(instanceId));
  RefreshPath();
  RefreshLocation();
  RefreshPlatform();
}

void LevelMovingPlatform::RefreshPath() {
  BackbonePath::RefreshPath(nodeRezolution, REFRESH_PATH_HEAD, GetName(), engine::LogLevel::Info);
}

void LevelMovingPlatform::RefreshPlatform() {
  // The shape does not depend on the path, so it is rebuilt even when there are no nodes.
  RefreshShape();
  // Without nodes there is no start to stand on: the slab stays where it was.
  if (!HasNodes()) return;
  // A backward start mirrors the parameter: startT 0.25 stands at 0.25 with direction 1, but at
  // 0.75 with direction 0 or -1.
  const float t = startDirection > 0 ? startT : 1 - startT;
  const OrientedPoint start = GetPointOnPath(t);
  engine::Transform* platform = platformObject()->GetTransform();
  platform->SetLocalPosition(start.position);
  // startRotation is the right-hand factor, so it turns the slab within the path's own frame.
  // Swapping the factors would turn it about the level object's axes instead.
  platform->SetLocalRotation(followPathRotation ? start.rotation * startRotation : startRotation);
}

void LevelMovingPlatform::RefreshShape() {
  StartMeshes();
  // The sizes go into the mesh and the collider themselves, so any scale left on the object would
  // apply them a second time.
  platformObject()->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
  RefreshRendererMesh();
  RefreshCollider();
}

void LevelMovingPlatform::RefreshRendererMesh() {
  // The generator's settings are static and shared between its users, so they are reset and then
  // filled right before generating. All three sizes must be set before GenerateMesh is called.
  GeneratorMovingPlatform::ResetSettings();
  GeneratorMovingPlatform::size = size();
  GeneratorMovingPlatform::edgeSize = edgeSize;
  GeneratorMovingPlatform::cornerSize = cornerSize;
  // A refused setting leaves the last good slab and its figures in place.
  KeepMeshStats(GeneratorMovingPlatform::GenerateMesh(false, RendererMesh(meshForRenderer)),
                meshStats);
  ShowGeneratedMesh(*meshFilter(), *meshRenderer(), meshForRenderer);
}

void LevelMovingPlatform::RefreshCollider() {
  engine::BoxCollider* box = collider();
  // Centred at y = -0.6 with a height of 1.2, the box reaches from -1.2 to 0, which keeps its top
  // level with the slab's walking face.
  box->SetCenter(engine::Vector3(0, -PLATFORM_THICKNESS / 2, 0));
  // Padding comes off both sides: width 4 with padding 0.03 gives a box 3.94 wide. The height is
  // not padded.
  box->SetSize(engine::Vector3(platformWidth - 2 * colliderPadding, PLATFORM_THICKNESS,
                               platformLength - 2 * colliderPadding));
  box->SetSharedMaterial(GetPhysicsMaterial());
}

std::vector<std::shared_ptr<engine::Material>> LevelMovingPlatform::GetRendererMaterials() {
  return std::vector<std::shared_ptr<engine::Material>>(3);
}

std::shared_ptr<engine::PhysicsMaterial> LevelMovingPlatform::GetPhysicsMaterial() {
  return LoadPhysicsMaterial(PHYSICS_MATERIAL);
}

void LevelMovingPlatform::PrepareLevelSetup() {
  // The bake has moved the held one beside the item: looking it up again would make a new one
  // under the level object, destroyed with the item.
  engine::GameObject* held = _platformObject.Get();
  AddObjectToLevelSetup(held ? held : platformObject());
}

// Both refusals come before the platform is renamed, moved or given parts, so an item that is left
// out is abandoned without a half-built body.
void LevelMovingPlatform::PrepareForGame() {
  if (!HasNodes()) {
    engine::Log::Error(LogHead() +
                       "has no path nodes (no valid path segment); the item is left out of the "
                       "baked level");
    AbandonBake();
    return;
  }
  if (ReportRefusedMesh("platformWidth " + engine::Text::ToString(platformWidth) +
                        ", platformLength " + engine::Text::ToString(platformLength) +
                        ", edgeSize " + engine::Text::ToString(edgeSize) + ", cornerSize " +
                        engine::Text::ToString(cornerSize))) {
    AbandonBake();
    return;
  }
  // Both are fetched before MoveBeside. Afterwards the platform is no longer under the level
  // object, and meshRenderer() would look it up there again, so the rest of the bake uses these
  // pointers.
  engine::GameObject* platform = platformObject();
  engine::MeshRenderer* renderer = meshRenderer();
  platform->SetName(std::string(BAKED_NAME));
  MoveBeside(*platform);
  auto* body = ObjectExtensions::GetOrAddComponent_<engine::Rigidbody>(*platform);
  body->SetIsKinematic(true);
  AddSoundEmitter(*platform, SoundEmitterType::MovingPlatform);
  auto* part = ObjectExtensions::GetOrAddComponent_<MovingPlatform>(*platform);
  BindToLevel(*part);
  part->rigidbody = body;
  part->theRenderer = renderer;
  // The platform has left the level object by now, but the path is still authored relative to it,
  // so that transform is the one that turns the nodes into world poses.
  part->path = WorldPath(*levelObject()->GetTransform(), startRotation, followPathRotation);
  part->startDelay = startDelay;
  // Passed on as authored, together with the direction; the mirroring to 1 - startT is done only
  // for the preview.
  part->startT = startT;
  part->startDirection = startDirection;
  part->loopType = loopType;
  part->forwardDuration = forwardDuration;
  part->forwardPause = forwardPause;
  part->forwardCurve = forwardCurve;
  part->backwardsDuration = backwardsDuration;
  part->backwardsPause = backwardsPause;
  part->backwardsCurve = backwardsCurve;
  LevelItem::PrepareForGame();
}

engine::Vector2 LevelMovingPlatform::GetSurfaceDefaultRelativePosition(int surfaceIndex) {
  // The v for each surface in index order: the back end defaults to the path's start, the front
  // end to its end, and the sides and top to its middle.
  static constexpr float kV[5] = {0, 1, 0.5f, 0.5f, 0.5f};
  if (surfaceIndex < 0 || surfaceIndex >= 5) return engine::Vector2(0.5f, 0.5f);
  return engine::Vector2(0.5f, kV[surfaceIndex]);
}

// The relative y picks the node along the path, clamped to 0..1, and the relative x runs across
// the surface with 0.5 as its middle. startRotation and followPathRotation play no part here. An
// index outside 0..4 gives the zero pose, still converted to the requested space.
OrientedPoint LevelMovingPlatform::GetSurfacePoint(int surfaceIndex,
                                                   const engine::Vector2& relativePosition,
                                                   engine::Space relativeTo) {
  if (surfaceIndex < 0 || surfaceIndex >= 5) return InSpace(OrientedPoint::zero(), relativeTo);
  const BackboneNode node = GetBackboneNodeOnPath(engine::Mathf::Clamp01(relativePosition.y));
  const float u = relativePosition.x - 0.5f;
  const float w = platformWidth;
  const float l = platformLength;
  const engine::Vector3 up = engine::Vec3::UP;
  engine::Vector3 at;
  engine::Quaternion turn = engine::Quat::IDENTITY;
  // Each turn makes the point's forward axis face into the slab, and the signs of u make it grow
  // along the point's own right axis. For a 4 by 4 slab, surface 3 with relative x = 1 has u = 0.5
  // and lands at (2, 0, 2), the front right corner.
  switch (surfaceIndex) {
    case 0:
      at = engine::Vector3(u * w, 0, -l / 2);
      break;
    case 1:
      at = engine::Vector3(-u * w, 0, l / 2);
      turn = engine::Quat::AngleAxis(180, up);
      break;
    case 2:
      at = engine::Vector3(-w / 2, 0, -u * l);
      turn = engine::Quat::AngleAxis(90, up);
      break;
    case 3:
      at = engine::Vector3(w / 2, 0, u * l);
      turn = engine::Quat::AngleAxis(-90, up);
      break;
    default:
      // The top ignores relative x and stays on the centre line; the quarter turn about the right
      // axis points forward straight down.
      at = engine::Vector3(0, 0, 0);
      turn = engine::Quat::AngleAxis(90, engine::Vec3::RIGHT);
      break;
  }
  const OrientedPoint local(node.TransformPoint(at), node.rotation * turn);
  return InSpace(local, relativeTo);
}

OrientedPoint LevelMovingPlatform::GetVisualAnchoringPoint(int surfaceIndex) {
  // A relative x of 0.5 makes u zero, so the anchor sits in the middle of the chosen end or side.
  return GetSurfacePoint(surfaceIndex, engine::Vector2(0.5f, startT), engine::Space::World);
}

}  // namespace game
