#include "src/ui/ScreenSettings.h"

#include <utility>

#include "engine/core/Application.h"
#include "src/foundation/Localization.h"
#include "src/ui/ScreenParts.h"

namespace game {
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
  if (playerNameInput && !endEditToken.Valid()) {
    endEditToken = playerNameInput->onEndEdit.Add(
        this, [this](const std::string& value) { OnPlayerNameInputEndEdit(value); });
  }
  PlayerNameEditing::Prepare(NameParts());
  UIWindow::Init();
}

void ScreenSettings::Show(bool instant) {
  if (const Localization* texts = Localization::instance()) {
    screen_parts::SetText(labelTitle.Get(), texts->txtSettings);
    screen_parts::SetText(labelPlayerName.Get(), texts->txtPlayerName);
    screen_parts::SetText(labelMusic.Get(), texts->txtMusic);
    screen_parts::SetText(labelSound.Get(), texts->txtSoundFX);
    screen_parts::SetText(labelHaptic.Get(), texts->txtHaptics);
    screen_parts::SetText(labelPrivacySettings.Get(), texts->txtPrivacySettings);
    screen_parts::SetText(labelContinue.Get(), texts->txtContinue);
  }
  PlayerNameEditing::Close(NameParts(), playerName);
  screen_parts::SetText(labelAppVersion.Get(),
                        std::string(VERSION_PREFIX) + engine::Application::Version());
  UIWindow::Show(instant);
}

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

void ScreenSettings::SetPlayerName(const std::string& player1Name) {
  playerName = player1Name;
  PlayerNameEditing::Close(NameParts(), playerName);
}

void ScreenSettings::OnButtonPlayerName() { PlayerNameEditing::Open(NameParts(), playerName); }

void ScreenSettings::OnPlayerNameInputEndEdit(const std::string&) {
  playerName = PlayerNameEditing::Clean(playerNameInput ? playerNameInput->GetText() : "");
  PlayerNameEditing::Close(NameParts(), playerName);
  screen_parts::Invoke(OnNameChanged, playerName);
}

void ScreenSettings::OnButtonMusic() { screen_parts::Invoke(OnMusic); }
void ScreenSettings::OnButtonSound() { screen_parts::Invoke(OnSound); }
void ScreenSettings::OnButtonHaptic() { screen_parts::Invoke(OnHaptic); }
void ScreenSettings::OnButtonPrivacySettings() { screen_parts::Invoke(OnPrivacySettings); }
void ScreenSettings::OnButtonSocialTikTok() { screen_parts::Invoke(OnSocialTikTok); }
void ScreenSettings::OnButtonSocialInstagram() { screen_parts::Invoke(OnSocialInstagram); }
void ScreenSettings::OnButtonSocialDiscord() { screen_parts::Invoke(OnSocialDiscord); }

void ScreenSettings::OnButtonContinue() {
  Hide(false);
  screen_parts::Invoke(OnContinue);
}

}  // namespace game
