#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Engine;
class Scene;

// Scenes are built in code: each registered scene is a builder that fills the live scene. Loading
// destroys every root object not kept with DontDestroyOnLoad and runs the builder; asked for during
// a frame it happens at the end of that frame, otherwise at once.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  explicit SceneManager(Engine& engine);

  // Build indices follow the order of registration, from 0.
  static int Register(std::string name, Builder builder);
  static bool LoadScene(std::string_view name);
  static bool LoadScene(int buildIndex);
  static bool ReloadScene();
  static const std::string& ActiveSceneName();
  static int ActiveSceneIndex();
  static int SceneCount();
  // Raised after a scene was built, with its name and build index.
  static Event<const std::string&, int>& SceneLoaded();

  void RunPendingLoad();

 private:
  static SceneManager& Current();
  bool Request(int index);
  void Load(int index);

  struct Entry {
    std::string name;
    Builder builder;
  };
  Engine& engine;
  std::vector<Entry> scenes;
  int activeIndex = -1;
  std::string activeName;
  int pendingIndex = -1;
  Event<const std::string&, int> sceneLoaded;
};

}  // namespace engine
