#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/GuiBehaviour.h"
#include "engine/math/Rect.h"

namespace game {

class IEnvironmentSoundSet;
class ISphereSoundSet;

// A developer overlay of sound-testing scenes: switches the ball's sound set, the environment's
// music and the mixer's snapshots, and shows what the chosen ball set plays. Sizes follow the
// screen: one unit is a hundredth of its height.
class SphereSoundHolderSwitchingUI : public engine::GuiBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "SphereSoundHolderSwitchingUI";
  // How long a switch's clip names stay on the screen, seconds of game time.
  static constexpr float SWITCH_INFO_SECONDS = 10;
  static constexpr int SETS_PER_COLUMN = 9;

  std::vector<std::shared_ptr<ISphereSoundSet>> sphereSoundHolders;
  std::vector<std::shared_ptr<IEnvironmentSoundSet>> environmentSoundHolders;
  // Names of the mixer's snapshots.
  std::vector<std::string> testingSnapshots;
  // The sound-set panel is open.
  bool isOpen = false;
  // The info panel is open.
  bool soundInfo = false;
  std::string soundInfoString;
  int uiUnit = 0;
  float switchedBallSoundsTimestamp = 0;

  void Start() override;
  void OnGUI() override;

  // What a button does.
  void ChooseSphereSet(size_t index);
  void ChooseEnvironmentSet(size_t index);
  void ChooseSnapshot(size_t index);

  // "Accelerate loop: <a>\n Engine loop:<e>\n Rolling loop:<r>", "none" for a missing clip.
  static std::string InfoText(const ISphereSoundSet& set);
  // Where the buttons sit on a screen of that size with that unit.
  static engine::Rect SphereSetButton(size_t index, int unit);
  static engine::Rect EnvironmentSetButton(size_t index, int unit, float width, float height);
  static engine::Rect SnapshotButton(size_t index, int unit, float width, float height);

 private:
  void DrawSetsPanel(float width, float height);
  void DrawInfoPanel(float width, float height);
};

}  // namespace game
