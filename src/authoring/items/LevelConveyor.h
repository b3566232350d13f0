#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "src/authoring/items/ObstacleItem.h"
#include "src/level/Conveyor.h"

namespace game {

// A conveyor belt fitted to its authored width and length: the template's solid and visible
// pieces are placed and scaled, and two source meshes are stretched, the end step (modelled 1 m
// wide, each half moved out to the belt's edge) and the belt. The bake binds the template's
// Conveyor part with the speed clamped and puts its solids on the moving-terrain layer with the
// soft-collision tag.
class LevelConveyor : public ObstacleItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelConveyor";
  static constexpr std::string_view NAME_PREFIX = "Conveyor";
  static constexpr std::string_view BAKED_NAME = "Conveyor";
  // Shorter conveyors overlap their pieces; the refresh lets them.
  static constexpr float MIN_LENGTH = 1.1f;
  static constexpr float MAX_SPEED = 20;
  static constexpr int SURFACES = 5;

  float width = 4;
  float length = 4;
  float speed = 10;
  // Shows the source meshes as modelled.
  bool revertToOriginal = false;
  // Height of the end surfaces above the belt plane.
  float physicalStepHeight = 0.015f;
  std::shared_ptr<engine::Mesh> originalMeshVisualStep;
  std::shared_ptr<engine::Mesh> originalMeshVisualBelt;

  LevelConveyor() = default;
  // A copy keeps every setting but makes its own meshes and finds its own pieces: reshaping it
  // must not reshape the conveyor it was copied from.
  LevelConveyor(const LevelConveyor& other)
      : ObstacleItem(other),
        width(other.width),
        length(other.length),
        speed(other.speed),
        revertToOriginal(other.revertToOriginal),
        physicalStepHeight(other.physicalStepHeight),
        originalMeshVisualStep(other.originalMeshVisualStep),
        originalMeshVisualBelt(other.originalMeshVisualBelt) {}

  Conveyor* conveyor() { return LevelObjectPart(_conveyor); }
  engine::MeshFilter* stepFrontFilter();
  engine::MeshFilter* stepBackFilter();
  engine::MeshFilter* beltFilter();
  const std::shared_ptr<engine::Mesh>& stepMesh() const { return meshForVisualStep; }
  const std::shared_ptr<engine::Mesh>& beltMesh() const { return meshForVisualBelt; }

  void Init() override;
  void Refresh() override;
  // False when there is nothing to fit: a source mesh or a template piece is missing.
  bool RefreshMeshes();
  void RefreshStepMesh();
  void RefreshBeltMesh();
  void RefreshPartsLocation();
  void PrepareForGame() override;

  OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                engine::Space relativeTo) override;
  int GetSurfacesCount() override { return SURFACES; }

  static constexpr auto Fields() {
    using C = LevelConveyor;
    return std::tuple_cat(
        PlacedItem::Fields(),
        std::make_tuple(engine::Field("width", &C::width), engine::Field("length", &C::length),
                        engine::Field("speed", &C::speed),
                        engine::Field("revertToOriginal", &C::revertToOriginal),
                        engine::Field("physicalStepHeight", &C::physicalStepHeight),
                        engine::Field("originalMeshVisualStep", &C::originalMeshVisualStep),
                        engine::Field("originalMeshVisualBelt", &C::originalMeshVisualBelt)));
  }

 protected:
  std::string MissingPiece() override;

 private:
  engine::Ref<Conveyor> _conveyor;
  engine::Ref<engine::MeshFilter> _stepFrontFilter;
  engine::Ref<engine::MeshFilter> _stepBackFilter;
  engine::Ref<engine::MeshFilter> _beltFilter;
  std::shared_ptr<engine::Mesh> meshForVisualStep;
  std::shared_ptr<engine::Mesh> meshForVisualBelt;
};

}  // namespace game
