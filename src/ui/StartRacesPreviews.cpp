#include "src/ui/StartRacesPreviews.h"

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "src/economy/LeaderboardData.h"
#include "src/foundation/VantuSphereModels.h"
#include "src/ui/UI.h"
#include "src/ui/UIScreenPreviews.h"

namespace game {
namespace {

constexpr const char* SAMPLE_PLAYER = "Skyroller";
constexpr int PREVIEW_RANK = 120;

void Nothing() {}

// Eight opponents as the shared context draws them: names from the leaderboard's list, a mix of
// balls.
std::vector<std::string> OpponentNames() {
  std::vector<std::string> names;
  for (int k = 1; k <= 8; ++k) names.push_back(LeaderboardData::GetPlayerNameForPosition(200 + k));
  return names;
}

std::vector<VantuSphereModels> OpponentBalls() {
  return {VantuSphereModels::Melon,   VantuSphereModels::Cat,      VantuSphereModels::Ball8,
          VantuSphereModels::Skull,   VantuSphereModels::Baseball, VantuSphereModels::Apple,
          VantuSphereModels::Pumpkin, VantuSphereModels::Candy};
}

// A tournament with a day and five hours to go (and a few minutes, so the label holds while the
// preview runs).
engine::DateTime PreviewEnd() { return engine::DateTime::UtcNow().AddHours(29.1); }

}  // namespace

void StartRacesPreviews::Register() {
  UIScreenPreviews::Register("StartRaces", [](UI& ui, SharedData&) {
    ScreenStartRaces* window = ui.screenStartRaces.Get();
    if (!window) return;
    window->Show(true);
    window->SetActions(Nothing, Nothing);
    window->SetDetails(OpponentNames(), OpponentBalls());
    window->SetTickets(true, 30, 50, 10);
  });
  UIScreenPreviews::Register("StartRacesLeaderboard", [](UI& ui, SharedData&) {
    ScreenStartRacesLeaderboard* window = ui.screenStartRacesLeaderboard.Get();
    if (!window) return;
    window->Show(true);
    window->SetActions(Nothing, Nothing, nullptr);
    window->SetDetails(OpponentNames(), OpponentBalls());
    window->SetTickets(true, 30, 50, 10);
    window->SetLeaderboardDetails(SAMPLE_PLAYER, VantuSphereModels::Quastel, PREVIEW_RANK,
                                  PreviewEnd());
  });
}

}  // namespace game
