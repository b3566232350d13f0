/*
 * Registers named previews, each a callback that finds its window in the UI, gives it sample
 * values where it needs them and shows it. The two garage previews share ShowGarage, which fills
 * the ball cells, the action area and the selection; its `offer` flag picks between the discounted
 * and the plain unlock. Windows are looked up when a preview runs, not at registration.
 */
#include "src/ui/CollectionScreenPreviews.h"

#include <algorithm>
#include <cstddef>

#include "engine/base/Log.h"
#include "src/foundation/SharedData.h"
#include "src/ui/SphereSprites.h"
#include "src/ui/UI.h"
#include "src/ui/UIScreenPreviews.h"

namespace game {
namespace {

// Sample balls: the first few owned, one new (flagged), the rest still to unlock.
constexpr size_t OWNED_CELLS = 5;
// Indexes start at 0, so cells 0 to 4 are owned and this is the first cell after them. It must not
// be below OWNED_CELLS, or the flagged ball would also be an owned one.
constexpr size_t FLAGGED_CELL = 5;
constexpr size_t SELECTED_CELL = 1;

// Logs a missing screen by name and returns null, so callers test the result and skip the preview.
template <class T>
T* Screen(const engine::Ref<T>& field, const char* name) {
  if (!field) engine::Log::Error(std::string("[CollectionScreenPreviews] no ") + name);
  return field.Get();
}

void FillCells(ScreenBallsCollection& screen) {
  const auto& order = SphereSprites::spheresSpritesProgression();
  // The screen may have more cells than there are balls, or fewer. Stopping at the smaller count
  // keeps both indexes in range, and surplus cells are left as they are.
  const size_t count = std::min(screen.ballsCollectionItems.size(), order.size());
  for (size_t i = 0; i < count; ++i) {
    BallsCollectionItem* cell = screen.ballsCollectionItems[i].Get();
    // An empty slot is skipped but still uses up its index, so later cells keep their own ball.
    if (!cell) continue;
    cell->SetDetails(order[i], SphereSprites::GetSprite(order[i]), i < OWNED_CELLS,
                     i == FLAGGED_CELL);
  }
}

// Every widget of the action area that can share the screen: the discounted unlock (the
// centred place), the glasses, the social row, the million badge and both info lines.
void FillActionArea(ScreenBallsCollection& screen, bool offer) {
  // Hiding comes first so that buttons from an earlier preview do not stay beside the ones shown
  // below.
  screen.HideButtons();
  if (offer) {
    screen.ShowUnlockOffer(25000, 18500);
  } else {
    screen.ShowUnlock(1000000, false);
  }
  if (screen.buttonLUTGlasses) screen.buttonLUTGlasses->Show(false);
  if (screen.buttonLUTGlassesLabel) screen.buttonLUTGlassesLabel->SetText("PUT ON!");
  for (UIButton* social : {screen.buttonSocialTikTok.Get(), screen.buttonSocialInstagram.Get(),
                           screen.buttonSocialDiscord.Get()}) {
    if (social) social->Show(false);
  }
  // The badge goes with the plain unlock at 1000000 and is switched off for the discounted offer.
  if (screen.badgeMillion) screen.badgeMillion->GetGameObject()->SetActive(!offer);
  screen.ShowTournamentInfo();
  screen.ShowRoadTripInfo();
}

void ShowGarage(ScreenBallsCollection* screen, bool offer) {
  if (!screen) return;
  // The sample content is set after Show, so it replaces whatever the screen has filled in by
  // then.
  screen->Show(false);
  FillCells(*screen);
  FillActionArea(*screen, offer);
  if (screen->ballsCollectionWindow) screen->ballsCollectionWindow->SetSelection(0);
  // The bounds test matters for short lists: SELECTED_CELL is 1, so at least two entries are
  // needed before the selection can move.
  if (screen->ballsCollectionSelection && SELECTED_CELL < screen->ballsCollectionItems.size()) {
    screen->ballsCollectionSelection->GoTo(screen->ballsCollectionItems[SELECTED_CELL].Get());
  }
}

}  // namespace

void CollectionScreenPreviews::Register() {
  UIScreenPreviews::Register("BallsCollection", [](UI& ui, SharedData&) {
    ShowGarage(Screen(ui.screenBallsCollection, "screenBallsCollection"), true);
  });
  UIScreenPreviews::Register("BallsProgression", [](UI& ui, SharedData&) {
    ShowGarage(Screen(ui.screenBallsProgression, "screenBallsProgression"), false);
  });
  UIScreenPreviews::Register("RVTicketOffer", [](UI& ui, SharedData&) {
    if (auto* window = Screen(ui.screenRVTicketOffer, "screenRVTicketOffer")) window->Show(false);
  });
  UIScreenPreviews::Register("RVTicketFree", [](UI& ui, SharedData&) {
    if (auto* window = Screen(ui.screenRVTicketFree, "screenRVTicketFree")) {
      // The amount is set before Show, so the window already has it when it opens.
      window->SetAmount(1);
      window->Show(false);
    }
  });
  UIScreenPreviews::Register("NoTickets", [](UI& ui, SharedData&) {
    if (auto* window = Screen(ui.screenNoTickets, "screenNoTickets")) {
      // A race needs 10 tickets; the claim brings 10.
      if (window->ticketsDisplay) window->ticketsDisplay->SetValue(3, 10);
      // Both widgets are optional and tested separately, so the window still opens when either is
      // missing.
      if (window->buttonClaimTickets) window->buttonClaimTickets->SetValue(10, 0);
      window->Show(false);
    }
  });
  UIScreenPreviews::Register("NoInternet", [](UI& ui, SharedData&) {
    if (auto* window = Screen(ui.screenNoInternet, "screenNoInternet")) window->Show(false);
  });
  UIScreenPreviews::Register("NoInternetLock", [](UI& ui, SharedData&) {
    if (auto* window = Screen(ui.screenNoInternetLock, "screenNoInternetLock")) {
      window->Show(false);
    }
  });
  UIScreenPreviews::Register("OEConsent", [](UI& ui, SharedData&) {
    if (auto* window = Screen(ui.screenOEConsent, "screenOEConsent")) window->Show(false);
  });
  UIScreenPreviews::Register("OEReward", [](UI& ui, SharedData&) {
    if (auto* window = Screen(ui.screenOEReward, "screenOEReward")) {
      window->SetDetails(1200, 1);
      window->Show(false);
    }
  });
}

}  // namespace game
