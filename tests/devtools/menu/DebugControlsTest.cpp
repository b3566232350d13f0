// The developer menu as the start-up leaves it, on a stepped engine over a temporary store: the
// first frame's stored flags and quit after a reset, the mouse gesture through the input system
// with its reports and stored flag, the overlay's entries by state and screen, each entry's
// press, the season override's cycle, and the progress reset (its keys gone in order, every
// other key kept, nothing written back, the next first frame quits).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiCoreComponents.h"
#include "engine/ui/UiEventComponents.h"
#include "engine/ui/UiTextComponents.h"
#include "src/devtools/menu/DebugControls.h"
#include "src/devtools/menu/MenuRules.h"
#include "src/economy/Economy.h"
#include "src/economy/SeasonDetails.h"
#include "src/economy/UserPrefs.h"
#include "src/foundation/DeveloperFlags.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/Single.h"
#include "src/services/HalvaneController.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/AdControllerUI.h"
#include "src/services/upper/AnalyticsController.h"
#include "tests/services/ServicesFixture.h"

namespace game {
namespace {

using Entry = DebugControls::Entry;
using engine::InputEvent;
using engine::InputEventType;
using engine::Prefs;

// Width and height differ so that swapping them would move the entries and fail the rectangle
// checks. The same pair goes to Screen and to Entries.
constexpr int WIDTH = 1000;
constexpr int HEIGHT = 800;

// Fixture that runs the menu against a real economy and shared data on top of the services
// fixture. Tests store flags or season records first, then call Make and run one frame, because
// the menu reads its stored state on its first frame. After that they press entries directly or
// feed mouse events.
class DebugControlsTest : public testing::ServicesFixture {
 protected:
  // The base comes first because the rest builds on its engine and store. The singles are reset
  // before the Halvane object is made, so no instance from an earlier test is picked up, and
  // shared gets its economy only after Init.
  void SetUp() override {
    ServicesFixture::SetUp();
    Singles::ResetForTests();
    engine::Screen::SetSize(WIDTH, HEIGHT);
    engine::UiCoreComponents::Register();
    engine::UiEventComponents::Register();
    engine::UiTextComponents::Register();
    engine::Resources::RegisterComponent<AdControllerUI>();
    engine::GameObject::Create("Halvane")->AddComponent<HalvaneController>();
    economy.Init();
    shared.economy = &economy;
  }
  // These two flags are static and would outlive the test, changing labels and season status in
  // the next one. The base is taken down last, the reverse of SetUp.
  void TearDown() override {
    AdController::debugYESADS = false;
    SeasonDetails::useDebugDetails = false;
    Singles::ResetForTests();
    engine::Screen::Reset();
    ServicesFixture::TearDown();
  }

  // The menu as the start-up makes it; its first frame runs in the next engine frame.
  DebugControls* Make() {
    // The owners are handed over before any frame runs, so the first frame already finds them.
    auto* controls =
        engine::GameObject::Create(DebugControls::OBJECT_NAME)->AddComponent<DebugControls>();
    controls->shared = &shared;
    controls->economy = &economy;
    return controls;
  }
  // Feeds one event and runs one frame, so a press and its release always arrive in separate
  // frames, as the gesture has to see them.
  void Mouse(InputEventType type, float x, float y) {
    InputEvent event;
    event.type = type;
    event.button = 0;
    event.hasPosition = true;
    event.position = {x, y};
    engine::Input::System().Feed(event);
    Frames(1);
  }
  void Click(float x, float y) {
    Mouse(InputEventType::MouseDown, x, y);
    Mouse(InputEventType::MouseUp, x, y);
  }
  // Twenty clicks: two at the right end of the top strip, eighteen in its middle.
  void Gesture() {
    // On this screen that is two clicks at (900, 760) and then eighteen at (500, 760). Both the
    // places and their order belong to the gesture.
    for (int i = 0; i < 20; ++i) Click(i < 2 ? 0.9f * WIDTH : 0.5f * WIDTH, 0.95f * HEIGHT);
  }
  // The result points into the list passed in, or is null when the entry is not drawn. The caller
  // must keep that list in a variable for as long as it uses the pointer.
  const DebugControls::Drawn* Find(const std::vector<DebugControls::Drawn>& entries, Entry entry) {
    auto found = std::find_if(entries.begin(), entries.end(),
                              [&](const DebugControls::Drawn& d) { return d.entry == entry; });
    return found == entries.end() ? nullptr : &*found;
  }
  // Copies the text out before its list goes away. The "<absent>" text lets a comparison fail
  // readably instead of reading through a null pointer.
  std::string Label(DebugControls& controls, Entry entry) {
    const auto entries = controls.Entries(WIDTH, HEIGHT);
    const DebugControls::Drawn* drawn = Find(entries, entry);
    return drawn ? drawn->label : "<absent>";
  }
  // No season record.
  void NoSeason() {
    // The loaded flag is set along with the null, so the missing record stands as the finished
    // answer.
    SeasonDetails::_currentSeasonDetails = nullptr;
    SeasonDetails::currentSeasonDetailsLoaded = true;
  }
  // A shipped season record, loaded already.
  void GiveSeason() {
    auto season = std::make_shared<SeasonDetails>();
    season->seasonID = static_cast<SeasonID>(1);
    SeasonDetails::_currentSeasonDetails = season;
    SeasonDetails::currentSeasonDetailsLoaded = true;
  }

