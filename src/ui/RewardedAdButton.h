#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "src/foundation/RVButtonAction.h"
#include "src/services/AdPlacement.h"
#include "src/ui/RewardedAdTicket.h"
#include "src/ui/UIButton.h"

namespace game {

class Economy;

// Beside the UIButton of every button that pays a reward for a rewarded ad. While the player
// holds a skip ticket it shows the wiggling ticket badge and keeps the button usable (the reward
// is paid with the ticket); otherwise the button is usable only while an ad for its placement
// can be shown. Each appearance (enable to disable) reports one impression, once the interface
// has loaded, and then one click with how it will be paid. What the click does is the owner's
// callback on the button.
class RewardedAdButton : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "RewardedAdButton";

  // Whether the player holds a skip ticket, read by every rewarded button late in each frame.
  // It follows the economy's ticket count (FollowEconomy); the flows that show a spend write it
  // when their display has caught up.
  static inline bool rewardedAdTicketAvailable = false;
  // Impressions and clicks of every rewarded button; the shared context forwards them to
  // analytics.
  static engine::OwnedEvent<RewardedAdButton, AdPlacement, RVButtonAction>& OnRVButtonAction();

  AdPlacement adPlacement = AdPlacement::None;
  engine::Ref<UIButton> button;
  engine::Ref<RewardedAdTicket> ticket;
  // Never shows the badge and is always usable.
  bool forceAvailable = false;
  bool isActiveTicket = false;
  bool refreshTicket = false;
  bool impressioned = true;
  bool clicked = false;

  // From now on every availability the economy raises sets the flag.
  static void FollowEconomy(Economy& economy);
  static void SetRewardedAdTicketAvailable(bool state);

  void Awake() override;
  // Every later appearance is reported anew and re-reads the badge at once.
  void OnDisable() override;
  void LateUpdate() override;

  void SetActiveTicket(bool state);
  void UpdateAdAvailability();
  void SetButtonActive(bool state);

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("adPlacement", &RewardedAdButton::adPlacement),
                           engine::Field("forceAvailable", &RewardedAdButton::forceAvailable));
  }

 private:
  void OnClick();
};

}  // namespace game
