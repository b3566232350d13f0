#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "src/authoring/items/ObstacleItem.h"

namespace game {

// A static barrier of authored width: its source mesh (symmetric about x = 0, 1.5 m high and
// 0.7 m deep) is stretched sideways onto the level object's first child, the barrier. The bake
// leaves the barrier alone as a static obstacle; there is no runtime part.
class LevelRoadblock : public ObstacleItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelRoadblock";
  static constexpr std::string_view MESH_PREFIX = "roadblock ";
  static constexpr std::string_view BAKED_PREFIX = "Roadblock ";
  static constexpr float HEIGHT = 1.5f;
  static constexpr float DEPTH = 0.7f;

  // Width along x.
  float size = 2;
  std::shared_ptr<engine::Mesh> originalMeshSerialized;

  LevelRoadblock() = default;
  // A copy keeps every setting but makes its own meshes and finds its own pieces: reshaping it
  // must not reshape the roadblock it was copied from.
  LevelRoadblock(const LevelRoadblock& other)
      : ObstacleItem(other),
        size(other.size),
        originalMeshSerialized(other.originalMeshSerialized) {}

  // The level object's first child's.
  engine::MeshFilter* barrierFilter();
  engine::GameObject* barrier();
  // Added when missing.
  engine::BoxCollider* collider();
  const std::shared_ptr<engine::Mesh>& generatedMesh() const { return mesh; }

  void Init() override;
  void Refresh() override;
  // False when the source mesh (then the level object is gone) or a template piece is missing.
  bool RefreshMeshes();
  void PrepareLevelSetup() override;
  void PrepareForGame() override;

  static constexpr auto Fields() {
    return std::tuple_cat(PlacedItem::Fields(),
                          std::make_tuple(engine::Field("size", &LevelRoadblock::size),
                                          engine::Field("originalMeshSerialized",
                                                        &LevelRoadblock::originalMeshSerialized)));
  }

 protected:
  std::string MissingPiece() override;

 private:
  engine::Ref<engine::MeshFilter> _barrierFilter;
  engine::Ref<engine::BoxCollider> _collider;
  std::shared_ptr<engine::Mesh> mesh;
};

}  // namespace game
