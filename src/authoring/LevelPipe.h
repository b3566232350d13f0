#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "engine/resources/Material.h"
#include "engine/resources/PhysicsMaterial.h"
#include "src/authoring/LevelBackboneItem.h"

namespace game {

// A tube laid along the item's own backbone, as wide as the backbone's frames. A pipe anchored
// by one of its ends to an end of another pipe continues that pipe's texture across the joint;
// the bake turns the level object into a runtime Pipe tagged "Pipe", which the ball rolls
// through.
class LevelPipe : public LevelBackboneItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelPipe";
  static constexpr std::string_view NAME_PREFIX = "Pipe ";
  static constexpr std::string_view PIPE_TAG = "Pipe";
  static constexpr std::string_view PHYSICS_MATERIAL = "PhysicsMaterials/Pipe";

  // Not read: the diameter is the frame width.
  float radius = 0.5f;
  int32_t outsideResolutionRenderer = 8;
  int32_t outsideResolutionCollider = 8;

  LevelPipe() = default;

  void Init() override;
  void Refresh() override;
  void PrepareForGame() override;
  OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                engine::Space relativeTo) override;
  std::vector<std::shared_ptr<engine::Material>> GetRendererMaterials() override;
  std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial() override;

  void CalculateInversConnect() override;
  void RefreshRendererMesh() override;
  void RefreshColliderMesh() override;
  // The pose at centre.TransformPoint((x - 0.5) width, (y - 0.5) height, 0).
  static OrientedPoint GetRectangleSurfacePoint(const engine::Vector2& relativePosition,
                                                const OrientedPoint& center, float width,
                                                float height);

  static constexpr auto SettingsFields() {
    using T = LevelPipe;
    return std::tuple_cat(
        LeadFields(),
        std::make_tuple(engine::Field("radius", &T::radius),
                        engine::Field("outsideResolutionRenderer", &T::outsideResolutionRenderer),
                        engine::Field("outsideResolutionCollider", &T::outsideResolutionCollider)),
        SweepFields());
  }
  static constexpr auto Fields() { return std::tuple_cat(LevelItem::Fields(), SettingsFields()); }

 protected:
  std::string_view RefreshShapeLogName() const override { return "LevelPipe->RefreshShape: "; }
  int LevelObjectLayer() const override;

 private:
  // Hung by one of its ends on a pipe whose anchor surface it meets.
  bool IsChained();
};

}  // namespace game
