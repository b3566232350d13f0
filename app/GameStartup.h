#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Scene;
}

namespace game {
class Economy;
class Gameplay;
class MainController;
class SharedData;
class SphereManager;
}  // namespace game

namespace vantu {

// Until the game has its loading state, the app brings up the start-up itself, in the order the
// loading steps will: session, economy, offline earnings, what the consent step wires (publisher
// switches, analytics, idle watchers, no-network lock), then the gameplay hub and the player's
// current ball view. It runs when the main controller builds its shared context, and owns what
// it creates for as long as the start scene lives.
class GameStartup : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "GameStartup";
  static constexpr const char* SESSION_OBJECT = "SessionManager";
  static constexpr const char* PUBLISHER_OBJECT = "HalvaneController";
  static constexpr const char* GAME_OBJECT = "Game";

  // Puts the publisher controller and the start-up into the start scene and has the controller
  // build its shared context through Run.
  static GameStartup* Attach(engine::Scene& scene, game::MainController& controller);

  // The start-up itself; a second call returns the same context.
  std::shared_ptr<game::SharedData> Run();

  game::Economy* GetEconomy() const { return economy.get(); }
  game::SphereManager* GetSphereManager() const { return sphereManager.get(); }

  // Declared here, defined where Economy is complete.
  GameStartup();
  ~GameStartup() override;

 private:
  void LoadEconomy();
  // The gameplay hub of the scene, or one from its template, initialised.
  void LoadGameplay();
  // The ball-view pool and a view of the selected ball as the current one.
  void LoadVisualSphere();

  std::unique_ptr<game::Economy> economy;
  std::unique_ptr<game::SphereManager> sphereManager;
  std::shared_ptr<game::SharedData> shared;
};

}  // namespace vantu
