#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/BezierCurveComponent.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "src/authoring/items/PlacedItem.h"
#include "src/level/CameraPath.h"

namespace game {

// The chase camera's guide curve. The item never turns (the curve's points are its own, in the
// world's axes), and the bake samples the curve into a path of the level, with the ground tests
// made against the colliders the scene holds at that moment.
class LevelCameraPath : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelCameraPath";
  static constexpr std::string_view NAME_PREFIX = "Camera Path ";

  int32_t curveResolution = 100;
  int32_t lengthResolution = 100;
  float pointsStep = 1;
  float calculationRadius = 50;
  // The curve as the authored level keeps it, in the level object's space; the refresh and the
  // bake hand it to the level object's curve. Empty: the curve keeps the points it has.
  std::vector<engine::BezierCurveComponent::Point> curvePoints;
  engine::Ref<CameraPath> _cameraPath;

  // Added to the level object when missing.
  CameraPath* cameraPath() { return LevelObjectPart(_cameraPath, true); }

  void Init() override;
  void Refresh() override;
  void RefreshLocation() override;
  void PrepareForGame() override;
  // The level object's origin; the rotation is always the identity.
  OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                engine::Space relativeTo) override;

  static constexpr auto Fields() {
    using L = LevelCameraPath;
    return std::tuple_cat(PlacedItem::Fields(),
                          std::make_tuple(engine::Field("curveResolution", &L::curveResolution),
                                          engine::Field("lengthResolution", &L::lengthResolution),
                                          engine::Field("pointsStep", &L::pointsStep),
                                          engine::Field("calculationRadius", &L::calculationRadius),
                                          engine::Field("curvePoints", &L::curvePoints),
                                          engine::Field("_cameraPath", &L::_cameraPath)));
  }

 private:
  void HandCurvePoints();
};

}  // namespace game