  // Declared before shared, which points at it, so the economy is destroyed after shared.
  Economy economy;
  SharedData shared;
};

TEST_F(DebugControlsTest, FirstFrameReadsTheStoredFlagsAndAsksForTwentyTaps) {
  // Stored before the menu exists, since only its first frame copies these into the live flags.
  UserPrefs::SetBool("yesads", true);
  UserPrefs::SetBool("useddebugmenu", true);
  DebugControls* controls = Make();
  Frames(1);
  EXPECT_TRUE(AdController::debugYESADS);
  EXPECT_TRUE(DeveloperFlags::Get().isCheater);
  EXPECT_EQ(controls->gesture.consecutiveValidTapsNeeded, DebugControls::TAPS_NEEDED);
  // The counterpart of the reset test: without a reset just before, the first frame must not ask
  // to quit.
  EXPECT_FALSE(engine.QuitRequested());
  EXPECT_FALSE(controls->showMenu);
}

TEST_F(DebugControlsTest, TheMouseGestureOpensTheMenuReportsItAndStoresTheFlag) {
  DebugControls* controls = Make();
  Frames(1);
  Gesture();
  ASSERT_TRUE(controls->showMenu);
  EXPECT_TRUE(DeveloperFlags::Get().isCheater);
  EXPECT_EQ(Prefs::GetInt("useddebugmenu", 0), 1);
  EXPECT_EQ(AnalyticsController::Instance()->DebugMenuShowCount(), 1);
  // Matched by prefix because the id carries more after it. Twenty taps make one report, sent for
  // the opening and not for each tap.
  const auto sent =
      std::count_if(analytics->designEvents.begin(), analytics->designEvents.end(),
                    [](const auto& event) { return event.id.starts_with("DebugMenuShow:Count"); });
  EXPECT_EQ(sent, 1);

  // "Hide": nothing drawn, the gesture is needed again and reports again.
  controls->Press(Entry::OpenClose);
  EXPECT_TRUE(controls->Entries(WIDTH, HEIGHT).empty());
  Gesture();
  EXPECT_TRUE(controls->showMenu);
  EXPECT_EQ(AnalyticsController::Instance()->DebugMenuShowCount(), 2);
}

TEST_F(DebugControlsTest, ClicksWhileTheMenuIsOpenAreNotCountedAsTaps) {
  DebugControls* controls = Make();
  Frames(1);
  // Opened directly, without the gesture, so the tap counter starts at zero and any count comes
  // from the clicks below.
  controls->showMenu = true;
  // The right end of the strip is where the gesture begins, so with the menu closed these clicks
  // would be the ones to start a run.
  for (int i = 0; i < 3; ++i) Click(0.9f * WIDTH, 0.95f * HEIGHT);
  EXPECT_EQ(controls->gesture.consecutiveValidTaps, 0);
}

TEST_F(DebugControlsTest, EntriesFollowTheEconomyTheSwitchesAndTheOpenState) {
  NoSeason();
  DebugControls* controls = Make();
  Frames(1);
  EXPECT_TRUE(controls->Entries(WIDTH, HEIGHT).empty()) << "closed on a device";
  // Without the gesture there must be another way in, so a closed menu now draws its open button.
  controls->useSecretGestureForMenu = false;
  const auto closed = controls->Entries(WIDTH, HEIGHT);
  ASSERT_EQ(closed.size(), 1u) << "without the gesture only the open button is drawn";
  EXPECT_EQ(closed[0].label, "Show");

  controls->showMenu = true;
  const auto open = controls->Entries(WIDTH, HEIGHT);
  // The units the layout is written in: half the screen's width and a twentieth of its height.
  const float W = 500, H = 40;
  struct Expected {
    Entry entry;
    std::string label;
    engine::Rect rect;
  };
  // In drawing order, since the loop below compares by position. Entries are placed back from the
  // right and bottom edges: the level entry starts at x = 1000 - 650 = 350 and y = 800 - 720 = 80.
  // The two coin buttons meet without a gap, the first running from 350 to 600 and the second
  // starting at 600.
  const std::vector<Expected> expected = {
      {Entry::OpenClose, "Hide", {WIDTH - 3.3f * H, 0, 2 * H, H}},
      {Entry::Reset, "RESET PROGRESS", {WIDTH - W + 2, HEIGHT - 1.7f * H, W, H}},
      {Entry::Interface, "SHOW/HIDE UI", {-2, HEIGHT - 1.7f * H, W, H}},
      {Entry::Level,
       "Current Level " + std::to_string(economy.GetLastUnlockedLevel()),
       {WIDTH - 1.3f * W, HEIGHT - 18 * H, W, H}},
      {Entry::CoinsLabel,
       "COINS: " + std::to_string(economy.GetCoins()),
       {WIDTH - 1.3f * W, HEIGHT - 16.5f * H, W, H}},
      {Entry::CoinsDown, "- 1000C", {WIDTH - 1.3f * W, HEIGHT - 16 * H, 0.5f * W, H}},
      {Entry::CoinsUp, "+ 1000C", {WIDTH - 0.8f * W, HEIGHT - 16 * H, 0.5f * W, H}},
      {Entry::FakeAds, "YES_ADS: False", {WIDTH - 1.3f * W, HEIGHT - 14 * H, W, H}},
      {Entry::Interstitial, "SHOW INT AD ", {WIDTH - 1.3f * W, HEIGHT - 12 * H, W, H}},
      {Entry::SeasonUser, "S User: Not Joined", {WIDTH - 1.4f * W, HEIGHT - 9 * H, W, H}},
      {Entry::SeasonItems, "S Items: 0", {WIDTH - 1.6f * W, HEIGHT - 8.2f * H, 0.6f * W, 0.7f * H}},
      {Entry::SeasonMilestones,
       "S Milestone: 0",
       {WIDTH - 0.95f * W, HEIGHT - 8.2f * H, 0.6f * W, 0.7f * H}},
      {Entry::PhysicsMode, "PowerUP\nnone", {0.3f * W, HEIGHT - 4.5f * H, 0.4f * W, 1.2f * H}},
      {Entry::WeekendEvent, "WeekendEvent: 0", {WIDTH - 1.3f * W, HEIGHT - 7.25f * H, 1.3f * W, H}},
      {Entry::MissionsAB, "AB Missions: 0", {WIDTH - 1.3f * W, HEIGHT - 6 * H, 1.3f * W, H}},
      {Entry::LevelGeneratorAB,
       "AB LevelGenerator: 0",
       {WIDTH - 1.3f * W, HEIGHT - 5 * H, 1.3f * W, H}},
  };
  // No season record: its entry is left out.
  ASSERT_EQ(open.size(), expected.size() + 1) << "the version label closes the list";
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].label);
    EXPECT_EQ(open[i].entry, expected[i].entry);
    EXPECT_EQ(open[i].label, expected[i].label);
    EXPECT_FLOAT_EQ(open[i].rect.x, expected[i].rect.x);
    EXPECT_FLOAT_EQ(open[i].rect.y, expected[i].rect.y);
    EXPECT_FLOAT_EQ(open[i].rect.width, expected[i].rect.width);
    EXPECT_FLOAT_EQ(open[i].rect.height, expected[i].rect.height);
  }
  EXPECT_EQ(open.back().entry, Entry::Version);
  EXPECT_FALSE(open.back().button);

  // showMenu stays true here and below, so each of the two conditions empties the list on its own.
  controls->hide_GUI = true;
  EXPECT_TRUE(controls->Entries(WIDTH, HEIGHT).empty());
  controls->hide_GUI = false;
  controls->economy = nullptr;
  EXPECT_TRUE(controls->Entries(WIDTH, HEIGHT).empty());
}

