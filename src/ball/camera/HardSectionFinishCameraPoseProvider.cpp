/*
 * A hand-over starts a delayed call, which starts a tween that blends between two stored cameras.
 * The blend reaches the camera only through the per-frame destination, which the base eases
 * toward, so the view trails the tween slightly. One tween handle serves both the delay and the
 * flight, and a flag tells which of the two is on.
 */
#include "src/ball/camera/HardSectionFinishCameraPoseProvider.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Tweens.h"
#include "src/ball/body/VantuTarget.h"

namespace game {

using engine::Mathf;
using engine::Vec3;
using engine::Vector3;

void HardSectionFinishCameraPoseProvider::OnDisable() { StopAni(); }

void HardSectionFinishCameraPoseProvider::SyncWithGamePoseProvider(
    const GameCameraPoseProvider& source) {
  GameCameraPoseProvider::SyncWithGamePoseProvider(source);
  // A repeated hand-over drops the earlier wait or flight, so only one is ever pending.
  StopAni();
  // Real time: the game may already be slowing down when the section ends.
  ani = engine::Tweens::DelayedCall(
            DELAY, [this] { StartAni(); }, true)
            .SetTarget(this);
}

void HardSectionFinishCameraPoseProvider::CalculateDestinationAndLerpFactors() {
  GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
  // During the wait the base's chase destination and rates stand.
  if (!aniRunning) return;
  destination = props;
  SetLerpFactors(1, 1, 1, 1);
}

void HardSectionFinishCameraPoseProvider::StartAni() {
  const Vector3 origin = panoramaPoint.position;
  const Vector3 forward = panoramaPoint.forward();
  const Vector3 ball = vantuTarget ? vantuTarget->position : origin;
  // With the viewpoint at the origin facing +z and the ball at (6, 0, 8), reach is 10 and the end
  // target (0, 0, 10). Without a ball reach is 0 and the target is the viewpoint itself.
  const float reach = Vec3::Distance(origin, ball);
  const Vector3 end = origin + forward * reach;
  const Vector3 toEnd = end - origin;
  const Vector3 level = Vec3::Normalize(Vector3(toEnd.x, 0, toEnd.z));

  props0 = destination;
  props1 = destination;
  props1.targetPosition = end;
  props1.distance = reach;
  props1.angleHorizontal = HorizontalAngle(level);
  props1.angleVertical = Vec3::Angle(level, forward);
  // Fills props before the flag lets the per-frame step read them.
  SetTransition(0);

  ani.Kill();
  ani = engine::Tweens::To([] { return 0.0f; }, [this](const float& v) { SetTransition(v); }, 1.0f,
                           FLIGHT)
            .From(0.0f)
            .SetEase(engine::EaseType::InOutSine)
            .SetTarget(this);
  // Stays set after the tween ends, which holds the final view until StopAni.
  aniRunning = true;
}

void HardSectionFinishCameraPoseProvider::SetTransition(float value) {
  const float v = Mathf::Clamp01(value);
  props.targetPosition = Vec3::LerpUnclamped(props0.targetPosition, props1.targetPosition, v);
  props.distance = Mathf::LerpUnclamped(props0.distance, props1.distance, v);
  // Plain numbers: the yaw unwrapping keeps the current yaw within half a turn of it.
  props.angleHorizontal = Mathf::LerpUnclamped(props0.angleHorizontal, props1.angleHorizontal, v);
  props.angleVertical = Mathf::LerpUnclamped(props0.angleVertical, props1.angleVertical, v);
  props.verticalOffset = Mathf::LerpUnclamped(props0.verticalOffset, props1.verticalOffset, v);
}

// Both callbacks capture this provider, so disabling it has to kill them.
void HardSectionFinishCameraPoseProvider::StopAni() {
  ani.Kill();
  ani = {};
  aniRunning = false;
}

}  // namespace game
