#pragma once

#include <cstdint>
#include <optional>

#include "engine/tween/Tween.h"
#include "src/foundation/OrientedPoint.h"

namespace game {

class CampaignFlows;
class CampaignRun;

// The skip forward: after a fall, a button that carries the ball on to the next available
// checkpoint (or to just before the finish). The first skip of the player's life is free; later
// ones spend a free skip, a skip ticket or a rewarded ad.
class CampaignSkipForward {
 public:
  static constexpr const char* SKIPS_COUNT_KEY = "SkipsCount";
  static constexpr int32_t SKIP_BUTTON_FIRST_LEVEL = 5;
  static constexpr int32_t HELP_DEATHS = 3;
  // Beyond the last checkpoint.
  static constexpr int32_t FINISH_SPAWNPOINT_NUMBER = 100;
  static constexpr float FINISH_UP = 0.5f;
  static constexpr float FINISH_BACK = 6;
  static constexpr float CAMERA_OFFSET = 5;

  // How the pending skip was paid, so a skip that finds no target can be given back.
  enum class Payment { none, firstSkip, freeSkip, rvTicket, rewarded };

  CampaignSkipForward(CampaignRun& run, CampaignFlows& flows);
  ~CampaignSkipForward();
  CampaignSkipForward(const CampaignSkipForward&) = delete;
  CampaignSkipForward& operator=(const CampaignSkipForward&) = delete;

  bool skipBlocked = false;
  // The pending call that clears skipBlocked (unscaled).
  engine::Tween unblockSkipTween;
  // The skip's rewarded ad is showing.
  bool waitingForLeapForward = false;
  Payment pendingPayment = Payment::none;

  // After every checkpoint, fall, skip, refill and reset. True when the skip help shows.
  bool RefreshSkipForwardButton(bool instant);
  void OnSkipForward();
  // Reached from the button or from the state's rewarded routing (skip_RV).
  void OnRewardedSuccess_SkipForward();
  // Where a skip would carry the ball now (in the world), none without a target. Beyond the last
  // checkpoint it reads so in `beyondLast`.
  std::optional<OrientedPoint> SkipTarget(bool* beyondLast) const;

  static int32_t GetUserSkipsCount();
  static void IncreaseUserSkipsCount();

  void BlockSkip(float duration);
  void UnblockSkip();
  // A reset: the pending call goes and the block is cleared at once.
  void ResetBlock();

 private:
  // The pending payment given back; false when there was nothing to give.
  bool Refund();

  CampaignRun& run;
  CampaignFlows& flows;
};

}  // namespace game
