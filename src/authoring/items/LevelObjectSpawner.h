#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"
#include "engine/mesh/MeshFilter.h"
#include "src/authoring/items/ObstacleItem.h"
#include "src/level/ObjectSpawner.h"

namespace game {

class SpawnerBall;
class SpawnerBox;

// A portal that drops balls or boxes at timed intervals. While authoring it shows one sample of
// what it will spawn, "SpawingObject", standing just clear of the portal; the bake measures that
// sample for the spawn offset and, for boxes, builds the box the runtime spawner clones.
class LevelObjectSpawner : public ObstacleItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelObjectSpawner";
  static constexpr std::string_view ITEM_PREFIX = "Object Spawner ";
  static constexpr std::string_view BAKED_NAME = "Object Spawner";
  static constexpr std::string_view PREVIEW_NAME = "SpawingObject";
  static constexpr std::string_view ARROW_NAME = "Arrow";
  static constexpr std::string_view BOX_MATERIAL_1 = "Materials/SpawnerBox1";
  static constexpr std::string_view BOX_MATERIAL_2 = "Materials/SpawnerBox2";
  static constexpr std::string_view BOX_PHYSICS_MATERIAL = "PushBox";
  // Distance of the side surfaces from the portal's centre, per unit of size.
  static constexpr float radius = 0.735f;
  // Clearance beyond the portal's half depth.
  static constexpr float OFFSET_MARGIN = 0.05f;

  float size = 1;
  float delay = 0;
  float interval = 1;
  float intervalVariation = 0;
  float spawningSpeed = 3;
  ObjectSpawner::ObjectType objectType = ObjectSpawner::ObjectType::ball;
  engine::Vector3 objectSize{1, 1, 1};
  engine::Quaternion objectRotation{1, 0, 0, 0};
  engine::Ref<engine::GameObject> spawningObject;

  // The level object's part, looked up (the template carries it); none when it lacks one.
  ObjectSpawner* objectSpawner();

  void Init() override;
  void Refresh() override;
  void PrepareForGame() override;
  OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                engine::Space relativeTo) override;
  int GetSurfacesCount() override { return 5; }

  void RefreshShape();
  void RefreshSpawningObject();
  void DestroySpawningObject();
  // How far in front of the portal a spawned object is wholly out of it.
  float GetObjectOffset();
  // The target mesh's box about its own origin, as seen in the parent's space and grown to hold
  // the parent's origin, with the target's own offset left out.
  static engine::Bounds GetLocalBounds(engine::MeshFilter& target, const engine::Transform& parent);
  SpawnerBox* CreateSpawnerBox();
  SpawnerBall* CreateSpawnerBall();

  static auto Fields() {
    using S = LevelObjectSpawner;
    return std::tuple_cat(
        PlacedItem::Fields(),
        std::make_tuple(engine::Field("size", &S::size), engine::Field("delay", &S::delay),
                        engine::Field("interval", &S::interval),
                        engine::Field("intervalVariation", &S::intervalVariation),
                        engine::Field("spawningSpeed", &S::spawningSpeed),
                        engine::Field("objectType", &S::objectType),
                        engine::Field("objectSize", &S::objectSize),
                        engine::Field("objectRotation", &S::objectRotation),
                        engine::Field("spawningObject", &S::spawningObject)));
  }

 protected:
  // The ObjectSpawner part and its portal.
  std::string MissingPiece() override;

 private:
  engine::Ref<ObjectSpawner> _objectSpawner;
};

}  // namespace game
