#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Instances of the ball views' templates, which live under "Prefabs/_Spheres/".
class SphereParts {
 public:
  static constexpr std::string_view FOLDER = "Prefabs/_Spheres/";

  SphereParts() = delete;

  // An instance of FOLDER + path named `name`, under `parent` with the template's local pose
  // (at the root without a parent); none, with the error "PART '<name>' NOT FOUND for <path>",
  // when the template is missing.
  static engine::GameObject* Load(std::string_view name, std::string_view path,
                                  engine::Transform* parent = nullptr);
};

}  // namespace game
