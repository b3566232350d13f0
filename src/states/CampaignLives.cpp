#include "src/states/CampaignLives.h"

#include "src/ball/VisualSphereLifeController.h"
#include "src/states/StateGame.h"

// Placeholder so the campaign state links until the lives flow lands; its owner replaces this
// file whole.
namespace game {

CampaignLives::CampaignLives(StateGame& owner) : state(owner) {}
CampaignLives::~CampaignLives() = default;
void CampaignLives::SetActiveListeners(bool) {}
void CampaignLives::CheckLives() {}
void CampaignLives::ClearLives() {}
void CampaignLives::SetVisibleLives(bool) {}
void CampaignLives::Gameplay_OnSphereDeath() {}
void CampaignLives::GameUI_OnRespawn() {}
void CampaignLives::NoSpheres_OnRefill() {}
void CampaignLives::NoSpheres_OnRestart() {}
void CampaignLives::OnRewardedSuccess_RefillBalls() {}
void CampaignLives::NoSpheres_BeforeLivesAdded() {}
void CampaignLives::NoSpheres_AddLife() {}
void CampaignLives::NoSpheres_AfterLivesAdded() {}

}  // namespace game
