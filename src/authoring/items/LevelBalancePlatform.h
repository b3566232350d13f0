#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "src/authoring/items/ObstacleItem.h"
#include "src/foundation/CurveType.h"
#include "src/level/BalancePlatform.h"
#include "src/level/MovingObject.h"

namespace game {

// A see-saw: a generated slab on a middle bearing, between two fixed nuts on the level object and
// two that tilt with it on the platform object. The nuts come from the template and are never
// made; the platform object is made when the template lacks it. The bake hands the platform to
// a kinematic BalancePlatform part and files the objects that outlive the item (the platform
// and the fixed nuts) into its alternative setup.
class LevelBalancePlatform : public ObstacleItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelBalancePlatform";
  static constexpr std::string_view PLATFORM_OBJECT_NAME = "PlatformObject";
  static constexpr std::string_view NUT_STATIONARY_1 = "BalanceNutStationary1";
  static constexpr std::string_view NUT_STATIONARY_2 = "BalanceNutStationary2";
  static constexpr std::string_view NUT_MOVING_1 = "BalanceNutMoving1";
  static constexpr std::string_view NUT_MOVING_2 = "BalanceNutMoving2";
  // The nut pieces are modelled for a bearing this high, and this deep relative to it.
  static constexpr float NUT_MODEL_HEIGHT = 0.4f;
  static constexpr float NUT_DEPTH_RATIO = 0.67f;

  float platformWidth = 4;
  float platformLength = 10;
  float platformHeight = 0.3f;
  float middleHeight = 0.6f;
  float edgeSize = 0.4f;
  float cornerSize = 0.4f;
  float colliderPadding = 0.03f;
  float platformNutWidth = 0.13f;
  float nutSpacing = 0.003f;
  float nutStationaryAdjustment = 0.01f;
  float platformAngle = 15;
  bool automaticMovement = false;
  float startDelay = 0;
  float startT = 0.5f;
  bool startBackwards = false;
  MovingObject::LoopType loopType = MovingObject::LoopType::yoyo;
  float forwardDuration = 1;
  float backwardsDuration = 1;
  CurveType forwardCurve = CurveType::Linear;
  CurveType backwardsCurve = CurveType::Linear;
  float forwardPause = 0;
  float backwardsPause = 0;
  float mass = 5;

  LevelBalancePlatform() = default;
  // A copy keeps every setting but makes its own meshes and finds its own pieces: reshaping it
  // must not reshape the platform it was copied from.
  LevelBalancePlatform(const LevelBalancePlatform& other)
      : ObstacleItem(other),
        platformWidth(other.platformWidth),
        platformLength(other.platformLength),
        platformHeight(other.platformHeight),
        middleHeight(other.middleHeight),
        edgeSize(other.edgeSize),
        cornerSize(other.cornerSize),
        colliderPadding(other.colliderPadding),
        platformNutWidth(other.platformNutWidth),
        nutSpacing(other.nutSpacing),
        nutStationaryAdjustment(other.nutStationaryAdjustment),
        platformAngle(other.platformAngle),
        automaticMovement(other.automaticMovement),
        startDelay(other.startDelay),
        startT(other.startT),
        startBackwards(other.startBackwards),
        loopType(other.loopType),
        forwardDuration(other.forwardDuration),
        backwardsDuration(other.backwardsDuration),
        forwardCurve(other.forwardCurve),
        backwardsCurve(other.backwardsCurve),
        forwardPause(other.forwardPause),
        backwardsPause(other.backwardsPause),
        mass(other.mass) {}

  engine::Vector3 size() const { return {platformWidth, platformHeight, platformLength}; }

  // None when the template has no level object.
  engine::GameObject* platformObject();
  engine::GameObject* nutStationary1();
  engine::GameObject* nutStationary2();
  engine::GameObject* nutMoving1();
  engine::GameObject* nutMoving2();
  engine::MeshFilter* meshFilter();
  engine::MeshRenderer* meshRenderer();
  engine::BoxCollider* platformCollider();
  BalancePlatform* balancePlatform();
  const std::shared_ptr<engine::Mesh>& rendererMesh() const { return meshForRenderer; }

  void Init() override;
  void Refresh() override;
  void RefreshPlatform();
  void RefreshShape();
  void RefreshRendererMesh();
  void RefreshCollider();
  void PrepareLevelSetup() override;
  void PrepareForGame() override;

  int GetSurfacesCount() override { return 5; }
  OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                engine::Space relativeTo) override;
  // Along the width w of the centre's x axis, u clamped to [0, 1].
  static OrientedPoint GetEdgePoint(const OrientedPoint& centre, float w, float u);
  // Over w by h of the centre's x and y axes, u and v clamped to [0, 1].
  static OrientedPoint GetRectangleSurfacePoint(const OrientedPoint& centre, float w, float h,
                                                const engine::Vector2& relativePosition);

  std::vector<std::shared_ptr<engine::Material>> GetRendererMaterials() override;
  std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial() override;

  static constexpr auto Fields() {
    using B = LevelBalancePlatform;
    return std::tuple_cat(
        ObstacleItem::Fields(),
        std::make_tuple(
            engine::Field("platformWidth", &B::platformWidth),
            engine::Field("platformLength", &B::platformLength),
            engine::Field("platformHeight", &B::platformHeight),
            engine::Field("middleHeight", &B::middleHeight),
            engine::Field("edgeSize", &B::edgeSize), engine::Field("cornerSize", &B::cornerSize),
            engine::Field("colliderPadding", &B::colliderPadding),
            engine::Field("platformNutWidth", &B::platformNutWidth),
            engine::Field("nutSpacing", &B::nutSpacing),
            engine::Field("nutStationaryAdjustment", &B::nutStationaryAdjustment),
            engine::Field("platformAngle", &B::platformAngle),
            engine::Field("automaticMovement", &B::automaticMovement),
            engine::Field("startDelay", &B::startDelay), engine::Field("startT", &B::startT),
            engine::Field("startBackwards", &B::startBackwards),
            engine::Field("loopType", &B::loopType),
            engine::Field("forwardDuration", &B::forwardDuration),
            engine::Field("backwardsDuration", &B::backwardsDuration),
            engine::Field("forwardCurve", &B::forwardCurve),
            engine::Field("backwardsCurve", &B::backwardsCurve),
            engine::Field("forwardPause", &B::forwardPause),
            engine::Field("backwardsPause", &B::backwardsPause), engine::Field("mass", &B::mass)));
  }

 protected:
  std::string MissingPiece() override;

 private:
  engine::GameObject* Nut(engine::Ref<engine::GameObject>& cache, engine::GameObject* parent,
                          std::string_view name);

  engine::Ref<engine::GameObject> _platformObject;
  engine::Ref<engine::GameObject> _nutStationary1;
  engine::Ref<engine::GameObject> _nutStationary2;
  engine::Ref<engine::GameObject> _nutMoving1;
  engine::Ref<engine::GameObject> _nutMoving2;
  engine::Ref<engine::MeshFilter> _meshFilter;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  engine::Ref<engine::BoxCollider> _platformCollider;
  engine::Ref<BalancePlatform> _balancePlatform;
  std::shared_ptr<engine::Mesh> meshForRenderer;
};

}  // namespace game
