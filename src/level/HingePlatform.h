#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "src/level/LevelPart.h"

namespace game {

// A plate hanging from a frame on a hinge along its local right axis, swinging freely under
// gravity and the ball's weight. Every reset removes the plate's body and joint at once and gives
// it new ones at its rest pose: mass width x length, an angular limit of 30 / length rad/s, the
// anchor just above its top edge. A plate of no width or length is content at fault: it is
// logged with its name and left kinematic, without a joint.
class HingePlatform : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "HingePlatform";
  // The angular limit's numerator: this float, a hair above 30.
  static constexpr float ANGULAR_LIMIT = 30.000002f;

  // The baked holder of the plate and nuts, destroyed at init.
  engine::Ref<engine::GameObject> platformParent;
  engine::Ref<engine::GameObject> mount;
  engine::Ref<engine::Collider> mountCollider;
  engine::Ref<engine::GameObject> nut1;
  engine::Ref<engine::GameObject> nut2;
  engine::Ref<engine::GameObject> platform;
  float platformLenght = 0;
  float platformWidth = 0;
  // The plate's world pose at rest.
  engine::Vector3 initialPosition{0, 0, 0};
  engine::Quaternion initialRotation{1, 0, 0, 0};
  engine::Ref<engine::Rigidbody> rigidbody_;
  engine::Ref<engine::HingeJoint> joint_;
  // The plate's and the mount's.
  std::vector<engine::Ref<engine::Collider>> colliders;
  engine::Ref<engine::Renderer> rendererPlatform;
  engine::Ref<engine::Renderer> rendererMount;
  engine::Ref<engine::Renderer> rendererNut1;
  engine::Ref<engine::Renderer> rendererNut2;

  // Re-parents the plate under this object and the nuts under the plate; captures the rest pose.
  // Once: a reset before the level's init runs it first.
  void Init();
  // Whether the plate has a size to weigh and swing with.
  bool HasSize() const { return platformWidth > 0 && platformLenght > 0; }

  void OnLevelInit() override { Init(); }
  void OnLevelReset() override;
  void OnLevelEnablePhysics(bool state) override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(engine::Field("platformParent", &HingePlatform::platformParent),
                        engine::Field("mount", &HingePlatform::mount),
                        engine::Field("mountCollider", &HingePlatform::mountCollider),
                        engine::Field("nut1", &HingePlatform::nut1),
                        engine::Field("nut2", &HingePlatform::nut2),
                        engine::Field("platform", &HingePlatform::platform),
                        engine::Field("platformLenght", &HingePlatform::platformLenght),
                        engine::Field("platformWidth", &HingePlatform::platformWidth),
                        engine::Field("rendererPlatform", &HingePlatform::rendererPlatform),
                        engine::Field("rendererMount", &HingePlatform::rendererMount),
                        engine::Field("rendererNut1", &HingePlatform::rendererNut1),
                        engine::Field("rendererNut2", &HingePlatform::rendererNut2)));
  }

 private:
  bool initialized = false;
  bool sizeReported = false;
};

}  // namespace game
