/*
 * Stages the wait for an opponent and then reveals the match, while letting the player edit their
 * own name. SetDetails stores the names, Show resets the window and starts a delayed call, and
 * ShowMatchDetails swaps the loading part for the match part and tells the owner. Hide cancels the
 * wait. Name editing swaps the label for an input field and back, with player1Name as the value
 * both sides share.
 */
#include "src/ui/ScreenPVPStart.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "src/foundation/Localization.h"
#include "src/ui/PlayerNameEditing.h"

namespace game {
namespace {

void SetActive(const engine::Component* part, bool state) {
  if (part) part->GetGameObject()->SetActive(state);
}

}  // namespace

void ScreenPVPStart::Init() {
  UIWindow::Init();
  if (buttonPlay) buttonPlay->AddListener(this, &ScreenPVPStart::OnButtonPlay);
  if (buttonQuit) buttonQuit->AddListener(this, &ScreenPVPStart::OnButtonQuit);
  if (player1Button) player1Button->AddListener(this, &ScreenPVPStart::OnButtonPlayerName);
  if (player1Input) {
    // A copy made from an initialised window must not count on the original's subscription.
    player1Input->onEndEdit.RemoveAll(this);
    player1Input->onEndEdit.Add(this,
                                [this](const std::string& value) { OnPlayer1InputEndEdit(value); });
  }
  // Both names come from players: shown as typed, never read as markup.
  if (player1Label) player1Label->SetSupportRichText(false);
  if (player2Label) player2Label->SetSupportRichText(false);
}

void ScreenPVPStart::Show(bool instant) {
  UIWindow::Show(instant);
  // Fallback wording for when there is no localisation table; the loading label gets a prefix
  // either way.
  std::string finding = std::string(FINDING_OPPONENT) + "\n ";
  if (const Localization* texts = Localization::instance()) {
    if (labelFindingOpponent) labelFindingOpponent->SetText(texts->txtFindingOpponent);
    finding = texts->txtFindingOpponent + "\n ";
    if (labelOpponentReady) labelOpponentReady->SetText(texts->txtOpponentReady);
  }
  if (labelFindingOpponentLoading) labelFindingOpponentLoading->prefix = finding;

  // Puts the name row back into its display state, in case the window was last left in the middle
  // of an edit.
  SetActive(player1Input.Get(), false);
  if (player1Button) player1Button->SetInteractable(true);
  SetActive(player1Label.Get(), true);
  if (player1Label) player1Label->SetText(player1Name);
  // The opponent's name stays blank until ShowMatchDetails fills it in.
  if (player2Label) player2Label->SetText("");
  if (player2Loading) player2Loading->SetEnabled(true);
  SetActive(detailsLoading.Get(), true);
  SetActive(detailsMatch.Get(), false);
  // Both buttons start hidden, and ShowMatchDetails does not bring them back; it only calls
  // OnOpponentReady.
  if (buttonPlay) buttonPlay->Hide(true);
  if (buttonQuit) buttonQuit->Hide(true);
  SetActive(notEnoughCoins.Get(), false);

  // The first show of this instance waits a fixed time; later ones draw a random wait between
  // WAIT_MIN and WAIT_MAX.
  const float wait = showCount == 0 ? FIRST_WAIT : engine::Random::Range(WAIT_MIN, WAIT_MAX);
  // A repeated show drops the earlier wait, so the match is not revealed twice or too soon.
  tweenDelayed.Kill();
  tweenDelayed = engine::Tweens::DelayedCall(
                     wait, [this] { ShowMatchDetails(); }, true)
                     .SetLink(GetGameObject());
  // Counted only after the wait has been chosen, so the first show still sees 0.
  ++showCount;
}

void ScreenPVPStart::Hide(bool instant) {
  UIWindow::Hide(instant);
  // Without this the reveal would run on a hidden window and call OnOpponentReady.
  tweenDelayed.Kill();
}

void ScreenPVPStart::SetActions(std::function<void()> onPlay, std::function<void()> onQuit,
                                std::function<void()> onNameChange,
                                std::function<void(const std::string&)> onNameChanged,
                                std::function<void()> onOpponentReady) {
  OnPlay = std::move(onPlay);
  OnQuit = std::move(onQuit);
  OnNameChange = std::move(onNameChange);
  OnNameChanged = std::move(onNameChanged);
  OnOpponentReady = std::move(onOpponentReady);
}

// Only stores the names; no label changes here. Call it before Show for the player's name to
// appear, and before the wait ends for the opponent's. The two numbers and the flag are ignored.
void ScreenPVPStart::SetDetails(std::string_view player1, std::string_view player2, int, int,
                                bool) {
  player1Name = player1;
  player2Name = player2;
}

void ScreenPVPStart::ShowMatchDetails() {
  if (player2Loading) player2Loading->SetEnabled(false);
  if (player2Label) player2Label->SetText(player2Name);
  SetActive(detailsLoading.Get(), false);
  SetActive(detailsMatch.Get(), true);
  // Called last, when the opponent's name and the match part are already in place, so the owner
  // can build on the finished layout.
  if (OnOpponentReady) OnOpponentReady();
}

void ScreenPVPStart::OnButtonPlay() {
  if (OnPlay) OnPlay();
}

void ScreenPVPStart::OnButtonQuit() {
  if (OnQuit) OnQuit();
}

// Opens the editor in place of the label. The input is activated before it is selected and given
// focus, and it starts from the current name.
void ScreenPVPStart::OnButtonPlayerName() {
  if (player1Input) {
    player1Input->GetGameObject()->SetActive(true);
    // Fills the field without raising its change event, as this is not the player's typing.
    player1Input->SetTextWithoutNotify(player1Name);
    player1Input->Select();
    player1Input->ActivateInputField();
  }
  // Blocks another press during the edit; OnPlayer1InputEndEdit makes the button interactable
  // again.
  if (player1Button) player1Button->SetInteractable(false);
  SetActive(player1Label.Get(), false);
  if (OnNameChange) OnNameChange();
}

void ScreenPVPStart::OnPlayer1InputEndEdit(const std::string& value) {
  // The cleaned name, not the raw input, is what gets stored, displayed and handed to
  // OnNameChanged, so all three agree.
  player1Name = PlayerNameEditing::Clean(value);
  SetActive(player1Input.Get(), false);
  if (player1Button) player1Button->SetInteractable(true);
  SetActive(player1Label.Get(), true);
  if (player1Label) player1Label->SetText(player1Name);
  // Reported after every finished edit, even when the name is the same as before.
  if (OnNameChanged) OnNameChanged(player1Name);
}

}  // namespace game
