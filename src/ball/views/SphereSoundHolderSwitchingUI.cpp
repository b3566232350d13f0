/*
 * Draws an immediate-mode overlay and acts on its clicks in the same pass: OnGUI issues the
 * buttons on each call, and one that reports a click runs its action at once. Two flags choose
 * between the closed corner buttons, the sets panel and the info panel. Start must run first,
 * because it sets the unit that the button rectangles are multiplied by. Choosing a ball set
 * stores its text, which the timed label and the info panel both show. Sound changes go to the
 * current testing controller, snapshots straight to the mixer.
 */
#include "src/ball/views/SphereSoundHolderSwitchingUI.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/input/Screen.h"
#include "src/ball/views/IEnvironmentSoundSet.h"
#include "src/ball/views/ISoundTestingController.h"
#include "src/ball/views/ISphereSoundSet.h"

namespace game {

namespace {

using engine::Gui;
using engine::Rect;

std::string OrNone(const std::string& name) { return name.empty() ? "none" : name; }

float U(int unit, float count) { return static_cast<float>(unit) * count; }

}  // namespace

void SphereSoundHolderSwitchingUI::Start() {
  for (const auto& set : sphereSoundHolders) {
    if (set) engine::Log::Info(set->Name());
  }
  // Whole-number division: a height of 1080 gives a unit of 10. It is taken once here, while OnGUI
  // reads width and height on each call.
  uiUnit = engine::Screen::Height() / 100;
}

std::string SphereSoundHolderSwitchingUI::InfoText(const ISphereSoundSet& set) {
  return "Accelerate loop: " + OrNone(set.AccelerateLoopName()) +
         "\n Engine loop:" + OrNone(set.EngineLoopName()) +
         "\n Rolling loop:" + OrNone(set.RollingLoopName());
}

// Fills columns downward, with a gap of one unit between buttons. Index 10 is column 1, row 1;
// with a unit of 10 that is x 440, y 120, 420 wide and 100 high.
Rect SphereSoundHolderSwitchingUI::SphereSetButton(size_t index, int unit) {
  const auto column = static_cast<float>(index / SETS_PER_COLUMN);
  const auto row = static_cast<float>(index % SETS_PER_COLUMN);
  return Rect(U(unit, 1 + 43 * column), U(unit, 1 + 11 * row), U(unit, 42), U(unit, 10));
}

// Stacks upward from the lower right: on a 1920 x 1080 screen with a unit of 10, index 0 sits at x
// 1810, y 770 and index 1 at y 660.
Rect SphereSoundHolderSwitchingUI::EnvironmentSetButton(size_t index, int unit, float width,
                                                        float height) {
  return Rect(width - U(unit, 11), height - U(unit, 31 + 11 * static_cast<float>(index)),
              U(unit, 10), U(unit, 10));
}

Rect SphereSoundHolderSwitchingUI::SnapshotButton(size_t index, int unit, float width,
                                                  float height) {
  // Beside the music buttons, going up.
  return Rect(width - U(unit, 87), height - U(unit, 31 + 11 * static_cast<float>(index)),
              U(unit, 42), U(unit, 10));
}

void SphereSoundHolderSwitchingUI::ChooseSphereSet(size_t index) {
  // A bad index or an empty slot returns before any state changes, so the panel stays open.
  if (index >= sphereSoundHolders.size() || !sphereSoundHolders[index]) return;
  const ISphereSoundSet& set = *sphereSoundHolders[index];
  isOpen = false;
  switchedBallSoundsTimestamp = engine::Time::GameTime() + SWITCH_INFO_SECONDS;
  soundInfoString = InfoText(set);
  // The panel has closed and the text is set by now, even when no controller is current; only the
  // loading depends on one.
  if (ISoundTestingController* controller = ISoundTestingController::current) {
    controller->LoadSphereSounds(set);
  }
}

void SphereSoundHolderSwitchingUI::ChooseEnvironmentSet(size_t index) {
  if (index >= environmentSoundHolders.size() || !environmentSoundHolders[index]) return;
  isOpen = false;
  if (ISoundTestingController* controller = ISoundTestingController::current) {
    controller->ChangeEnvironment(*environmentSoundHolders[index]);
  }
}

void SphereSoundHolderSwitchingUI::ChooseSnapshot(size_t index) {
  if (index >= testingSnapshots.size()) return;
  engine::AudioMixer& mixer = engine::Audio::Mixer();
  const int snapshot = mixer.FindSnapshot(testingSnapshots[index]);
  // A negative index means the mixer knows no such name, so it must not reach TransitionTo.
  if (snapshot < 0) {
    engine::Log::Warning("[SphereSoundHolderSwitchingUI] no mixer snapshot named " +
                         testingSnapshots[index]);
    return;
  }
  mixer.TransitionTo(snapshot, 0);
}

void SphereSoundHolderSwitchingUI::OnGUI() {
  const auto width = static_cast<float>(engine::Screen::Width());
  const auto height = static_cast<float>(engine::Screen::Height());
  const int fontSize = engine::Screen::Height() / 30;
  engine::GuiSkin& skin = Gui::Skin();
  skin.button.fontSize = skin.label.fontSize = skin.box.fontSize = fontSize;
  skin.label.alignment = engine::TextAnchor::UpperCenter;

  if (engine::Time::GameTime() < switchedBallSoundsTimestamp) {
    Gui::Label(Rect(0, 0, width, height), soundInfoString);
  }
  const int u = uiUnit;
  if (!isOpen && !soundInfo) {
    if (Gui::Button(Rect(width - U(u, 10), 0, U(u, 10), U(u, 10)), "SS")) isOpen = true;
    if (Gui::Button(Rect(width - U(u, 20), 0, U(u, 10), U(u, 10)), "i")) soundInfo = true;
    // Returning here leaves the panel to the next call. Its X button covers the same rectangle as
    // "SS", so both must not be issued in one pass.
    return;
  }
  if (isOpen) {
    DrawSetsPanel(width, height);
  } else {
    DrawInfoPanel(width, height);
  }
}

void SphereSoundHolderSwitchingUI::DrawSetsPanel(float width, float height) {
  const int u = uiUnit;
  Gui::Box(Rect(0, 0, width, height), "");
  if (Gui::Button(Rect(width - U(u, 10), 0, U(u, 10), U(u, 10)), "X")) isOpen = false;
  for (size_t i = 0; i < sphereSoundHolders.size(); ++i) {
    // An empty slot still gets a nameless button, which keeps each button's place equal to its
    // index; ChooseSphereSet ignores the click.
    const std::string name = sphereSoundHolders[i] ? sphereSoundHolders[i]->Name() : "";
    if (Gui::Button(SphereSetButton(i, u), name)) ChooseSphereSet(i);
  }
  for (size_t i = 0; i < environmentSoundHolders.size(); ++i) {
    // Labels count from 1, while the index passed on counts from 0.
    if (Gui::Button(EnvironmentSetButton(i, u, width, height), std::to_string(i + 1))) {
      ChooseEnvironmentSet(i);
    }
  }
}

void SphereSoundHolderSwitchingUI::DrawInfoPanel(float width, float height) {
  const int u = uiUnit;
  Gui::Box(Rect(0, 0, width, height), soundInfoString);
  if (Gui::Button(Rect(width - U(u, 10), 0, U(u, 10), U(u, 10)), "X")) soundInfo = false;
  ISoundTestingController* controller = ISoundTestingController::current;
  // The button call stands before the controller test so that the button is drawn without a
  // controller too; swapped, short-circuiting would skip it.
  if (Gui::Button(Rect(width - U(u, 43), height - U(u, 11), U(u, 42), U(u, 10)), "Mute Music") &&
      controller) {
    controller->MuteMusic();
  }
  if (Gui::Button(Rect(width - U(u, 43), height - U(u, 22), U(u, 42), U(u, 10)), "Jump Music") &&
      controller) {
    controller->JumpMusic();
  }
  for (size_t i = 0; i < testingSnapshots.size(); ++i) {
    if (Gui::Button(SnapshotButton(i, u, width, height), testingSnapshots[i])) ChooseSnapshot(i);
  }
}

}  // namespace game
