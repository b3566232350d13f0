#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "src/authoring/items/ObstacleItem.h"
#include "src/foundation/CurveType.h"
#include "src/level/Hammer.h"
#include "src/level/MovingObject.h"

namespace game {

// A hammer swinging about its hinge, its handle and head sized by the designer. The preview is
// generated (GeneratorHammer) and stands at the swing's start; the bake hands the hammer object
// to a kinematic Hammer part, dressed in the hammer look. Meshes are named by the hammer's sizes,
// so the level root lets equal hammers share one renderer and one collider mesh.
class LevelHammer : public ObstacleItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelHammer";
  static constexpr std::string_view HAMMER_NAME = "Hammer";
  static constexpr int CAPSULES = 3;
  // The look the bake puts on a hammer whose slots are still empty, one material per sub-mesh.
  static constexpr std::string_view MATERIALS_PATH = "Prefabs/_Authoring/Materials/Hammer";

  float handleDiameter = 0.25f;
  float hammerLength = 5;
  float headDiameter = 1;
  float headLength = 2;
  bool useCylinderCollider = false;
  float rotationAngle = 15;
  float startDelay = 0;
  float startT = 0.5f;
  bool startBackwards = false;
  MovingObject::LoopType loopType = MovingObject::LoopType::yoyo;
  float forwardDuration = 1;
  CurveType forwardCurve = CurveType::Linear;
  float forwardPause = 0;
  float backwardsDuration = 1;
  CurveType backwardsCurve = CurveType::Linear;
  float backwardsPause = 0;

  LevelHammer() = default;
  // A copy keeps every setting but makes its own meshes and finds its own pieces: reshaping it
  // must not reshape the hammer it was copied from.
  LevelHammer(const LevelHammer& other)
      : ObstacleItem(other),
        handleDiameter(other.handleDiameter),
        hammerLength(other.hammerLength),
        headDiameter(other.headDiameter),
        headLength(other.headLength),
        useCylinderCollider(other.useCylinderCollider),
        rotationAngle(other.rotationAngle),
        startDelay(other.startDelay),
        startT(other.startT),
        startBackwards(other.startBackwards),
        loopType(other.loopType),
        forwardDuration(other.forwardDuration),
        forwardCurve(other.forwardCurve),
        forwardPause(other.forwardPause),
        backwardsDuration(other.backwardsDuration),
        backwardsCurve(other.backwardsCurve),
        backwardsPause(other.backwardsPause) {}

  // Made on the obstacle layer when the item has none.
  engine::GameObject* levelObject() override;
  engine::GameObject* hammerTransform();
  // Exactly three: any other number on the hammer object is replaced by three new ones.
  const std::vector<engine::Ref<engine::CapsuleCollider>>& collidersCapsule();
  engine::MeshCollider* colliderCylinder();
  engine::MeshFilter* meshFilter();
  engine::MeshRenderer* meshRenderer();
  const std::shared_ptr<engine::Mesh>& rendererMesh() const { return meshForRenderer; }
  const std::shared_ptr<engine::Mesh>& colliderMesh() const { return meshForColliderCylinder; }

  void Init() override;
  void Refresh() override;
  void PrepareLevelSetup() override;
  void PrepareForGame() override;

  std::vector<std::shared_ptr<engine::Material>> GetRendererMaterials() override;
  std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial() override;

  static constexpr auto Fields() {
    using H = LevelHammer;
    return std::tuple_cat(
        ObstacleItem::Fields(),
        std::make_tuple(engine::Field("handleDiameter", &H::handleDiameter),
                        engine::Field("hammerLength", &H::hammerLength),
                        engine::Field("headDiameter", &H::headDiameter),
                        engine::Field("headLength", &H::headLength),
                        engine::Field("useCylinderCollider", &H::useCylinderCollider),
                        engine::Field("rotationAngle", &H::rotationAngle),
                        engine::Field("startDelay", &H::startDelay),
                        engine::Field("startT", &H::startT),
                        engine::Field("startBackwards", &H::startBackwards),
                        engine::Field("loopType", &H::loopType),
                        engine::Field("forwardDuration", &H::forwardDuration),
                        engine::Field("forwardCurve", &H::forwardCurve),
                        engine::Field("forwardPause", &H::forwardPause),
                        engine::Field("backwardsDuration", &H::backwardsDuration),
                        engine::Field("backwardsCurve", &H::backwardsCurve),
                        engine::Field("backwardsPause", &H::backwardsPause)));
  }

 private:
  void GiveSizesToGenerator() const;
  void DressRenderer(engine::MeshRenderer& renderer) const;

  engine::Ref<engine::GameObject> _hammerTransform;
  std::vector<engine::Ref<engine::CapsuleCollider>> _collidersCapsule;
  engine::Ref<engine::MeshCollider> _colliderCylinder;
  engine::Ref<engine::MeshFilter> _meshFilter;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  std::shared_ptr<engine::Mesh> meshForRenderer;
  std::shared_ptr<engine::Mesh> meshForColliderCylinder;
};

}  // namespace game
