/*
 * Pays coins for time away and schedules reminders while the game is in the background. The
 * consent record drives both: the request flag opens the reward, and the authorisation flag, set a
 * frame later, opens the notifications. Init loads that record before anything reads it, and the
 * public instance methods that depend on it call Init themselves. Pausing schedules the reminders,
 * and resuming or starting again cancels them by the same ids.
 */
#include "src/economy/OfflineEarningsController.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/platform/PlatformServices.h"
#include "src/economy/SeasonDetails.h"
#include "src/economy/SessionManager.h"

namespace game {
namespace {

struct ComeBackNotification {
  int id;
  double delaySeconds;
  const char* text;
};

// The delays fall 15 minutes short of one, three and seven days: 86400 - 900 = 85500, for example.
constexpr ComeBackNotification COME_BACK_NOTIFICATIONS[] = {
    {OfflineEarningsController::NOTIFICATION_REWARDS, 85500.0,
     "Come back to claim your rewards! 🎁🎁🎁"},
    {OfflineEarningsController::NOTIFICATION_ROLL, 258300.0, "Let's roll! 🎱"},
    {OfflineEarningsController::NOTIFICATION_NEW_SPHERE, 603900.0,
     "You can unlock a new sphere! 🧶🎱⚽🏀🏉"},
};

// 22.75 hours, one hour ahead of the first regular reminder.
constexpr double HALLOWEEN_DELAY_SECONDS = 81900.0;
// The coffins carry the emoji variation selector so they render in colour.
constexpr const char* HALLOWEEN_TEXTS[] = {
    "We miss you! 🎃🎃",
    "💀 Ready for an Epic race? 1..2..3 go! 💀",
    "⚰\uFE0F It\u2019s Halloween, come and play! ⚰\uFE0F",
};

engine::NotificationService& Notifications() {
  return engine::PlatformServices::Get().Notifications();
}

void Schedule(int id, double delaySeconds, const char* text) {
  engine::NotificationRequest request;
  request.id = id;
  request.channelId = OfflineEarningsController::CHANNEL_ID;
  request.title = OfflineEarningsController::NOTIFICATION_TITLE;
  request.text = text;
  request.smallIcon = OfflineEarningsController::SMALL_ICON;
  request.largeIcon = OfflineEarningsController::LARGE_ICON;
  // From now is the local time at this move to the background plus the delay.
  request.delaySeconds = delaySeconds;
  Notifications().Schedule(request);
}

}  // namespace

OfflineEarningsController* OfflineEarningsController::Create() {
  auto* controller =
      engine::GameObject::Create(OBJECT_NAME)->AddComponent<OfflineEarningsController>();
  controller->Init();
  return controller;
}

void OfflineEarningsController::Init() {
  // A repeat call would reload the record over the flags in memory and register the channel again.
  if (didInit) return;
  didInit = true;
  persistentData = OfflineEarningsData{};
  // Must come before the cancelling below, which does nothing unless the loaded record holds the
  // authorisation.
  persistentData.Load();
  // Whatever the last run left pending is stale: we are back.
  CancelComeBackNotifications();
  engine::NotificationChannel channel;
  channel.id = CHANNEL_ID;
  channel.name = CHANNEL_ID;
  channel.description = "Generic notifications";
  channel.importance = 3;
  Notifications().RegisterChannel(channel);
}

void OfflineEarningsController::RequestAutorization() {
  Init();
  if (persistentData.didRequestAuthorisation) return;
  // Stored before the routine starts, so a second call, even in a later run, returns above.
  persistentData.didRequestAuthorisation = true;
  persistentData.Save();
  StartRoutine(RequestAuthorization());
}

engine::Routine OfflineEarningsController::RequestAuthorization() {
  // A pause during this frame schedules nothing, as the authorisation is not yet set.
  co_await engine::NextFrame{};
  persistentData.hasAuthorisation = true;
  persistentData.Save();
}

bool OfflineEarningsController::HasAuthorisation() {
  Init();
  return persistentData.hasAuthorisation;
}

bool OfflineEarningsController::DidRequestAuthorisation() {
  Init();
  return persistentData.didRequestAuthorisation;
}

int OfflineEarningsController::GetCurrentOfflineEarningsForLevel(int currentLevel) {
  (void)currentLevel;
  // Tests the request, not the authorisation, so the reward does not wait for the extra frame.
  if (!DidRequestAuthorisation()) return 0;
  const float away = SessionManager::TimeSinceQuit();
  if (away < MIN_REWARDED_SECONDS) return 0;
  return static_cast<int>(engine::Mathf::RoundToEven(timeToReward(away)));
}

float OfflineEarningsController::timeToReward(float time) {
  // The comparison is strict: exactly 604800 seconds still earns the full 2000, one second more
  // the flat 300.
  if (time > FULL_REWARD_SECONDS) return LONG_ABSENCE_REWARD;
  // Half the span, 302400 seconds, gives p = 0.5 and 25 + 1975 * 0.75 = 1506.25, paid as 1506. The
  // shortest rewarded stay, 300 seconds, comes to about 26.96 and pays 27.
  const float p = engine::Mathf::Clamp(time / FULL_REWARD_SECONDS, 0.0f, 1.0f);
  // Quadratic ease-out from 25 to 2000 coins.
  return 25.0f + 1975.0f * (1.0f - (1.0f - p) * (1.0f - p));
}

void OfflineEarningsController::OnApplicationPause(bool paused) {
  if (!HasAuthorisation()) return;
  if (paused) {
    ScheduleComeBackNotifications();
  } else {
    CancelComeBackNotifications();
  }
}

void OfflineEarningsController::ScheduleComeBackNotifications() {
  for (const ComeBackNotification& notification : COME_BACK_NOTIFICATIONS) {
    Schedule(notification.id, notification.delaySeconds, notification.text);
  }
  if (SeasonDetails::IsHalloween()) {
    // One text is drawn at each move to the background, in addition to the regular reminders.
    const int pick = engine::Random::Range(0, static_cast<int>(std::size(HALLOWEEN_TEXTS)));
    Schedule(NOTIFICATION_HALLOWEEN, HALLOWEEN_DELAY_SECONDS, HALLOWEEN_TEXTS[pick]);
  }
}

void OfflineEarningsController::CancelComeBackNotifications() {
  if (!persistentData.hasAuthorisation) return;
  // The Halloween id is cancelled without asking for the season, which may have ended since it was
  // scheduled.
  for (int id :
       {NOTIFICATION_REWARDS, NOTIFICATION_ROLL, NOTIFICATION_NEW_SPHERE, NOTIFICATION_HALLOWEEN}) {
    Notifications().Cancel(id);
  }
}

}  // namespace game
