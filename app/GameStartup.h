#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Scene;
}

namespace game {
class Economy;
class MainController;
class SharedData;
}  // namespace game

namespace vantu {

// Until the game has its loading state, the app brings up the economy side of the start-up
// itself, in the order the loading steps will: session, economy, offline earnings, then what the
// consent step wires (publisher switches, analytics, idle watchers, no-network lock). It runs
// when the main controller builds its shared context, and owns what it creates for as long as
// the start scene lives.
class GameStartup : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "GameStartup";
  static constexpr const char* SESSION_OBJECT = "SessionManager";
  static constexpr const char* PUBLISHER_OBJECT = "HalvaneController";

  // Puts the publisher controller and the start-up into the start scene and has the controller
  // build its shared context through Run.
  static GameStartup* Attach(engine::Scene& scene, game::MainController& controller);

  // The start-up itself; a second call returns the same context.
  std::shared_ptr<game::SharedData> Run();

  game::Economy* GetEconomy() const { return economy.get(); }

  // Declared here, defined where Economy is complete.
  GameStartup();
  ~GameStartup() override;

 private:
  void LoadEconomy();

  std::unique_ptr<game::Economy> economy;
  std::shared_ptr<game::SharedData> shared;
};

}  // namespace vantu
