/*
 * Keeps the label in step with playerName and leaves the facing to SphereDisplayFacing, which gets
 * the camera reference on enabling.
 */
#include "src/ball/views/PlayerNameSphereDisplay.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "src/ball/views/SphereDisplayFacing.h"

namespace game {

void PlayerNameSphereDisplay::OnEnable() {
  SphereDisplayFacing::OnShown(*GetTransform(), theCamera);
}

void PlayerNameSphereDisplay::LateUpdate() {
  if (engine::Label* label = nameLabel.Get()) {
    // Written only on a change, so an unchanged name costs just a comparison.
    if (label->GetText() != playerName) label->SetText(playerName);
  }
  SphereDisplayFacing::Face(*GetTransform(), canvas.Get(), theCamera.Get());
}

}  // namespace game
