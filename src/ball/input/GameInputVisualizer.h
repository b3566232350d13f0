#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

// Debug overlay: small spheres just in front of a camera where the pointer was, reused round
// robin. Show needs an Init with a camera and at least one marker.
class GameInputVisualizer : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "GameInputVisualizer";

  engine::Ref<engine::Camera> cam;
  int32_t positionsCount = 0;
  std::vector<engine::Ref<engine::GameObject>> positionsObjects;
  int32_t currIndex = 0;

  // The one visualizer, made on first use on an object of its own.
  static GameInputVisualizer* instance();

  // Rebuilds the markers unless there are already positionsCount of them.
  void Init();
  void HideAll();
  void Show(const engine::Vector3& screenPosition);
};

}  // namespace game
