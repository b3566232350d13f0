#pragma once

#include "src/foundation/MainController.h"

namespace engine {
class Scene;
}

namespace game {

// The game's states and their part of the start scene.
class GameStates {
 public:
  static constexpr const char* PUBLISHER_OBJECT = "HalvaneController";
  // A child of the publisher's object.
  static constexpr const char* CROSS_PROMOTION_OBJECT = "HwCrossPromo";
  static constexpr const char* SPLASH_TEMPLATE = "Prefabs/SplashScreen";
  static constexpr const char* SPLASH_OBJECT = "SplashScreen";
  static constexpr const char* DEEP_LINK_OBJECT = "DeepLinkingHandler";

  GameStates() = delete;

  // The main controller's set-up: one shared context, and the states with the loading state
  // first (entered on the init frame) and the menu state it hands over to.
  static MainController::Setup Setup();
  // The start scene's game side in the given live scene: the layers and the main controller
  // with Setup(), the publisher's controller with the cross-promotion holder over its view, the
  // launch-link handler and the splash screen. Returns the controller.
  static MainController* BuildStartScene(engine::Scene& scene);
  // The template components and the run-report keys of the states: "state" (the current
  // state's class, null before the machine exists), "loading" (stepFrames, finishedFrame,
  // progress, waiting), "splash" (whether the splash screen still exists) and StateGame's
  // "campaign".
  static void Register();
};

}  // namespace game
