/*
 * Keeps a rewarded button's badge, usable state and reported events in step with one shared ticket
 * flag. The economy or a spending flow sets the flag, and each button's LateUpdate compares it
 * with the badge it shows. While the badge is on, the button stays usable; otherwise the ad
 * controller is asked every frame. OnDisable resets the marks that hold an appearance to one
 * impression and one click.
 */
#include "src/ui/RewardedAdButton.h"

#include <string>

#include "engine/base/Log.h"
#include "src/economy/Economy.h"
#include "src/foundation/Single.h"
#include "src/services/upper/AdController.h"
#include "src/ui/UI.h"

namespace game {
namespace {

struct Statics {
  engine::OwnedEvent<RewardedAdButton, AdPlacement, RVButtonAction> onRVButtonAction;
};

void Report(std::string_view what, AdPlacement placement) {
  engine::Log::Info("[RewardedAdButton] Ad Placement " + std::string(what) + " : " +
                    std::string(AdPlacementName(placement)));
}

}  // namespace

engine::OwnedEvent<RewardedAdButton, AdPlacement, RVButtonAction>&
RewardedAdButton::OnRVButtonAction() {
  return Single<Statics>::State().onRVButtonAction;
}

void RewardedAdButton::FollowEconomy(Economy& economy) {
  economy.OnRVTicketAvailabilityUpdated.Add(
      [](bool available) { rewardedAdTicketAvailable = available; });
}

void RewardedAdButton::SetRewardedAdTicketAvailable(bool state) {
  rewardedAdTicketAvailable = state;
}

void RewardedAdButton::Awake() {
  button = GetComponent<UIButton>();
  ticket = GetGameObject()->GetComponentInChildren<RewardedAdTicket>(true);
  if (button) {
    button->AddListener(this, &RewardedAdButton::OnClick);
  } else {
    engine::Log::Error("[RewardedAdButton] no UIButton on '" + GetGameObject()->GetName() + "'");
  }
  SetActiveTicket(false);
}

void RewardedAdButton::OnDisable() {
  refreshTicket = true;
  impressioned = false;
  clicked = false;
}

void RewardedAdButton::LateUpdate() {
  if (forceAvailable) {
    // Cleared here because SetActiveTicket returns early without a badge; UpdateAdAvailability
    // below then runs and keeps the button usable.
    isActiveTicket = false;
    SetActiveTicket(false);
  } else if (refreshTicket) {
    refreshTicket = false;
    SetActiveTicket(rewardedAdTicketAvailable);
  } else if (isActiveTicket != rewardedAdTicketAvailable) {
    SetActiveTicket(rewardedAdTicketAvailable);
  }
  if (!isActiveTicket) UpdateAdAvailability();
}

void RewardedAdButton::SetActiveTicket(bool state) {
  // Without a badge isActiveTicket is left as it is, so LateUpdate goes on asking for ad
  // availability.
  if (!ticket) return;
  isActiveTicket = state;
  ticket->SetActive(state, 0);
  if (state) SetButtonActive(true);
}

void RewardedAdButton::UpdateAdAvailability() {
  if (forceAvailable) {
    SetButtonActive(true);
    return;
  }
  // With no controller the button keeps its last state.
  if (AdController* ads = Single<AdController>::Find()) {
    SetButtonActive(ads->CanShowRewarded(adPlacement));
  }
}

void RewardedAdButton::SetButtonActive(bool state) {
  if (button && button->interactable() != state) button->SetInteractable(state);
  // While no ticket is shown this is reached every frame, so an impression held back by loading
  // goes out on a later one.
  if (state && !impressioned && UI::isLoaded) {
    impressioned = true;
    Report("IMPRESSION", adPlacement);
    OnRVButtonAction().Raise(adPlacement, RVButtonAction::Impression);
  }
}

void RewardedAdButton::OnClick() {
  // A click counts only after its impression, and repeats within one appearance are dropped.
  if (!impressioned || clicked) return;
  clicked = true;
  if (isActiveTicket) {
    Report("CLICK-TICKET", adPlacement);
    OnRVButtonAction().Raise(adPlacement, RVButtonAction::ClickTicket);
  } else {
    Report("CLICK-AD", adPlacement);
    OnRVButtonAction().Raise(adPlacement, RVButtonAction::ClickAd);
  }
}

}  // namespace game
