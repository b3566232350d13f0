#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "src/authoring/items/PlacedItem.h"
#include "src/level/Spawnpoint.h"

namespace game {

// A numbered respawn point. The root's refresh numbers the spawnpoints of a level in chain order;
// the bake turns the level object into the level's Spawnpoint, posed by the template's "Arrow".
class LevelSpawnpoint : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelSpawnpoint";
  static constexpr std::string_view BAKED_NAME = "Spawnpoint";

  int32_t spawnpointNumber = 0;

  Spawnpoint* spawnpoint() { return LevelObjectPart(_spawnpoint); }

  // Stores the number, then UpdateName.
  void SetSpawnpointNumber(int32_t number);
  // "SP <number>".
  void UpdateName();

  void Init() override;
  void Refresh() override;
  void PrepareForGame() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        PlacedItem::Fields(),
        std::make_tuple(engine::Field("spawnpointNumber", &LevelSpawnpoint::spawnpointNumber)));
  }

 protected:
  std::string MissingPiece() override;

 private:
  engine::Ref<Spawnpoint> _spawnpoint;
};

}  // namespace game
