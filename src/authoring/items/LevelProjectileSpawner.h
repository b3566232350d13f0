#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "src/authoring/items/ObstacleItem.h"
#include "src/level/ProjectileSpawner.h"

namespace game {

// A pair of portals `length` apart on the level object's z axis, projectiles flying from the
// start one to the end one. While authoring a cylinder, "ProjectilePath", spans the flight.
class LevelProjectileSpawner : public ObstacleItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelProjectileSpawner";
  static constexpr std::string_view ITEM_PREFIX = "Projectile Spawner ";
  static constexpr std::string_view BAKED_NAME = "Projectile Spawner";
  static constexpr std::string_view PATH_NAME = "ProjectilePath";
  static constexpr std::string_view ARROW_NAME = "Arrow";

  float size = 0.6f;
  float length = 8;
  float delay = 0;
  float interval = 1;
  float intervalVariation = 0;
  float projectileSpeed = 12;

  // The level object's part, looked up (the template carries it); none when it lacks one.
  ProjectileSpawner* projectileSpawner();
  // The held preview, else the level object's child "ProjectilePath", else a new cylinder there
  // without a collider. None without a level object.
  engine::GameObject* projectilePath();

  void Init() override;
  void Refresh() override;
  void PrepareForGame() override;
  OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                engine::Space relativeTo) override;
  int GetSurfacesCount() override { return 3; }

  void RefreshShape();

  static auto Fields() {
    using S = LevelProjectileSpawner;
    return std::tuple_cat(
        PlacedItem::Fields(),
        std::make_tuple(engine::Field("size", &S::size), engine::Field("length", &S::length),
                        engine::Field("delay", &S::delay), engine::Field("interval", &S::interval),
                        engine::Field("intervalVariation", &S::intervalVariation),
                        engine::Field("projectileSpeed", &S::projectileSpeed)));
  }

 protected:
  // The ProjectileSpawner part and both its portals.
  std::string MissingPiece() override;

 private:
  engine::Ref<ProjectileSpawner> _projectileSpawner;
  engine::Ref<engine::GameObject> _projectilePath;
};

}  // namespace game
