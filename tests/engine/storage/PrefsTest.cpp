/*
 * Checks the static Prefs functions, which share one process-wide store, and uses separate
 * PreferenceStore objects to prepare the file or read back what was saved. The main concern is use
 * before Open: changes made then are remembered, laid over the values loaded later, and reported
 * as an error once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Prefs.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
 protected:
  // The store outlives each test, so it is closed here even after a failed assertion; otherwise
  // the next test would begin with this one's file open.
  void TearDown() override { Prefs::Close(); }

  testing::TempFolder temp;
  const fs::path file = temp.Path() / "prefs.db";
};

TEST_F(PrefsTest, WorksOnTheProcessWideStore) {
  ASSERT_TRUE(Prefs::Open(file));
  EXPECT_TRUE(Prefs::IsOpen());
  Prefs::SetInt("coins", 3);
  Prefs::SetFloat("volume", 0.25f);
  Prefs::SetString("name", "Ada");
  Prefs::SetInt("temporary", 1);
  Prefs::DeleteKey("temporary");
  EXPECT_FALSE(Prefs::HasKey("temporary"));
  ASSERT_TRUE(Prefs::Flush());
  Prefs::Close();
  EXPECT_FALSE(Prefs::IsOpen());

  PreferenceStore store;
  ASSERT_TRUE(store.Open(file));
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"coins", "name", "volume"}));
  EXPECT_EQ(store.GetInt("coins"), 3);
  EXPECT_EQ(store.GetFloat("volume"), 0.25f);
  EXPECT_EQ(store.GetString("name"), "Ada");
  store.Close();

  ASSERT_TRUE(Prefs::Open(file));
  Prefs::DeleteAll();
  ASSERT_TRUE(Prefs::Flush());
  Prefs::Close();
  ASSERT_TRUE(Prefs::Open(file));
  EXPECT_TRUE(Prefs::Keys().empty());
}

TEST_F(PrefsTest, WritesBeforeOpenAreMergedOverTheLoadedValues) {
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    ASSERT_TRUE(store.Flush());
  }
  LogCapture capture;
  // The file holds 1, but nothing is loaded yet, so the caller gets the default.
  EXPECT_EQ(Prefs::GetInt("a", -1), -1);
  Prefs::SetInt("b", 20);
  Prefs::DeleteKey("c");
  Prefs::SetString("d", "early");
  EXPECT_EQ(Prefs::GetInt("b"), 20);
  EXPECT_FALSE(Prefs::Flush());
  // Six calls came before Open, the failed flush included, yet there is a single error.
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "[Prefs] Used before Open"));

  ASSERT_TRUE(Prefs::Open(file));
  // "a" comes from the file, "b" is overridden from 2 to 20, the early delete removes "c", and "d"
  // is added.
  EXPECT_EQ(Prefs::Keys(), (std::vector<std::string>{"a", "b", "d"}));
  EXPECT_EQ(Prefs::GetInt("a"), 1);
  EXPECT_EQ(Prefs::GetInt("b"), 20);
  EXPECT_EQ(Prefs::GetString("d"), "early");
  ASSERT_TRUE(Prefs::Flush());
  Prefs::Close();

  PreferenceStore store;
  ASSERT_TRUE(store.Open(file));
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "b", "d"}));
  EXPECT_EQ(store.GetInt("b"), 20);
}

TEST_F(PrefsTest, DeleteAllBeforeOpenClearsTheLoadedValues) {
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("old", 1);
    ASSERT_TRUE(store.Flush());
  }
  LogCapture capture;
  Prefs::DeleteAll();
  Prefs::SetInt("new", 2);
  ASSERT_TRUE(Prefs::Open(file));
  // The early clear is remembered as well as the write after it: "old" is loaded from the file and
  // must still disappear.
  EXPECT_EQ(Prefs::Keys(), std::vector<std::string>{"new"});
  ASSERT_TRUE(Prefs::Flush());
  Prefs::Close();
  // Each stretch without a store reports once.
  EXPECT_FALSE(Prefs::HasKey("new"));
  // One error for the stretch before Open and one for the HasKey call after Close.
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

}  // namespace
}  // namespace engine
