/*
 * Sweeps a tube along the backbone for drawing and for collision, and bakes it into a runtime
 * Pipe. Init and Refresh pass straight to the shared base code. The direction flag and the
 * renderer sweep both rely on IsChained, so they agree on whether this pipe continues its parent.
 * Surfaces 0 and 1 are the ends, and 2 is the top.
 */
#include "src/authoring/LevelPipe.h"

#include <utility>

#include "engine/base/Text.h"
#include "src/authoring/GeneratorPipe.h"
#include "src/authoring/LevelController.h"
#include "src/foundation/Layers.h"
#include "src/level/Level.h"
#include "src/level/Pipe.h"

namespace game {

int LevelPipe::LevelObjectLayer() const { return Layers::Obstacle; }

void LevelPipe::Init() { InitMeshItem(); }

void LevelPipe::Refresh() { RefreshPiece(ItemType::pipe, NAME_PREFIX); }

// A true result also means anchorParent is set, because IsConnected rejects a missing parent;
// CalculateInversConnect relies on that.
bool LevelPipe::IsChained() {
  return (pivotSurfaceIndex == 0 || pivotSurfaceIndex == 1) && IsConnected(ItemType::pipe);
}

void LevelPipe::CalculateInversConnect() {
  terrainInversConnect = false;
  // Unlike terrain, a pipe's direction flag follows its parent's along the chain.
  if (IsChained()) {
    // The parent's flag must already be up to date. On end 0 of a parent with false this gives
    // true; a further pipe on end 0 of this one gives true != true, so false, and on end 1 it
    // gives true.
    terrainInversConnect = (anchorSurfaceIndex == 0) != anchorParent->terrainInversConnect;
  }
}

void LevelPipe::RefreshRendererMesh() {
  SweepRendererMesh<GeneratorPipe>(backboneVAlign, IsChained(), true,
                                   [&](engine::Mesh& mesh, Slice3D& first, Slice3D& last) {
                                     return GeneratorPipe::GenerateRendererMesh(
                                         outsideResolutionRenderer, *backbone, mesh, first, last);
                                   });
}

void LevelPipe::RefreshColliderMesh() {
  // The collider has its own resolution, so its outline can differ from the drawn one.
  SweepColliderMesh<GeneratorPipe>(backboneVAlign,
                                   [&](engine::Mesh& mesh, Slice3D& first, Slice3D& last) {
                                     return GeneratorPipe::GenerateColliderMesh(
                                         outsideResolutionCollider, *backbone, mesh, first, last);
                                   });
}

OrientedPoint LevelPipe::GetRectangleSurfacePoint(const engine::Vector2& relativePosition,
                                                  const OrientedPoint& center, float width,
                                                  float height) {
  // With width 4 and height 2, (1, 0.5) lands 2 along the centre's x axis, and (0.5, 0.5) is the
  // centre itself.
  return OrientedPoint(center.TransformPoint({(relativePosition.x - 0.5f) * width,
                                              (relativePosition.y - 0.5f) * height, 0.0f}),
                       center.rotation);
}

OrientedPoint LevelPipe::GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                         engine::Space relativeTo) {
  if (!SurfaceFrames()) return OrientedPoint::zero();
  OrientedPoint pose = OrientedPoint::zero();
  if (surfaceIndex == 0 || surfaceIndex == 1) {
    // An end of a pipe is a single point: the relative position has no effect.
    pose = GetRectangleSurfacePoint(relativePosition, EndSurfaceCenter(surfaceIndex), 0.0f, 0.0f);
  } else if (surfaceIndex == 2) {
    pose = GetTopSurfacePoint(relativePosition);
  }
  // Any other surface index arrives here with the zero pose, which is still converted to the
  // requested space.
  return ToSpace(pose, relativeTo);
}

std::vector<std::shared_ptr<engine::Material>> LevelPipe::GetRendererMaterials() {
  return std::vector<std::shared_ptr<engine::Material>>(1);
}

std::shared_ptr<engine::PhysicsMaterial> LevelPipe::GetPhysicsMaterial() {
  return LoadPhysicsMaterial(PHYSICS_MATERIAL);
}

void LevelPipe::PrepareForGame() {
  WarnInvalidShape();
  if (engine::GameObject* object = BakeLevelObject(std::string(PIPE_TAG))) {
    // Set again because levelObject() gives the layer just to a child it creates; one adopted by
    // name may carry another.
    object->SetLayer(Layers::Obstacle);
    object->SetTag(std::string(PIPE_TAG));
    auto* pipe = object->AddComponent<Pipe>();
    pipe->SetLevel(LevelController::level());
    // Still finds the renamed and moved object, since levelObject() returns its cached reference.
    pipe->theRenderer = meshRenderer();
  }
  LevelItem::PrepareForGame();
}

}  // namespace game
