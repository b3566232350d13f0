#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"
#include "src/level/LevelPart.h"
#include "src/level/SpawnSchedule.h"
#include "src/level/SpawnerObject.h"

namespace game {

// Pushes balls or boxes out of its portal while its level runs, on the schedule of SpawnSchedule
// (the delay after the level's start, then every `interval` give or take `intervalVariation`).
// Each object is a clone of one hidden template under the spawner ("Original Object"): for balls
// the catalogue's "Prefabs/_Level/SpawnerBall" sized to objectSize.z, for boxes the level's own
// box (`spawningObject`, inline or a template reference). A clone is carried from objectOffset
// behind the spawner's plane to objectOffset in front of it at spawningSpeed and then falls free.
// Clones are bound to the spawner's level, so its reset returns them all to the pool.
//
// A spawning speed of 0 or less would never finish a spawn: such a spawner says so once and
// spawns nothing.
class ObjectSpawner : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "ObjectSpawner";
  // The portal's depth per unit of its local z scale; only the level bake reads it.
  static constexpr float portalThickness = 0.04f;

  enum class ObjectType : int32_t { ball = 0, box = 1 };

  engine::Ref<engine::GameObject> portal;
  float delay = 0;
  float interval = 1;
  float intervalVariation = 1;
  float spawningSpeed = 3;
  ObjectType objectType = ObjectType::ball;
  // A ball's diameter is z; a box uses all three.
  engine::Vector3 objectSize{1, 1, 1};
  engine::Quaternion objectRotation{1, 0, 0, 0};
  float objectOffset = 0;
  engine::Ref<SpawnerFallingObject> spawningObject;

  // State of the run.
  std::shared_ptr<SpawnerObjectPool> spawnedObjectsPool;
  std::vector<engine::Ref<engine::Collider>> colliders;
  SpawnSchedule schedule;

  void OnLevelInit() override;
  void OnLevelReset() override;
  void OnLevelEnablePhysics(bool state) override;
  void OnLevelStart() override;
  void FixedUpdate() override;

  // Builds the template and the pool.
  void Init();
  // Stores the template and hides it.
  void SetSpawningObject(SpawnerFallingObject* object);
  // The pool's maker: a live clone of the template, bound to the level.
  SpawnerObject* CreateSpawningObject();
  // The spawner's plane: its forward axis through its position.
  engine::Vector4 GetClipPlane() const;
  // One spawn now, from the pool.
  void SpawnObject();

  static std::string ObjectTypeName(ObjectType type);

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(engine::Field("portal", &ObjectSpawner::portal),
                        engine::Field("delay", &ObjectSpawner::delay),
                        engine::Field("interval", &ObjectSpawner::interval),
                        engine::Field("intervalVariation", &ObjectSpawner::intervalVariation),
                        engine::Field("spawningSpeed", &ObjectSpawner::spawningSpeed),
                        engine::Field("objectType", &ObjectSpawner::objectType),
                        engine::Field("objectSize", &ObjectSpawner::objectSize),
                        engine::Field("objectRotation", &ObjectSpawner::objectRotation),
                        engine::Field("objectOffset", &ObjectSpawner::objectOffset),
                        engine::Field("spawningObject", &ObjectSpawner::spawningObject)));
  }

 private:
  bool speedReported = false;
};

}  // namespace game
