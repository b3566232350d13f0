#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Transform;

// Secondary motion for a dangling chain (ears, a tail, a feather): the chain runs from this
// transform down its first children. Each bone's tip lags behind its rest place on a damped
// spring and the bone turns to point at it; bone lengths never change. Works on top of whatever
// pose the frame set, so it runs late. Disabling puts the chain back in its rest pose.
class SpringBone : public Component {
 public:
  static constexpr std::string_view TYPE_NAME = "SpringBone";

  // Pull of a tip towards its rest place, per second squared per metre.
  float stiffness = 120;
  // Fraction of a tip's velocity lost per second (roughly).
  float damping = 12;
  // Extra acceleration on the tips, world space.
  Vector3 gravity{0, 0, 0};

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // Advances the springs by deltaTime (LateUpdate passes the frame's game time).
  void Step(float deltaTime);

  static constexpr auto Fields() {
    return std::make_tuple(Field("stiffness", &SpringBone::stiffness),
                           Field("damping", &SpringBone::damping),
                           Field("gravity", &SpringBone::gravity));
  }

 private:
  struct Bone {
    Ref<Transform> transform;
    Ref<Transform> child;
    Quaternion restLocalRotation{1, 0, 0, 0};
    Vector3 tip{0};
    Vector3 velocity{0};
  };

  void Capture();

  std::vector<Bone> bones;
};

}  // namespace engine
