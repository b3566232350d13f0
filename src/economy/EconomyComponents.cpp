/*
 * Registers one component and sets two service hooks. The hook lambdas capture nothing and get the
 * economy as an argument, so they can be set before an Economy exists.
 */
#include "src/economy/EconomyComponents.h"

#include "engine/resources/Resources.h"
#include "src/economy/DeepLinkingHandler.h"
#include "src/economy/Economy.h"
#include "src/services/ServicesHooks.h"

namespace game {

void EconomyComponents::Register() {
  engine::Resources::RegisterComponent<DeepLinkingHandler>();
  ServicesHooks& services = ServicesHooks::Get();
  services.economyGetPlayerName = [](const Economy& economy) { return economy.GetPlayerName(); };
  services.economySetPlayerName = [](Economy& economy, const std::string& name) {
    economy.SetPlayerName(name);
  };
}

}  // namespace game
