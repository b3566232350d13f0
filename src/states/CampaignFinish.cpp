#include "src/states/CampaignFinish.h"

#include "src/states/StateGame.h"

// Placeholder so the campaign state links until the finish flow lands; its owner replaces this
// file whole.
namespace game {

CampaignFinish::CampaignFinish(StateGame& owner) : state(owner) {}
CampaignFinish::~CampaignFinish() = default;
void CampaignFinish::SetActiveListeners(bool) {}
void CampaignFinish::FinishGate_OnGateEnter(FinishGate*) {}
void CampaignFinish::FinishGate_OnGateExit(FinishGate*) {}
void CampaignFinish::FinishGate_OnGateCross(FinishGate*) {}
void CampaignFinish::OnFinishContinue() {}
bool CampaignFinish::TryShowPickGame() { return false; }
void CampaignFinish::PickGame_OnPlay(GameMode) {}
void CampaignFinish::PickGame_OnContinue() {}
void CampaignFinish::FinishContinueLevelsLoaded() {}
void CampaignFinish::GameUI_OnPause() {}
void CampaignFinish::ScreenPause_OnResume() {}
void CampaignFinish::ScreenPause_OnMusic() {}
void CampaignFinish::ScreenPause_OnSound() {}

}  // namespace game
