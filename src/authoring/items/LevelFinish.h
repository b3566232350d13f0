#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "src/authoring/items/GateMeshes.h"
#include "src/authoring/items/PlacedItem.h"
#include "src/level/FinishPlatform.h"

namespace game {

// The finish platform, its body meshes fitted to the platform's fixed width. The bake makes the
// level object the level's finish platform.
class LevelFinish : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelFinish";
  static constexpr std::string_view BAKED_NAME = "FinishPlatform";
  static constexpr float size = 4.3f;
  static constexpr float endsSize = 0.74f;
  // Half the middle body's width.
  static constexpr float HALF_MIDDLE = size / 2 - endsSize;

  std::shared_ptr<engine::Mesh> originalMeshMiddle;
  std::shared_ptr<engine::Mesh> originalMeshSide;

  FinishPlatform* finishPlatform() { return LevelObjectPart(_finishPlatform); }
  engine::MeshFilter* middleMeshFilter();
  engine::MeshFilter* leftMeshFilter();
  engine::MeshFilter* rightMeshFilter();
  const GateMeshes& generatedMeshes() const { return meshes; }

  void Init() override;
  void Refresh() override;
  void RefreshShape();
  // False when a source mesh is missing: then the level object is gone.
  bool RefreshMeshes();
  void PrepareForGame() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        PlacedItem::Fields(),
        std::make_tuple(engine::Field("originalMeshMiddle", &LevelFinish::originalMeshMiddle),
                        engine::Field("originalMeshSide", &LevelFinish::originalMeshSide)));
  }

 protected:
  std::vector<std::string_view> LevelObjectNames() const override { return {"FinishPlatform"}; }
  std::string MissingPiece() override;

 private:
  engine::Ref<FinishPlatform> _finishPlatform;
  engine::Ref<engine::MeshFilter> _middleMeshFilter;
  engine::Ref<engine::MeshFilter> _leftMeshFilter;
  engine::Ref<engine::MeshFilter> _rightMeshFilter;
  GateMeshes meshes;
};

}  // namespace game
