/*
 * Runs the tournament start window: Show begins a timed search of random length that reveals the
 * opponents' balls in turn and ends by bringing in the race and back buttons. Init has to come
 * first, because it collects the balls that SetDetails gives sprites and the search switches on.
 * One eased progress value drives the reveal, and Hide or a new start stops it. AdvancePlayer is a
 * separate timer that changes the leaderboard data and calls back later.
 */
#include "src/ui/ScreenStartRacesLeaderboard.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "src/economy/LeaderboardData.h"
#include "src/foundation/Localization.h"
#include "src/ui/ScreenParts.h"
#include "src/ui/ScreenStartRaces.h"
#include "src/ui/SphereSprites.h"

namespace game {
namespace {

constexpr std::string_view TAG = "[ScreenStartRacesLeaderboard]";

// Switches the part's whole game object, not just the component. A null part is skipped, so
// optional widgets and rows without an image need no check by the caller.
void SetActive(const engine::Component* part, bool state) {
  if (part) part->GetGameObject()->SetActive(state);
}

}  // namespace

void ScreenStartRacesLeaderboard::Init() {
  UILeaderboardWindow::Init();
  if (buttonRace) buttonRace->AddListener(this, &ScreenStartRacesLeaderboard::OnButtonRace);
  if (buttonBack) buttonBack->AddListener(this, &ScreenStartRacesLeaderboard::OnButtonBack);
  // Clearing first keeps a second Init from doubling the list. Each child takes one place even if
  // its image is null, so index i stays the row's index in SetDetails.
  oppsBalls.clear();
  if (opponentsList) {
    engine::Transform* list = opponentsList->GetTransform();
    for (int i = 0; i < list->GetChildCount(); ++i) {
      oppsBalls.push_back(
          list->GetChild(i)->GetGameObject()->GetComponentInChildren<engine::Image>(true));
    }
  }
}

void ScreenStartRacesLeaderboard::Show(bool instant) {
  UIWindow::Show(instant);
  SetActive(rewardSphere.Get(), false);
  if (const Localization* texts = Localization::instance(); texts && buttonBackLabel) {
    buttonBackLabel->SetText(texts->txtBack);
  }
  StartShowSequence();
}

void ScreenStartRacesLeaderboard::Hide(bool instant) {
  // Stopped before the window closes, or the sequence's last callback could show the buttons on a
  // window already going away.
  StopShowSequence();
  UILeaderboardWindow::Hide(instant);
}

void ScreenStartRacesLeaderboard::SetActions(
    std::function<void()> onRace, std::function<void()> onBack,
    std::function<void(engine::Label*)> onChangePlayerName) {
  OnRace = std::move(onRace);
  OnBack = std::move(onBack);
  OnChangePlayerName = std::move(onChangePlayerName);
}

void ScreenStartRacesLeaderboard::SetDetails(
    const std::vector<std::string>&, const std::vector<VantuSphereModels>& opponentsSpheres) {
  bool logged = false;
  for (size_t i = 0; i < oppsBalls.size(); ++i) {
    const VantuSphereModels ball = EntryOrEmpty(opponentsSpheres, i, TAG, "opponent ball", logged);
    if (oppsBalls[i]) {
      // Past the end of the list the sprite is cleared, so a ball from an earlier set of opponents
      // doesn't stay.
      oppsBalls[i]->SetSprite(i < opponentsSpheres.size() ? SphereSprites::GetSprite(ball)
                                                          : nullptr);
    }
  }
}

void ScreenStartRacesLeaderboard::SetTickets(bool active, int current, int max, int cost) {
  SetRaceTickets(ticketsDisplayTitle.Get(), buttonRaceTickets.Get(), buttonRaceLabel.Get(), active,
                 current, max, cost);
}

void ScreenStartRacesLeaderboard::AdvancePlayer(int playerPosition, int startPosition,
                                                std::function<void()> onAdvanceFinish) {
  OnAdvanceFinish = std::move(onAdvanceFinish);
  playerPositionStart = startPosition;
  playerPositionTarget = playerPosition;
  LeaderboardData::AdvanceAllFromPosition(playerPosition);
  // An earlier timer must go first, or it would fire as well and call the new OnAdvanceFinish.
  // With a move duration of 2 the new one calls back after 0.666 + 2 + 1 = 3.666 seconds.
  StopMainAnimation();
  mainAnimation = engine::Tweens::CreateSequence();
  mainAnimation.AppendInterval(ADVANCE_WAIT);
  mainAnimation.AppendInterval(CalculateMoveDuration() + 1);
  mainAnimation.AppendCallback([this] { screen_parts::Invoke(OnAdvanceFinish); });
  mainAnimation.SetLink(GetGameObject());
}

void ScreenStartRacesLeaderboard::StartShowSequence() {
  StopShowSequence();
  if (buttonRace) buttonRace->Hide(true);
  if (buttonBack) buttonBack->Hide(true);
  SetStatus(FINDING_OPPONENTS, true);
  for (engine::Image* ball : oppsBalls) SetActive(ball, false);
  if (opponentsList) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(opponentsList.Get());

  screenLoadingDuration = engine::Random::Range(LOADING_MIN, LOADING_MAX);
  // 2 seconds over 8 balls gives 0.25. The shares count eased progress, not clock time: the
  // in-sine ease brings ball 4 in at about 1.33 seconds instead of 1.
  opponentShowInterval =
      oppsBalls.empty() ? 0 : screenLoadingDuration / static_cast<float>(oppsBalls.size());
  loadingProgress = 0;
  showSequence = engine::Tweens::CreateSequence();
  showSequence.Append(engine::Tweens::To([this] { return loadingProgress; },
                                         [this](const float& v) { SetLoadingProgress(v); }, 1.0f,
                                         screenLoadingDuration)
                          .SetEase(engine::EaseType::InSine));
  showSequence.AppendCallback([this] {
    if (buttonRace) buttonRace->Show(false);
    if (buttonBack) buttonBack->Show(false);
    SetStatus(OPPONENTS_READY, false);
  });
  showSequence.SetLink(GetGameObject());
  // Has to follow the duration and interval above, which the reveal test reads. It shows ball 0 at
  // once.
  SetLoadingProgress(0);
}

void ScreenStartRacesLeaderboard::StopShowSequence() {
  showSequence.Kill();
  showSequence = engine::Sequence();
}

void ScreenStartRacesLeaderboard::SetLoadingProgress(float v) {
  loadingProgress = v;
  for (size_t i = 0; i < oppsBalls.size(); ++i) {
    // With 2 seconds and an interval of 0.25, v = 0.5 gives 4, so balls 0 to 4 are on. A zero
    // interval shows them all and is never divided by.
    const bool shown = opponentShowInterval <= 0 ||
                       screenLoadingDuration * v / opponentShowInterval >= static_cast<float>(i);
    SetActive(oppsBalls[i], shown);
  }
}

void ScreenStartRacesLeaderboard::SetStatus(std::string_view text, bool searching) {
  screen_parts::SetTextAndRelayoutRow(opponentsStatusLabel.Get(), std::string(text));
  SetActive(opponentsStatusDots.Get(), searching);
}

void ScreenStartRacesLeaderboard::OnButtonRace() { screen_parts::Invoke(OnRace); }

void ScreenStartRacesLeaderboard::OnButtonBack() { screen_parts::Invoke(OnBack); }

}  // namespace game
