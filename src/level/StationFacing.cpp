#include "src/level/StationFacing.h"

#include "engine/math/Quat.h"

namespace game {

void FaceAboutVertical(engine::Transform* container, const engine::Transform* lookAt) {
  if (!container || !lookAt) return;
  container->LookAt(*lookAt, engine::Vector3(0, 1, 0));
  const float yaw = container->GetEulerAngles().y;
  container->SetRotation(engine::Quat::Euler(engine::Vector3(0, yaw, 0)));
}

}  // namespace game
