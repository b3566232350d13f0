/*
 * Shows a place number, its ordinal suffix and a leader icon, derived anew from position in
 * LateUpdate and written only where they differ from what is shown. Setting position is therefore
 * enough, with no separate refresh call. SphereDisplayFacing handles the facing.
 */
#include "src/ball/views/PlayerPositionSphereDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/ball/views/SphereDisplayFacing.h"
#include "src/foundation/Utils.h"

namespace game {

std::string PlayerPositionSphereDisplay::GetSufix() const {
  switch (position) {
    case 1:
      return std::string(sufix1);
    case 2:
      return std::string(sufix2);
    case 3:
      return std::string(sufix3);
    default:
      break;
  }
  // Beyond the podium the shared ordinal rule decides, so 21 reads "st" and 22 "nd".
  const std::string numeral = Utils::FormatNumeral(position);
  // Takes the last two characters, so "113th" gives "th"; a numeral shorter than two characters
  // falls back to "th".
  return numeral.size() >= 2 ? numeral.substr(numeral.size() - 2) : std::string(sufix);
}

void PlayerPositionSphereDisplay::OnEnable() {
  SphereDisplayFacing::OnShown(*GetTransform(), theCamera);
}

void PlayerPositionSphereDisplay::LateUpdate() {
  if (engine::Label* label = positionLabel.Get()) {
    const std::string digits = std::to_string(position);
    if (label->GetText() != digits) label->SetText(digits);
  }
  if (engine::Label* label = positionSufixLabel.Get()) {
    const std::string text = GetSufix();
    if (label->GetText() != text) label->SetText(text);
  }
  if (engine::Image* icon = positionIcon.Get()) {
    // The default position 0 hides the icon too, as any place but 1 does.
    const bool leader = position == 1;
    if (icon->GetGameObject()->IsActiveSelf() != leader) icon->GetGameObject()->SetActive(leader);
  }
  SphereDisplayFacing::Face(*GetTransform(), canvas.Get(), theCamera.Get());
}

}  // namespace game
