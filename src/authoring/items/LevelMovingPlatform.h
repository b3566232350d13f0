#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Quat.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "src/authoring/items/BackbonePath.h"
#include "src/authoring/items/ObstacleItem.h"
#include "src/foundation/CurveType.h"
#include "src/level/MovingObject.h"

namespace game {

// A flat chamfered slab that travels its authored path: the preview stands where the motion
// starts, and the bake turns it into a kinematic body with a MovingPlatform part, its path as
// world poses. The level object's child "PlatformObject" carries the slab, top face at its y = 0.
//
// Five surfaces: the back and front ends, the left and right sides, and the top, each following
// the path at its relative v.
class LevelMovingPlatform : public ObstacleItem, public BackbonePath {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelMovingPlatform";
  static constexpr std::string_view PLATFORM_OBJECT_NAME = "PlatformObject";
  static constexpr std::string_view NAME_PREFIX = "Moving Platform ";
  static constexpr std::string_view BAKED_NAME = "Moving Platform";
  static constexpr std::string_view PHYSICS_MATERIAL = "MovingPlatform";
  static constexpr std::string_view REFRESH_PATH_HEAD = "MovingPlatform->RefreshPath: ";
  static constexpr float nodeRezolution = 0.5f;
  static constexpr float PLATFORM_THICKNESS = 1.2f;

  float platformWidth = 4;
  float platformLength = 4;
  float edgeSize = 0.25f;
  float cornerSize = 0.6f;
  float colliderPadding = 0.03f;
  engine::Quaternion startRotation = engine::Quat::IDENTITY;
  bool followPathRotation = true;
  float startDelay = 0;
  float startT = 0;
  // 1 or more runs forward first, 0 or less backwards.
  int32_t startDirection = 1;
  MovingObject::LoopType loopType = MovingObject::LoopType::yoyo;
  float forwardDuration = 1;
  float forwardPause = 1;
  CurveType forwardCurve = CurveType::Linear;
  float backwardsDuration = 1;
  float backwardsPause = 1;
  CurveType backwardsCurve = CurveType::Linear;

  // Created on the first refresh and regenerated in place.
  std::shared_ptr<engine::Mesh> meshForRenderer;

  LevelMovingPlatform() = default;
  // A copy makes its own slab and finds its own objects: reshaping it must not reshape the
  // platform it was copied from.
  LevelMovingPlatform(const LevelMovingPlatform& other);

  // Never none: made under the item when it has no child "LevelObject".
  engine::GameObject* levelObject() override;
  // The level object's child "PlatformObject", made on the dynamic terrain layer when missing.
  engine::GameObject* platformObject();
  engine::MeshFilter* meshFilter();
  engine::MeshRenderer* meshRenderer();
  engine::BoxCollider* collider();
  engine::Vector3 size() const;

  void Init() override;
  void AddPathSegment();
  // The last segment stays: see BackbonePath.
  bool RemovePathSegment(int index);

  void Refresh() override;
  void RefreshPath();
  void RefreshPlatform();
  void RefreshShape();
  void RefreshRendererMesh();
  void RefreshCollider();

  // Three empty slots for the theme's moving-platform set.
  std::vector<std::shared_ptr<engine::Material>> GetRendererMaterials() override;
  std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial() override;

  // The platform object, not the level object: only it outlives the bake.
  void PrepareLevelSetup() override;
  void PrepareForGame() override;

  engine::Vector2 GetSurfaceDefaultRelativePosition(int surfaceIndex) override;
  OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                engine::Space relativeTo) override;
  int GetSurfacesCount() override { return 5; }
  // At startT whichever way the platform starts.
  OrientedPoint GetVisualAnchoringPoint(int surfaceIndex) override;

  static auto Fields() {
    using T = LevelMovingPlatform;
    return std::tuple_cat(
        LevelItem::Fields(),
        std::make_tuple(engine::Field("platformWidth", &T::platformWidth),
                        engine::Field("platformLength", &T::platformLength),
                        engine::Field("edgeSize", &T::edgeSize),
                        engine::Field("cornerSize", &T::cornerSize),
                        engine::Field("colliderPadding", &T::colliderPadding)),
        PathFields(),
        std::make_tuple(engine::Field("startRotation", &T::startRotation),
                        engine::Field("followPathRotation", &T::followPathRotation),
                        engine::Field("startDelay", &T::startDelay),
                        engine::Field("startT", &T::startT),
                        engine::Field("startDirection", &T::startDirection),
                        engine::Field("loopType", &T::loopType),
                        engine::Field("forwardDuration", &T::forwardDuration),
                        engine::Field("forwardPause", &T::forwardPause),
                        engine::Field("forwardCurve", &T::forwardCurve),
                        engine::Field("backwardsDuration", &T::backwardsDuration),
                        engine::Field("backwardsPause", &T::backwardsPause),
                        engine::Field("backwardsCurve", &T::backwardsCurve)));
  }

 private:
  engine::Ref<engine::GameObject> _platformObject;
  engine::Ref<engine::MeshFilter> _meshFilter;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  engine::Ref<engine::BoxCollider> _collider;

  template <class C>
  C* PlatformPart(engine::Ref<C>& cache);
};

}  // namespace game
