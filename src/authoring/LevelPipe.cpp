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

void LevelPipe::Refresh() {
  type = ItemType::pipe;
  if (!name().starts_with(KEEP_NAME_PREFIX)) {
    GetGameObject()->SetName(std::string(NAME_PREFIX) + engine::Text::ToString(instanceId));
  }
  // The joint is tested where the item hangs now: the tools' pass has no frames whose
  // per-frame placement would have moved it there since its anchoring changed.
  RefreshLocation();
  CalculateInversConnect();
  RefreshShape();
  RefreshLocation();
}

bool LevelPipe::IsChained() {
  return (pivotSurfaceIndex == 0 || pivotSurfaceIndex == 1) && IsConnected(ItemType::pipe);
}

void LevelPipe::CalculateInversConnect() {
  terrainInversConnect = false;
  // Unlike terrain, a pipe's direction flag follows its parent's along the chain.
  if (IsChained()) {
    terrainInversConnect = (anchorSurfaceIndex == 0) != anchorParent->terrainInversConnect;
  }
}

void LevelPipe::RefreshRendererMesh() {
  if (!backbone) return;
  engine::Mesh& mesh = RendererMesh(name());
  GeneratorPipe::ResetSettings();
  GeneratorPipe::widthRezolution = meshWidthRezolution;
  GeneratorPipe::lengthRezolution = meshLengthRezolution;
  GeneratorPipe::triangulation = meshTriangulation;
  GeneratorPipe::backboneAlign = backboneVAlign;
  GeneratorPipe::fadeFrontMarginLeft = meshShrinkFrontMarginLeft;
  GeneratorPipe::fadeFrontMarginRight = meshShrinkFrontMarginRight;
  GeneratorPipe::fadeFrontBottom = meshShrinkFrontBottom;
  GeneratorPipe::fadeRearMarginLeft = meshShrinkRearMarginLeft;
  GeneratorPipe::fadeRearMarginRight = meshShrinkRearMarginRight;
  GeneratorPipe::fadeRearBottom = meshShrinkRearBottom;
  GeneratorPipe::stripAdvanceForward = pivotSurfaceIndex != 1;
  if (IsChained()) {
    if (const Slice3D* connect = anchorParent->GetSurfaceSlice(anchorSurfaceIndex)) {
      GeneratorPipe::connectSlice = *connect;
    }
    GeneratorPipe::inverseConnect = terrainInversConnect;
    if (appearance == TerrainAppearance::Normal) {
      GeneratorPipe::connectDisplacement = GetCumulatedConnectDisplacement().x;
    }
  }
  Slice3D first;
  Slice3D last;
  if (auto stats = GeneratorPipe::GenerateRendererMesh(outsideResolutionRenderer, *backbone, mesh,
                                                       first, last)) {
    meshStats = *stats;
    slice0 = std::move(first);
    slice1 = std::move(last);
  }
  ShowRendererMesh(true);
}

void LevelPipe::RefreshColliderMesh() {
  if (!backbone) return;
  bool created = false;
  engine::Mesh& mesh = ColliderMesh(name() + "_collider", &created);
  engine::MeshCollider* collider = meshCollider();
  if (created && collider) {
    collider->SetSharedMesh(meshForCollider);
    collider->SetSharedMaterial(GetPhysicsMaterial());
  }
  GeneratorPipe::ResetSettings();
  GeneratorPipe::widthRezolution = colliderWidthRezolution;
  GeneratorPipe::lengthRezolution = colliderLengthRezolution;
  GeneratorPipe::triangulation = colliderTriangulation;
  GeneratorPipe::backboneAlign = backboneVAlign;
  GeneratorPipe::fadeFrontBottom = meshShrinkFrontBottom;
  GeneratorPipe::fadeRearBottom = meshShrinkRearBottom;
  Slice3D discarded0;
  Slice3D discarded1;
  if (auto stats = GeneratorPipe::GenerateColliderMesh(outsideResolutionCollider, *backbone, mesh,
                                                       discarded0, discarded1)) {
    colliderStats = *stats;
  }
  if (collider) collider->SetSharedMesh(meshForCollider);
}

OrientedPoint LevelPipe::GetRectangleSurfacePoint(const engine::Vector2& relativePosition,
                                                  const OrientedPoint& center, float width,
                                                  float height) {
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
    object->SetLayer(Layers::Obstacle);
    object->SetTag(std::string(PIPE_TAG));
    auto* pipe = object->AddComponent<Pipe>();
    pipe->SetLevel(LevelController::level());
    pipe->theRenderer = meshRenderer();
  }
  LevelItem::PrepareForGame();
}

}  // namespace game
