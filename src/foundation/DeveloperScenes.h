#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}

namespace game {

// Scenes a tester opens to try one tool or subsystem on its own: a desktop has no editor to open
// a scene in, so each library that has such a scene registers it here, where it registers its
// other parts, and `--start scene:<name>[:<argument>]` opens it.
class DeveloperScenes {
 public:
  struct Entry {
    std::string name = {};
    // Fills the start scene; the argument is empty when none was given.
    std::function<void(engine::Scene& scene, std::string_view argument)> build = {};
    std::string help = {};
    // Opening it from a menu needs a second, confirming press.
    bool confirm = false;
  };

  DeveloperScenes() = delete;

  // A name registered again replaces the earlier entry in its place.
  static void Register(Entry entry);
  static const Entry* Find(std::string_view name);
  // In registration order.
  static std::vector<std::string> Names();
  // Builds the named scene and remembers it as open; false (nothing built) for an unknown name.
  static bool Build(std::string_view name, engine::Scene& scene, std::string_view argument);
  // The scene built last in this run, or none.
  static const std::optional<std::string>& Open();

  // Forgets every entry and the open scene (tests).
  static void Clear();
};

}  // namespace game
