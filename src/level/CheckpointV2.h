#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "src/foundation/OrientedPoint.h"
#include "src/level/LevelJson.h"
#include "src/level/LevelPart.h"

namespace game {

// The second numbered checkpoint: a gate of a middle, two ends and a spawn pad that shows its
// state by its light and body materials, and may serve as a respawn point. Activated, its trigger
// is off until the next reset.
//
// The middle's renderer lends its material list to both ends, light in slot 0 and body in slot
// 1; the pad keeps its own list, light in slot 0 and body in slot 2.
class CheckpointV2 : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "CheckpointV2";

  int32_t checkpointNumber = 0;
  bool isSpawnpoint = false;
  // In the level's space, as baked.
  OrientedPoint spawnpoint = OrientedPoint::zero();
  bool isActivated = false;
  engine::Ref<engine::Collider> triggerCollider;
  engine::Ref<engine::GameObject> bobyMiddle;
  engine::Ref<engine::GameObject> bobyEndLeft;
  engine::Ref<engine::GameObject> bobyEndRight;
  engine::Ref<engine::GameObject> bobySpawnpoint;
  engine::Ref<engine::Renderer> bobyMiddleRenderer;
  engine::Ref<engine::Renderer> bobyEndLeftRenderer;
  engine::Ref<engine::Renderer> bobyEndRightRenderer;
  engine::Ref<engine::Renderer> bobySpawnpointRenderer;
  std::shared_ptr<engine::Material> materialLedActivated;
  std::shared_ptr<engine::Material> materialLedNotActivated;
  std::shared_ptr<engine::Material> materialBodyActivated;
  std::shared_ptr<engine::Material> materialBodyNotActivated;
  bool initilized = false;

  // Takes the four renderers.
  void Init();
  void SetActivated(bool state);

  void OnLevelReset() override;
  void OnLevelEnablePhysics(bool state) override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(
            engine::Field("checkpointNumber", &CheckpointV2::checkpointNumber),
            engine::Field("isSpawnpoint", &CheckpointV2::isSpawnpoint),
            engine::Field("spawnpoint", &CheckpointV2::spawnpoint),
            engine::Field("triggerCollider", &CheckpointV2::triggerCollider),
            engine::Field("bobyMiddle", &CheckpointV2::bobyMiddle),
            engine::Field("bobyEndLeft", &CheckpointV2::bobyEndLeft),
            engine::Field("bobyEndRight", &CheckpointV2::bobyEndRight),
            engine::Field("bobySpawnpoint", &CheckpointV2::bobySpawnpoint),
            engine::Field("materialLedActivated", &CheckpointV2::materialLedActivated),
            engine::Field("materialLedNotActivated", &CheckpointV2::materialLedNotActivated),
            engine::Field("materialBodyActivated", &CheckpointV2::materialBodyActivated),
            engine::Field("materialBodyNotActivated", &CheckpointV2::materialBodyNotActivated)));
  }
};

}  // namespace game
