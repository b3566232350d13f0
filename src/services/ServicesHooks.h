#pragma once

#include <functional>
#include <string>

namespace game {

class Economy;

// What the adapters call in libraries ranked above them: one hook per call, named after it. The
// economy sets its hooks from its own registration; an unset hook is skipped.
struct ServicesHooks {
  // Economy::GetPlayerName and Economy::SetPlayerName, for the name clean-up after a sign-in.
  std::function<std::string(const Economy&)> economyGetPlayerName;
  std::function<void(Economy&, const std::string&)> economySetPlayerName;

  static ServicesHooks& Get();
};

}  // namespace game
