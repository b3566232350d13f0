/*
 * Fills the menu screens with fixed sample values so that each can be previewed without real
 * player data. Register ties a name to a fill function, and that function later receives the UI
 * registry, looks up its screen, sets the samples and shows it. A missing screen is logged and
 * ends its fill early, while missing optional parts are mostly skipped in silence. The samples
 * describe one made-up player at level 14, and some figures recur across screens to keep them
 * consistent.
 */
#include "src/ui/MenuScreenPreviews.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "src/foundation/SharedData.h"
#include "src/ui/UI.h"
#include "src/ui/UIScreenPreviews.h"

namespace game {
namespace {

constexpr std::string_view SAMPLE_PLAYER = "Skyroller";

// Accepts null, so callers can pass any optional part straight from its reference.
void Reveal(UIItem* item) {
  if (item) item->Show(true);
}

// A preview of a screen the layout lacks says so instead of showing nothing.
template <class T>
T* Required(const engine::Ref<T>& screen, std::string_view field) {
  // Logs but still returns null; each caller has to test the result before using it.
  if (!screen) engine::Log::Error("[MenuScreenPreviews] the registry has no " + std::string(field));
  return screen.Get();
}

void FillHome(UI& registry) {
  ScreenHome* home = Required(registry.screenHome, "screenHome");
  if (!home) return;
  home->Show(true);
  // The start button belongs to the registry, not to the home screen, so showing the home screen
  // is not relied on to reveal it.
  Reveal(registry.buttonStart.Get());
  Reveal(home->sideButtons.Get());
  const std::initializer_list<UIItem*> parts = {
      home->buttonShop.Get(),         home->buttonBalls.Get(),
      home->buttonEnvironments.Get(), home->buttonWOF.Get(),
      home->buttonRaces.Get(),        home->buttonSettings.Get(),
      home->buttonTimedChest.Get(),   home->uiSeasonHomeContainer.Get(),
      home->roadTripHomeButton.Get()};
  // The loop shows the parts in their general state; the lines after it adjust single ones, such
  // as the races button, which is visible but cannot be pressed.
  for (UIItem* part : parts) Reveal(part);
  // Level 14: the tournament opens at 15, so its button is locked.
  if (home->buttonRacesLock) home->buttonRacesLock->SetActive(true);
  if (home->buttonRaces) home->buttonRaces->SetInteractable(false);
  if (home->buttonRacesTickets) {
    home->buttonRacesTickets->Show(true);
    home->buttonRacesTickets->SetValue(3, 5);
  }
  // Level 14 of the second world: five eighths of the ring, grown at once.
  if (SideButtonProgress* ring = home->buttonEnvironmentsProgress.Get()) {
    ring->GetGameObject()->SetActive(true);
    ring->SetFill(5 / 8.0f, 5 / 8.0f, 0, 0);
  }
  home->SetActiveSphereNotification(true);
  // Read once so both offers count from the same moment. End times relative to now keep the
  // countdowns running whenever the preview is opened; the second one lasts more than a day.
  const engine::DateTime now = engine::DateTime::UtcNow();
  home->SetActiveRollingOffer(true, now.AddHours(2.5));
  home->SetActiveRollingOfferHeadsUp(true, now.AddHours(26), {});
  if (LevelsGroupDisplay* levels = registry.levelsGroupDisplay.Get()) {
    levels->Show(true);
    // Level 14 falls in the group 13 to 16: 13 is checked, 14 is current and pulses, 15 is next
    // and 16 shows the coin.
    levels->SetCurrentLevel(14, false, false, true);
  }
  Reveal(registry.buttonRewardedCoins.Get());
  Reveal(registry.buttonRewardedRVTickets.Get());
  // The label is a separate reference from the button revealed above, so it gets its own null
  // test.
  if (registry.buttonRewardedCoinsLabel)
    registry.buttonRewardedCoinsLabel->SetText("+" + UI::FormatHighAmount(250));
  if (registry.buttonRewardedRVTicketsLabel) registry.buttonRewardedRVTicketsLabel->SetText("+1");
  if (CoinsDisplay* coins = registry.displayCoins.Get()) {
    coins->Show(true);
    coins->SetValue(12500);
  }
  if (CoinsDisplay* tickets = registry.displayRVTickets.Get()) {
    tickets->Show(true);
    tickets->SetValue(2);
  }
}

void FillGoToRaces(UI& registry) {
  ScreenGoToRaces* window = Required(registry.screenGoToRaces, "screenGoToRaces");
  if (!window) return;
  // The 3 and 5 repeat the pair given to the ticket counter on the home screen.
  window->SetDetails(1, 3, 5);
  window->Show(true);
  Reveal(window->ticketsDisplay.Get());
}

void FillWorlds(UI& registry) {
  ScreenWorlds* worlds = Required(registry.screenWorlds, "screenWorlds");
  if (!worlds) return;
  worlds->Show(true);
  Reveal(worlds->buttonPrev.Get());
  Reveal(worlds->buttonNext.Get());
  Reveal(worlds->buttonExit.Get());
  worlds->HideButtons();
  // Called after HideButtons, so whatever it shows is not hidden again by that call.
  worlds->ShowUnlock(25000, true);
  if (UISeasonShopDetailsContainer* panel = worlds->uiSeasonShopDetailsContainer.Get()) {
    panel->Show(true);
    Reveal(panel->buttonClaim.Get());
    Reveal(panel->buttonExit.Get());
    if (UIRoadTripDoublerTimer* doubler = panel->doublerTimer.Get()) {
      doubler->Show(true);
      // The countdown is searched for among the doubler's children, and a layout without one still
      // shows the panel.
      if (auto* countdown = doubler->GetGameObject()->GetComponentInChildren<TextTimer>()) {
        countdown->StartTimer(engine::DateTime::UtcNow().AddHours(3.5));
      }
    }
  }
}

void FillEnvironmentTry(UI& registry) {
  ScreenEnvironmentTry* window = Required(registry.screenEnvironmentTry, "screenEnvironmentTry");
  if (!window) return;
  window->SetEnvironment(3);
  window->Show(true);
}

void FillSettings(UI& registry) {
  ScreenSettings* window = Required(registry.screenSettings, "screenSettings");
  if (!window) return;
  window->SetPlayerName(std::string(SAMPLE_PLAYER));
  // Two toggles on and one off, so both looks appear in one preview.
  if (window->buttonMusic) window->buttonMusic->SetToggle(true);
  if (window->buttonSound) window->buttonSound->SetToggle(true);
  if (window->buttonHaptic) window->buttonHaptic->SetToggle(false);
  window->Show(true);
}

void FillPlayerName(UI& registry) {
  ScreenPlayerName* window = Required(registry.screenPlayerName, "screenPlayerName");
  if (!window) return;
  window->SetPlayerName(std::string(SAMPLE_PLAYER));
  window->Show(true);
}

void FillRateUs(UI& registry) {
  ScreenRateUs* window = Required(registry.screenRateUs, "screenRateUs");
  if (!window) return;
  window->Show(true);
  // Uses the window's own star handler with the fourth star, so the preview goes through the same
  // code as the handler's other callers.
  window->OnButtonStar(4);
}

void FillSocialsJoin(UI& registry) {
  ScreenSocialsJoin* window = Required(registry.screenSocialsJoin, "screenSocialsJoin");
  if (!window) return;
  // All three counters get the same sample reward; one missing from the layout is skipped without
  // affecting the others.
  for (CoinsDisplay* coins :
       {window->coinsTikTok.Get(), window->coinsInstagram.Get(), window->coinsDiscord.Get()}) {
    if (!coins) continue;
    coins->Show(true);
    coins->SetValue(500);
  }
  window->Show(true);
}

void FillShop(UI& registry) {
  ScreenShop* window = Required(registry.screenShop, "screenShop");
  if (!window) return;
  // The same amount as the coin balance in the home preview.
  window->SetUseTicketCoinsDetails(12500);
  Reveal(window->buttonRewardedAdTicket.Get());
  Reveal(window->buttonUseTicket.Get());
  window->Show(true);
}

}  // namespace

// Only stores the functions under their names; no screen is touched until a preview runs. The
// lambdas capture nothing and take the registry as an argument, so they hold no pointer to a
// screen that might be gone by then. None of these fills needs the SharedData argument, but the
// shared signature includes it.
void MenuScreenPreviews::Register() {
  UIScreenPreviews::Register("Home", [](UI& registry, SharedData&) { FillHome(registry); });
  UIScreenPreviews::Register("GoToRaces",
                             [](UI& registry, SharedData&) { FillGoToRaces(registry); });
  UIScreenPreviews::Register("Worlds", [](UI& registry, SharedData&) { FillWorlds(registry); });
  UIScreenPreviews::Register("EnvironmentTry",
                             [](UI& registry, SharedData&) { FillEnvironmentTry(registry); });
  UIScreenPreviews::Register("Settings", [](UI& registry, SharedData&) { FillSettings(registry); });
  UIScreenPreviews::Register("PlayerName",
                             [](UI& registry, SharedData&) { FillPlayerName(registry); });
  UIScreenPreviews::Register("RateUs", [](UI& registry, SharedData&) { FillRateUs(registry); });
  UIScreenPreviews::Register("SocialsJoin",
                             [](UI& registry, SharedData&) { FillSocialsJoin(registry); });
  UIScreenPreviews::Register("Shop", [](UI& registry, SharedData&) { FillShop(registry); });
}

}  // namespace game
