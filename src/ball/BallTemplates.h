#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

// The ball's templates built in code: "Prefabs/Game" (the gameplay hub with the player's ball,
// its record, input processor and fall watcher, the camera rig with `theCamera`, and the two
// interface cameras), the ball views' own templates under "Prefabs/_Spheres/" (shadow caster,
// loading placeholder, name and place badges), "Prefabs/Jetpack", and every skin's parts.
// Registered once at start-up, before anything loads them.
class BallTemplates {
 public:
  static constexpr std::string_view GAME = "Prefabs/Game";
  // The name of the gameplay object in the scene, found or made from GAME.
  static constexpr const char* GAME_OBJECT = "Game";
  static constexpr const char* BALL_OBJECT = "Ball";
  static constexpr const char* CAMERA_RIG_OBJECT = "CameraRig";
  static constexpr const char* CAMERA_OBJECT = "Main Camera";
  static constexpr float BALL_RADIUS = 0.5f;

  BallTemplates() = delete;

  static void Register();

  static void BuildGame(engine::GameObject& root);
  static void BuildShadowCaster(engine::GameObject& root);
  static void BuildLoadingSphere(engine::GameObject& root);
  static void BuildNameDisplay(engine::GameObject& root);
  static void BuildPositionDisplay(engine::GameObject& root);
  static void BuildJetpack(engine::GameObject& root);
};

}  // namespace game
