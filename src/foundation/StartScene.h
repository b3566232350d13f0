#pragma once

namespace engine {
class Scene;
}

namespace game {

class MainController;

// The start scene built in code: the game's layer names and the object carrying the
// MainController, which takes the flow from there. The caller gives the controller its set-up
// (the game's states and shared context) before its init frame.
class StartScene {
 public:
  static constexpr const char* NAME = "Start";
  static constexpr const char* CONTROLLER_OBJECT = "MainController";

  // Fills the given live scene; returns its controller.
  static MainController* Build(engine::Scene& scene);
};

}  // namespace game
