// Screen points of registered elements, for rewards that fly between the 3D world and the
// interface.

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "src/ui/UI.h"

namespace game {

// A null target and a missing camera both give (0, 0, 0), but only the missing camera is logged.
engine::Vector3 UI::GetScreenPoint(const engine::Transform* target) const {
  if (!target) return {0, 0, 0};
  if (!uiMainCamera) {
    engine::Log::Error("[UI] no interface camera to place screen points with");
    return {0, 0, 0};
  }
  engine::Vector3 point = uiMainCamera->WorldToScreenPoint(target->GetPosition());
  point.z = 0;
  return point;
}

engine::Vector3 UI::GetScreenPointForSlot(int slotIndex) const {
  // Has to come before the clamp below: with no slots, last would be -1, and std::clamp is
  // undefined when its lower bound exceeds its upper one.
  if (inGameSphereSlots.empty()) {
    engine::Log::Error("[UI] no life-ball slots for slot " + std::to_string(slotIndex));
    return {0, 0, 0};
  }
  const int last = static_cast<int>(inGameSphereSlots.size()) - 1;
  if (slotIndex < 0 || slotIndex > last) {
    engine::Log::Error("[UI] slot " + std::to_string(slotIndex) + " is outside the " +
                       std::to_string(last + 1) + " life-ball slots");
    // With 3 slots last is 2, so slot 5 is logged and answered with slot 2's point, and slot -1
    // with slot 0's.
    slotIndex = std::clamp(slotIndex, 0, last);
  }
  const engine::RectTransform* slot = inGameSphereSlots[static_cast<size_t>(slotIndex)].Get();
  return GetScreenPoint(slot ? slot->GetTransform() : nullptr);
}

engine::Vector3 UI::GetScreenPointForIngameTicket() const {
  if (!ingameTickets) return {0, 0, 0};
  const engine::Image* icon = ingameTickets->icon.Get();
  // Without an icon the ticket display's own position is used.
  return GetScreenPoint(icon ? icon->GetTransform() : ingameTickets->GetTransform());
}

}  // namespace game
