/*
 * Runs the complete game inside a temporary folder and gives tests direct access to its live
 * parts. SetUp brings it to the menu, Play moves on to the campaign, and Frames or RunUntil let
 * time pass. The accessors read through the running game, so they are valid only between SetUp and
 * TearDown. Events and haptics are read back from what the services wrote into the folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "src/ball/Gameplay.h"
#include "src/economy/Economy.h"
#include "src/level/Level.h"
#include "src/level/LevelManager.h"
#include "src/states/CampaignHooks.h"
#include "src/states/StateGame.h"
#include "src/states/StateMenu.h"
#include "src/ui/UI.h"
#include "tests/states/GameRun.h"
#include "tests/support/ServiceEvents.h"
#include "tests/support/TempFolder.h"

namespace game::testing {

// The game started in process as the program starts it (GameRun: the shipped content with the
// campaign fixtures, the window of levels 1 to 4 around the last unlocked level), run to the menu.
// Play() enters the campaign state as the menu's start does.
class CampaignFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    CampaignHooks::Reset();
    run.emplace(folder.Path());
    ASSERT_TRUE(run->StartToMenu());
    ASSERT_NE(Window(), nullptr);
    ASSERT_NE(Window()->currentLevel(), nullptr) << "the fixtures' level 1 is the current level";
  }
  void TearDown() override {
    // The game ends before the hooks are reset, so it does not run on with half its hooks gone.
    run.reset();
    CampaignHooks::Reset();
  }

  void Play() {
    Machine()->ChangeState<StateGame>();
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(Machine()->CurrentState(), Game());
  }

  void Frames(int count) { run->Frames(count); }
  // Gives up after maxFrames, so check the result.
  bool RunUntil(const std::function<bool()>& condition, int maxFrames = 2000) {
    return run->RunUntil(condition, maxFrames);
  }

  StateMachine* Machine() const { return &run->Machine(); }
  SharedData* Shared() const { return &run->Shared(); }
  StateGame* Game() const { return Machine()->FindState<StateGame>(); }
  Gameplay* Hub() const { return Shared()->gameplay; }
  Economy* Wallet() const { return Shared()->economy; }
  LevelManager* Window() const { return Shared()->levelManager; }
  UI* Interface() const { return Shared()->UI; }

  std::vector<std::string> DesignEvents() const {
    std::vector<std::string> ids;
    for (const auto& line :
         engine::testing::ServiceEvents(folder.Path(), "analytics", "RecordDesignEvent")) {
      ids.push_back(line["eventId"]);
    }
    return ids;
  }
  std::vector<std::string> Haptics() const {
    std::vector<std::string> patterns;
    for (const auto& line : engine::testing::ServiceEvents(folder.Path(), "haptics", "Play")) {
      patterns.push_back(line["pattern"]);
    }
    return patterns;
  }

  engine::testing::TempFolder folder;
  // Declared after the folder and therefore destroyed before it.
  std::optional<GameRun> run;
};

}  // namespace game::testing
