#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/resources/ResourceJsonTraits.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "src/foundation/OrientedPoint.h"
#include "src/level/BowlingPin.h"
#include "src/level/LevelPart.h"

namespace game {

// The end of a baked level: a two-wing barrier that swings open at every reset, bowling pins to
// knock over and a camera that flies in from the game camera to its authored pose. Lit while
// active, dark once switched off.
class FinishPlatform : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "FinishPlatform";
  static constexpr float BARRIER_DELAY = 0.3f;
  static constexpr float BARRIER_SECONDS = 0.7f;
  static constexpr float WING_DEGREES = 90;
  static constexpr float CAMERA_SECONDS = 3;
  // The finish point stands this far above the middle piece.
  static constexpr float FINISH_POINT_HEIGHT = 0.75f;

  engine::Ref<engine::Collider> triggerCollider;
  engine::Ref<engine::GameObject> bobyMiddle;
  engine::Ref<engine::GameObject> bobyEndLeft;
  engine::Ref<engine::GameObject> bobyEndRight;
  engine::Ref<engine::GameObject> barrierLeft;
  engine::Ref<engine::GameObject> barrierRight;
  engine::Ref<engine::GameObject> keysBgTile;
  engine::Ref<engine::GameObject> keysBgCap;
  // Its children are the pins.
  engine::Ref<engine::GameObject> bowlingPinsParent;
  std::vector<engine::Ref<engine::Renderer>> keys;
  engine::Ref<engine::Renderer> rendMiddle;
  engine::Ref<engine::Renderer> rendMarginLeft;
  engine::Ref<engine::Renderer> rendMarginRight;
  engine::Ref<engine::Renderer> rendBarrierLeft;
  engine::Ref<engine::Renderer> rendBarrierRight;
  std::shared_ptr<engine::Material> matBarrierKeyOff;
  std::shared_ptr<engine::Material> matBarrierKeyOn;
  std::shared_ptr<engine::Material> matBarrierLockClosed;
  std::shared_ptr<engine::Material> matBarrierLockOpened;
  std::shared_ptr<engine::Material> matLedOff;
  std::shared_ptr<engine::Material> matLedOn;
  std::shared_ptr<engine::Material> matMarginOff;
  std::shared_ptr<engine::Material> matMarginOn;
  std::shared_ptr<engine::Material> matMarginTileOff;
  std::shared_ptr<engine::Material> matMarginTileOn;
  std::shared_ptr<engine::Material> matMiddleTileOff;
  std::shared_ptr<engine::Material> matMiddleTileOn;
  bool isActivated = false;
  bool initilized = false;
  int32_t bowlingPinsCount = 0;
  std::vector<engine::Ref<BowlingPin>> bowlingPins;
  // The pins' local rest poses.
  std::vector<engine::Vector3> bowlingPinsPositions;
  std::vector<engine::Quaternion> bowlingPinsRotations;
  engine::Tween tweenBarrier;
  engine::Ref<engine::Camera> finishCamera;
  // The finish camera's authored world pose, where its flight ends.
  engine::Vector3 finishCameraPosition{0, 0, 0};
  engine::Quaternion finishCameraRotation{1, 0, 0, 0};
  engine::Sequence tweenFinishCamera;

  FinishPlatform() = default;
  // A copy has no running tweens and reads its own pins and camera at its init.
  FinishPlatform(const FinishPlatform& other);

  void Init();
  void InitBowlingPins();
  // On: barrier opening, lit. Off: barrier closed, pins at rest, finish camera off, dark.
  void SetActivated(bool state);
  // Closed at once, then open 1 s later.
  void OpenBarrier();
  // 0 closed ... 1 open.
  void SetBarrier(float value);
  void ResetBowlingPins();
  // Flies the finish camera from the game camera's pose to its authored pose.
  void StartFinishCamera(engine::Camera* gameCamera);
  void StopFinishCamera();
  void UpdateMaterials();
  // Replaces one slot of the renderer's shared materials; a slot the renderer lacks is skipped.
  static void SetMaterial(engine::Renderer* renderer, int index,
                          std::shared_ptr<engine::Material> material);
  // World space, 0.75 m above the middle piece along its up axis.
  OrientedPoint GetFinishPoint() const;
  // The platform shows no key count and no locks.
  void SetKeysCount(int count) { (void)count; }
  void SetLocks(const std::vector<bool>& locks) { (void)locks; }
  void StopTweenBarrier();

  void OnLevelInit() override;
  void OnLevelReset() override;
  void OnDisable() override;
  void OnDestroy() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(
            engine::Field("triggerCollider", &FinishPlatform::triggerCollider),
            engine::Field("bobyMiddle", &FinishPlatform::bobyMiddle),
            engine::Field("bobyEndLeft", &FinishPlatform::bobyEndLeft),
            engine::Field("bobyEndRight", &FinishPlatform::bobyEndRight),
            engine::Field("barrierLeft", &FinishPlatform::barrierLeft),
            engine::Field("barrierRight", &FinishPlatform::barrierRight),
            engine::Field("keysBgTile", &FinishPlatform::keysBgTile),
            engine::Field("keysBgCap", &FinishPlatform::keysBgCap),
            engine::Field("bowlingPinsParent", &FinishPlatform::bowlingPinsParent),
            engine::Field("keys", &FinishPlatform::keys),
            engine::Field("rendMiddle", &FinishPlatform::rendMiddle),
            engine::Field("rendMarginLeft", &FinishPlatform::rendMarginLeft),
            engine::Field("rendMarginRight", &FinishPlatform::rendMarginRight),
            engine::Field("rendBarrierLeft", &FinishPlatform::rendBarrierLeft),
            engine::Field("rendBarrierRight", &FinishPlatform::rendBarrierRight),
            engine::Field("matBarrierKeyOff", &FinishPlatform::matBarrierKeyOff),
            engine::Field("matBarrierKeyOn", &FinishPlatform::matBarrierKeyOn),
            engine::Field("matBarrierLockClosed", &FinishPlatform::matBarrierLockClosed),
            engine::Field("matBarrierLockOpened", &FinishPlatform::matBarrierLockOpened),
            engine::Field("matLedOff", &FinishPlatform::matLedOff),
            engine::Field("matLedOn", &FinishPlatform::matLedOn),
            engine::Field("matMarginOff", &FinishPlatform::matMarginOff),
            engine::Field("matMarginOn", &FinishPlatform::matMarginOn),
            engine::Field("matMarginTileOff", &FinishPlatform::matMarginTileOff),
            engine::Field("matMarginTileOn", &FinishPlatform::matMarginTileOn),
            engine::Field("matMiddleTileOff", &FinishPlatform::matMiddleTileOff),
            engine::Field("matMiddleTileOn", &FinishPlatform::matMiddleTileOn),
            engine::Field("finishCamera", &FinishPlatform::finishCamera)));
  }
};

// The race modes' finish line: a trigger and the burst of particles the tournament race fires
// when the player gets there.
class FinishPlatformRaces : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "FinishPlatformRaces";

  engine::Ref<engine::Collider> triggerCollider;
  engine::Ref<engine::ParticleSystem> finishParticles;
  bool isActivated = false;
  bool initilized = false;

  void Init() { initilized = true; }
  void SetActivated(bool state);
  void PlayFinishParticles();

  void OnLevelInit() override { Init(); }
  void OnLevelReset() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(engine::Field("triggerCollider", &FinishPlatformRaces::triggerCollider),
                        engine::Field("finishParticles", &FinishPlatformRaces::finishParticles)));
  }
};

}  // namespace game
