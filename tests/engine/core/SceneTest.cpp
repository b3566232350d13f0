/*
 * Checks scene loading, the application flags and the layer names, largely through static
 * interfaces. Scenes are registered as builder functions and then loaded by name or by index. A
 * load outside a frame happens at once, while one requested during a frame waits for its end, so
 * the tests look at the results only after RunFrame. Names and flags set without an engine are put
 * back by the test that changed them.
 */
#include <gtest/gtest.h>

#include "engine/base/LogCapture.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

TEST(Scenes, LoadByNameOrIndexKeepsOnlySurvivors) {
  Engine engine;
  int menuBuilds = 0;
  SceneManager::Register("Start", [](Scene&) { GameObject::Create("StartObject"); });
  // Indices follow the order of registration, so "Start" is 0 and "Menu" is 1. The builder counts
  // its runs in a local variable, which has to live as long as scenes can still be loaded.
  SceneManager::Register("Menu", [&](Scene&) {
    ++menuBuilds;
    GameObject::Create("MenuObject");
  });
  EXPECT_TRUE(SceneManager::LoadScene("Start"));  // outside a frame: at once
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Start");
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
  ASSERT_NE(GameObject::Find("StartObject"), nullptr);
  GameObject* keeper = GameObject::Create("Keeper");
  DontDestroyOnLoad(keeper);

  std::string loadedName;
  SceneManager::SceneLoaded().Add([&](const std::string& name, int) { loadedName = name; });
  struct Loader : Component {
    void Update() override {
      SceneManager::LoadScene(1);
      // Disabling itself keeps the component from asking for the load again in a later frame.
      SetEnabled(false);
    }
  };
  GameObject::Create("loader")->AddComponent<Loader>();
  engine.RunFrame();  // during a frame: at its end
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
  EXPECT_EQ(loadedName, "Menu");
  EXPECT_EQ(GameObject::Find("StartObject"), nullptr);
  EXPECT_EQ(GameObject::Find("loader"), nullptr);
  EXPECT_EQ(GameObject::Find("Keeper"), keeper);
  EXPECT_NE(GameObject::Find("MenuObject"), nullptr);
  EXPECT_TRUE(SceneManager::ReloadScene());
  EXPECT_EQ(menuBuilds, 2);
  // Keeper survived both loads and the reload replaced the old MenuObject instead of adding a
  // second one, which leaves two roots.
  EXPECT_EQ(engine.GetLiveScene().GetRootObjects().size(), 2u);
}

TEST(Scenes, UnknownScenesAreErrors) {
  Engine engine;
  LogCapture log;
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  EXPECT_FALSE(SceneManager::LoadScene(3));
  // Nothing has been loaded in this engine, so there is no scene to build again.
  EXPECT_FALSE(SceneManager::ReloadScene());
  EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

TEST(Application, FlagsAndVersion) {
  EXPECT_FALSE(Application::IsPlaying());
  {
    Engine engine;
    EXPECT_TRUE(Application::IsPlaying());
    // Quitting ends the playing state at once, although the engine object still exists.
    Application::Quit();
    EXPECT_FALSE(Application::IsPlaying());
  }
  EXPECT_FALSE(Application::IsEditor());
  Application::SetAuthoringMode(true);
  EXPECT_TRUE(Application::IsAuthoringMode());
  Application::SetAuthoringMode(false);
  // Stored data is migrated for versions up to 1.1.8; ours must be above that.
  EXPECT_EQ(Application::Version(), "2.0.0");
}

TEST(LayerMask, NamesAndMasks) {
  // The names are shared beyond this test, so they are reset both before and after it.
  LayerMask::ResetNames();
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Obstacle"), -1);
  LayerMask::SetLayerNames({{1, "Obstacle"}, {8, "VantuSphere"}, {31, "Last"}});
  EXPECT_EQ(LayerMask::NameToLayer("VantuSphere"), 8);
  EXPECT_EQ(LayerMask::LayerToName(31), "Last");
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  // An unknown name adds no bit: layers 1 and 8 give 2 + 256 = 258.
  EXPECT_EQ(LayerMask::GetMask({"Obstacle", "VantuSphere", "Unknown"}), (1u << 1) | (1u << 8));
  EXPECT_EQ(LayerMask::GetMask({"Last"}), 1u << 31);
  EXPECT_TRUE(LayerMask::Contains(1u << 8, 8));
  // Layers run from 0 to 31, one per bit of the mask; 32 is answered with false, not shifted.
  EXPECT_FALSE(LayerMask::Contains(1u << 8, 32));
  LogCapture log;
  LayerMask::SetLayerName(32, "x");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no layer 32"));
  LayerMask::ResetNames();
  EXPECT_EQ(LayerMask::NameToLayer("Obstacle"), -1);
}

}  // namespace
}  // namespace engine
