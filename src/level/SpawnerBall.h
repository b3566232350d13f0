#pragma once

#include <string_view>
#include <tuple>

#include "engine/json/Field.h"
#include "engine/resources/Material.h"
#include "src/level/SpawnerObject.h"

namespace game {

// A ball of diameter `size` out of an object spawner ("Prefabs/_Level/SpawnerBall"), weighing
// what a ball of that size and of density 8 weighs.
class SpawnerBall : public SpawnerFallingObject {
 public:
  static constexpr std::string_view TYPE_NAME = "SpawnerBall";
  static constexpr float density = 8;
  static constexpr float MAX_ANGULAR_VELOCITY = 20;

  float size = 1;
  // The renderer's own copy: the clip plane is this ball's alone.
  engine::Material* material = nullptr;

  void Init(std::shared_ptr<SpawnerObjectPool> ownPool) override;
  void Spawn() override;
  void SetClipActive(bool state) override;

  static float Mass(float size);

  static constexpr auto Fields() {
    return std::tuple_cat(SpawnerFallingObject::Fields(),
                          std::make_tuple(engine::Field("size", &SpawnerBall::size)));
  }
};

}  // namespace game
