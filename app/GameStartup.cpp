/*
 * Builds the shared context that the main controller asks for. Attach places the component and
 * hands the controller a callback; when the controller calls it, Run fills the context step by
 * step. The order matters, because later steps read what earlier ones stored: the ball view needs
 * the economy. The component owns the economy and the ball-view pool, while the context holds
 * plain pointers to them.
 */
#include "app/GameStartup.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "src/ball/BallTemplates.h"
#include "src/ball/Gameplay.h"
#include "src/ball/SphereManager.h"
#include "src/economy/Economy.h"
#include "src/economy/IdleInterstitialManager.h"
#include "src/economy/IdleLoggerManager.h"
#include "src/economy/NoNetManager.h"
#include "src/economy/OfflineEarningsController.h"
#include "src/economy/SessionManager.h"
#include "src/economy/UserPrefs.h"
#include "src/foundation/GameCommon.h"
#include "src/foundation/MainController.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/Utils.h"
#include "src/services/GameAnalyticsController.h"
#include "src/services/HalvaneController.h"

namespace vantu {
namespace {

// Inventories saved by 1.1.8 and earlier hold balls and coins of the old economy tables; those
// players start again from the default balls and coins.
constexpr const char* LAST_VERSION_WITH_OLD_INVENTORY = "1.1.8";

}  // namespace

GameStartup::GameStartup() = default;
GameStartup::~GameStartup() = default;

GameStartup* GameStartup::Attach(engine::Scene& scene, game::MainController& controller) {
  // Created here, ahead of the callback, because Run looks the controller up through its
  // instance() and only stores what it finds.
  engine::GameObject::Create(PUBLISHER_OBJECT, &scene)->AddComponent<game::HalvaneController>();
  auto* startup = controller.GetGameObject()->AddComponent<GameStartup>();
  // The callback holds a Ref instead of a plain pointer, so if the component is gone by the time
  // it is called, it returns a null context.
  const engine::Ref<GameStartup> ref = startup;
  controller.SetCreateShared([ref] {
    GameStartup* live = ref.Get();
    return live ? live->Run() : nullptr;
  });
  return startup;
}

std::shared_ptr<game::SharedData> GameStartup::Run() {
  // The context is stored before the steps below run, so a call that arrives during start-up gets
  // the partly filled context instead of starting a second build.
  if (shared) return shared;
  shared = std::make_shared<game::SharedData>();
  // The loading state reads the stored version on entering; the inventory fix-up depends on it.
  game::UserPrefs::Init();
  engine::GameObject::Create(SESSION_OBJECT)->AddComponent<game::SessionManager>();
  LoadEconomy();
  shared->offlineEarningsController = game::OfflineEarningsController::Create();

  shared->halvaneController = game::HalvaneController::instance();
  // A missing publisher controller is only logged; start-up goes on and the context keeps the null
  // pointer.
  if (!shared->halvaneController) engine::Log::Warning("HalvaneController.instance is null");
  shared->gameAnalyticsController = game::GameAnalyticsController::Instance();
  // These calls get a plain pointer, which adds no owner to the context. At this point the economy
  // is set, but gameplay and the current ball view are not.
  game::IdleInterstitialManager::SetSharedData(shared.get());
  game::IdleLoggerManager::SetSharedData(shared.get());
  game::NoNetManager::Init(shared.get());
  LoadGameplay();
  LoadVisualSphere();
  engine::Log::Info(
      "[GameStartup] session, economy, offline earnings, watchers, gameplay and ball view are up");
  return shared;
}

void GameStartup::LoadGameplay() {
  game::Gameplay* gameplay = nullptr;
  // An object of this name without a Gameplay component does not count, and the template is tried
  // next.
  if (engine::GameObject* existing = engine::GameObject::Find(GAME_OBJECT)) {
    gameplay = existing->GetComponent<game::Gameplay>();
  }
  if (!gameplay) {
    const engine::GameObject* blueprint =
        engine::Resources::LoadTemplate(game::BallTemplates::GAME);
    // A template that failed to load leaves made null, so both failures end in the single check
    // below.
    if (engine::GameObject* made = blueprint ? engine::Instantiate(blueprint) : nullptr) {
      made->SetName(GAME_OBJECT);
      gameplay = made->GetComponent<game::Gameplay>();
    }
  }
  // Run does not stop here: the ball view is still made, and the context has no gameplay.
  if (!gameplay) {
    engine::Log::Error("[GameStartup] no gameplay object");
    return;
  }
  shared->gameplay = gameplay;
  gameplay->SetStandaloneMode(false);
  gameplay->Init();
}

void GameStartup::LoadVisualSphere() {
  sphereManager = std::make_unique<game::SphereManager>();
  sphereManager->Init();
  shared->sphereManager = sphereManager.get();
  // LoadEconomy must have run by now, since owner is used without a null check.
  game::Economy* owner = economy.get();
  shared->currentSphereView =
      sphereManager->GetStartupSphereView(owner->GetCurrentUserSphere().GetModel(), [owner] {
        // Selecting the default in the economy before reading the model back keeps the stored
        // choice and the view in step.
        owner->SelectDefaultSphere();
        return owner->GetCurrentUserSphere().GetModel();
      });
}

void GameStartup::LoadEconomy() {
  economy = std::make_unique<game::Economy>();
  economy->Init();
  shared->economy = economy.get();
  if (game::UserPrefs::isNewVersion) {
    const int previous = game::Utils::ConvertVersionToInt(game::UserPrefs::previousAppVersion);
    // Only a positive previous version up to and including 1.1.8 resets the inventory. A stored
    // 1.1.8 is reset; a result of zero or less is left alone.
    if (previous > 0 &&
        previous <= game::Utils::ConvertVersionToInt(LAST_VERSION_WITH_OLD_INVENTORY)) {
      economy->ResetUserSpheres();
      economy->ResetUserCoins();
    }
  }
  // Runs after the possible reset, so it works on the inventory the player will actually have.
  economy->TryFixLastUnlockedLevel();
  economy->SetPlayerName(game::GameCommon::CheckPlayerName(economy->GetPlayerName()));
}

}  // namespace vantu
