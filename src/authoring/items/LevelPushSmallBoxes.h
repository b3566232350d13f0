#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "src/authoring/items/PushObjectItem.h"

namespace game {

// A stack of small cubes laid out on a grid of `size` cubes (x, y, z) centred on the level
// object; each cube bakes into a push object of its own, with no drag so the stack topples.
//
// The cube count is the nearest whole number to the product of the three counts, and each axis
// takes its own nearest count (halves to even); the grid is centred by the unrounded counts.
// Fractional counts can make the two disagree: only cubes that both exist and have a grid place
// are kept, so none is laid out twice or left unplaced.
class LevelPushSmallBoxes : public PushObjectItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelPushSmallBoxes";
  static constexpr std::string_view ITEM_PREFIX = "Push Small Boxes";
  static constexpr std::string_view BAKED_PREFIX = "Push Small Box ";
  static constexpr std::string_view CUBE_PREFIX = "box ";
  static constexpr std::string_view PHYSICS_MATERIAL = "PushBoxBouncy";
  static constexpr std::string_view CONTENT_MATERIAL = "Prefabs/_Level/Materials/PushSmallBox";
  static constexpr float density = 1.0f;

  engine::Vector3 size{2, 2, 2};
  engine::Vector3 smallBoxSize{0.5f, 0.5f, 0.5f};

  // One entry per cube, rebuilt by every refresh and read by the bake.
  std::vector<engine::Ref<engine::Transform>> smallBoxesTransforms;
  std::vector<engine::Ref<engine::Renderer>> smallBoxesRenderers;
  std::vector<engine::Ref<engine::BoxCollider>> smallBoxesColliders;

  void Refresh() override;
  // Every cube joins the item's alternative setup; the emptied level object goes with the item.
  void PrepareLevelSetup() override;
  void PrepareForGame() override;
  OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                engine::Space relativeTo) override;

  void RefreshSmallBoxes();
  // The nearest whole number, halves to the even neighbour.
  static int Near(float value);
  // How many cubes the stack keeps.
  int CubeCount() const;
  // The stack's outer size: the counts times the cube size.
  engine::Vector3 Extents() const;
  // "box 007", "Push Small Box 007".
  static std::string CubeName(std::string_view prefix, int index);

  // One empty slot: the level's look fills it.
  std::vector<std::shared_ptr<engine::Material>> GetRendererMaterials() override;
  std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial() override;

  static auto Fields() {
    using S = LevelPushSmallBoxes;
    return std::tuple_cat(LevelItem::Fields(),
                          std::make_tuple(engine::Field("size", &S::size),
                                          engine::Field("smallBoxSize", &S::smallBoxSize)),
                          ExplosionFields());
  }

 private:
  engine::GameObject* MakeCube(engine::Transform& parent);
  // Logs and answers true when the counts ask for more cubes than a stack may hold.
  bool ReportOversize() const;
};

}  // namespace game