TEST_F(DebugControlsTest, EachEntryActsOnItsOwner) {
  DebugControls* controls = Make();
  Frames(1);
  controls->showMenu = true;

  const int coins = economy.GetCoins();
  controls->Press(Entry::CoinsUp);
  EXPECT_EQ(economy.GetCoins(), coins + 1000);
  for (int i = 0; i < 3; ++i) controls->Press(Entry::CoinsDown);
  // One step up and three down make -2000 in all. A step that would pass zero has to stop at it
  // and not be refused: from 500 the coins go 1500, 500, 0, 0.
  EXPECT_EQ(economy.GetCoins(), std::max(0, coins - 2000)) << "never below zero";

  const int level = economy.GetLastUnlockedLevel();
  controls->Press(Entry::Level);
  EXPECT_EQ(economy.GetLastUnlockedLevel(), level + 1);

  controls->Press(Entry::FakeAds);
  EXPECT_TRUE(AdController::debugYESADS);
  EXPECT_EQ(Prefs::GetInt("yesads", 0), 1);
  EXPECT_EQ(Label(*controls, Entry::FakeAds), "YES_ADS: True");
  controls->Press(Entry::FakeAds);
  // The default here is 1, so a key that was deleted instead of set to 0 would fail the check. The
  // one above uses 0 for the same reason.
  EXPECT_EQ(Prefs::GetInt("yesads", 1), 0);

  controls->Press(Entry::Interface);
  // One press changes two things together, the menu's own switch and the shared developer flag,
  // and the second press must put both back.
  EXPECT_TRUE(controls->hide_All_UI);
  EXPECT_TRUE(DeveloperFlags::Get().multipass);
  controls->Press(Entry::Interface);
  EXPECT_FALSE(controls->hide_All_UI);
  EXPECT_FALSE(DeveloperFlags::Get().multipass);

  std::vector<int> items;
  for (int i = 0; i < 5; ++i) {
    controls->Press(Entry::SeasonItems);
    items.push_back(economy.Season_GetCollectItems());
  }
  // Steps of 30, capped at 100 and then back to 0: after 90 the next step would be 120 and stops
  // at 100, and the press after that wraps.
  EXPECT_EQ(items, (std::vector<int>{30, 60, 90, 100, 0}));
  std::vector<int> milestones;
  for (int i = 0; i < 4; ++i) {
    controls->Press(Entry::SeasonMilestones);
    milestones.push_back(economy.Season_GetCompletedMilestones());
  }
  EXPECT_EQ(milestones, (std::vector<int>{1, 2, 3, 0}));

  // Without a season record the user entry does nothing for a player who has not joined.
  NoSeason();
  controls->Press(Entry::SeasonUser);
  EXPECT_FALSE(economy.Season_UserJoined());
}

