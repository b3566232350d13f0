#include "app/GameStartup.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/economy/Economy.h"
#include "src/economy/NoNetManager.h"
#include "src/economy/OfflineEarningsController.h"
#include "src/economy/SessionManager.h"
#include "src/economy/UserPrefs.h"
#include "src/economy/idle/IdleInterstitialManager.h"
#include "src/economy/idle/IdleLoggerManager.h"
#include "src/foundation/GameCommon.h"
#include "src/foundation/MainController.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/Utils.h"
#include "src/services/HalvaneController.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/ui/RewardedAdButton.h"

namespace vantu {
namespace {

// Inventories saved by 1.1.8 and earlier hold balls and coins of the old economy tables; those
// players start again from the default balls and coins.
constexpr const char* LAST_VERSION_WITH_OLD_INVENTORY = "1.1.8";

}  // namespace

GameStartup::GameStartup() = default;
GameStartup::~GameStartup() = default;

GameStartup* GameStartup::Attach(engine::Scene& scene, game::MainController& controller) {
  engine::GameObject::Create(PUBLISHER_OBJECT, &scene)->AddComponent<game::HalvaneController>();
  auto* startup = controller.GetGameObject()->AddComponent<GameStartup>();
  const engine::Ref<GameStartup> ref = startup;
  controller.SetCreateShared([ref] {
    GameStartup* live = ref.Get();
    return live ? live->Run() : nullptr;
  });
  return startup;
}

std::shared_ptr<game::SharedData> GameStartup::Run() {
  if (shared) return shared;
  shared = std::make_shared<game::SharedData>();
  // The loading state reads the stored version on entering; the inventory fix-up depends on it.
  game::UserPrefs::Init();
  engine::GameObject::Create(SESSION_OBJECT)->AddComponent<game::SessionManager>();
  LoadEconomy();
  shared->offlineEarningsController = game::OfflineEarningsController::Create();

  shared->halvaneController = game::HalvaneController::instance();
  if (!shared->halvaneController) engine::Log::Warning("HalvaneController.instance is null");
  shared->gameAnalyticsController = game::GameAnalyticsController::Instance();
  game::IdleInterstitialManager::SetSharedData(shared.get());
  game::IdleLoggerManager::SetSharedData(shared.get());
  game::NoNetManager::Init(shared.get());
  engine::Log::Info("[GameStartup] session, economy, offline earnings and watchers are up");
  return shared;
}

void GameStartup::LoadEconomy() {
  economy = std::make_unique<game::Economy>();
  game::RewardedAdButton::FollowEconomy(*economy);
  economy->Init();
  shared->economy = economy.get();
  if (game::UserPrefs::isNewVersion) {
    const int previous = game::Utils::ConvertVersionToInt(game::UserPrefs::previousAppVersion);
    if (previous > 0 &&
        previous <= game::Utils::ConvertVersionToInt(LAST_VERSION_WITH_OLD_INVENTORY)) {
      economy->ResetUserSpheres();
      economy->ResetUserCoins();
    }
  }
  economy->TryFixLastUnlockedLevel();
  economy->SetPlayerName(game::GameCommon::CheckPlayerName(economy->GetPlayerName()));
}

}  // namespace vantu
