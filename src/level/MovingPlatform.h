#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/resources/ResourceJsonTraits.h"
#include "src/foundation/OrientedPoint.h"
#include "src/level/LevelJson.h"
#include "src/level/MovingObject.h"

namespace game {

// A kinematic platform that travels a path of poses (level space, evenly spaced in parameter):
// forward legs from the first pose to the last, backward legs from the last to the first; under
// rewind it jumps back to its leg's start. It moves only through the body's kinematic moves in
// the physics step, so what rides on it is carried. Its renderer's three slots take the theme's
// moving-platform set.
class MovingPlatform : public MovingObject {
 public:
  static constexpr std::string_view TYPE_NAME = "MovingPlatform";

  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Ref<engine::Renderer> theRenderer;
  std::vector<OrientedPoint> path;
  // The pose of the platform's parent (the level root) in its own parent, taken at level init.
  OrientedPoint levelLocation = OrientedPoint::zero();

  // The path pose (level space) for eased progress v.
  OrientedPoint PathPose(float v) const;

  void OnLevelInit() override;
  void OnLevelThemeChanged(const std::shared_ptr<LevelTheme>& levelTheme) override;
  void UpdateObject(float currentT, int currentDirection) override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        MovingObject::Fields(),
        std::make_tuple(engine::Field("rigidbody", &MovingPlatform::rigidbody),
                        engine::Field("theRenderer", &MovingPlatform::theRenderer),
                        engine::Field("path", &MovingPlatform::path)));
  }

 private:
  bool emptyPathReported = false;
};

}  // namespace game
