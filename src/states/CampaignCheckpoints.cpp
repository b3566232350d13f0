#include "src/states/CampaignCheckpoints.h"

#include "src/ball/VisualSphereSpawnpointController.h"
#include "src/level/TicketView.h"
#include "src/states/StateGame.h"

// Placeholder so the campaign state links until the checkpoints flow lands; its owner replaces
// this file whole.
namespace game {

CampaignCheckpoints::CampaignCheckpoints(StateGame& owner) : state(owner) {}
CampaignCheckpoints::~CampaignCheckpoints() = default;
void CampaignCheckpoints::SetActiveListeners(bool) {}
void CampaignCheckpoints::ResetSpawnpointSpheres() {}
void CampaignCheckpoints::ClearSpawnpointSpheres() {}
void CampaignCheckpoints::UpdateSpawnpointSpheresStates(bool) {}
void CampaignCheckpoints::Gameplay_OnSpawnpointReached(engine::Collider* collider) {
  state.StateGameBase::Gameplay_OnSpawnpointReached(collider);
}
void CampaignCheckpoints::Gameplay_OnKeyReached(engine::Collider*) {}
void CampaignCheckpoints::Gameplay_OnCollectableReached(engine::Collider*) {}
bool CampaignCheckpoints::RefreshSkipForwardButton(bool) { return false; }
void CampaignCheckpoints::OnSkipForward() {}
void CampaignCheckpoints::OnRewardedSuccess_SkipForward() {}
int CampaignCheckpoints::GetUserSkipsCount() const { return 0; }
void CampaignCheckpoints::IncreaseUserSkipsCount() {}
void CampaignCheckpoints::BlockSkip(float) {}
void CampaignCheckpoints::UnblockSkip() {}
void CampaignCheckpoints::CancelSkipBlock() {}

}  // namespace game
