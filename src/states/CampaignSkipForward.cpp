/*
 * Moves the ball on to a target ahead of it and settles how that is paid. The button's handler
 * picks the payment, and each way of paying ends in OnRewardedSuccess_SkipForward, which looks the
 * target up afresh, moves the spawn point there and respawns the ball. pendingPayment carries the
 * choice between the two, so that a skip without a target can be refunded. A separate timed block
 * keeps the button from acting for a moment.
 */
#include "src/states/CampaignSkipForward.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "src/ball/Gameplay.h"
#include "src/ball/VisualSphereGameController.h"
#include "src/economy/Economy.h"
#include "src/economy/UserPrefs.h"
#include "src/economy/idle/IdleLoggerManager.h"
#include "src/foundation/GameEvents.h"
#include "src/foundation/SharedData.h"
#include "src/level/Level.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/states/CampaignFlows.h"
#include "src/states/CampaignRun.h"
#include "src/ui/ButtonSkip.h"
#include "src/ui/ScreenSkipForwardHelp.h"
#include "src/ui/UI.h"

namespace game {

namespace {
const char* PaymentName(CampaignSkipForward::Payment payment) {
  switch (payment) {
    case CampaignSkipForward::Payment::firstSkip:
      return "first skip";
    case CampaignSkipForward::Payment::freeSkip:
      return "free skip";
    case CampaignSkipForward::Payment::rvTicket:
      return "skip ticket";
    case CampaignSkipForward::Payment::rewarded:
      return "rewarded ad";
    case CampaignSkipForward::Payment::none:
      break;
  }
  return "nothing";
}
}  // namespace

CampaignSkipForward::CampaignSkipForward(CampaignRun& run, CampaignFlows& flows)
    : run(run), flows(flows) {}

CampaignSkipForward::~CampaignSkipForward() { unblockSkipTween.Kill(); }

int32_t CampaignSkipForward::GetUserSkipsCount() { return UserPrefs::GetInt(SKIPS_COUNT_KEY, 0); }

void CampaignSkipForward::IncreaseUserSkipsCount() {
  UserPrefs::SetInt(SKIPS_COUNT_KEY, GetUserSkipsCount() + 1);
}

// Looks at most two numbers ahead: from checkpoint 3 with 4 unavailable, 5 is taken. If neither is
// available, only the last available checkpoint leads on to the finish; from any other number
// there is no target.
std::optional<OrientedPoint> CampaignSkipForward::SkipTarget(bool* beyondLast) const {
  if (beyondLast) *beyondLast = false;
  const Level* level = run.CurrentLevel();
  if (!level) return std::nullopt;
  const int32_t n = run.CurrentSpawnpointNumber();
  for (const int32_t next : {n + 1, n + 2}) {
    if (level->IsSpawnpointAvailable(next)) {
      return level->TransformOrientedPoint(level->GetSpawnpointByNumber(next, engine::Space::Self));
    }
  }
  if (n != level->GetLastAvailableSpawnPointNumber()) return std::nullopt;
  if (beyondLast) *beyondLast = true;
  const OrientedPoint finish = level->GetPointFinish(engine::Space::Self);
  // Offset along the finish's own axes, 0.5 up and 6 back, so the point follows the way the finish
  // is turned. It is still in level space and becomes a world point once, on return.
  const OrientedPoint beforeFinish(finish.TransformPoint({0, FINISH_UP, -FINISH_BACK}),
                                   finish.rotation);
  return level->TransformOrientedPoint(beforeFinish);
}

// Needs a death at the current checkpoint, a target and level 5 or later. A player who has never
// skipped gets the button at the first death and the help from the third, and only then is the
// result true; callers use that to hold back other screens.
bool CampaignSkipForward::RefreshSkipForwardButton(bool instant) {
  const SharedData& shared = run.Shared();
  const bool hasTarget = run.CurrentSpawnpointDeaths() > 0 && SkipTarget(nullptr).has_value();
  const bool show = run.CurrentLevelID() >= SKIP_BUTTON_FIRST_LEVEL && hasTarget;
  const UI* ui = shared.UI;
  ButtonSkip* button = ui ? ui->buttonSkip.Get() : nullptr;
  if (button) button->Show(show, instant);
  const int32_t k = GetUserSkipsCount();
  if (button) button->SetFree(k == 0, shared.economy && shared.economy->GetFreeSkips() > 0);
  ScreenSkipForwardHelp* help = ui ? ui->screenSkipForwardHelp.Get() : nullptr;
  if (show && k == 0 && run.CurrentSpawnpointDeaths() >= HELP_DEATHS) {
    if (help) help->ShowScreen(0);
    return true;
  }
  if (help) help->Hide(instant);
  return false;
}

void CampaignSkipForward::OnSkipForward() {
  if (skipBlocked) return;
  SharedData& shared = run.Shared();
  // Off while the skip is being paid for; the grant turns it on again.
  IdleLoggerManager::SetActive(false, IdleLoggerManager::Source::unknown);
  const int32_t k = GetUserSkipsCount();
  if (shared.gameAnalyticsController) {
    shared.gameAnalyticsController->LogSkipForward(
        run.CurrentLevelID(), run.CurrentSpawnpointNumber(), k,
        shared.economy ? shared.economy->GetLastUnlockedLevel() : 0);
  }
  if (shared.UI && shared.UI->screenSkipForwardHelp) shared.UI->screenSkipForwardHelp->Hide(false);

  // Tested before the economy is asked, so the first skip does not use up a free skip the player
  // holds.
  if (k == 0) {
    pendingPayment = Payment::firstSkip;
    OnRewardedSuccess_SkipForward();
    return;
  }
  if (shared.economy && shared.economy->ConsumeFreeSkip()) {
    pendingPayment = Payment::freeSkip;
    OnRewardedSuccess_SkipForward();
    return;
  }
  // Set before asking, because the grant can also arrive through the state's rewarded routing,
  // which does not pass through the callback below.
  pendingPayment = Payment::rewarded;
  CampaignRewarded::Ask(
      run, AdPlacement::skip_RV, waitingForLeapForward,
      [this](bool byTicket) {
        pendingPayment = byTicket ? Payment::rvTicket : Payment::rewarded;
        OnRewardedSuccess_SkipForward();
      },
      nullptr);
}

// Only a free skip or a ticket can be handed back. A first skip cost nothing, and a watched ad
// cannot be returned.
bool CampaignSkipForward::Refund() {
  Economy* economy = run.Shared().economy;
  switch (pendingPayment) {
    case Payment::freeSkip:
      if (economy) economy->AddFreeSkips(1);
      return true;
    case Payment::rvTicket:
      if (economy) economy->AddRVTickets(1);
      return true;
    case Payment::firstSkip:
    case Payment::rewarded:
    case Payment::none:
      break;
  }
  return false;
}

// Reads pendingPayment, so the caller must have set it. Without a target the payment is returned
// and the skip is not counted, which keeps a first skip free for the next try.
void CampaignSkipForward::OnRewardedSuccess_SkipForward() {
  SharedData& shared = run.Shared();
  IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
  bool beyondLast = false;
  // The target is looked up again: the level may have changed while the ticket or ad played.
  const std::optional<OrientedPoint> target = SkipTarget(&beyondLast);
  // Kept for the warning, which is written after pendingPayment has been cleared.
  const Payment paid = pendingPayment;
  if (!target) {
    const bool refunded = Refund();
    pendingPayment = Payment::none;
    engine::Log::Warning(std::string("CampaignSkipForward: no skip target at checkpoint ") +
                         std::to_string(run.CurrentSpawnpointNumber()) + "; " +
                         (refunded ? "gave back the " : "nothing to give back for the ") +
                         PaymentName(paid) + ", skip not counted");
    RefreshSkipForwardButton(false);
    return;
  }
  pendingPayment = Payment::none;
  // Zero deaths also take the button away in the refresh below. For an ordinary checkpoint neither
  // number is changed here.
  if (beyondLast) {
    run.CurrentSpawnpointNumber() = FINISH_SPAWNPOINT_NUMBER;
    run.CurrentSpawnpointDeaths() = 0;
    IdleLoggerManager::SetCheckpoint(FINISH_SPAWNPOINT_NUMBER);
  }
  run.SphereStarted() = false;
  if (Gameplay* gameplay = shared.gameplay) {
    if (VisualSphereGameController* view = gameplay->GetVisualSphereGameController()) {
      view->StopAnimations();
      view->StartSkipAnimation(*target);
    }
    // The spawn point has to move first, as Respawn puts the ball back on it.
    gameplay->SetSpawnPoint(*target);
    gameplay->Respawn(CAMERA_OFFSET);
  }
  // Counted before the refresh, which then no longer sees a first skip and hides the help.
  IncreaseUserSkipsCount();
  RefreshSkipForwardButton(false);
  GameEvents::Fire_OnSkipCheckpoint(run.RunGameType());
}

// A new block replaces the running one, so the latest duration counts even when it is shorter:
// 0.666 seconds asked for during a 1.2-second block ends 0.666 seconds from now.
void CampaignSkipForward::BlockSkip(float duration) {
  unblockSkipTween.Kill();
  skipBlocked = true;
  unblockSkipTween = engine::Tweens::DelayedCall(
      duration, [this] { UnblockSkip(); }, true);
}

void CampaignSkipForward::UnblockSkip() {
  unblockSkipTween.Kill();
  skipBlocked = false;
}

void CampaignSkipForward::ResetBlock() { UnblockSkip(); }

}  // namespace game
