/*
 * Presents the top three of a finished tournament on a podium, along with the player's rewards.
 * Init hooks the continue button and makes the name labels plain text before SetDetails puts any
 * name into them. SetDetails pairs each podium label and ball with the list entry of the same
 * index, so both lists must be ordered from first place down. The continue press goes to the
 * callback stored by SetActions.
 */
#include "src/ui/ScreenFinishRacesStarsWinner.h"

#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "src/ui/ScreenParts.h"
#include "src/ui/UILeaderboardWindow.h"

namespace game {
namespace {

constexpr std::string_view TAG = "[ScreenFinishRacesStarsWinner]";

// Accepts any component and skips a null one, so unset layout references need no check at the
// call.
void SetActive(const engine::Component* part, bool state) {
  if (part) part->GetGameObject()->SetActive(state);
}

}  // namespace

// Copies the base window and the layout references by hand. OnContinue is not in the list, and a
// member added to the class has to be added here too, or a copy starts with its default.
ScreenFinishRacesStarsWinner::ScreenFinishRacesStarsWinner(
    const ScreenFinishRacesStarsWinner& other)
    : UIWindow(other),
      buttonContinue(other.buttonContinue),
      buttonContinueLabel(other.buttonContinueLabel),
      rewardSphere(other.rewardSphere),
      rewardSphereCollect(other.rewardSphereCollect),
      podium1Name(other.podium1Name),
      podium1Ball(other.podium1Ball),
      podium2Name(other.podium2Name),
      podium2Ball(other.podium2Ball),
      podium3Name(other.podium3Name),
      podium3Ball(other.podium3Ball),
      rewardsContainer(other.rewardsContainer),
      rewardCoinsLabel(other.rewardCoinsLabel),
      rewardCoinsIcon(other.rewardCoinsIcon),
      rewardTicketsLabel(other.rewardTicketsLabel),
      rewardTicketsIcon(other.rewardTicketsIcon),
      rewardRVTicketsLabel(other.rewardRVTicketsLabel),
      rewardRVTicketsIcon(other.rewardRVTicketsIcon) {}

void ScreenFinishRacesStarsWinner::Init() {
  UIWindow::Init();
  screen_parts::Hook(buttonContinue.Get(), this, &ScreenFinishRacesStarsWinner::OnButtonContinue,
                     TAG, "buttonContinue");
  // The winners' names are other players' (generated or typed): never read as markup.
  for (engine::Label* name : {podium1Name.Get(), podium2Name.Get(), podium3Name.Get()}) {
    if (name) name->SetSupportRichText(false);
  }
}

void ScreenFinishRacesStarsWinner::Show(bool instant) {
  UIWindow::Show(instant);
  // Both sphere objects are switched off after the base Show, so each opening starts with them
  // hidden.
  SetActive(rewardSphere.Get(), false);
  SetActive(rewardSphereCollect.Get(), false);
}

void ScreenFinishRacesStarsWinner::Hide(bool instant) { UIWindow::Hide(instant); }

void ScreenFinishRacesStarsWinner::SetActions(std::function<void()> onContinue) {
  OnContinue = std::move(onContinue);
}

void ScreenFinishRacesStarsWinner::SetDetails(
    const std::vector<std::string>& playersNames,
    const std::vector<std::shared_ptr<engine::Sprite>>& playersSprites, int earnedCoins,
    int earnedTickets, int earnedRVTickets, bool earnedRings) {
  screen_parts::SetText(rewardTicketsLabel.Get(), std::to_string(earnedTickets));
  screen_parts::SetText(rewardRVTicketsLabel.Get(), std::to_string(earnedRVTickets));
  if (rewardsContainer) {
    // earnedRings only chooses the height of the rewards block; no label here shows the rings
    // themselves.
    rewardsContainer->SetAnchoredPosition({0, earnedRings ? REWARDS_Y_WITH_RINGS : REWARDS_Y});
  }

  const std::array<std::pair<engine::Label*, engine::Image*>, PODIUM_SIZE> podium = {
      std::pair{podium1Name.Get(), podium1Ball.Get()},
      std::pair{podium2Name.Get(), podium2Ball.Get()},
      std::pair{podium3Name.Get(), podium3Ball.Get()}};
  // Each list has its own flag, kept outside the loop so that it carries over from place to place;
  // a report about names doesn't use up the one about sprites.
  bool namesLogged = false;
  bool spritesLogged = false;
  for (size_t k = 0; k < podium.size(); ++k) {
    const auto& [name, ball] = podium[k];
    // With two names given, index 2 has no entry and gets an empty text, which also clears a name
    // left in the third label by an earlier call.
    const std::string text = EntryOrEmpty(playersNames, k, TAG, "names", namesLogged);
    auto sprite = EntryOrEmpty(playersSprites, k, TAG, "sprites", spritesLogged);
    if (name) name->SetText(text);
    // The sprite is a local copy of the shared pointer, so moving it leaves the caller's list
    // intact.
    if (ball) ball->SetSprite(std::move(sprite));
  }
  // The amounts change width; the icons beside them follow in the same frame.
  screen_parts::SetTextAndRelayoutRow(rewardCoinsLabel.Get(), std::to_string(earnedCoins));
}

void ScreenFinishRacesStarsWinner::OnButtonContinue() { screen_parts::Invoke(OnContinue); }

}  // namespace game
