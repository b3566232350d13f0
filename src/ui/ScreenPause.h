/*
 * Declares the pause window as a set of optional actions and the widgets that trigger them.
 * SetActions fills the callbacks, which also decides which buttons are offered, and the OnButton
 * handlers pass presses on to them. Fields() lists the widget references after the base window's
 * entries and leaves the callbacks out, so they have to be set in code.
 */
#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Label.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIButtonToggle.h"
#include "src/ui/UIWindow.h"

namespace game {

// The pause window. It never flips its music and sound toggles itself: the state that opens it
// sets them from the volumes and again after each toggle callback.
class ScreenPause : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenPause";

  // May stay empty: a press on resume then does nothing, and the button is not hidden for it as
  // quit and restart are.
  std::function<void()> OnResume;
  std::function<void()> OnQuit;
  std::function<void()> OnRestart;
  std::function<void()> OnMusic;
  std::function<void()> OnSound;
  engine::Ref<UIButton> buttonResume;
  engine::Ref<UIButton> buttonQuit;
  engine::Ref<UIButton> buttonRestart;
  engine::Ref<engine::Label> buttonResumeLabel;
  engine::Ref<engine::Label> buttonQuitLabel;
  engine::Ref<engine::Label> buttonRestartLabel;
  engine::Ref<UIButtonToggle> buttonMusic;
  engine::Ref<UIButtonToggle> buttonSound;

  void Init() override;
  using UIWindow::Show;
  // Declaring this override would hide the base's other Show overloads by name; the using
  // declaration above keeps them callable.
  void Show(bool instant) override;

  // Quit and restart are offered only when their callbacks are given.
  void SetActions(std::function<void()> onResume, std::function<void()> onQuit,
                  std::function<void()> onMusic, std::function<void()> onSound,
                  std::function<void()> onRestart);

  void OnButtonResume();
  void OnButtonQuit();
  void OnButtonRestart();
  void OnButtonMusic();
  void OnButtonSound();

  // A new widget reference needs its own entry here as well as its declaration, since the table is
  // written out by hand.
  static constexpr auto Fields() {
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(engine::Field("buttonResume", &ScreenPause::buttonResume),
                        engine::Field("buttonQuit", &ScreenPause::buttonQuit),
                        engine::Field("buttonRestart", &ScreenPause::buttonRestart),
                        engine::Field("buttonResumeLabel", &ScreenPause::buttonResumeLabel),
                        engine::Field("buttonQuitLabel", &ScreenPause::buttonQuitLabel),
                        engine::Field("buttonRestartLabel", &ScreenPause::buttonRestartLabel),
                        engine::Field("buttonMusic", &ScreenPause::buttonMusic),
                        engine::Field("buttonSound", &ScreenPause::buttonSound)));
  }
};

}  // namespace game
