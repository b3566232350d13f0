/*
 * Registers two callbacks that fill the tournament's finish windows with fixed sample results, so
 * no race has to be run. Both show their window before filling it, and both stop after a logged
 * error when the registry lacks it. The leaderboard preview ends in an animation whose callback
 * brings back the buttons hidden at its start.
 */
#include "src/ui/RaceFinishScreenPreviews.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/DateTime.h"
#include "src/economy/LeaderboardData.h"
#include "src/foundation/SharedData.h"
#include "src/ui/SphereSprites.h"
#include "src/ui/UI.h"
#include "src/ui/UIScreenPreviews.h"

namespace game {
namespace {

constexpr std::string_view SAMPLE_PLAYER = "Skyroller";
constexpr VantuSphereModels SAMPLE_BALL = VantuSphereModels::Melon;
constexpr int START_RANK = 60;
constexpr int NEW_RANK = 45;

// Gives null after logging which registry field is empty, so the caller must still test the
// result.
template <class T>
T* Required(const engine::Ref<T>& screen, std::string_view field) {
  if (!screen) {
    engine::Log::Error("[RaceFinishScreenPreviews] the registry has no " + std::string(field));
  }
  return screen.Get();
}

void FillFinishRacesLeaderboard(UI& registry) {
  ScreenFinishRacesLeaderboard* window =
      Required(registry.screenFinishRacesLeaderboard, "screenFinishRacesLeaderboard");
  if (!window) return;
  window->Show(true);
  // The flow offers the choices only once the result has played.
  for (UIButton* button : {window->buttonClaim.Get(), window->buttonContinue.Get(),
                           window->buttonRace.Get(), window->buttonExit.Get()}) {
    // Each button is tested by itself, so a window that lacks one still previews with the others.
    if (button) button->Hide(true);
  }
  window->SetActions({}, {}, {}, {});
  if (window->ticketsDisplayTitle) window->ticketsDisplayTitle->SetValue(3, 5);
  // Third place in an eight-ball race.
  window->SetDetails({}, {}, 2, 180, 2, 1, {}, {});
  // The date is counted from now, 27.5 hours ahead, so it lies in the future whenever the preview
  // is opened.
  window->SetLeaderboardDetails(std::string(SAMPLE_PLAYER), SAMPLE_BALL, START_RANK,
                                engine::DateTime::UtcNow().AddDays(1).AddHours(3.5));
  if (window->buttonRaceTickets) window->buttonRaceTickets->SetValue(10, 0);
  // The new rank comes first and the old one second. The old one must match the rank given to
  // SetLeaderboardDetails, so that the climb starts from the place already on display. The
  // callback keeps the plain window pointer, which has to stay valid until the animation ends.
  window->AdvancePlayer(NEW_RANK, START_RANK, [window] {
    for (UIButton* button : {window->buttonClaim.Get(), window->buttonContinue.Get(),
                             window->buttonRace.Get(), window->buttonExit.Get()}) {
      // Reads the buttons through the window again, since the list built earlier was local to its
      // loop.
      if (button) button->Show(false);
    }
  });
}

void FillFinishRacesStarsWinner(UI& registry) {
  ScreenFinishRacesStarsWinner* window =
      Required(registry.screenFinishRacesStarsWinner, "screenFinishRacesStarsWinner");
  if (!window) return;
  window->Show(true);
  window->SetActions({});
  // The player won the tournament; the rivals are the ranking's second and third.
  const std::vector<std::string> names = {std::string(SAMPLE_PLAYER),
                                          LeaderboardData::GetPlayerNameForPosition(2),
                                          LeaderboardData::GetPlayerNameForPosition(3)};
  // Runs parallel to `names`: entry 0 is the player, entries 1 and 2 are the rivals at positions 2
  // and 3. A change to the order of one list needs the same change in the other.
  const std::vector<std::shared_ptr<engine::Sprite>> balls = {
      SphereSprites::GetSprite(SAMPLE_BALL), LeaderboardData::GetPlayerSphereForPosition(2),
      LeaderboardData::GetPlayerSphereForPosition(3)};
  window->SetDetails(names, balls, 5000, 5, 3, true);
}

}  // namespace

// The callbacks capture nothing and receive the registry as an argument, so no window has to exist
// yet when they are registered.
void RaceFinishScreenPreviews::Register() {
  UIScreenPreviews::Register("FinishRacesLeaderboard", [](UI& registry, SharedData&) {
    FillFinishRacesLeaderboard(registry);
  });
  UIScreenPreviews::Register("FinishRacesStarsWinner", [](UI& registry, SharedData&) {
    FillFinishRacesStarsWinner(registry);
  });
}

}  // namespace game
