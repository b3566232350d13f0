/*
 * Declares the settings window as a set of widget references, one callback per action and a stored
 * player name. Fields ties names to the references and to playerName, Init connects the widgets to
 * the OnButton handlers, and SetActions supplies what those handlers run. Callbacks and the edit
 * subscription belong to one live window: they are neither listed in Fields nor carried over by a
 * copy.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "src/ui/PlayerNameEditing.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIButtonToggle.h"
#include "src/ui/UIWindow.h"

namespace game {

// The settings window: the player's name, the music, sound and haptics toggles, the privacy page,
// the social links and the application's version. The toggles only report presses; the owner
// decides and shows their state.
class ScreenSettings : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenSettings";
  // Ends in a space because the version is appended directly after it.
  static constexpr std::string_view VERSION_PREFIX = "v ";

  // The one callback with an argument: it receives the name after cleaning, when editing ends. It
  // does not fire for SetPlayerName.
  std::function<void(const std::string&)> OnNameChanged;
  std::function<void()> OnMusic;
  std::function<void()> OnSound;
  std::function<void()> OnHaptic;
  std::function<void()> OnPrivacySettings;
  std::function<void()> OnSocialTikTok;
  std::function<void()> OnSocialInstagram;
  std::function<void()> OnSocialDiscord;
  std::function<void()> OnContinue;
  // Init adds only a press listener to each toggle, and no handler here changes its state. An
  // owner that wants the toggle to look different must set that itself after the callback.
  engine::Ref<UIButtonToggle> buttonMusic;
  engine::Ref<UIButtonToggle> buttonSound;
  engine::Ref<UIButtonToggle> buttonHaptic;
  engine::Ref<UIButton> buttonPrivacySettings;
  engine::Ref<UIButton> buttonSocialTikTok;
  engine::Ref<UIButton> buttonSocialInstagram;
  engine::Ref<UIButton> buttonSocialDiscord;
  engine::Ref<UIButton> buttonContinue;
  engine::Ref<engine::Label> labelTitle;
  engine::Ref<engine::Label> labelPlayerName;
  engine::Ref<engine::Label> labelMusic;
  engine::Ref<engine::Label> labelSound;
  engine::Ref<engine::Label> labelHaptic;
  engine::Ref<engine::Label> labelPrivacySettings;
  engine::Ref<engine::Label> labelContinue;
  // The last accepted name, not the text being typed. It changes when editing ends or through
  // SetPlayerName, and both Open and Close are given it.
  std::string playerName;
  // The label, the input field and the button are handed to PlayerNameEditing together, as one set
  // of parts.
  engine::Ref<engine::Label> playerNameLabel;
  engine::Ref<engine::InputField> playerNameInput;
  engine::Ref<UIButton> playerNameButton;
  engine::Ref<engine::Label> labelAppVersion;

  // Must be spelled out, since declaring the copy constructor below suppresses the implicit
  // default one. It suppresses the implicit move constructor too, so constructing from a moved
  // window makes a copy and drops the callbacks.
  ScreenSettings() = default;
  // A copy holds its own parts and none of the original's callbacks.
  ScreenSettings(const ScreenSettings& other);

  void Init() override;
  using UIWindow::Show;
  void Show(bool instant) override;

  // The order matters: apart from the first, all parameters have the same type, so the compiler
  // does not notice two swapped arguments.
  void SetActions(std::function<void(const std::string&)> onNameChanged,
                  std::function<void()> onMusic, std::function<void()> onSound,
                  std::function<void()> onHaptic, std::function<void()> onPrivacySettings,
                  std::function<void()> onSocialTikTok, std::function<void()> onSocialInstagram,
                  std::function<void()> onSocialDiscord, std::function<void()> onContinue);
  // Can be called before or after Show, because Show passes the stored name on again.
  void SetPlayerName(const std::string& player1Name);
  void OnButtonPlayerName();
  // The field's end of editing; the text is read from the field itself.
  void OnPlayerNameInputEndEdit(const std::string& value);

  void OnButtonMusic();
  void OnButtonSound();
  void OnButtonHaptic();
  void OnButtonPrivacySettings();
  void OnButtonSocialTikTok();
  void OnButtonSocialInstagram();
  void OnButtonSocialDiscord();
  // Hides the window, then calls OnContinue.
  void OnButtonContinue();

  // The entries are built as two tuples, buttons first and then labels and name parts, and joined
  // after the base's into one flat tuple.
  static constexpr auto Fields() {
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(
            engine::Field("buttonMusic", &ScreenSettings::buttonMusic),
            engine::Field("buttonSound", &ScreenSettings::buttonSound),
            engine::Field("buttonHaptic", &ScreenSettings::buttonHaptic),
            engine::Field("buttonPrivacySettings", &ScreenSettings::buttonPrivacySettings),
            engine::Field("buttonSocialTikTok", &ScreenSettings::buttonSocialTikTok),
            engine::Field("buttonSocialInstagram", &ScreenSettings::buttonSocialInstagram),
            engine::Field("buttonSocialDiscord", &ScreenSettings::buttonSocialDiscord),
            engine::Field("buttonContinue", &ScreenSettings::buttonContinue)),
        std::make_tuple(
            engine::Field("labelTitle", &ScreenSettings::labelTitle),
            engine::Field("labelPlayerName", &ScreenSettings::labelPlayerName),
            engine::Field("labelMusic", &ScreenSettings::labelMusic),
            engine::Field("labelSound", &ScreenSettings::labelSound),
            engine::Field("labelHaptic", &ScreenSettings::labelHaptic),
            engine::Field("labelPrivacySettings", &ScreenSettings::labelPrivacySettings),
            engine::Field("labelContinue", &ScreenSettings::labelContinue),
            engine::Field("playerName", &ScreenSettings::playerName),
            engine::Field("playerNameLabel", &ScreenSettings::playerNameLabel),
            engine::Field("playerNameInput", &ScreenSettings::playerNameInput),
            engine::Field("playerNameButton", &ScreenSettings::playerNameButton),
            engine::Field("labelAppVersion", &ScreenSettings::labelAppVersion)));
  }

 private:
  // Built from the references at each call, so it follows a reference that has been reassigned.
  // The pointers may be null.
  PlayerNameEditing::Parts NameParts() const;
  // Valid once Init has subscribed to the field's end of editing. A copy starts with an empty
  // token, which lets its own Init subscribe to its own field.
  engine::EventToken endEditToken;
};

}  // namespace game
