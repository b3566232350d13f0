/*
 * Overrides the virtual calls the finish windows make on these parts, so a test can read back what
 * was asked of them. The two games add each call's name to a list in call order, and the mission
 * row keeps the arguments it was given. No timer or animation runs in these overrides: a test
 * decides the outcome by writing the public fields and by running the stored callback itself.
 */
#pragma once

// Recording stand-ins for what the finish windows reach in later features: the two bonus-box
// games, a mission and its row.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "src/ui/MiniGameBonusBoxes.h"
#include "src/ui/MiniGameBonusBoxesWheel.h"
#include "src/ui/Mission.h"
#include "src/ui/ScreenMissionsMission.h"

namespace game::testing {

class RecordingBonusBoxes : public MiniGameBonusBoxes {
 public:
  void Show() override {
    calls.push_back("Show");
    GetGameObject()->SetActive(true);
  }
  void Hide() override {
    calls.push_back("Hide");
    GetGameObject()->SetActive(false);
  }
  void Stop() override { calls.push_back("Stop"); }
  int multiplier() const override { return factor; }

  std::vector<std::string> calls;
  // Read afresh by multiplier(), so a test can change the factor while the screen is showing.
  int factor = 2;
};

class RecordingWheel : public MiniGameBonusBoxesWheel {
 public:
  void Show() override {
    calls.push_back("Show");
    GetGameObject()->SetActive(true);
  }
  void Hide() override {
    calls.push_back("Hide");
    GetGameObject()->SetActive(false);
  }
  void Drop(std::function<void()> onDropFinish) override {
    calls.push_back("Drop");
    // Kept and not run: the ball settles only when the test calls settled, and a second Drop would
    // replace the first callback.
    settled = std::move(onDropFinish);
  }
  int multiplier() const override { return factor; }

  std::vector<std::string> calls;
  // The ball settling in its box.
  std::function<void()> settled;
  int factor = 1;
};

class FixedMission : public Mission {
 public:
  FixedMission(bool completed, std::string title, std::string description)
      : completed(completed), title(std::move(title)), description(std::move(description)) {}
  bool IsCompleted() const override { return completed; }
  std::string GetTitle() const override { return title; }
  std::string GetDescription() const override { return description; }

  bool completed;
  std::string title;
  std::string description;
};

class RecordingMissionRow : public ScreenMissionsMission {
 public:
  void SetCompleted(bool state) override { looks.push_back(state); }
  void ShowCompletedAnimation(float delay) override { animationDelays.push_back(delay); }

  std::vector<bool> looks;
  std::vector<float> animationDelays;
};

}  // namespace game::testing
