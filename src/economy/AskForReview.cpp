#include "src/economy/AskForReview.h"

#include "engine/core/Application.h"
#include "src/economy/UserPrefs.h"

namespace game {

void AskForReview::TryAskForReview(int) {}

bool AskForReview::GetHasSeenAskForReview() {
  if (!S().hasSeenAskForReview) {
    S().hasSeenAskForReview =
        UserPrefs::GetString(ppKeyVersion, "") == engine::Application::Version();
  }
  return S().hasSeenAskForReview;
}

void AskForReview::SetHasSeenAskForReview() {
  S().hasSeenAskForReview = true;
  S().countAskForReview = 1;
  UserPrefs::SetString(ppKeyVersion, engine::Application::Version());
  UserPrefs::SetInt(ppKeyCount, 1);
}

int AskForReview::GetCountAskForReview() {
  if (S().countAskForReview < 0) S().countAskForReview = UserPrefs::GetInt(ppKeyCount, 0);
  return S().countAskForReview;
}

void AskForReview::UpdateCountAskForReview() {
  // Read first, so a count stored by an earlier run is not restarted from the unread marker.
  S().countAskForReview = GetCountAskForReview() + 1;
  UserPrefs::SetInt(ppKeyCount, S().countAskForReview);
}

}  // namespace game
