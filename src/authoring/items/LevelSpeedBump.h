#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Material.h"
#include "engine/resources/PhysicsMaterial.h"
#include "src/authoring/items/ObstacleItem.h"

namespace game {

// A low static hump across the course. Its level object is bump space (x along the bump, z up):
// the generated mesh shows it, a capsule along x gives it its shape. The bake leaves a static
// "Speed Bump" with a SpeedBump part beside the item; the root then treats its mesh as a custom
// mesh and its collider as static.
class LevelSpeedBump : public ObstacleItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelSpeedBump";
  static constexpr std::string_view NAME_PREFIX = "Speed Bump ";
  static constexpr std::string_view BAKED_NAME = "Speed Bump";
  static constexpr std::string_view PHYSICS_MATERIAL = "SpeedBump";
  // The bump's look in play, in its one slot.
  static constexpr std::string_view CONTENT_MATERIAL = "Prefabs/_Level/Materials/SpeedBump";
  static constexpr std::string_view TAG_HARDCORE_SECTION = "HardcoreSection";

  float length = 4.0f;
  float height = 0.25f;
  float radius = 0.5f;

  // Made on the first refresh that gives a bump and regenerated in place.
  std::shared_ptr<engine::Mesh> meshForRenderer;

  LevelSpeedBump() = default;
  // A copy makes its own mesh and components: refreshing it must not change the original.
  LevelSpeedBump(const LevelSpeedBump& other)
      : ObstacleItem(other), length(other.length), height(other.height), radius(other.radius) {}

  // The held one, else the child "LevelObject", else a new one on the obstacle layer with the
  // selection marker. Never none.
  engine::GameObject* levelObject() override;
  engine::CapsuleCollider* theCollider();
  engine::MeshFilter* meshFilter();
  engine::MeshRenderer* meshRenderer();

  // Authoring pass only, once.
  void Init() override;
  // Settings that give no bump keep the last mesh, collider and stats, with an error naming
  // the item and the setting.
  void Refresh() override;
  // An item whose settings give no bump, or that never had a mesh, is left out of the baked
  // level with an error naming it.
  void PrepareForGame() override;
  // Files the held level object: looking it up again would name it "LevelObject" once more.
  void PrepareLevelSetup() override;
  // One surface: the level object's origin pose.
  OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                engine::Space relativeTo) override;
  int GetSurfacesCount() override { return 1; }

  // One empty slot: nothing fills it yet, the theme's default material shows.
  std::vector<std::shared_ptr<engine::Material>> GetRendererMaterials() override;
  std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial() override;

  static constexpr auto Fields() {
    using T = LevelSpeedBump;
    return std::tuple_cat(
        LevelItem::Fields(),
        std::make_tuple(engine::Field("length", &T::length), engine::Field("height", &T::height),
                        engine::Field("radius", &T::radius)));
  }

 private:
  // The problem the current settings give the generator (loaded into it), empty when none.
  std::string LoadGenerator();

  engine::Ref<engine::CapsuleCollider> _theCollider;
  engine::Ref<engine::MeshFilter> _meshFilter;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
};

}  // namespace game
