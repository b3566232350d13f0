#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/json/Field.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/resources/Material.h"
#include "src/foundation/MaterialsSpawnpoint.h"
#include "src/foundation/OrientedPoint.h"
#include "src/level/LevelJson.h"
#include "src/level/LevelPart.h"

namespace game {

// The campaign's checkpoint: a numbered pad with a trigger (tagged "Spawnpoint") and the pose
// the ball respawns at, in the level's space. Activated, its light turns cyan, its ray and
// sparkles play and its trigger goes off, so it is reached once; every reset greys it again and
// names it "Spawnpoint <number>" (its trigger's object "Trigger Spawnpoint <number>").
//
// The pad's renderer carries two materials, main and light; the light shows the state through
// the pad's own copy of it, taken by Init and taken again whenever the pad gets new materials.
class Spawnpoint : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "Spawnpoint";
  static constexpr std::string_view ACTIVATED_COLOR = "00F7FF";
  static constexpr std::string_view NOT_ACTIVATED_COLOR = "666666";

  int32_t spawnpointNumber = 0;
  OrientedPoint spawnPoint = OrientedPoint::zero();
  engine::Ref<engine::Collider> triggerCollider;
  engine::Ref<engine::ParticleSystem> particlesOnRay;
  engine::Ref<engine::ParticleSystem> particlesOnSparkle;
  engine::Ref<engine::ParticleSystem> particlesOffSparkle;
  engine::Ref<engine::GameObject> body;
  // The pad's own copy of its light material.
  std::shared_ptr<engine::Material> ledMaterial;

  bool isActivated() const { return activated; }
  void isActivated(bool value) { activated = value; }

  void SetMaterials(const MaterialsSpawnpoint& materials);
  void Init();
  void EnablePhysics(bool state);
  void SetActivated(bool state);

  void OnLevelInit() override;
  void OnLevelReset() override;
  void OnLevelEnablePhysics(bool state) override;
  void OnLevelThemeChanged(const std::shared_ptr<LevelTheme>& levelTheme) override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(engine::Field("spawnpointNumber", &Spawnpoint::spawnpointNumber),
                        engine::Field("spawnPoint", &Spawnpoint::spawnPoint),
                        engine::Field("triggerCollider", &Spawnpoint::triggerCollider),
                        engine::Field("particlesOnRay", &Spawnpoint::particlesOnRay),
                        engine::Field("particlesOnSparkle", &Spawnpoint::particlesOnSparkle),
                        engine::Field("particlesOffSparkle", &Spawnpoint::particlesOffSparkle),
                        engine::Field("body", &Spawnpoint::body)));
  }

 private:
  void TakeLedMaterial();
  void ShowLight();

  bool activated = false;
};

// A marker that follows a spawnpoint, a little ahead of it, and faces the camera; pooled by the
// catalogue ("Prefabs/_Level/SpawnpointNoNet").
class SpawnpointNoNet : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "SpawnpointNoNet";

  engine::Ref<Spawnpoint> spawnpoint;
  engine::Ref<engine::Camera> theCamera;
  // In the spawnpoint's space.
  engine::Vector3 spawnpointPositionOffset{0, 0, 1};

  void LateUpdate() override;

  static constexpr auto Fields() {
    return std::make_tuple(
        engine::Field("spawnpointPositionOffset", &SpawnpointNoNet::spawnpointPositionOffset));
  }
};

}  // namespace game
