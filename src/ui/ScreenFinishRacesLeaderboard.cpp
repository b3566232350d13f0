/*
 * Shows a tournament race's result and plays the player's climb through the ranking. SetDetails
 * fills the result labels and SetLeaderboardDetails lays out the rows, after which AdvancePlayer
 * runs one sequence of coins, stars, climb and callback. That sequence lives in mainAnimation, and
 * the climb's start and target ranks are kept in members that its steps share. The particle
 * streams take their source from the result icons just before they start.
 */
#include "src/ui/ScreenFinishRacesLeaderboard.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/economy/LeaderboardData.h"
#include "src/ui/ScreenParts.h"

namespace game {
namespace {

constexpr std::string_view TAG = "[ScreenFinishRacesLeaderboard] ";

// Gives null for a null part, so callers can pass an unset reference straight in.
engine::RectTransform* RectOf(const engine::Component* part) {
  return part ? part->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void ScreenFinishRacesLeaderboard::Init() {
  UILeaderboardWindow::Init();
  screen_parts::Hook(buttonClaim.Get(), this, &ScreenFinishRacesLeaderboard::OnButtonClaim, TAG,
                     "buttonClaim");
  screen_parts::Hook(buttonContinue.Get(), this, &ScreenFinishRacesLeaderboard::OnButtonContinue,
                     TAG, "buttonContinue");
  // The race and continue buttons share one handler, so OnContinue gets no hint of which was
  // pressed.
  screen_parts::Hook(buttonRace.Get(), this, &ScreenFinishRacesLeaderboard::OnButtonContinue, TAG,
                     "buttonRace");
  screen_parts::Hook(buttonExit.Get(), this, &ScreenFinishRacesLeaderboard::OnButtonExit, TAG,
                     "buttonExit");
}

void ScreenFinishRacesLeaderboard::Show(bool instant) {
  // Names UIWindow directly, so a Show override in UILeaderboardWindow would not run from here.
  UIWindow::Show(instant);
  if (rewardSphere) rewardSphere->GetGameObject()->SetActive(false);
}

void ScreenFinishRacesLeaderboard::SetActions(
    std::function<void()> onClaim, std::function<void()> onContinue, std::function<void()> onExit,
    std::function<void(engine::Label*)> onChangePlayerName) {
  OnClaim = std::move(onClaim);
  OnContinue = std::move(onContinue);
  OnExit = std::move(onExit);
  // This callback is not declared in this class: it belongs to the inherited leaderboard window.
  OnChangePlayerName = std::move(onChangePlayerName);
}

void ScreenFinishRacesLeaderboard::OnButtonClaim() { screen_parts::Invoke(OnClaim); }

void ScreenFinishRacesLeaderboard::OnButtonContinue() { screen_parts::Invoke(OnContinue); }

void ScreenFinishRacesLeaderboard::OnButtonExit() { screen_parts::Invoke(OnExit); }

std::string_view ScreenFinishRacesLeaderboard::GetSufix(int place) {
  switch (place) {
    case 1:
      return sufix1;
    case 2:
      return sufix2;
    case 3:
      return sufix3;
    default:
      return sufix;
  }
}

int ScreenFinishRacesLeaderboard::StarsForPlace(int playerIndex) {
  // The third place has index 2, so 8 - 2 = 6 and it earns 30 stars. From index 7 on, the lower
  // bound of 1 keeps the result at 5 instead of letting it fall to zero or below.
  return 5 * std::clamp(8 - playerIndex, 1, 100);
}

void ScreenFinishRacesLeaderboard::SetDetails(const std::vector<std::string>&,
                                              const std::vector<VantuSphereModels>&,
                                              int playerIndex, int earnedCoins, int earnedTickets,
                                              float, const std::vector<int>&,
                                              const std::vector<int>&) {
  // playerIndex counts from 0, the shown place from 1: index 0 reads "1" with "st", lights the
  // crown and shows 40 stars.
  const int place = playerIndex + 1;
  screen_parts::SetText(resultsPlace.Get(), std::to_string(place));
  screen_parts::SetText(resultsPlaceSufix.Get(), std::string(GetSufix(place)));
  if (resultsPlaceCrown) resultsPlaceCrown->GetGameObject()->SetActive(playerIndex == 0);
  screen_parts::SetText(resultsTicketsLabel.Get(), std::to_string(earnedTickets));
  screen_parts::SetText(resultsStarsLabel.Get(), std::to_string(StarsForPlace(playerIndex)));
  // The coin icon beside the amount follows its width in the same frame.
  screen_parts::SetTextAndRelayoutRow(resultsCoinsLabel.Get(), std::to_string(earnedCoins));
}

void ScreenFinishRacesLeaderboard::SetLeaderboardDetails(const std::string& name,
                                                         VantuSphereModels playerSphereModel,
                                                         int playerPosition,
                                                         engine::DateTime tournamentEnd) {
  // After a race the rivals around the player are new faces.
  LeaderboardData::ScramblePlayers();
  UILeaderboardWindow::SetLeaderboardDetails(name, playerSphereModel, playerPosition,
                                             tournamentEnd);
}

void ScreenFinishRacesLeaderboard::AdvancePlayer(int playerPosition, int startPosition,
                                                 std::function<void()> onAdvanceFinish) {
  // The callback is kept in a member, and the sequence's last step reads it only when it gets
  // there.
  OnAdvanceFinish = std::move(onAdvanceFinish);
  // CalculateMoveDuration takes no arguments, so both ranks have to be stored before it is called
  // below.
  playerPositionStart = startPosition;
  playerPositionTarget = playerPosition;
  // The ranking makes room first, so every step of the climb reads the rivals where they end.
  LeaderboardData::AdvanceAllFromPosition(playerPosition);

  // An earlier run must end before its handle is replaced; left running, its last step would
  // invoke the callback just stored, too early.
  StopMainAnimation();
  const float climbSeconds = CalculateMoveDuration();
  mainAnimation = engine::Tweens::CreateSequence();
  // Coins start at 0 s, stars and the climb's own start at 0.666 s. With a move time of 2 s the
  // callback comes at 0.666 + 2 + 1 = 3.666 s.
  mainAnimation.AppendCallback([this] { StartCoinsAnimation(COINS_SECONDS); })
      .AppendInterval(STARS_DELAY)
      .AppendCallback([this] {
        StartStarsAnimation(STARS_SECONDS);
        StartLeaderboardAnimation(CLIMB_DELAY);
      })
      .AppendInterval(climbSeconds + CALLBACK_MARGIN)
      .AppendCallback([this] { screen_parts::Invoke(OnAdvanceFinish); });
  // The steps capture this, so the sequence is linked to the window's object.
  mainAnimation.SetLink(GetGameObject());
}

void ScreenFinishRacesLeaderboard::StartCoinsAnimation(float duration) {
  if (!coinParticlesSmall) return;
  // The source is set before Show on each run; the target is not touched here, unlike that of the
  // stars.
  coinParticlesSmall->source = RectOf(resultsCoinsIcon.Get());
  coinParticlesSmall->Show(duration, false, STREAM_HOMING);
}

void ScreenFinishRacesLeaderboard::StartStarsAnimation(float duration) {
  if (!starParticlesSmall) return;
  starParticlesSmall->source = RectOf(resultsStarsIcon.Get());
  // The player's row is looked up when the stars start, not when the sequence is built. Without a
  // row or a star icon the target becomes null, which also clears one left from an earlier run.
  const UILeaderboardItem* player = PlayerItem();
  starParticlesSmall->target = player ? RectOf(player->starIcon.Get()) : nullptr;
  starParticlesSmall->Show(duration, false, STREAM_HOMING);
}

}  // namespace game
