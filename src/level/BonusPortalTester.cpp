/*
 * Flips isActive on each key release, even without a controller, and passes it on with
 * portalTexture.
 */
#include "src/level/BonusPortalTester.h"

#include "engine/input/Input.h"

namespace game {

void BonusPortalTester::Update() {
  if (!engine::Input::GetKeyUp(engine::KeyCode::A)) return;
  isActive = !isActive;
  if (BonusLevelPortalController* portal = bonusPortal.Get()) {
    portal->SetActive(isActive, portalTexture);
  }
}

}  // namespace game
