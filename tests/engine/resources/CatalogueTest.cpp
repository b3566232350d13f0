/*
 * Checks asynchronous template loading through handles. A request only becomes done, and its
 * callbacks only run, when the engine runs a later frame, so each test issues requests, steps
 * frames by hand and looks at the handle between steps. While a handle is held its template stays
 * loaded; releasing it invalidates the handle and drops its pending callbacks.
 */
#include <gtest/gtest.h>

#include "ResourceFolder.h"
#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/resources/AssetCatalogue.h"

namespace engine {
namespace {

class Catalogue : public ::testing::Test {
 protected:
  // Runs after the members are built, so the folder is already the resource root.
  void SetUp() override {
    folder.Write("Prefabs/_Spheres/Generic/Tire_5.object.json",
                 R"({"format": 1, "root": {"name": "Tire_5"}})");
  }
  Engine engine;
  testing::ResourceFolder folder;
};

TEST_F(Catalogue, LoadsCompleteOnALaterFrame) {
  engine.RunFrame();
  AssetHandle handle = AssetCatalogue::LoadAsync("Prefabs/_Spheres/Generic/Tire_5");
  EXPECT_TRUE(handle.IsValid());
  EXPECT_FALSE(handle.IsDone());
  uint64_t completedFrame = 0;
  GameObject* delivered = nullptr;
  handle.OnCompleted([&](const AssetHandle& done) {
    completedFrame = Time::FrameCount();
    delivered = done.Result();
  });
  // Read before the next frame runs, so completion is expected at exactly requested + 1.
  uint64_t requested = Time::FrameCount();
  EXPECT_EQ(completedFrame, 0u);
  engine.RunFrame();
  EXPECT_TRUE(handle.IsDone());
  EXPECT_EQ(handle.Status(), AsyncStatus::Succeeded);
  EXPECT_EQ(completedFrame, requested + 1);
  ASSERT_NE(delivered, nullptr);
  EXPECT_EQ(delivered->GetName(), "Tire_5");
  EXPECT_EQ(handle.Key(), "Prefabs/_Spheres/Generic/Tire_5");

  // A callback added after completion still waits for a frame.
  int late = 0;
  handle.OnCompleted([&](const AssetHandle&) { ++late; });
  EXPECT_EQ(late, 0);
  engine.RunFrame();
  EXPECT_EQ(late, 1);
}

TEST_F(Catalogue, MissingKeysFailAndReleasedHandlesAreInvalid) {
  LogCapture log;
  AssetHandle missing = AssetCatalogue::LoadAsync("Prefabs/_Spheres/Nope/Tire_5");
  int calls = 0;
  missing.OnCompleted([&](const AssetHandle& h) {
    ++calls;
    EXPECT_EQ(h.Status(), AsyncStatus::Failed);
  });
  engine.RunFrame();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(missing.Result(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Nope"));

  // The key exists, so without the release this load would succeed and raise calls to 2.
  AssetHandle released = AssetCatalogue::LoadAsync("Prefabs/_Spheres/Generic/Tire_5");
  released.OnCompleted([&](const AssetHandle&) { ++calls; });
  released.Release();
  EXPECT_FALSE(released.IsValid());
  engine.RunFrame();
  EXPECT_EQ(calls, 1);  // a released load calls nobody
}

TEST_F(Catalogue, AHeldHandleKeepsItsTemplateLoaded) {
  AssetHandle handle = AssetCatalogue::LoadAsync("Prefabs/_Spheres/Generic/Tire_5");
  engine.RunFrame();
  GameObject* result = handle.Result();
  ASSERT_NE(result, nullptr);
  Resources::UnloadUnusedAssets();
  EXPECT_EQ(handle.Result(), result);
  handle.Release();
  Resources::UnloadUnusedAssets();
  // The handle was the last user, so the unload leaves no template root behind.
  EXPECT_TRUE(engine.GetDormantScene().GetRootObjects().empty());
}

}  // namespace
}  // namespace engine
