/*
 * Connects the platform's sign-in service to the shared game data. Constructing a manager
 * publishes it in SharedData and asks the platform to authenticate; the answer reaches
 * OnAuthenticated, which passes the economy's player name through GameCommon::CheckPlayerName and
 * stores the result through ServicesHooks. The static queries need no manager and look the service
 * up on each call.
 */
#include "src/services/SocialManager.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlatformServices.h"
#include "src/foundation/GameCommon.h"
#include "src/foundation/SharedData.h"
#include "src/services/ServicesHooks.h"

namespace game {
namespace {

// Asking never makes the platform's services: without them nobody is signed in.
engine::SignInService* Platform() {
  engine::Engine* running = engine::Engine::Current();
  engine::PlatformServices* services =
      running ? running->FindSystem<engine::PlatformServices>() : nullptr;
  return services ? &services->SignIn() : nullptr;
}

std::string Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

SocialManager::SocialManager(SharedData& sharedData) : shared(&sharedData) {
  shared->SetSocialManager(this);
  engine::SignInService* platform = Platform();
  if (!platform) return;
  // The callback holds only a weak pointer to alive, which dies with the manager, so a late answer
  // finds it expired and leaves this untouched.
  platform->Authenticate([this, watch = std::weak_ptr<bool>(alive)](bool success) {
    if (!watch.expired()) OnAuthenticated(success);
  });
}

SocialManager::~SocialManager() {
  // Clears the pointer only while it still names this manager; one that has replaced it stays
  // published.
  if (shared->socialManager == this) shared->SetSocialManager(nullptr);
}

bool SocialManager::IsAuthenticated() {
  engine::SignInService* platform = Platform();
  return platform && platform->IsAuthenticated();
}

std::string SocialManager::GetUserId() {
  engine::SignInService* platform = Platform();
  if (!platform || !platform->IsAuthenticated()) return {};
  std::string id = platform->UserId();
  return id == ignoreGameCenterId ? std::string() : id;
}

std::string SocialManager::GetUserName() {
  engine::SignInService* platform = Platform();
  if (!platform || !platform->IsAuthenticated()) return {};
  return platform->UserName();
}

void SocialManager::OnAuthenticated(bool success) {
  engine::SignInService* platform = Platform();
  const std::string userName = platform ? platform->UserName() : std::string();
  if (showLogs) {
    const std::string userId = platform ? platform->UserId() : std::string();
    engine::Log::Info("SocialManager-> Authenticated: " + Flag(success) +
                      " (localUser.id: " + userId + "  localUser.userName: " + userName + ")");
  }
  engine::Log::Info(std::string(TAG) + "Authenticated: " + Flag(success) +
                    " UserName: " + userName + ")");
  const ServicesHooks& hooks = ServicesHooks::Get();
  // The name is checked whatever success says, but it takes an economy and both hooks, since
  // calling an empty std::function throws.
  if (!shared->economy || !hooks.economyGetPlayerName || !hooks.economySetPlayerName) return;
  const std::string name =
      GameCommon::CheckPlayerName(hooks.economyGetPlayerName(*shared->economy));
  hooks.economySetPlayerName(*shared->economy, name);
  if (showLogs) engine::Log::Info("SocialManager-> PlayerName: " + name);
}

}  // namespace game
