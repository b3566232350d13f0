#include "src/level/StationFacing.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"

namespace game {
namespace {

// Closer than this in the ground plane (a target straight above) gives no heading: keep the last.
constexpr float MIN_GROUND_DISTANCE = 1e-4f;

}  // namespace

void FaceAboutVertical(engine::Transform* container, const engine::Transform* lookAt) {
  if (!container || !lookAt) return;
  // The yaw of a look at the target with the world up, found in the ground plane directly so a
  // target above or below never tips the station.
  const engine::Vector3 toward = lookAt->GetPosition() - container->GetPosition();
  if (std::hypot(toward.x, toward.z) < MIN_GROUND_DISTANCE) return;
  const float yaw = std::atan2(toward.x, toward.z) * engine::Mathf::RAD2DEG;
  container->SetRotation(engine::Quat::Euler(engine::Vector3(0, yaw, 0)));
}

}  // namespace game
