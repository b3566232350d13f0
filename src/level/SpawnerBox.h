#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "engine/resources/Material.h"
#include "src/level/SpawnerObject.h"

namespace game {

// A box out of an object spawner. Its template comes with the level (the spawner's
// `spawningObject`), already built at its size: `size` only weighs it, at density 3.
class SpawnerBox : public SpawnerFallingObject {
 public:
  static constexpr std::string_view TYPE_NAME = "SpawnerBox";
  static constexpr float density = 3;
  static constexpr float MAX_ANGULAR_VELOCITY = 20;

  engine::Vector3 size{1, 1, 1};
  // The renderer's own copies.
  std::vector<engine::Material*> materials;

  void Init(std::shared_ptr<SpawnerObjectPool> ownPool) override;
  void SetClipActive(bool state) override;

  static float Mass(const engine::Vector3& size) { return size.x * size.y * size.z * density; }

  static constexpr auto Fields() {
    return std::tuple_cat(SpawnerFallingObject::Fields(),
                          std::make_tuple(engine::Field("size", &SpawnerBox::size)));
  }
};

}  // namespace game
