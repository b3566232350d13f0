/*
 * Keeps a table of named scene builders and swaps the content of the engine's live scene for what
 * one of them builds. The static calls find the manager through the current engine, check the name
 * or index, and pass an index to Request. Request either loads at once or, inside a frame, stores
 * the index until RunPendingLoad picks it up.
 */
#include "engine/core/SceneManager.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

SceneManager::SceneManager(Engine& e) : engine(e) {}

SceneManager& SceneManager::Current() { return Engine::Require().GetSceneManager(); }

int SceneManager::Register(std::string name, Builder builder) {
  SceneManager& self = Current();
  // A name seen before gets the new builder in its old slot, so indices already handed out stay
  // valid.
  for (size_t i = 0; i < self.scenes.size(); ++i) {
    if (self.scenes[i].name == name) {
      self.scenes[i].builder = std::move(builder);
      return static_cast<int>(i);
    }
  }
  self.scenes.push_back({std::move(name), std::move(builder)});
  return static_cast<int>(self.scenes.size()) - 1;
}

bool SceneManager::LoadScene(std::string_view name) {
  SceneManager& self = Current();
  for (size_t i = 0; i < self.scenes.size(); ++i) {
    if (self.scenes[i].name == name) return self.Request(static_cast<int>(i));
  }
  Log::Error("[SceneManager] no scene named '" + std::string(name) + "'");
  return false;
}

bool SceneManager::LoadScene(int buildIndex) {
  SceneManager& self = Current();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(self.scenes.size())) {
    Log::Error("[SceneManager] no scene with build index " + std::to_string(buildIndex));
    return false;
  }
  return self.Request(buildIndex);
}

bool SceneManager::ReloadScene() {
  SceneManager& self = Current();
  if (self.activeIndex < 0) {
    Log::Error("[SceneManager] no scene is loaded");
    return false;
  }
  return self.Request(self.activeIndex);
}

const std::string& SceneManager::ActiveSceneName() { return Current().activeName; }
int SceneManager::ActiveSceneIndex() { return Current().activeIndex; }
int SceneManager::SceneCount() { return static_cast<int>(Current().scenes.size()); }
Event<const std::string&, int>& SceneManager::SceneLoaded() { return Current().sceneLoaded; }

bool SceneManager::Request(int index) {
  if (engine.InsideFrame()) {
    // One slot, not a queue: a second request in the same frame replaces the first. True therefore
    // means accepted, not yet loaded.
    pendingIndex = index;
  } else {
    Load(index);
  }
  return true;
}

void SceneManager::RunPendingLoad() {
  if (pendingIndex < 0) return;
  int index = pendingIndex;
  // Cleared before loading, so a request stored while Load runs is not wiped out afterwards.
  pendingIndex = -1;
  Load(index);
}

void SceneManager::Load(int index) {
  Scene& scene = engine.GetLiveScene();
  std::vector<GameObject*> roots = scene.GetRootObjects();
  for (GameObject* root : roots) {
    if (!root->dontDestroyOnLoad) engine.DestroyNow(root);
  }
  // Set before the builder runs, so a builder that asks for the active scene gets the one being
  // built.
  activeIndex = index;
  activeName = scenes[static_cast<size_t>(index)].name;
  scene.name = activeName;
  Log::Info("[SceneManager] loading scene '" + activeName + "'");
  // Copy: the builder may register scenes.
  Builder builder = scenes[static_cast<size_t>(index)].builder;
  if (builder) builder(scene);
  sceneLoaded.Raise(activeName, activeIndex);
}

}  // namespace engine
