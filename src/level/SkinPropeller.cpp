/*
 * Fits a propeller to a blade count, length and hub size by first matching the number of blade
 * objects, then posing the hub and the blades. The blade list outlives the call, so a later resize
 * drops or copies only the difference. New blades are copied from the front entry, so with an
 * empty list only the hub is sized.
 */
#include "src/level/SkinPropeller.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "src/level/SkinPose.h"

namespace game {

// Multiplying before dividing keeps the truncation from adding up: blade 6 of 7 stands at 2160 / 7
// = 308, not 6 * 51 = 306. A count of zero or less gives 0.
int32_t SkinPropeller::BladeAngle(int32_t index, int32_t count) {
  return count > 0 ? 360 * index / count : 0;
}

void SkinPropeller::SetSize(int32_t bladesCount, float length, float hubSize) {
  engine::Transform* transform = GetTransform();
  ResetSkinPose(transform);
  transform->SetLocalScale(engine::Vector3(1, 1, 1));
  const int32_t count = std::clamp(bladesCount, MIN_BLADES, MAX_BLADES);

  // Blades destroyed elsewhere have nothing left to size.
  std::erase_if(blades, [](const engine::Ref<engine::GameObject>& blade) { return !blade; });
  // Dropping from the front makes the next blade the template. The clamped count is at least 1, so
  // this loop cannot empty the list.
  while (static_cast<int32_t>(blades.size()) > count) {
    DropSkinPiece(blades.front().Get());
    blades.erase(blades.begin());
  }
  if (blades.empty()) {
    engine::Log::Error("[SkinPropeller] " + GetGameObject()->GetName() + " has no blade to copy");
  } else {
    engine::Transform* first = blades.front()->GetTransform();
    while (static_cast<int32_t>(blades.size()) < count) {
      engine::GameObject* copy = engine::Instantiate(blades.front().Get(), first->GetParent());
      copy->GetTransform()->SetLocalScale(first->GetLocalScale());
      copy->GetTransform()->SetLocalPosition(first->GetLocalPosition());
      blades.emplace_back(copy);
    }
  }

  if (hub) {
    hub->GetTransform()->SetLocalScale(engine::Vector3(hubSize, hubSize, hubSize));
    hub->GetTransform()->SetLocalPosition(engine::Vector3(0, hubSize / 2, 0));
  }
  for (size_t i = 0; i < blades.size(); ++i) {
    engine::Transform* blade = blades[i]->GetTransform();
    blade->SetLocalScale(engine::Vector3(hubSize, hubSize, length));
    blade->SetLocalPosition(engine::Vector3(0, hubSize / 2, 0));
    const auto angle = static_cast<float>(BladeAngle(static_cast<int32_t>(i), count));
    blade->SetLocalRotation(engine::Quat::Euler(engine::Vector3(0, angle, 0)));
  }
}

void SkinPropellerTreeLog::SetSize(int32_t bladesCount, float length, float hubSize) {
  SkinPropeller::SetSize(bladesCount, length, hubSize);
}

}  // namespace game