TEST_F(DebugControlsTest, ABEntriesStepThroughTheOverrideAndLeaveForeignValuesAlone) {
  DebugControls* controls = Make();
  Frames(1);
  controls->showMenu = true;
  engine::LogCapture log;
  // The configured segment is the starting point while no override is stored, and from 16 the
  // cycle goes on to 0.
  publisher->config["WeekendEvent"] = 16;
  controls->Press(Entry::WeekendEvent);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Prefs::GetInt("debugWeekendEvent", -1), 0);
  EXPECT_TRUE(log.Contains("ab test segment changed: AB WeekendEvent = 0"));
  // The configuration still says 16, so a label of 0 shows that the override wins.
  EXPECT_EQ(Label(*controls, Entry::WeekendEvent), "WeekendEvent: 0");

  publisher->config["Missions"] = 2;
  controls->Press(Entry::MissionsAB);
  EXPECT_EQ(Prefs::GetInt("debugMissions", -1), 0);
  controls->Press(Entry::MissionsAB);
  // The second press goes on from the stored 0 to 1. Had it started from the configured 2 again,
  // it would have stored 0 a second time.
  EXPECT_EQ(Label(*controls, Entry::MissionsAB), "AB Missions: 1");

  // A value the cycle does not know: the press stores no override, and the label keeps showing the
  // configured value.
  publisher->config["LevelGenerator"] = 17;
  controls->Press(Entry::LevelGeneratorAB);
  EXPECT_FALSE(Prefs::HasKey("debugLevelGenerator")) << "17 lies outside the cycle";
  EXPECT_EQ(Label(*controls, Entry::LevelGeneratorAB), "AB LevelGenerator: 17");
}

