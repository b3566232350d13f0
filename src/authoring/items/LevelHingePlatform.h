#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "src/authoring/items/ObstacleItem.h"
#include "src/level/HingePlatform.h"

namespace game {

// A flap hanging from a hinge mount, all from the template: the item lays the flap, its knuckles
// and the mount out for its width and length, and tiles the flap's texture once per metre on an
// own copy of its mesh. The bake hands the level object, with its HingePlatform part, to the
// level.
class LevelHingePlatform : public ObstacleItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelHingePlatform";
  // The mount's model: this much of it stretches with the width, the rest (its ends) does not.
  static constexpr float MOUNT_STRETCHED = 0.6935f;
  static constexpr float MOUNT_FIXED = 0.3065f;

  float platformWidth = 1;
  float platformLenght = 4;
  float platformAngle = 0;

  LevelHingePlatform() = default;
  // A copy keeps every setting but makes its own meshes and finds its own pieces: reshaping it
  // must not reshape the flap it was copied from.
  LevelHingePlatform(const LevelHingePlatform& other)
      : ObstacleItem(other),
        platformWidth(other.platformWidth),
        platformLenght(other.platformLenght),
        platformAngle(other.platformAngle) {}

  HingePlatform* hingePlatform() { return LevelObjectPart(_hingePlatform); }
  engine::MeshFilter* meshFilterPlatform();
  const std::shared_ptr<engine::Mesh>& platformMesh() const { return meshForPlatform; }

  void Init() override;
  void Refresh() override;
  void RefreshPlatformMesh();
  void PrepareForGame() override;

  std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial() override;

  // Everything the mesh carries, under its name.
  static std::shared_ptr<engine::Mesh> CloneMesh(const engine::Mesh& source);

  static constexpr auto Fields() {
    using H = LevelHingePlatform;
    return std::tuple_cat(ObstacleItem::Fields(),
                          std::make_tuple(engine::Field("platformWidth", &H::platformWidth),
                                          engine::Field("platformLenght", &H::platformLenght),
                                          engine::Field("platformAngle", &H::platformAngle)));
  }

 protected:
  std::string MissingPiece() override;

 private:
  engine::Ref<HingePlatform> _hingePlatform;
  engine::Ref<engine::MeshFilter> _meshFilterPlatform;
  std::shared_ptr<engine::Mesh> meshForPlatform;
};

}  // namespace game
