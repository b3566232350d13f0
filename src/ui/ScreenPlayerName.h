#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/tween/Tween.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "src/ui/PlayerNameEditing.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIWindow.h"

namespace game {

// The window that edits the player's name, opened from the tournament's player row. It opens its
// editor by itself AUTO_OPEN_DELAY after showing, on unscaled time, so the keyboard comes up
// without a tap even in a paused game.
class ScreenPlayerName : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenPlayerName";
  static constexpr float AUTO_OPEN_DELAY = 0.2f;

  std::function<void(const std::string&)> OnNameChanged;
  std::function<void()> OnContinue;
  engine::Ref<UIButton> buttonContinue;
  engine::Ref<engine::Label> labelTitle;
  engine::Ref<engine::Label> labelContinue;
  std::string playerName;
  engine::Ref<engine::Label> playerNameLabel;
  engine::Ref<engine::InputField> playerNameInput;
  engine::Ref<UIButton> playerNameButton;
  // The field's latest content.
  std::string lastChangedValue;

  ScreenPlayerName() = default;
  // A copy holds its own parts and none of the original's callbacks.
  ScreenPlayerName(const ScreenPlayerName& other);

  void Init() override;
  using UIWindow::Show;
  void Show(bool instant) override;

  void SetActions(std::function<void(const std::string&)> onNameChanged,
                  std::function<void()> onContinue);
  void SetPlayerName(const std::string& name);
  void OnButtonPlayerName();
  void OnPlayerNameInputValueChanged(const std::string& value);
  // The field's end of editing; the text is read from the field itself.
  void OnPlayerNameInputEndEdit(const std::string& value);
  // Hides the window, then calls OnContinue.
  void OnButtonContinue();

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(engine::Field("buttonContinue", &ScreenPlayerName::buttonContinue),
                        engine::Field("labelTitle", &ScreenPlayerName::labelTitle),
                        engine::Field("labelContinue", &ScreenPlayerName::labelContinue),
                        engine::Field("playerName", &ScreenPlayerName::playerName),
                        engine::Field("playerNameLabel", &ScreenPlayerName::playerNameLabel),
                        engine::Field("playerNameInput", &ScreenPlayerName::playerNameInput),
                        engine::Field("playerNameButton", &ScreenPlayerName::playerNameButton)));
  }

 private:
  PlayerNameEditing::Parts NameParts() const;
  engine::EventToken endEditToken;
  engine::EventToken valueChangedToken;
  engine::Tween autoOpen;
};

}  // namespace game
