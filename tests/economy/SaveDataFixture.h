#pragma once

#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "src/economy/AskForReview.h"
#include "src/economy/SealSettings.h"
#include "tests/support/TempFolder.h"

namespace game {

// A fresh data folder with an open preference store, and the built-in seal, for every test.
class SaveDataFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::DataFolder::Set(folder.Path());
    SealSettings::Reset();
    AskForReview::ResetCache();
    ASSERT_TRUE(engine::Prefs::Open(StorePath()));
  }

  void TearDown() override {
    engine::Prefs::Close();
    engine::DataFolder::Reset();
    SealSettings::Reset();
    AskForReview::ResetCache();
    engine::WallClock::Reset();
  }

  std::filesystem::path StorePath() const { return folder.Path() / "prefs.db"; }

  // Flushes and reopens the store, as a new launch would see it.
  void Relaunch() {
    ASSERT_TRUE(engine::Prefs::Flush());
    engine::Prefs::Close();
    ASSERT_TRUE(engine::Prefs::Open(StorePath()));
    AskForReview::ResetCache();
  }

  engine::testing::TempFolder folder;
};

}  // namespace game
