#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/tween/Sequence.h"
#include "src/foundation/CollectableTypes.h"
#include "src/foundation/OrientedPoint.h"
#include "src/level/LevelPart.h"

namespace game {

// A pickup of a level: coin, banana or bomb, loaded into its placeholder while the level
// initialises. Its trigger (tagged "Collectable") is how the level finds it; its container is the
// visible body that spins, flies and hides. Collecting turns the trigger off at once, so the ball
// takes it once; the animated collect flies the container onto the target as the camera sees it
// in 0.666 s, the instant one hides it at once. Every level reset brings it back (and kills a
// flight first); its trigger follows the level's physics.
class Collectable : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "Collectable";
  // The flight's phases: up over the target, then into it; the spin lasts both.
  static constexpr float FLIGHT_PHASE_SECONDS = 0.333f;
  static constexpr float FLIGHT_SECONDS = 0.666f;

  int64_t uniqueID = -1;
  // Set by each kind: a template's "type" key names the component, not this.
  CollectableTypes type = CollectableTypes::unknown;
  engine::Ref<engine::Collider> trigger;
  engine::Ref<engine::GameObject> container;
  // Set by the level just before an animated collect.
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Transform> target;
  // Idle spin, degrees per second about the container's forward axis.
  float rotateSpeed = 90;
  bool initilized = false;
  engine::Vector3 initialPosition{0, 0, 0};
  engine::Quaternion initialRotation{1, 0, 0, 0};
  engine::Vector3 initialScale{1, 1, 1};
  engine::Sequence tweenCollect;
  // Where the flight starts and passes over, in the flight frame.
  engine::Vector3 startPos{0, 0, 0};
  engine::Vector3 abovePos{0, 2, 0};
  float collectRotateSpeed = 720;

  bool isCollected() const { return _isCollected; }

  // Captures the container's pose once; resets and physics switches call it when needed.
  void Init();
  virtual void Collect(bool instant);
  void OnCollectComplete();
  void DoAnimation();
  void StopTweens();
  // The idle motion, every frame.
  virtual void OnUpdate();
  virtual void SetAppearanceForGroup(CollectableGroups collectableGroup) { (void)collectableGroup; }
  virtual void SetMaterials(const std::vector<std::shared_ptr<engine::Material>>& materials) {
    (void)materials;
  }

  // The flight's setters, each from the frame rebuilt at this step.
  void ContainerMoveAboveTarget(float value);
  void ContainerMoveInTarget(float value);
  void ContainerRotate(float value);
  void ContainerScale(float value);
  // Position at the target, looking along the camera with its up.
  OrientedPoint FlightFrame() const;

  void OnLevelReset() override;
  void OnLevelEnablePhysics(bool state) override;
  // Coins take the theme's coin material; the other kinds keep theirs.
  void OnLevelThemeChanged(const std::shared_ptr<LevelTheme>& levelTheme) override;
  void Update() override;
  void OnDestroy() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(engine::Field("uniqueID", &Collectable::uniqueID),
                        engine::Field("trigger", &Collectable::trigger),
                        engine::Field("container", &Collectable::container),
                        engine::Field("rotateSpeed", &Collectable::rotateSpeed),
                        engine::Field("abovePos", &Collectable::abovePos),
                        engine::Field("collectRotateSpeed", &Collectable::collectRotateSpeed)));
  }

 protected:
  bool _isCollected = false;
};

// A coin: its "Coin_Flat" model takes the materials it is given.
class CollectableCoin : public Collectable {
 public:
  static constexpr std::string_view TYPE_NAME = "CollectableCoin";

  CollectableCoin() { type = CollectableTypes::coin; }

  engine::Ref<engine::Renderer> coinRendered;

  void SetMaterials(const std::vector<std::shared_ptr<engine::Material>>& materials) override;
};

// A banana: comes back, grown from nothing, once `respawnInterval` seconds have passed since it
// was collected.
class CollectableBanana : public Collectable {
 public:
  static constexpr std::string_view TYPE_NAME = "CollectableBanana";
  static constexpr float GROW_SECONDS = 0.666f;

  CollectableBanana() { type = CollectableTypes::banana; }

  float respawnInterval = 1000;
  float collectTime = 0;
  engine::Ref<engine::GameObject> bananaObject;
  engine::Vector3 initialBananaScale{1, 1, 1};

  void OnLevelInit() override;
  void OnLevelReset() override;
  void Collect(bool instant) override;
  void OnUpdate() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        Collectable::Fields(),
        std::make_tuple(engine::Field("respawnInterval", &CollectableBanana::respawnInterval),
                        engine::Field("bananaObject", &CollectableBanana::bananaObject)));
  }
};

// A bomb: vanishes at once when collected (the bombs mode makes the explosion); while the ball is
// inside one of its trigger volumes it shakes and spins faster.
class CollectableBomb : public Collectable {
 public:
  static constexpr std::string_view TYPE_NAME = "CollectableBomb";
  static constexpr float SHAKE_AMPLITUDE = 0.05f;

  CollectableBomb() { type = CollectableTypes::bomb; }

  // Degrees per second about the container's own axes, drawn at the level's init.
  engine::Vector3 rotateAxis{0, 0, 0};
  bool proximityTriggered = false;
  float rotateScale = 1;
  float shakeScale = 0;
  // The wider trigger around the bomb, on the bomb's own object like the collect trigger.
  engine::Ref<engine::Collider> proximityTrigger;

  void OnLevelInit() override;
  void OnLevelReset() override;
  void Collect(bool instant) override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        Collectable::Fields(),
        std::make_tuple(engine::Field("proximityTrigger", &CollectableBomb::proximityTrigger)));
  }

 private:
  static bool IsBall(const engine::Collider* other);
};

}  // namespace game
