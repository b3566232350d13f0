/*
 * Subscribes the click handler after the base button's enable step and removes it before the
 * disable step, so each enable is matched by one removal.
 */
#include "src/ui/SphereDisplay.h"

#include <utility>

#include "src/ui/ScreenParts.h"

namespace game {

void SphereDisplay::OnEnable() {
  UIButton::OnEnable();
  AddListener(this, &SphereDisplay::OnButton);
}

void SphereDisplay::OnDisable() {
  RemoveListener(this, &SphereDisplay::OnButton);
  UIButton::OnDisable();
}

void SphereDisplay::SetActions(std::function<void()> onSelect) { OnSelect = std::move(onSelect); }

void SphereDisplay::OnButton() { screen_parts::Invoke(OnSelect); }

}  // namespace game
