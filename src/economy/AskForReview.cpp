#include "src/economy/AskForReview.h"

#include "engine/core/Application.h"
#include "src/economy/UserPrefs.h"

namespace game {

void AskForReview::TryAskForReview(int) {}

bool AskForReview::GetHasSeenAskForReview() {
  if (!hasSeenAskForReview) {
    hasSeenAskForReview = UserPrefs::GetString(ppKeyVersion, "") == engine::Application::Version();
  }
  return hasSeenAskForReview;
}

void AskForReview::SetHasSeenAskForReview() {
  hasSeenAskForReview = true;
  countAskForReview = 1;
  UserPrefs::SetString(ppKeyVersion, engine::Application::Version());
  UserPrefs::SetInt(ppKeyCount, 1);
}

int AskForReview::GetCountAskForReview() {
  if (countAskForReview < 0) countAskForReview = UserPrefs::GetInt(ppKeyCount, 0);
  return countAskForReview;
}

void AskForReview::UpdateCountAskForReview() {
  // Read first, so a count stored by an earlier run is not restarted from the unread marker.
  countAskForReview = GetCountAskForReview() + 1;
  UserPrefs::SetInt(ppKeyCount, countAskForReview);
}

void AskForReview::ResetCache() {
  hasSeenAskForReview = false;
  countAskForReview = -1;
}

}  // namespace game
