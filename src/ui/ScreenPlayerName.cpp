/*
 * Runs the name editor: a tap or the delayed call from Show opens it, typing updates
 * lastChangedValue, and the end of editing cleans the text, stores it and reports it. playerName
 * holds the accepted name, which each opening and closing of the editor is given. Continue is
 * separate from editing and reports no name itself.
 */
#include "src/ui/ScreenPlayerName.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/foundation/Localization.h"

namespace game {

// Leaves out the callbacks, both event tokens and the pending tween, which start empty. The copy's
// Init therefore subscribes to its own input field. A new member that copies should share has to
// be added to this list.
ScreenPlayerName::ScreenPlayerName(const ScreenPlayerName& other)
    : UIWindow(other),
      buttonContinue(other.buttonContinue),
      labelTitle(other.labelTitle),
      labelContinue(other.labelContinue),
      playerName(other.playerName),
      playerNameLabel(other.playerNameLabel),
      playerNameInput(other.playerNameInput),
      playerNameButton(other.playerNameButton),
      lastChangedValue(other.lastChangedValue) {}

PlayerNameEditing::Parts ScreenPlayerName::NameParts() const {
  return {playerNameLabel.Get(), playerNameInput.Get(), playerNameButton.Get()};
}

void ScreenPlayerName::Init() {
  if (buttonContinue) buttonContinue->AddListener(this, &ScreenPlayerName::OnButtonContinue);
  if (playerNameButton) playerNameButton->AddListener(this, &ScreenPlayerName::OnButtonPlayerName);
  // One token guards both subscriptions because they are made together; a repeated Init does not
  // add them twice.
  if (playerNameInput && !endEditToken.Valid()) {
    endEditToken = playerNameInput->onEndEdit.Add(
        this, [this](const std::string& value) { OnPlayerNameInputEndEdit(value); });
    valueChangedToken = playerNameInput->onValueChanged.Add(
        this, [this](const std::string& value) { OnPlayerNameInputValueChanged(value); });
  }
  PlayerNameEditing::Prepare(NameParts());
  UIWindow::Init();
}

void ScreenPlayerName::Show(bool instant) {
  if (const Localization* texts = Localization::instance()) {
    if (labelTitle) labelTitle->SetText(texts->txtPlayerName);
    if (labelContinue) labelContinue->SetText(texts->txtContinue);
  }
  // Done before the base Show, so the window appears with the editor closed and the current name
  // in place.
  PlayerNameEditing::Close(NameParts(), playerName);
  UIWindow::Show(instant);
  // A second Show within the 0.2 delay would otherwise leave two openings waiting.
  autoOpen.Kill();
  autoOpen = engine::Tweens::DelayedCall(
      AUTO_OPEN_DELAY,
      [this] {
        // Hidden again in the meantime: no keyboard for a closed window.
        if (isVisible) OnButtonPlayerName();
      },
      true);
  autoOpen.SetLink(GetGameObject());
}

void ScreenPlayerName::SetActions(std::function<void(const std::string&)> onNameChanged,
                                  std::function<void()> onContinue) {
  OnNameChanged = std::move(onNameChanged);
  OnContinue = std::move(onContinue);
}

void ScreenPlayerName::SetPlayerName(const std::string& name) {
  playerName = name;
  PlayerNameEditing::Close(NameParts(), playerName);
}

void ScreenPlayerName::OnButtonPlayerName() {
  // Starts from the accepted name, so the value is right even if nothing is typed.
  lastChangedValue = playerName;
  PlayerNameEditing::Open(NameParts(), playerName);
}

void ScreenPlayerName::OnPlayerNameInputValueChanged(const std::string& value) {
  lastChangedValue = value;
}

void ScreenPlayerName::OnPlayerNameInputEndEdit(const std::string&) {
  // A missing input field counts as empty text, which still goes through Clean.
  playerName = PlayerNameEditing::Clean(playerNameInput ? playerNameInput->GetText() : "");
  lastChangedValue = playerName;
  PlayerNameEditing::Close(NameParts(), playerName);
  // Comes last, so the callback sees the cleaned name already stored and the editor closed.
  if (OnNameChanged) OnNameChanged(playerName);
}

void ScreenPlayerName::OnButtonContinue() {
  Hide(false);
  if (OnContinue) OnContinue();
}

}  // namespace game
