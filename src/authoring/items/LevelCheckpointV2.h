#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "src/authoring/items/GateMeshes.h"
#include "src/authoring/items/PlacedItem.h"
#include "src/level/CheckpointV2.h"

namespace game {

// The second-style checkpoint: a gate whose body is fitted to an adjustable width and which may
// also be a spawnpoint. Numbered apart from the first style's.
class LevelCheckpointV2 : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelCheckpointV2";
  static constexpr std::string_view BAKED_NAME = "CheckpointV2";
  static constexpr float endsSize = 0.41f;

  int32_t checkpointNumber = 0;
  bool isSpawnpoint = true;
  // The gate's width in metres.
  float size = 5;
  std::shared_ptr<engine::Mesh> originalMeshMiddle;
  std::shared_ptr<engine::Mesh> originalMeshSide;

  CheckpointV2* checkpointV2() { return LevelObjectPart(_checkpointV2); }
  // The level object's direct child "Arrow", cached.
  engine::GameObject* arrow();
  engine::MeshFilter* middleMeshFilter();
  engine::MeshFilter* leftMeshFilter();
  engine::MeshFilter* rightMeshFilter();
  const GateMeshes& generatedMeshes() const { return meshes; }
  // Half the middle body's width.
  float HalfMiddle() const { return size / 2 - endsSize; }

  // Stores the number, then UpdateName.
  void SetCheckpointNumber(int32_t number);
  // "CP <number> V2".
  void UpdateName();

  void Init() override;
  void Refresh() override;
  void RefreshShape();
  // False when a source mesh is missing: then the level object is gone.
  bool RefreshMeshes();
  void PrepareForGame() override;

  static constexpr auto Fields() {
    using C = LevelCheckpointV2;
    return std::tuple_cat(
        PlacedItem::Fields(),
        std::make_tuple(engine::Field("checkpointNumber", &C::checkpointNumber),
                        engine::Field("isSpawnpoint", &C::isSpawnpoint),
                        engine::Field("size", &C::size),
                        engine::Field("originalMeshMiddle", &C::originalMeshMiddle),
                        engine::Field("originalMeshSide", &C::originalMeshSide)));
  }

 protected:
  std::vector<std::string_view> LevelObjectNames() const override { return {"CheckpointV2"}; }
  std::string MissingPiece() override;

 private:
  engine::Ref<CheckpointV2> _checkpointV2;
  engine::Ref<engine::GameObject> _arrow;
  engine::Ref<engine::MeshFilter> _middleMeshFilter;
  engine::Ref<engine::MeshFilter> _leftMeshFilter;
  engine::Ref<engine::MeshFilter> _rightMeshFilter;
  GateMeshes meshes;
};

}  // namespace game
