/*
 * Follows the ball's flight through its VantuTarget record and reports a long fall. The first
 * airborne frame stores the take-off height and a speed allowance; later frames compare the drop
 * with them and then look for level geometry below. Reaching the ground rearms the watcher.
 */
#include "src/ball/body/VantuFallDistanceReset.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Physics.h"
#include "src/ball/body/ISphereFallListener.h"
#include "src/ball/body/VantuTarget.h"
#include "src/foundation/Layers.h"

namespace game {

namespace {

// The look-down test is costly: run it at most every this many frames.
constexpr uint64_t CHECK_FRAME_SPACING = 10;

}  // namespace

void VantuFallDistanceReset::Awake() {
  if (!Single<VantuFallDistanceReset>::Claim(this)) {
    engine::Log::Error("duplicate instance of VantuFallDistanceReset");
  }
  if (!vantuTarget) vantuTarget = GetComponent<VantuTarget>();
}

void VantuFallDistanceReset::OnDestroy() { Single<VantuFallDistanceReset>::Release(this); }

void VantuFallDistanceReset::Update() {
  if (!vantuTarget) return;
  const VantuTarget& target = *vantuTarget;
  _allowedFallDistance = pvpBallPresent ? 5.0f : allowedFallDistance;
  if (target.stateAir == VantuTarget::StatesAir::GROUND) {
    startFallYSet = false;
    fallDeclared = false;
    return;
  }
  // One declaration per flight: a ball nobody respawned must not die again on the way down.
  if (fallDeclared) return;
  if (!startFallYSet) {
    startFallYSet = true;
    startFallY = target.position.y;
    const float horizontalSpeed =
        engine::Vec3::Magnitude(engine::Vector3(target.velocity.x, 0, target.velocity.z));
    // A faster take-off may drop further. With the default values, a horizontal speed of 10 adds 4
    // to the limit of 17, so the drop must exceed 21. From speed 20 up the allowance stays at 8.
    fallDistanceAdjust =
        maxAllowedFallDistanceAdjust *
        engine::Mathf::Clamp01(horizontalSpeed / speedForMaxAllowedFallDistanceAdjust);
    return;
  }
  const engine::Vector3 position = GetTransform()->GetPosition();
  if (startFallY - position.y <= _allowedFallDistance + fallDistanceAdjust) return;
  // Missing the right frame only delays the look-down test, because the drop is compared again on
  // the next frame.
  if (engine::Time::FrameCount() % CHECK_FRAME_SPACING != 0) return;
  // The sphere hangs from the watcher's position: with radius 40 it reaches 80 units down.
  const engine::Vector3 centre = position + engine::Vec3::DOWN * checkSphereRadius;
  if (engine::Physics::CheckSphere(centre, checkSphereRadius, Layers::Level)) return;
  startFallYSet = false;
  fallDeclared = true;
  if (gameplay) gameplay->SphereIsFallingForQuiteSomeTime();
}

}  // namespace game
