/*
 * Turns an item's stored anchoring (parent, surface point, pivot, offsets) into scene transforms,
 * and walks the tree those anchorings form. The setters change only fields; RefreshLocation
 * settles offsets against the cached world pose, and UpdateSceneTransfom then writes the
 * transforms, so an edit shows in the scene at the next refresh. TransformPoint reads the level
 * object's current transform, so a parent has to be refreshed before the children that hang on it.
 * The recursive walks share one Walk from the root down, which ends them even when the lists loop.
 */
#include "src/authoring/LevelItem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "src/authoring/AuthoringMode.h"
#include "src/authoring/LevelController.h"
#include "src/foundation/TransformExtensions.h"
#include "src/level/Level.h"

namespace game {

namespace {

using engine::Quat;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Compared with a strict less-than, so a displacement of exactly 0.1 already ends a chain.
constexpr float CONNECT_TOLERANCE = 0.1f;

const std::string& NameOf(const LevelItem* item) {
  static const std::string none = "null";
  return item && item->GetGameObject() ? item->GetName() : none;
}

}  // namespace

Quaternion LevelItem::R180() { return Quat::AngleAxis(180.0f, engine::Vec3::UP); }

bool LevelItem::Walk::Enter(const LevelItem* item, const LevelItem* from) {
  // insert reports false for an item already in the set, so testing and marking are one step.
  if (visited.insert(item).second) return true;
  if (!reported) {
    reported = true;
    engine::Log::Error("[LevelItem] children lists loop: '" + NameOf(item) +
                       "' is reached again from '" + NameOf(from) +
                       "' (the children lists loop or list it twice); the walk skips it");
  }
  return false;
}

// --- virtual operations ---

engine::GameObject* LevelItem::levelObject() { return _levelObject.Get(); }

void LevelItem::Awake() {
  if (!IsAuthoringEdit()) return;
  const int current = GetInstanceID();
  // An item with no id yet adopts the current one, which also makes the copy test below fail for
  // it.
  if (instanceId == 0) instanceId = current;
  // Our ids are positive, so this only fires for copies made by tools with negative ids.
  if (instanceId != current && current < 0) {
    // A copy arrives with the id stored in its source: stored 120 and current -48 means a copy.
    // Taking over the new id first keeps a later Awake from treating the item as a copy again.
    instanceId = current;
    if (cloned) {
      cloned = false;
    } else {
      // Skipped when cloned was set; that flag is used up by one Awake, so a later copy of this
      // item is repaired as usual.
      OnDuplicated();
    }
  }
  Init();
}

void LevelItem::Update() {
  if (!IsAuthoringEdit()) return;
  RefreshLocation();
}

void LevelItem::OnDestroy() {
  if (!IsAuthoringEdit() || preparingForGame) return;
  if (LevelItem* parent = anchorParent.Get()) parent->RemoveAnchoredChild(this);
}

// The guard flag is listed in Fields with the pivot point, so an item restored with both keeps its
// edited pivot instead of falling back to the surface default.
void LevelItem::Init() {
  if (levelItemInitialized) return;
  pivotSurfacePoint = GetSurfaceDefaultRelativePosition(pivotSurfaceIndex);
  levelItemInitialized = true;
}

void LevelItem::Refresh() { RefreshLocation(); }

void LevelItem::RefreshLocation() {
  // Scene parenting comes first and the transform write last, because the write needs the offsets
  // settled in between.
  AssureSceneParenting();
  const LevelItem* parent = anchorParent.Get();
  if (parent && parent->lockChildrenPosition) {
    // Under a locking parent the cached world position wins: the offset is recomputed from it, so
    // the item stays put while the parent moves. Otherwise the offset wins and the cache follows.
    // Rotation is decided separately below, so a parent can lock just one of the two.
    SetPosition(worldPosition, EditSpace::World);
  } else {
    worldPosition = GetPosition(EditSpace::World);
  }
  if (parent && parent->lockChildrenRotation) {
    SetRotation(worldRotation, EditSpace::World);
  } else {
    worldRotation = GetRotation(EditSpace::World);
  }
  UpdateSceneTransfom();
}

void LevelItem::PrepareLevelSetup() {
  if (!canHaveLevelSetup || levelSetup == LevelSetup::Default) return;
  engine::GameObject* object = levelObject();
  if (!object) {
    engine::Log::Error("LevelItem|PrepareLevelSetup - levelObject is null: " + GetName());
    return;
  }
  // Registration does not detach the object; if it is still a child of the item, it goes down with
  // it in PrepareForGame.
  AddObjectToLevelSetup(object);
  if (object->GetTransform()->GetParent() == GetTransform()) {
    engine::Log::Warning(
        "LevelItem|PrepareLevelSetup - levelObject will be detroyed with parent: " + GetName());
  }
}

void LevelItem::PrepareForGame() {
  PrepareLevelSetup();
  // The item goes with its object here, so no member may be touched after this call.
  engine::DestroyImmediate(GetGameObject());
}

Vector2 LevelItem::GetSurfaceDefaultRelativePosition(int surfaceIndex) {
  (void)surfaceIndex;
  return Vector2(0.5f, 0.5f);
}

OrientedPoint LevelItem::GetSurfacePoint(int surfaceIndex, const Vector2& relativePosition,
                                         engine::Space relativeTo) {
  (void)surfaceIndex;
  (void)relativePosition;
  (void)relativeTo;
  // UpdateSceneTransfom calls this for an item that has a level object, and
  // GetParentAnchoringPoint calls it on the parent, so a type without an override can be refreshed
  // only while it has no level object and is nobody's anchor.
  throw std::logic_error("GetSurfacePoint not implemented for: " + GetName());
}

int LevelItem::GetSurfacesCount() {
  throw std::logic_error("GetAnchoringSurfacesCount not implemented for: " + GetName());
}

const Slice3D* LevelItem::GetSurfaceSlice(int surfaceIndex) {
  (void)surfaceIndex;
  return nullptr;
}

OrientedPoint LevelItem::GetVisualAnchoringPoint(int surfaceIndex) {
  return GetSurfacePoint(surfaceIndex, Vector2(0.5f, 0.5f), engine::Space::World);
}

// --- placement ---

Vector3 LevelItem::TransformPoint(const Vector3& point) {
  engine::GameObject* object = levelObject();
  const engine::Transform* frame = object ? object->GetTransform() : GetTransform();
  return TransformExtensions::TransformPointUnscaled_(*frame, point);
}

OrientedPoint LevelItem::TransformOrientedPoint(const OrientedPoint& orientedPoint) {
  // The level object's rotation stands on the left, so the point's own rotation is applied first,
  // within the level object's space.
  return OrientedPoint(TransformPoint(orientedPoint.position),
                       GetLevelObjectRotation() * orientedPoint.rotation);
}

Quaternion LevelItem::GetLevelObjectRotation() {
  engine::GameObject* object = levelObject();
  return (object ? object->GetTransform() : GetTransform())->GetRotation();
}

Quaternion LevelItem::GetLevelObjectLocalRotation() {
  engine::GameObject* object = levelObject();
  return object ? object->GetTransform()->GetLocalRotation() : Quat::IDENTITY;
}

OrientedPoint LevelItem::GetParentAnchoringPoint() {
  LevelItem* parent = anchorParent.Get();
  // The world anchor is pre-turned by R180 so that the second half turn in GetAnchorFrame cancels
  // it. Offsets of an unparented item are therefore plain world coordinates: (2, 0, 5) puts it at
  // (2, 0, 5).
  if (!parent) return OrientedPoint(engine::Vec3::ZERO, R180());
  return parent->GetSurfacePoint(anchorSurfaceIndex, anchorSurfacePoint, engine::Space::World);
}

OrientedPoint LevelItem::GetAnchorFrame() {
  const OrientedPoint anchor = GetParentAnchoringPoint();
  // Multiplying on the right turns about the anchoring point's own up axis, not the world's. With
  // y up, an offset of (1, 2, 3) lies at (-1, 2, -3) as the anchoring point sees it.
  return OrientedPoint(anchor.position, anchor.rotation * R180());
}

Vector3 LevelItem::GetPosition(EditSpace space) {
  switch (space) {
    case EditSpace::World:
      return GetAnchorFrame().TransformPoint(offsetPosition);
    case EditSpace::Parent:
      return offsetPosition;
    case EditSpace::Pivot: {
      const OrientedPoint anchor = GetParentAnchoringPoint();
      const OrientedPoint frame(anchor.position, anchor.rotation * R180());
      // Pivot space has its origin at the anchoring point, not at the item, with axes turned by
      // offsetRotation. The result is the offset with that rotation undone: for a half turn about
      // up, offset (1, 0, 0) reads as (-1, 0, 0).
      const OrientedPoint pivot(anchor.position, frame.rotation * offsetRotation);
      return pivot.InverseTransformPoint(frame.TransformPoint(offsetPosition));
    }
  }
  return engine::Vec3::ZERO;
}

void LevelItem::SetPosition(const Vector3& position, EditSpace space) {
  switch (space) {
    case EditSpace::World:
      offsetPosition = GetAnchorFrame().InverseTransformPoint(position);
      return;
    case EditSpace::Parent:
      offsetPosition = position;
      return;
    case EditSpace::Pivot: {
      const OrientedPoint anchor = GetParentAnchoringPoint();
      // Uses the current offsetRotation, so when both change, set the rotation before a
      // pivot-space position.
      const OrientedPoint pivot(anchor.position, anchor.rotation * R180() * offsetRotation);
      SetPosition(pivot.TransformPoint(position), EditSpace::World);
      return;
    }
  }
}

Quaternion LevelItem::GetRotation(EditSpace space) {
  switch (space) {
    case EditSpace::World:
      return GetAnchorFrame().rotation * offsetRotation;
    case EditSpace::Parent:
      return offsetRotation;
    case EditSpace::Pivot:
      // Pivot space turns with the item, so its rotation there is identity by definition, and
      // setting it in SetRotation changes nothing.
      return Quat::IDENTITY;
  }
  return Quat::IDENTITY;
}

void LevelItem::SetRotation(const Quaternion& rotation, EditSpace space) {
  switch (space) {
    case EditSpace::World:
      // Solves frame * offset = rotation for the offset; the inverse must stand on the left
      // because quaternion products do not commute.
      offsetRotation = Quat::Inverse(GetAnchorFrame().rotation) * rotation;
      return;
    case EditSpace::Parent:
      offsetRotation = rotation;
      return;
    case EditSpace::Pivot:
      return;
  }
}

// Under a locking parent a refresh overwrites the offsets from these cached values, so offsets
// edited there survive only if this runs before the next refresh.
void LevelItem::UpdateWorldLocation() {
  worldPosition = GetPosition(EditSpace::World);
  worldRotation = GetRotation(EditSpace::World);
}

// Moves the pivot to another surface point. lockWorld keeps the geometry in place and takes
// precedence; lockParent alone keeps the offsets, so the geometry shifts instead; with neither,
// the offsets are reset to zero and identity.
void LevelItem::SetPivot(int newPivotSurfaceIndex, const Vector2& newPivotSurfacePoint,
                         bool lockWorld, bool lockParent) {
  if (lockWorld) {
    // Both points are measured before the pivot fields change, while the scene still shows the old
    // pivot. Their difference in the anchor frame moves the item's origin along: a new point 2
    // further on x takes offsetPosition.x from 1 to 3.
    const OrientedPoint before =
        GetSurfacePoint(pivotSurfaceIndex, pivotSurfacePoint, engine::Space::World);
    const OrientedPoint after =
        GetSurfacePoint(newPivotSurfaceIndex, newPivotSurfacePoint, engine::Space::World);
    const OrientedPoint frame = GetAnchorFrame();
    offsetPosition +=
        frame.InverseTransformPoint(after.position) - frame.InverseTransformPoint(before.position);
    offsetRotation = offsetRotation * Quat::Inverse(before.rotation) * after.rotation;
  } else if (!lockParent) {
    offsetPosition = engine::Vec3::ZERO;
    offsetRotation = Quat::IDENTITY;
  }
  pivotSurfaceIndex = newPivotSurfaceIndex;
  pivotSurfacePoint = newPivotSurfacePoint;
}

void LevelItem::SetParentAchoringPoint(LevelItem* anchoringParent, int anchoringSurfaceIndex,
                                       const Vector2& anchoringSurfacePoint, bool lockWorld,
                                       bool lockParent) {
  // Where the item stands before the new anchoring moves its frame.
  const Vector3 position = GetTransform()->GetPosition();
  const Quaternion rotation = GetTransform()->GetRotation();
  // Leaving the old list before joining the new one keeps a single entry even when both parents
  // are the same item; the entry then moves to the end of the list. A null new parent anchors the
  // item to the world.
  if (LevelItem* parent = anchorParent.Get()) parent->RemoveAnchoredChild(this);
  anchorParent = engine::Ref<LevelItem>(anchoringParent);
  anchorSurfaceIndex = anchoringSurfaceIndex;
  anchorSurfacePoint = anchoringSurfacePoint;
  if (anchoringParent) anchoringParent->AddAnchoredChild(this);
  if (lockWorld) {
    // The frame must be read after the anchor fields are replaced, since the old pose is being
    // expressed in the new frame.
    const OrientedPoint frame = GetAnchorFrame();
    offsetPosition = frame.InverseTransformPoint(position);
    offsetRotation = Quat::Inverse(frame.rotation) * rotation;
  } else if (!lockParent) {
    offsetPosition = engine::Vec3::ZERO;
    offsetRotation = Quat::IDENTITY;
  }
}

// Measures from surface centre to surface centre, ignoring the stored anchorSurfacePoint and
// pivotSurfacePoint; the result is in the anchor frame's axes.
Vector3 LevelItem::GetConnectDisplacement() {
  LevelItem* parent = anchorParent.Get();
  if (!parent) return engine::Vec3::ZERO;
  const OrientedPoint anchor =
      parent->GetSurfacePoint(anchorSurfaceIndex, Vector2(0.5f, 0.5f), engine::Space::World);
  const OrientedPoint frame(anchor.position, anchor.rotation * R180());
  const OrientedPoint pivot =
      GetSurfacePoint(pivotSurfaceIndex, Vector2(0.5f, 0.5f), engine::Space::World);
  return frame.InverseTransformPoint(pivot.position);
}

Vector3 LevelItem::GetCumulatedConnectDisplacement() {
  // Each joint's displacement, from this item up the chain; summed from the far end so the sum
  // is the one the chain's own recursion would give.
  std::vector<Vector3> joints;
  Walk walk;
  walk.Enter(this, nullptr);
  for (LevelItem* item = this;;) {
    LevelItem* parent = item->anchorParent.Get();
    if (!parent || parent->type == ItemType::undefined) break;
    const Vector3 d = item->GetConnectDisplacement();
    // x is not limited, and the joint that fails is left out: (2, 0, 0), (3, 0.05, 0), (1, 0.3, 0)
    // sum to (5, 0.05, 0). Written as a negated test so that a NaN also ends the chain.
    if (!(std::fabs(d.y) < CONNECT_TOLERANCE && std::fabs(d.z) < CONNECT_TOLERANCE)) break;
    joints.push_back(d);
    // Tested after the push, so in a looped chain the joint that closes the loop still counts
    // once.
    if (!walk.Enter(parent, item)) break;
    item = parent;
  }
  Vector3 sum = engine::Vec3::ZERO;
  for (auto it = joints.rbegin(); it != joints.rend(); ++it) sum = *it + sum;
  return sum;
}

// --- children ---

void LevelItem::AddAnchoredChild(LevelItem* item) {
  // Neither checks for duplicates nor sets item's anchorParent; the caller keeps both sides of the
  // link in step.
  anchoredChildren.push_back(engine::Ref<LevelItem>(item));
}

bool LevelItem::RemoveAnchoredChild(LevelItem* item) {
  const auto found =
      std::find_if(anchoredChildren.begin(), anchoredChildren.end(),
                   [item](const engine::Ref<LevelItem>& c) { return c.Get() == item; });
  if (found == anchoredChildren.end()) return false;
  // Erases just the first match and keeps the order of the rest.
  anchoredChildren.erase(found);
  return true;
}

bool LevelItem::HasChild(const LevelItem* item) const {
  return std::any_of(anchoredChildren.begin(), anchoredChildren.end(),
                     [item](const engine::Ref<LevelItem>& c) { return c.Get() == item; });
}

std::vector<engine::Ref<LevelItem>> LevelItem::GetAnchoredChildren() const {
  return anchoredChildren;
}

void LevelItem::GetAnchoredChildrenRecursive(std::vector<LevelItem*>& allChildren) {
  Walk walk;
  walk.Enter(this, nullptr);
  CollectDescendants(allChildren, walk);
}

void LevelItem::CollectDescendants(std::vector<LevelItem*>& allChildren, Walk& walk) {
  // Siblings are all entered before any is descended into: with B and C under this item and D
  // under B, the order is B, C, D. The second loop needs this list, because entering the same
  // children again would skip them as repeats.
  std::vector<LevelItem*> added;
  for (const engine::Ref<LevelItem>& ref : anchoredChildren) {
    LevelItem* child = ref.Get();
    if (!child || !walk.Enter(child, this)) continue;
    allChildren.push_back(child);
    added.push_back(child);
  }
  for (LevelItem* child : added) child->CollectDescendants(allChildren, walk);
}

bool LevelItem::ExistsInChildren(const LevelItem* item) {
  Walk walk;
  walk.Enter(this, nullptr);
  return SearchDescendants(item, walk);
}

bool LevelItem::SearchDescendants(const LevelItem* item, Walk& walk) {
  for (const engine::Ref<LevelItem>& ref : anchoredChildren) {
    LevelItem* child = ref.Get();
    if (!child) continue;
    // Tested before the visited set: the root finds itself below itself this way.
    if (child == item) return true;
    if (!walk.Enter(child, this)) continue;
    if (child->SearchDescendants(item, walk)) return true;
  }
  return false;
}

void LevelItem::RefreshWithChildren() {
  Walk walk;
  walk.Enter(this, nullptr);
  RefreshTree(walk);
}

void LevelItem::RefreshTree(Walk& walk) {
  // Runs before the children because their anchor frames are taken from this item's surface
  // points; in the other order they would be placed against its previous pose.
  Refresh();
  // A copy: a refresh may re-anchor.
  const std::vector<engine::Ref<LevelItem>> children = anchoredChildren;
  for (const engine::Ref<LevelItem>& ref : children) {
    LevelItem* child = ref.Get();
    if (!child || !walk.Enter(child, this)) continue;
    child->RefreshTree(walk);
  }
}

// --- bake and bookkeeping ---

void LevelItem::AddObjectToLevelSetup(engine::GameObject* object) {
  if (!canHaveLevelSetup || levelSetup == LevelSetup::Default) return;
  // With no current level, or no list for this setup, the object is silently left unregistered.
  Level* level = LevelController::level();
  if (!level) return;
  if (auto* list = level->GetSetupList(levelSetup)) {
    list->push_back(engine::Ref<engine::GameObject>(object));
  }
}

void LevelItem::OnDuplicated() {
  // The copied list names the source's children, which still point to the source as their parent.
  // The link upward was copied too, but the parent's list lacks the copy, so it is added there.
  anchoredChildren.clear();
  if (LevelItem* parent = anchorParent.Get()) parent->AddAnchoredChild(this);
  // The shift keeps the copy from hiding inside its source: (4, 0, 2) becomes (5, 1, 3).
  SetPosition(GetPosition(EditSpace::World) + Vector3(1.0f, 1.0f, 1.0f), EditSpace::World);
}

void LevelItem::AssureSceneParenting() {
  engine::GameObject* root = LevelController::parentLevelObject();
  if (!root) return;
  engine::Transform* rootTransform = root->GetTransform();
  if (GetTransform()->GetParent() != rootTransform) GetTransform()->SetParent(rootTransform);
}

void LevelItem::UpdateSceneTransfom() {
  if (engine::GameObject* object = levelObject()) {
    const OrientedPoint pivot =
        GetSurfacePoint(pivotSurfaceIndex, pivotSurfacePoint, engine::Space::Self);
    const Vector3& offset = pivotSurfacePointOffset;
    // Places the level object by the inverse of its pivot pose, so that the shifted pivot lands on
    // the item's origin. For an unrotated pivot at (0, 2, 0) with offset (0, 0, 1), shifted is (0,
    // 2, -1) and the local position becomes (0, -2, 1).
    const Vector3 shifted = pivot.TransformPoint(Vector3(offset.x, offset.y, -offset.z));
    const Quaternion undo = Quat::Inverse(pivot.rotation);
    engine::Transform* t = object->GetTransform();
    t->SetLocalPosition(undo * -shifted);
    t->SetLocalRotation(undo);
  }
  const OrientedPoint frame = GetAnchorFrame();
  engine::Transform* self = GetTransform();
  self->SetPositionAndRotation(frame.TransformPoint(offsetPosition),
                               frame.rotation * offsetRotation);
  // Points are transformed without scale, so any scale left on the item would pull its visible
  // geometry away from its surface points.
  self->SetLocalScale(engine::Vec3::ONE);
}

}  // namespace game
