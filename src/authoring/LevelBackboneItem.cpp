/*
 * Rebuilds a swept piece's renderer and collider meshes from its backbone and answers pose queries
 * from the frames sampled on the way. RefreshPiece fixes the order: place, test the joint, build
 * the shape, place again. RefreshShape samples colliderNodes before it asks the derived class for
 * the meshes, and the surface queries read those same frames.
 */
#include "src/authoring/LevelBackboneItem.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/math/Quat.h"

namespace game {

namespace {

engine::Quaternion QuarterTurnAboutX() {
  return engine::Quat::AngleAxis(90.0f, engine::Vector3(1.0f, 0.0f, 0.0f));
}

}  // namespace

const Slice3D* LevelBackboneItem::GetSurfaceSlice(int surfaceIndex) {
  // Both slices stay empty until a renderer sweep fills them, so null is an ordinary answer that
  // callers must test for.
  if (surfaceIndex == 0) return slice0 ? &*slice0 : nullptr;
  if (surfaceIndex == 1) return slice1 ? &*slice1 : nullptr;
  return LevelMeshItem::GetSurfaceSlice(surfaceIndex);
}

void LevelBackboneItem::CreateDefaults() {
  if (!backbone) backbone.emplace();
}

void LevelBackboneItem::RefreshPiece(ItemType kind, std::string_view namePrefix) {
  type = kind;
  if (!name().starts_with(KEEP_NAME_PREFIX)) {
    GetGameObject()->SetName(std::string(namePrefix) + engine::Text::ToString(instanceId));
  }
  // The joint is tested where the item hangs now: the tools' pass has no frames whose
  // per-frame placement would have moved it there since its anchoring changed.
  RefreshLocation();
  // Must come before RefreshShape, because the renderer sweep of a chained piece reads
  // terrainInversConnect.
  CalculateInversConnect();
  RefreshShape();
  RefreshLocation();
}

void LevelBackboneItem::RefreshShape() {
  if (backbone) backbone->SetDirty();
  if (!backbone || !backbone->IsValid()) {
    engine::Log::Warning(std::string(RefreshShapeLogName()) +
                         " Canceled! Backbone not valid for '" + name() + "'");
    editorWarningInvalidBackbone = true;
    // Leaving here keeps the frames, meshes and slices of the last valid refresh in place.
    return;
  }
  editorWarningInvalidBackbone = false;
  colliderLengthRezolution = meshLengthRezolution;
  colliderWidthRezolution = meshWidthRezolution;
  colliderTriangulation = meshTriangulation;
  colliderNodes = backbone->GetNodes(meshLengthRezolution, -1.0f, -1.0f);
  RefreshRendererMesh();
  RefreshColliderMesh();
}

engine::Vector3 LevelBackboneItem::GetBackboneCenterDisplacement(const BackboneNode& node,
                                                                 HorizontalAlign align) {
  // A section 4 wide gives x = 2 for Right and x = -2 for Left. Callers subtract this offset to
  // get from the backbone to the section's middle.
  const float half = node.width / 2.0f;
  if (align == HorizontalAlign::Right) return {half, 0.0f, 0.0f};
  if (align == HorizontalAlign::Left) return {-half, 0.0f, 0.0f};
  return {0.0f, 0.0f, 0.0f};
}

const std::vector<BackboneNode>* LevelBackboneItem::SurfaceFrames() {
  if (!colliderNodes.empty()) return &colliderNodes;
  if (backbone && backbone->IsValid()) {
    colliderNodes = backbone->GetNodes(colliderLengthRezolution, -1.0f, -1.0f);
    if (!colliderNodes.empty()) return &colliderNodes;
  }
  engine::Log::Warning(
      "TerrainBlock->GetSurfacePoint: Backbone not valid and no previous valid "
      "state found for '" +
      name() + "'. Returning Zero ... ");
  if (backbone) backbone->SetDirty();
  return nullptr;
}

OrientedPoint LevelBackboneItem::EndSurfaceCenter(int surfaceIndex) const {
  // Reads the frames without a check, so SurfaceFrames must have returned non-null first. An index
  // other than 0 means the last frame.
  const BackboneNode& frame = surfaceIndex == 0 ? colliderNodes.front() : colliderNodes.back();
  const engine::Vector3 center =
      frame.TransformPoint(-GetBackboneCenterDisplacement(frame, backboneHAlign));
  return surfaceIndex == 0 ? OrientedPoint(center, frame.rotation)
                           : OrientedPoint(center, frame.rotation * R180());
}

OrientedPoint LevelBackboneItem::GetTopSurfacePoint(const engine::Vector2& relativePosition) {
  if (!SurfaceFrames()) return OrientedPoint::zero();
  // A non-null result is always the address of colliderNodes with at least one frame in it, so
  // front() below has an element.
  const std::vector<BackboneNode>& frames = colliderNodes;
  const float y = std::clamp(relativePosition.y, 0.0f, 1.0f);
  BackboneNode frame = frames.front();
  for (size_t i = 1; i < frames.size(); ++i) {
    // Stops at the first frame whose t reaches y. With frames at t = 0, 0.5 and 1 and y = 0.75,
    // that is i = 2 with a weight of 0.25 / 0.5 = 0.5.
    if (frames[i].t < y) continue;
    const float span = frames[i].t - frames[i - 1].t;
    // Neighbouring frames with equal t would divide by zero; weight 0 takes the earlier one.
    frame = BackboneNode::Lerp(frames[i - 1], frames[i],
                               span != 0.0f ? (y - frames[i - 1].t) / span : 0.0f);
    break;
  }
  const float w = frame.width;
  const engine::Vector3 d = GetBackboneCenterDisplacement(frame, backboneHAlign);
  // On a width of 4, x = 0.25 gives 1 - 2 = -1 from the middle; with Right alignment d.x = 2 moves
  // it to -3 in the frame's space. Unlike y, x is not clamped.
  const engine::Vector3 position =
      frame.TransformPoint({relativePosition.x * w - w / 2.0f - d.x, -d.y, -d.z});
  return OrientedPoint(position, frame.rotation * QuarterTurnAboutX());
}

void LevelBackboneItem::WarnInvalidShape() const {
  if (!editorWarningInvalidBackbone) return;
  // The vertex count left by the last successful sweep tells an old shape from none at all.
  const std::string what = meshStats.vertices > 0
                               ? "' is baked with the shape of its last valid backbone"
                               : "' has no shape: its backbone was never valid";
  engine::Log::Warning(std::string(GetType().name) + ": '" + name() + what);
}

OrientedPoint LevelBackboneItem::ToSpace(const OrientedPoint& selfPose, engine::Space relativeTo) {
  return relativeTo == engine::Space::World ? TransformOrientedPoint(selfPose) : selfPose;
}

}  // namespace game
