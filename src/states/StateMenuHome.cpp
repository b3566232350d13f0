// The home screen as the menu's entry lays it out: the side buttons and their lock, the displays,
// the one rewarded button and the worlds ring.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/Label.h"
#include "src/economy/Economy.h"
#include "src/economy/EconomySettings.h"
#include "src/foundation/SharedData.h"
#include "src/services/AdPlacement.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/states/StateMenu.h"
#include "src/ui/UI.h"
#include "src/ui/UIShowHideTransition.h"

namespace game {
namespace {

// A null item is skipped, so the set-up below can pass each reference's Get() straight in without
// testing it first.
void Show(UIItem* item, bool instant) {
  if (item) item->Show(instant);
}

// Both rewarded buttons slide in to the one place they share.
void PlaceRewardedButton(UIButton* button) {
  if (!button) return;
  // The position goes to the slide transition rather than the rectangle; a button without that
  // component keeps the place it already has.
  auto* slide = button->GetGameObject()->GetComponent<UISHTSlideHorizontalWithAlpha>();
  if (slide) {
    slide->ChangeAnchoredPosition({StateMenu::REWARDED_BUTTON_X, StateMenu::REWARDED_BUTTON_Y});
  }
}

}  // namespace

// Without a UI nothing is set up. Without an economy the set-up still runs: the ticket display and
// the keys read 0, the new-ball badge stays off and the races button keeps its old ticket value.
void StateMenu::SetUpHomeScreen() {
  UI* ui = shared->UI;
  if (!ui) return;
  Economy* economy = shared->economy;
  const int32_t level = LastUnlockedLevel();
  if (LevelsGroupDisplay* group = ui->levelsGroupDisplay.Get()) {
    if (engine::RectTransform* place = group->rectTransform()) {
      place->SetAnchoredPosition({0, LEVELS_GROUP_Y});
    }
  }
  // This only places the two buttons. Which of them appears, if either, is decided by
  // ShowRewardedButton later in the entry.
  PlaceRewardedButton(ui->buttonRewardedCoins.Get());
  PlaceRewardedButton(ui->buttonRewardedRVTickets.Get());

  if (ui->buttonGamePause) ui->buttonGamePause->Hide(true);
  Show(ui->buttonStart.Get(), false);
  ScreenHome* home = ui->screenHome.Get();
  if (home) {
    home->Show(false);
    // The economy is tested before it is asked about coins, so a missing one turns the badge off.
    // At level 4 the badge is off whatever the coins; from level 5 it depends on the garage flag
    // and the coins.
    home->SetActiveSphereNotification(level >= SPHERE_NOTIFICATION_LEVEL && !visitedGarage &&
                                      economy && economy->HasCoinsForAquireSphere(true));
  }
  Call(hooks.startWheelIdle);
  if (home && home->buttonRacesTickets && economy) {
    home->buttonRacesTickets->SetValue(economy->GetTickets(), EconomySettings::GetMaxTickets());
  }
  ShowHomeSideButtons();
  Call(hooks.updateRollingOfferButton);

  if (ui->displayCoins) ui->displayCoins->Show(false);
  ui->SetActiveDisplayRVTickets(true, economy ? economy->GetRVTickets() : 0, false);
  if (StarsDisplay* keys = ui->displayKeys.Get()) {
    keys->Show(false);
    keys->SetNumberOfStars(economy ? economy->GetKeys() : 0);
  }
  if (LevelsGroupDisplay* group = ui->levelsGroupDisplay.Get()) {
    group->Show(false);
    group->SetCurrentLevel(level, false, EconomySettings::IsBonusLevel(level), true);
  }
}

void StateMenu::ShowHomeSideButtons() {
  ScreenHome* home = shared->UI ? shared->UI->screenHome.Get() : nullptr;
  if (!home) return;
  Show(home->sideButtons.Get(), true);
  Show(home->buttonShop.Get(), true);
  Show(home->buttonBalls.Get(), true);
  Show(home->buttonEnvironments.Get(), true);
  Show(home->buttonWOF.Get(), true);
  Show(home->buttonRaces.Get(), true);
  // Levels 14 and 15 are the two sides of the gate: at 14 the races button shows but can't be
  // pressed and the lock is on, at 15 the button works and the lock goes. The same flag picks the
  // logged interaction, so the analytics match what the player sees.
  const bool unlocked = LastUnlockedLevel() >= RACES_UNLOCK_LEVEL;
  if (home->buttonRaces) home->buttonRaces->SetInteractable(unlocked);
  if (home->buttonRacesLock) home->buttonRacesLock->SetActive(!unlocked);
  analytics()->LogRacesInteraction(
      unlocked ? RacesInteraction::ShowUnlocked : RacesInteraction::ShowLocked,
      LastUnlockedLevel());
}

// Picks at most one button. The ticket button comes first but needs an odd level and a rewarded ad
// that can show: level 7 can offer it, level 8 falls through to the coins even with the same ad
// ready.
void StateMenu::ShowRewardedButton() {
  UI* ui = shared->UI;
  AdController* ads = AdController::Instance();
  Economy* economy = shared->economy;
  const int32_t level = LastUnlockedLevel();
  const auto canShow = [ads](AdPlacement placement) {
    // A missing ad controller counts as no ad for either placement.
    return ads && ads->CanShowRewarded(placement);
  };
  if (canShow(AdPlacement::Home_RVTicket) && level % 2 == 1) {
    if (ui && ui->buttonRewardedRVTickets) ui->buttonRewardedRVTickets->Show(false);
    return;
  }
  // The coins button needs an ad or at least one RV ticket in hand, so a player holding a ticket
  // still gets the button when no ad can show.
  if (!canShow(AdPlacement::store_shope_RV) && !(economy && economy->GetRVTickets() > 0)) return;
  // The amount is worked out anew only on a return from play; coming from another state keeps the
  // earlier one. It must happen before the label below reads it, and it comes ahead of the UI
  // check, so it is refreshed even with no UI.
  if (CameFromPlay()) shared->RecalculateRewardCoinsAmount();
  if (!ui) return;
  if (ui->buttonRewardedCoins) ui->buttonRewardedCoins->Show(false);
  if (ui->buttonRewardedCoinsLabel) {
    ui->buttonRewardedCoinsLabel->SetText("+" +
                                          UI::FormatHighAmount(shared->GetRewardCoinsAmount()));
  }
}

StateMenu::WorldsBarFill StateMenu::WorldsBarFor(int32_t lastUnlockedLevel) {
  // C++'s % keeps the dividend's sign, as the bar's rule asks: level 1 gives from = -1/8.
  constexpr float EIGHTH = 1.0f / WORLD_LEVELS;
  WorldsBarFill fill;
  // Level 5 gives to = 4/8 and from = 3/8, one eighth of movement. The remainder runs from 0 to 7
  // for levels from 1 up, so to peaks at 7/8.
  fill.to = static_cast<float>((lastUnlockedLevel - 1) % WORLD_LEVELS) * EIGHTH;
  fill.from = static_cast<float>((lastUnlockedLevel - 2) % WORLD_LEVELS) * EIGHTH;
  // This catches the first level of a new world: level 9 gives to = 0 and from = 7/8, and without
  // the reset the bar would run backwards.
  if (fill.from > fill.to) fill.from = 0;
  return fill;
}

void StateMenu::ShowButtonEnvironmentsProgress() {
  ScreenHome* home = shared && shared->UI ? shared->UI->screenHome.Get() : nullptr;
  SideButtonProgress* ring = home ? home->buttonEnvironmentsProgress.Get() : nullptr;
  if (!ring) return;
  const WorldsBarFill fill = WorldsBarFor(LastUnlockedLevel());
  ring->GetGameObject()->SetActive(true);
  ring->SetFill(fill.to, fill.from, fill.to + 1, WORLD_BAR_DELAY);
}

}  // namespace game
