/*
 * Wires the settings window's buttons to callbacks held by the owner and keeps the player's name
 * in step with its edit field. Init attaches the listeners, Show refreshes the texts, and a press
 * then runs the matching callback if one is set. The name has its own path: a press on the name
 * button opens editing, and the end of editing cleans the text, stores it in playerName and
 * reports it. PlayerNameEditing does the switching between label, field and button, and gets the
 * three parts afresh on each call.
 */
#include "src/ui/ScreenSettings.h"

#include <utility>

#include "engine/core/Application.h"
#include "src/foundation/Localization.h"

namespace game {
namespace {

// Calling an empty std::function throws std::bad_function_call, so a button without an action has
// to be filtered out here.
void RunIfSet(const std::function<void()>& callback) {
  if (callback) callback();
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// Members are listed by hand, so a new reference must be added here or a copy starts without it.
// The callbacks and endEditToken are left out and start empty.
ScreenSettings::ScreenSettings(const ScreenSettings& other)
    : UIWindow(other),
      buttonMusic(other.buttonMusic),
      buttonSound(other.buttonSound),
      buttonHaptic(other.buttonHaptic),
      buttonPrivacySettings(other.buttonPrivacySettings),
      buttonSocialTikTok(other.buttonSocialTikTok),
      buttonSocialInstagram(other.buttonSocialInstagram),
      buttonSocialDiscord(other.buttonSocialDiscord),
      buttonContinue(other.buttonContinue),
      labelTitle(other.labelTitle),
      labelPlayerName(other.labelPlayerName),
      labelMusic(other.labelMusic),
      labelSound(other.labelSound),
      labelHaptic(other.labelHaptic),
      labelPrivacySettings(other.labelPrivacySettings),
      labelContinue(other.labelContinue),
      playerName(other.playerName),
      playerNameLabel(other.playerNameLabel),
      playerNameInput(other.playerNameInput),
      playerNameButton(other.playerNameButton),
      labelAppVersion(other.labelAppVersion) {}

PlayerNameEditing::Parts ScreenSettings::NameParts() const {
  return {playerNameLabel.Get(), playerNameInput.Get(), playerNameButton.Get()};
}

// A missing widget is skipped, so a layout may leave out any of these buttons.
void ScreenSettings::Init() {
  if (buttonMusic) buttonMusic->AddListener(this, &ScreenSettings::OnButtonMusic);
  if (buttonSound) buttonSound->AddListener(this, &ScreenSettings::OnButtonSound);
  if (buttonHaptic) buttonHaptic->AddListener(this, &ScreenSettings::OnButtonHaptic);
  if (buttonPrivacySettings) {
    buttonPrivacySettings->AddListener(this, &ScreenSettings::OnButtonPrivacySettings);
  }
  if (buttonSocialTikTok)
    buttonSocialTikTok->AddListener(this, &ScreenSettings::OnButtonSocialTikTok);
  if (buttonSocialInstagram) {
    buttonSocialInstagram->AddListener(this, &ScreenSettings::OnButtonSocialInstagram);
  }
  if (buttonSocialDiscord) {
    buttonSocialDiscord->AddListener(this, &ScreenSettings::OnButtonSocialDiscord);
  }
  if (buttonContinue) buttonContinue->AddListener(this, &ScreenSettings::OnButtonContinue);
  if (playerNameButton) playerNameButton->AddListener(this, &ScreenSettings::OnButtonPlayerName);
  // The token guards against a second subscription: if Init runs again while it is valid, one end
  // of editing still reports the name once.
  if (playerNameInput && !endEditToken.Valid()) {
    endEditToken = playerNameInput->onEndEdit.Add(
        this, [this](const std::string& value) { OnPlayerNameInputEndEdit(value); });
  }
  PlayerNameEditing::Prepare(NameParts());
  UIWindow::Init();
}

void ScreenSettings::Show(bool instant) {
  // Texts are read again at each Show, so changed texts appear the next time the window opens.
  // Without a Localization instance the labels keep what they had.
  if (const Localization* texts = Localization::instance()) {
    SetText(labelTitle, texts->txtSettings);
    SetText(labelPlayerName, texts->txtPlayerName);
    SetText(labelMusic, texts->txtMusic);
    SetText(labelSound, texts->txtSoundFX);
    SetText(labelHaptic, texts->txtHaptics);
    SetText(labelPrivacySettings, texts->txtPrivacySettings);
    SetText(labelContinue, texts->txtContinue);
  }
  // Each opening starts from the stored name with editing closed, whatever state the field was
  // left in.
  PlayerNameEditing::Close(NameParts(), playerName);
  // The prefix is a string_view and is turned into a std::string so that the two can be joined; a
  // version of 1.2 reads "v 1.2".
  SetText(labelAppVersion, std::string(VERSION_PREFIX) + engine::Application::Version());
  UIWindow::Show(instant);
}

// Replaces all nine callbacks at once; an empty function passed here turns that action off.
void ScreenSettings::SetActions(std::function<void(const std::string&)> onNameChanged,
                                std::function<void()> onMusic, std::function<void()> onSound,
                                std::function<void()> onHaptic,
                                std::function<void()> onPrivacySettings,
                                std::function<void()> onSocialTikTok,
                                std::function<void()> onSocialInstagram,
                                std::function<void()> onSocialDiscord,
                                std::function<void()> onContinue) {
  OnNameChanged = std::move(onNameChanged);
  OnMusic = std::move(onMusic);
  OnSound = std::move(onSound);
  OnHaptic = std::move(onHaptic);
  OnPrivacySettings = std::move(onPrivacySettings);
  OnSocialTikTok = std::move(onSocialTikTok);
  OnSocialInstagram = std::move(onSocialInstagram);
  OnSocialDiscord = std::move(onSocialDiscord);
  OnContinue = std::move(onContinue);
}

// Stores the name as given, without Clean, and does not call OnNameChanged, so an owner setting
// the name gets no echo of its own change.
void ScreenSettings::SetPlayerName(const std::string& player1Name) {
  playerName = player1Name;
  PlayerNameEditing::Close(NameParts(), playerName);
}

void ScreenSettings::OnButtonPlayerName() { PlayerNameEditing::Open(NameParts(), playerName); }

// Cleans and stores the name before reporting it, so the label, playerName and the owner all get
// the same text. The callback receives a reference to playerName itself, so calling SetPlayerName
// from inside it changes the string it is holding.
void ScreenSettings::OnPlayerNameInputEndEdit(const std::string&) {
  playerName = PlayerNameEditing::Clean(playerNameInput ? playerNameInput->GetText() : "");
  PlayerNameEditing::Close(NameParts(), playerName);
  if (OnNameChanged) OnNameChanged(playerName);
}

void ScreenSettings::OnButtonMusic() { RunIfSet(OnMusic); }
void ScreenSettings::OnButtonSound() { RunIfSet(OnSound); }
void ScreenSettings::OnButtonHaptic() { RunIfSet(OnHaptic); }
void ScreenSettings::OnButtonPrivacySettings() { RunIfSet(OnPrivacySettings); }
void ScreenSettings::OnButtonSocialTikTok() { RunIfSet(OnSocialTikTok); }
void ScreenSettings::OnButtonSocialInstagram() { RunIfSet(OnSocialInstagram); }
void ScreenSettings::OnButtonSocialDiscord() { RunIfSet(OnSocialDiscord); }

void ScreenSettings::OnButtonContinue() {
  // Hiding comes first so that a callback which shows this window again is not undone by a later
  // Hide.
  Hide(false);
  RunIfSet(OnContinue);
}

}  // namespace game
