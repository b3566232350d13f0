#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "src/authoring/items/PlacedItem.h"
#include "src/level/Checkpoint.h"

namespace game {

// A checkpoint of the first style; the root numbers them apart from the second style's.
class LevelCheckpoint : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelCheckpoint";
  static constexpr std::string_view BAKED_NAME = "Checkpoint";

  int32_t checkpointNumber = 0;

  Checkpoint* checkpoint() { return LevelObjectPart(_checkpoint); }

  // Stores the number, then UpdateName.
  void SetCheckpointNumber(int32_t number);
  // "CP <number>".
  void UpdateName();

  void Init() override;
  void Refresh() override;
  void PrepareForGame() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        PlacedItem::Fields(),
        std::make_tuple(engine::Field("checkpointNumber", &LevelCheckpoint::checkpointNumber)));
  }

 protected:
  std::vector<std::string_view> LevelObjectNames() const override { return {"Checkpoint"}; }
  std::string MissingPiece() override;

 private:
  engine::Ref<Checkpoint> _checkpoint;
};

}  // namespace game