TEST_F(DebugControlsTest, TheSeasonEntryCyclesTheOverrideStatus) {
  GiveSeason();
  DebugControls* controls = Make();
  Frames(1);
  controls->showMenu = true;
  ASSERT_NE(Label(*controls, Entry::Season), "<absent>");
  // Taken before the first press, because afterwards the same call answers with the override's
  // status.
  const SeasonStatus shipped = SeasonDetails::currentSeasonStatus();
  std::vector<SeasonStatus> seen;
  for (int i = 0; i < 5; ++i) {
    controls->Press(Entry::Season);
    ASSERT_TRUE(SeasonDetails::useDebugDetails);
    seen.push_back(SeasonDetails::currentSeasonStatus());
    // The copy's dates agree with the status they were made for.
    EXPECT_EQ(SeasonDetails::currentSeasonDetails()->StatusAt(engine::DateTime::UtcNow().Ticks()) ==
                  SeasonStatus::Open,
              seen.back() == SeasonStatus::Open);
  }
  // The expected order comes from the rule itself, so this test checks that the menu applies it
  // from the right starting point and not what the order is.
  const auto next = [](SeasonStatus s) { return menu_rules::NextSeasonStatus(s, {}).status; };
  EXPECT_EQ(seen[0], next(shipped));
  // Each press steps on from the status the previous press set, not from the shipped one again.
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], next(seen[i - 1])) << i;
  // The copy keeps the season's id, while the shipped record itself stays in place untouched.
  EXPECT_EQ(SeasonDetails::_currentSeasonDetails->seasonID,
            SeasonDetails::currentSeasonDetails()->seasonID);
  EXPECT_NE(SeasonDetails::_currentSeasonDetails, SeasonDetails::currentSeasonDetails())
      << "the override is a copy";
  const std::string label = Label(*controls, Entry::Season);
  EXPECT_NE(label.find("\nStarts in: "), std::string::npos) << label;
  EXPECT_NE(label.find("\nEnds in: "), std::string::npos) << label;
}

TEST_F(DebugControlsTest, ResetProgressDeletesItsKeysInOrderAndNothingWritesThemBack) {
  // Every progress key gets a value, so each one is really there to be deleted.
  for (const char* key : menu_rules::PROGRESS_KEYS) Prefs::SetString(key, "progress");
  Prefs::SetInt("yesads", 1);
  Prefs::SetInt("useddebugmenu", 1);
  Prefs::SetString("SomeOtherKey", "kept");
  // Written to disk before the reset, so that the read at the end shows the deletion reached the
  // file and not just memory.
  ASSERT_TRUE(Prefs::Flush());
  const std::vector<std::string> before = Prefs::Keys();
  // The reset reloads the active scene, so a scene must be registered and loaded before the menu
  // is made. The menu then belongs to it and goes away with the reload.
  engine::SceneManager::Register("Game", [](engine::Scene&) {});
  ASSERT_TRUE(engine::SceneManager::LoadScene("Game"));

  DebugControls* controls = Make();
  Frames(1);
  controls->showMenu = true;
  engine::LogCapture log;
  // Reloads the scene and destroys the menu, so controls points at a dead object from here on and
  // must not be used again.
  controls->Press(Entry::Reset);
  EXPECT_TRUE(log.Contains("^^^^^^^^^^^^^^^ RESET PROGRESSION ^^^^^^^^^^^^^^^"));
  EXPECT_TRUE(DeveloperFlags::Get().justResetProgress);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
  EXPECT_EQ(engine::GameObject::Find(DebugControls::OBJECT_NAME), nullptr) << "the scene reloaded";

  std::vector<std::string> expected;
  // What should remain is everything that was stored before, less the progress keys.
  for (const std::string& key : before) {
    if (std::find(menu_rules::PROGRESS_KEYS.begin(), menu_rules::PROGRESS_KEYS.end(), key) ==
        menu_rules::PROGRESS_KEYS.end())
      expected.push_back(key);
  }
  std::vector<std::string> after = Prefs::Keys();
  // Both lists are sorted because only the set of keys counts, not the order the store returns
  // them in.
  std::sort(after.begin(), after.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(after, expected) << "yesads, useddebugmenu and every other key stay";

  // What the game saves on its way to the quit (the economy, the session) is held back.
  economy.Save();
  // A direct write through UserPrefs, besides the economy's own save above: neither path may bring
  // a progress key back once the reset has run.
  UserPrefs::SetString("UserInventory", "written back");
  UserPrefs::Save();
  for (const char* key : menu_rules::PROGRESS_KEYS) EXPECT_FALSE(Prefs::HasKey(key)) << key;

  // On disk as in memory: the store read again has the same keys.
  Prefs::Close();
  // Opened again on the same file. A write that was hidden in memory but still reached the disk
  // would turn up here as an extra key.
  ASSERT_TRUE(Prefs::Open(temp.Path() / "prefs.db"));
  std::vector<std::string> reread = Prefs::Keys();
  std::sort(reread.begin(), reread.end());
  EXPECT_EQ(reread, expected);

  // The start-up that follows makes a new menu, whose first frame quits.
  Make();
  // The flag set by the reset is still up in this process, and the new menu acts on it in its
  // first frame. Without the quit, play would go on while saves are being held back.
  Frames(1);
  EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
}  // namespace game
