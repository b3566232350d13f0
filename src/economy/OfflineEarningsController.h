#pragma once

#include "engine/core/Routine.h"
#include "src/economy/OfflineEarningsData.h"
#include "src/foundation/CustomBehaviour.h"

namespace game {

// The welcome-back coin reward for the time away, and the local notifications that invite the
// player back. Both wait for the offline-earnings consent.
class OfflineEarningsController : public CustomBehaviour {
 public:
  using OfflineEarningsData = game::OfflineEarningsData;

  static constexpr const char* OBJECT_NAME = "Offline Earnings Controller";
  static constexpr const char* CHANNEL_ID = "Quastel2";
  static constexpr const char* NOTIFICATION_TITLE = "Skarvel";
  static constexpr const char* SMALL_ICON = "icon_small";
  static constexpr const char* LARGE_ICON = "icon_large";
  static constexpr int NOTIFICATION_REWARDS = 66601;
  static constexpr int NOTIFICATION_ROLL = 66602;
  static constexpr int NOTIFICATION_NEW_SPHERE = 66603;
  static constexpr int NOTIFICATION_HALLOWEEN = 66604;

  static constexpr float MIN_REWARDED_SECONDS = 300.0f;
  static constexpr float FULL_REWARD_SECONDS = 604800.0f;  // 7 days
  // Longer stays pay this instead of the curve's end.
  static constexpr float LONG_ABSENCE_REWARD = 300.0f;

  // The start-up's offline-earnings step: a new scene object carrying the initialised controller.
  static OfflineEarningsController* Create();

  // Once per controller; every operation below calls it before reading the record.
  void Init();
  // The consent window was passed. Only the first call counts; the authorisation follows one
  // frame later.
  void RequestAutorization();
  bool HasAuthorisation();
  bool DidRequestAuthorisation();
  // Coins for the time since the last move to the background; the level does not change it.
  int GetCurrentOfflineEarningsForLevel(int currentLevel);
  // The reward curve without its lower threshold and rounding.
  static float timeToReward(float time);

  OfflineEarningsData persistentData;
  bool didInit = false;

  void OnApplicationPause(bool paused) override;

 private:
  engine::Routine RequestAuthorization();
  void ScheduleComeBackNotifications();
  void CancelComeBackNotifications();
};

}  // namespace game
