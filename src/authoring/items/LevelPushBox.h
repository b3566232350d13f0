#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "src/authoring/items/PushObjectItem.h"

namespace game {

// One loose chamfered box the ball can shove; its mass follows its volume.
class LevelPushBox : public PushObjectItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelPushBox";
  static constexpr std::string_view BAKED_NAME = "Push Box";
  static constexpr std::string_view PHYSICS_MATERIAL = "PushBox";
  static constexpr std::string_view CONTENT_MATERIAL = "Prefabs/_Level/Materials/PushBox";
  static constexpr float density = 1.5f;

  engine::Vector3 size{1, 1, 1};
  float edgeSize = 0.02f;
  float cornerSize = 0.25f;

  // Made on the first refresh and regenerated in place.
  std::shared_ptr<engine::Mesh> meshForRenderer;

  LevelPushBox() = default;
  // A copy keeps the box's settings and makes its own mesh and components: regenerating it
  // must not change the box it was copied from.
  LevelPushBox(const LevelPushBox& other)
      : PushObjectItem(other),
        size(other.size),
        edgeSize(other.edgeSize),
        cornerSize(other.cornerSize) {}

  engine::MeshFilter* meshFilter();
  engine::MeshRenderer* meshRenderer();
  engine::BoxCollider* boxCollider();

  void Refresh() override;
  void PrepareForGame() override;
  OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                engine::Space relativeTo) override;

  void RefreshShape();
  // Settings the generator refuses keep the last mesh; the bake then leaves the box out.
  void RefreshRendererMesh();
  void RefreshCollider();

  // Two empty slots: the level's look fills them.
  std::vector<std::shared_ptr<engine::Material>> GetRendererMaterials() override;
  std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial() override;

  static auto Fields() {
    using B = LevelPushBox;
    return std::tuple_cat(
        LevelItem::Fields(),
        std::make_tuple(engine::Field("size", &B::size), engine::Field("edgeSize", &B::edgeSize),
                        engine::Field("cornerSize", &B::cornerSize)),
        ExplosionFields());
  }

 private:
  // "size (1, 1, 1), edgeSize 0 and cornerSize 0.25", for the errors.
  std::string RefusedSettings() const;
  engine::Ref<engine::MeshFilter> _meshFilter;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  engine::Ref<engine::BoxCollider> _boxCollider;
};

}  // namespace game
