/*
 * Moves the ball past a checkpoint where it has died, in return for one of several payments.
 * OnSkipForward picks the payment, records it in pendingSkipPayment and reaches
 * OnRewardedSuccess_SkipForward directly or through the rewarded handshake. That step asks
 * SkipTarget for the place, then either respawns the ball there and counts the skip, or hands the
 * payment back through RefundSkip. The stored skip count decides whether the next skip is free, so
 * it rises only once a target is found. BlockSkip is a separate timed lock that only the button's
 * click obeys.
 */
#include <string>

#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "src/ball/Gameplay.h"
#include "src/ball/views/VisualSphereGameController.h"
#include "src/economy/Economy.h"
#include "src/economy/UserPrefs.h"
#include "src/economy/idle/IdleLoggerManager.h"
#include "src/events/RewardedHandshake.h"
#include "src/foundation/GameEvents.h"
#include "src/foundation/SharedData.h"
#include "src/level/Level.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/states/CampaignCheckpoints.h"
#include "src/states/StateGame.h"
#include "src/ui/ButtonSkip.h"
#include "src/ui/ScreenSkipForwardHelp.h"
#include "src/ui/UI.h"

namespace game {

namespace {
const char* PaymentName(CampaignCheckpoints::SkipPayment payment) {
  switch (payment) {
    case CampaignCheckpoints::SkipPayment::firstSkip:
      return "first skip";
    case CampaignCheckpoints::SkipPayment::freeSkip:
      return "free skip";
    case CampaignCheckpoints::SkipPayment::rvTicket:
      return "skip ticket";
    case CampaignCheckpoints::SkipPayment::rewarded:
      return "rewarded ad";
    case CampaignCheckpoints::SkipPayment::none:
      break;
  }
  return "nothing";
}
}  // namespace

// A key never written reads as 0, which is what makes a new player's first skip free.
int CampaignCheckpoints::GetUserSkipsCount() const { return UserPrefs::GetInt(SKIPS_COUNT_KEY, 0); }

void CampaignCheckpoints::IncreaseUserSkipsCount() {
  UserPrefs::SetInt(SKIPS_COUNT_KEY, GetUserSkipsCount() + 1);
}

std::optional<OrientedPoint> CampaignCheckpoints::SkipTarget(bool* beyondLast) const {
  if (beyondLast) *beyondLast = false;
  const Level* level = state.currentLevel.Get();
  if (!level) return std::nullopt;
  const int32_t n = state.currentSpawnpointNumber;
  // n + 2 is tried only when n + 1 is not available: at checkpoint 4 with 5 absent and 6 present,
  // the skip lands on 6.
  for (const int32_t next : {n + 1, n + 2}) {
    if (level->IsSpawnpointAvailable(next)) {
      return level->TransformOrientedPoint(level->GetSpawnpointByNumber(next, engine::Space::Self));
    }
  }
  // Only the last available checkpoint may lead to the finish. At 4 with the next one at 7,
  // neither 5 nor 6 matches and 4 is not the last, so there is no target.
  if (n != level->GetLastAvailableSpawnPointNumber()) return std::nullopt;
  if (beyondLast) *beyondLast = true;
  const OrientedPoint finish = level->GetPointFinish(engine::Space::Self);
  // The offset is taken in the finish's own axes, 0.5 up and 6 behind, so it follows a rotated
  // finish. The result is still in level space until the return turns it into a world pose.
  const OrientedPoint beforeFinish(finish.TransformPoint({0, FINISH_UP, -FINISH_BACK}),
                                   finish.rotation);
  return level->TransformOrientedPoint(beforeFinish);
}

bool CampaignCheckpoints::RefreshSkipForwardButton(bool instant) {
  const SharedData& shared = state.Shared();
  // A death at the current checkpoint is required, and it is tested first so the target lookup is
  // skipped without one.
  const bool hasTarget = state.currentSpawnpointDeaths > 0 && SkipTarget(nullptr).has_value();
  const bool show = state.currentLevelID >= SKIP_BUTTON_FIRST_LEVEL && hasTarget;
  const UI* ui = shared.UI;
  ButtonSkip* button = ui ? ui->buttonSkip.Get() : nullptr;
  if (button) button->Show(show, instant);
  const int32_t k = GetUserSkipsCount();
  if (button) button->SetFree(k == 0, shared.economy && shared.economy->GetFreeSkips() > 0);
  ScreenSkipForwardHelp* help = ui ? ui->screenSkipForwardHelp.Get() : nullptr;
  // The help appears only for a player who has never skipped: with a count of 0, two deaths show
  // just the button and the third adds the help.
  if (show && k == 0 && state.currentSpawnpointDeaths >= SKIP_HELP_DEATHS) {
    if (help) {
      help->Show(false);
      help->ShowScreen(0);
    }
    return true;
  }
  if (help) help->Hide(instant);
  return false;
}

void CampaignCheckpoints::OnSkipForward() {
  if (skipBlocked) return;
  SharedData& shared = state.Shared();
  IdleLoggerManager::SetActive(false, IdleLoggerManager::Source::unknown);
  const int32_t k = GetUserSkipsCount();
  if (shared.gameAnalyticsController) {
    shared.gameAnalyticsController->LogSkipForward(
        state.currentLevelID, state.currentSpawnpointNumber, k, state.LastUnlockedLevel());
  }
  if (shared.UI && shared.UI->screenSkipForwardHelp) shared.UI->screenSkipForwardHelp->Hide(false);

  if (k == 0) {
    pendingSkipPayment = SkipPayment::firstSkip;
    OnRewardedSuccess_SkipForward();
    return;
  }
  // Reached only after the first skip is ruled out, because this call spends a free skip as it
  // tests for one.
  if (shared.economy && shared.economy->ConsumeFreeSkip()) {
    pendingSkipPayment = SkipPayment::freeSkip;
    OnRewardedSuccess_SkipForward();
    return;
  }
  pendingSkipPayment = SkipPayment::rewarded;
  RewardedHandshake handshake(shared, state.currentAdPlacement);
  const RewardedHandshake::Outcome outcome = handshake.Request(
      AdPlacement::skip_RV, waitingForLeapForward, [this] { OnRewardedSuccess_SkipForward(); });
  if (outcome == RewardedHandshake::Outcome::TicketSpent) {
    pendingSkipPayment = SkipPayment::rvTicket;
  }
}

// Leaves pendingSkipPayment as it is; the caller clears it. A first skip needs no refund, since
// the count was not raised and the next attempt is free again, and a watched ad has nothing to
// return.
bool CampaignCheckpoints::RefundSkip() {
  Economy* economy = state.Shared().economy;
  switch (pendingSkipPayment) {
    case SkipPayment::freeSkip:
      if (economy) economy->AddFreeSkips(1);
      return true;
    case SkipPayment::rvTicket:
      if (economy) economy->AddRVTickets(1);
      return true;
    case SkipPayment::firstSkip:
    case SkipPayment::rewarded:
    case SkipPayment::none:
      break;
  }
  return false;
}

void CampaignCheckpoints::OnRewardedSuccess_SkipForward() {
  SharedData& shared = state.Shared();
  IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
  bool beyondLast = false;
  // The target is looked up again: the level may have changed while the ticket or ad played.
  const std::optional<OrientedPoint> target = SkipTarget(&beyondLast);
  // Copied because the field is cleared before the warning names the payment.
  const SkipPayment paid = pendingSkipPayment;
  if (!target) {
    const bool refunded = RefundSkip();
    pendingSkipPayment = SkipPayment::none;
    engine::Log::Warning(std::string("CampaignCheckpoints: no skip target at checkpoint ") +
                         std::to_string(state.currentSpawnpointNumber) + "; " +
                         (refunded ? "gave back the " : "nothing to give back for the ") +
                         PaymentName(paid) + ", skip not counted");
    RefreshSkipForwardButton(false);
    return;
  }
  pendingSkipPayment = SkipPayment::none;
  // Only the target behind the finish changes the run's checkpoint number here. Zeroing the deaths
  // also makes the refresh below hide the button.
  if (beyondLast) {
    state.currentSpawnpointNumber = StateGameBase::FINISH_SPAWNPOINT_NUMBER;
    state.currentSpawnpointDeaths = 0;
    IdleLoggerManager::SetCheckpoint(StateGameBase::FINISH_SPAWNPOINT_NUMBER);
  }
  state.sphereStarted = false;
  if (Gameplay* gameplay = shared.gameplay) {
    if (VisualSphereGameController* view = gameplay->GetVisualSphereGameController()) {
      view->StopAnimations();
      view->StartSkipAnimation(*target);
    }
    gameplay->SetSpawnPoint(*target);
    gameplay->Respawn(SKIP_CAMERA_OFFSET);
  }
  IncreaseUserSkipsCount();
  // Refreshed after the count has gone up, so the button stops offering the first skip as free.
  RefreshSkipForwardButton(false);
  GameEvents::Fire_OnSkipCheckpoint(state.gameType);
}

void CampaignCheckpoints::BlockSkip(float duration) {
  // Without this an older delay would end the new block early: a 3 second block set during a 1
  // second one would lift when the first ran out.
  unblockSkipTween.Kill();
  skipBlocked = true;
  unblockSkipTween = engine::Tweens::DelayedCall(
      duration, [this] { UnblockSkip(); }, true);
}

// Serves both as the delay's callback and as an early cancel, so it also kills a delay still
// pending.
void CampaignCheckpoints::UnblockSkip() {
  unblockSkipTween.Kill();
  skipBlocked = false;
}

void CampaignCheckpoints::CancelSkipBlock() { UnblockSkip(); }

}  // namespace game
