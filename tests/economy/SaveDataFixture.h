#pragma once

#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "src/foundation/Single.h"
#include "tests/support/TempFolder.h"

namespace game {

// A fresh data folder with an open preference store and fresh class-wide state (the built-in
// seal, no cached review marks, no session), for every test.
class SaveDataFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::DataFolder::Set(folder.Path());
    Singles::ResetForTests();
    ASSERT_TRUE(engine::Prefs::Open(StorePath()));
  }

  void TearDown() override {
    engine::Prefs::Close();
    engine::DataFolder::Reset();
    Singles::ResetForTests();
    engine::WallClock::Reset();
  }

  std::filesystem::path StorePath() const { return folder.Path() / "prefs.db"; }

  // Flushes and reopens the store, as a new launch would see it.
  void Relaunch() {
    ASSERT_TRUE(engine::Prefs::Flush());
    engine::Prefs::Close();
    ASSERT_TRUE(engine::Prefs::Open(StorePath()));
    Singles::ResetForTests();
  }

  engine::testing::TempFolder folder;
};

}  // namespace game
