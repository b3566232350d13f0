// The app's start-up of the economy side: what the main controller's shared context holds after
// its init frame, and which updates the inventory fix-up resets.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/GameStartup.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "engine/platform/PlatformServices.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "src/ball/BallTemplates.h"
#include "src/ball/Gameplay.h"
#include "src/ball/SphereManager.h"
#include "src/ball/VisualSphereView.h"
#include "src/economy/Economy.h"
#include "src/economy/EconomySettings.h"
#include "src/economy/GameSessionStatus.h"
#include "src/economy/NoNetManager.h"
#include "src/economy/OfflineEarningsController.h"
#include "src/economy/SealSettings.h"
#include "src/economy/SeasonDetails.h"
#include "src/economy/SessionManager.h"
#include "src/economy/UserInventory.h"
#include "src/economy/UserLevelData.h"
#include "src/foundation/MainController.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/StartScene.h"
#include "src/services/GameAnalyticsController.h"
#include "src/services/HalvaneController.h"
#include "src/ui/RewardedAdButton.h"
#include "tests/support/TempFolder.h"

namespace vantu {
namespace {

// Launches the game's start-up in a fresh engine over a temporary store and checks what it leaves
// in the shared context, the stored inventory and the objects of the scene. A test first puts a
// record into the store, then calls Launch, which runs frames until the main controller is
// initialised. The store outlives the engine, so a second Launch in the same test acts as the next
// start of an installed game. Static state outlives the engine too, which is why the fixture
// resets or restores it around each test.
class GameStartupTest : public ::testing::Test {
 protected:
  // 2026-03-10 12:00 UTC: no season is open, so the economy takes nothing back.
  static constexpr int64_t NOW_TICKS = 639087408000000000LL;

  // The static lists are saved before anything can change them. The preferences are opened last,
  // inside the temporary folder; if that fails, the assertion skips the test body, while TearDown
  // still runs.
  void SetUp() override {
    spheres = game::EconomySettings::spheresProgressionCollection;
    prices = game::EconomySettings::spheresPriceCollection;
    engine::DataFolder::Set(folder.Path());
    engine::WallClock::SetSource([] { return NOW_TICKS; });
    ResetStatics();
    ASSERT_TRUE(engine::Prefs::Open(folder.Path() / "prefs.db"));
  }

  // The engine goes first, so its objects are destroyed while the preferences, data folder and
  // clock they may use are still in place.
  void TearDown() override {
    engine.reset();
    ResetStatics();
    engine::Prefs::Close();
    engine::DataFolder::Reset();
    engine::WallClock::Reset();
    game::EconomySettings::spheresProgressionCollection = spheres;
    game::EconomySettings::spheresPriceCollection = prices;
  }

  // Runs before and after each test, so nothing leaks in from an earlier one. Launch repeats only
  // the session manager's part, so the other three keep their values between two launches of one
  // test.
  static void ResetStatics() {
    game::SessionManager::ResetStaticStateForTests();
    game::SeasonDetails::ResetForTests();
    game::SealSettings::Reset();
    game::RewardedAdButton::rewardedAdTicketAvailable = false;
  }

  // One launch of the game: a fresh engine whose start scene runs the start-up on the main
  // controller's init frame. What the last launch stored stays in the store.
  GameStartup* Launch() {
    // The old engine is destroyed before the session statics are reset, so its teardown can't
    // write into the state the new launch starts from. Pointers taken from an earlier launch must
    // not be used after this.
    engine.reset();
    game::SessionManager::ResetStaticStateForTests();
    engine.emplace();
    engine->GetOrAddSystem<engine::PlatformServices>();
    game::BallTemplates::Register();
    controller = game::StartScene::Build(engine->GetLiveScene());
    // Attached before the first frame, so the start-up is in place when the controller reaches its
    // init frame.
    GameStartup* startup = GameStartup::Attach(engine->GetLiveScene(), *controller);
    // Stops on the frame that initialises the controller, so tests see the state right after it.
    // The limit of 20 frames turns a start-up that never finishes into a failure instead of a
    // hang.
    for (int i = 0; i < 20 && !controller->IsInitialized(); ++i) engine->RunFrame();
    EXPECT_TRUE(controller->IsInitialized());
    return startup;
  }

  // Gives null when the object is missing, so a test fails on its expectation rather than on a
  // null dereference.
  template <class T>
  static T* ComponentOn(const char* objectName) {
    engine::GameObject* object = engine::GameObject::Find(objectName);
    return object ? object->GetComponent<T>() : nullptr;
  }

  engine::testing::TempFolder folder;
  std::optional<engine::Engine> engine;
  // Set by Launch and valid until the next one; null before the first.
  game::MainController* controller = nullptr;
  game::EconomySettings::SphereList spheres;
  std::vector<int> prices;
};

TEST_F(GameStartupTest, TheInitFrameFillsTheControllersSharedContext) {
  game::UserInventory stored;
  stored.playerName = "  Ann  ";
  // A record whose level progress ran ahead of its last unlocked level.
  stored.lastUnlockedLevel = 3;
  stored.levelData.Insert(12, game::UserLevelData(12, 0));
  // Saved before the launch, because the start-up reads the inventory from the store.
  stored.Save();

  GameStartup* startup = Launch();
  game::SharedData* shared = controller->GetShared();
  ASSERT_NE(shared, nullptr);
  ASSERT_NE(shared->economy, nullptr);
  EXPECT_EQ(shared->economy, startup->GetEconomy());
  EXPECT_NE(ComponentOn<game::SessionManager>(GameStartup::SESSION_OBJECT), nullptr);
  EXPECT_EQ(game::SessionManager::CurrentSessionStatus(), game::GameSessionStatus::Loading);

  ASSERT_NE(shared->offlineEarningsController, nullptr);
  EXPECT_EQ(shared->offlineEarningsController, ComponentOn<game::OfflineEarningsController>(
                                                   game::OfflineEarningsController::OBJECT_NAME));
  EXPECT_TRUE(shared->offlineEarningsController->didInit);
  ASSERT_NE(shared->halvaneController, nullptr);
  EXPECT_EQ(shared->halvaneController, game::HalvaneController::instance());
  ASSERT_NE(shared->gameAnalyticsController, nullptr);
  EXPECT_EQ(shared->gameAnalyticsController, game::GameAnalyticsController::Instance());
  ASSERT_NE(game::NoNetManager::instance(), nullptr);
  EXPECT_EQ(game::NoNetManager::instance()->Shared(), shared);
  EXPECT_FALSE(game::NoNetManager::instance()->IsActive());

  // The record said 3 but holds data for level 12, so the start-up raised it to 12.
  EXPECT_EQ(shared->economy->GetLastUnlockedLevel(), 12);
  // The cleaned name is the one stored.
  EXPECT_EQ(shared->economy->GetPlayerName(), "Ann");
  // Reads the raw stored text, which shows that the trimmed name was written back and not just
  // cleaned in memory. The search expects JSON without a space after the colon.
  EXPECT_NE(engine::Prefs::GetString("UserInventory").find(R"("playerName":"Ann")"),
            std::string::npos);
}

TEST_F(GameStartupTest, TheHubAndTheSelectedBallsViewComeUpWithTheContext) {
  game::UserInventory stored;
  stored.Save();
  GameStartup* startup = Launch();
  game::SharedData* shared = controller->GetShared();
  ASSERT_NE(shared, nullptr);
  // The gameplay object from its template, initialised and not stand-alone.
  ASSERT_NE(shared->gameplay, nullptr);
  EXPECT_EQ(shared->gameplay, ComponentOn<game::Gameplay>(GameStartup::GAME_OBJECT));
  EXPECT_FALSE(shared->gameplay->standAlone);
  int loaded = 0;
  // One more frame is needed after the init frame for the gameplay object's start to run.
  engine->RunFrame();
  EXPECT_TRUE(shared->gameplay->started);
  // Added after that frame, so the single count can come only from the Init call below.
  shared->gameplay->AddOnLoaded([&loaded] { ++loaded; });
  shared->gameplay->Init();
  EXPECT_EQ(loaded, 1) << "loaded inside Init once its start has run";
  // The pool and the selected ball's view, effects on.
  ASSERT_NE(shared->sphereManager, nullptr);
  EXPECT_EQ(shared->sphereManager, startup->GetSphereManager());
  ASSERT_NE(shared->currentSphereView, nullptr);
  EXPECT_EQ(shared->currentSphereView->GetSphereModel(), shared->economy->GetSelectedSphere());
  EXPECT_TRUE(shared->currentSphereView->sfxActive);
  // Just the selected ball's view was made, none in advance for other balls.
  EXPECT_EQ(shared->sphereManager->GetCounts().created, 1);
}

TEST_F(GameStartupTest, UpdatesFrom118AndEarlierStartAgainFromTheDefaultBallsAndCoins) {
  struct Case {
    std::optional<std::string> previousVersion;  // none: the store has no version (new install)
    bool reset;
  };
  // The boundary lies between 1.1.8 and 1.1.9. Versions with two parts compare as well: 0.9 is
  // older and resets, 1.2 is newer and keeps everything.
  const Case cases[] = {
      {"1.1.8", true},
      {"0.9", true},
      {"1.1.9", false},
      {"1.2", false},
      {std::string(engine::Application::Version()), false},  // the same version again
      {"beta", false},                                       // not a version
      {std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.previousVersion.value_or("(none)"));
    // Each case begins with an empty store, so coins and balls from the case before don't count.
    engine::Prefs::DeleteAll();
    game::Economy* first = Launch()->GetEconomy();
    ASSERT_NE(first, nullptr);
    first->AddCoins(500);
    ASSERT_TRUE(first->AquireSphere(game::VantuSphereModels::Melon, 0));
    first->Save();
    const int coins = first->GetCoins();
    // If the coins equalled the default, a reset and a kept balance would look the same below.
    ASSERT_NE(coins, game::Economy::DEFAULT_COINS);

    // The version is replaced between the launches, so the second one meets the first one's
    // inventory next to the version of the case.
    if (c.previousVersion) {
      engine::Prefs::SetString("appVersion", *c.previousVersion);
    } else {
      // With no version the inventory is still there, and it has to be kept.
      engine::Prefs::DeleteKey("appVersion");
    }
    // From here on only the copied coin count stands for the first launch; its economy pointer is
    // not used again.
    game::Economy* next = Launch()->GetEconomy();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetCoins(), c.reset ? game::Economy::DEFAULT_COINS : coins);
    // For 1.1.8 the Melon ball must be gone, for 1.1.9 it must still be owned.
    EXPECT_EQ(next->HasSphere(game::VantuSphereModels::Melon), !c.reset);
  }
}

}  // namespace
}  // namespace vantu
