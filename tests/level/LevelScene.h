#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Rigidbody.h"
#include "src/level/Level.h"
#include "src/level/LevelPart.h"
#include "tests/support/TempFolder.h"

namespace game::testing {

using Json = nlohmann::ordered_json;

// A level part that writes what it hears, with the frame, into a journal the test reads.
class TraceProbe : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "TraceProbe";
  static inline std::vector<std::string>* journal = nullptr;
  std::string label = "probe";

  void OnLevelInit() override { Note("OnLevelInit"); }
  void OnLevelReset() override { Note("OnLevelReset"); }
  void OnLevelEnablePhysics(bool state) override {
    Note(std::string("OnLevelEnablePhysics ") + (state ? "on" : "off"));
  }
  void OnLevelStart() override { Note("OnLevelStart"); }
  void OnLevelPause(bool state) override {
    Note(std::string("OnLevelPause ") + (state ? "on" : "off"));
  }
  void OnLevelDestroy() override { Note("OnLevelDestroy"); }
  void OnLevelThemeChanged(const std::shared_ptr<LevelTheme>& theme) override {
    Note("OnLevelThemeChanged " + (theme ? theme->description : std::string("none")));
  }

  static constexpr auto Fields() {
    return std::tuple_cat(LevelPart::Fields(),
                          std::make_tuple(engine::Field("label", &TraceProbe::label)));
  }

  void Note(const std::string& what);
};

// A headless world at 1/60 s per frame with real physics, over a content folder of the test's
// own: the pickup, spawnpoint, ticket and marker templates the catalogue loads (small, without
// meshes), a few flat materials ("Materials/<name>"), the theme "Themes/T1" (description "T1"),
// and level templates the test writes. The level's components, the physics and the effect
// components are registered; every Single starts and ends fresh.
class LevelScene : public ::testing::Test {
 public:
  static constexpr float DT = 1.0f / 60.0f;

  LevelScene();
  ~LevelScene() override;

  void Step(int frames = 1);
  // Frames until the level has raised OnLoaded (at most 10); false when it never did.
  bool RunUntilLoaded(Level& level);

  // LevelPrefabs/<name>/<name>: a root carrying a Level with these fields and these children.
  void WriteLevel(const std::string& name, const Json& levelFields, const Json& children);
  // Loads it, prepares group 0 as coins (unless told otherwise) and key 0, and inits it at the
  // origin with the start point as pivot, as the level chain does.
  Level* LoadAndInit(const std::string& name, std::function<void(Level&)> prepare = nullptr);

  // Prepares group 0 as coins and key 0 of a course of sections, inits it at the origin with the
  // start point as pivot and runs frames until it reports loaded (at most 10); false when it
  // never did.
  bool LoadCourse(Level& course);

  // The owner's order after loading, for the level in play.
  static void PlayOwnersOrder(Level& level);

  // Object descriptions of a level's parts; a part's level is the root.
  static Json Container(const std::string& name, int64_t uniqueID, int group,
                        const engine::Vector3& position);
  static Json Key(const std::string& name, int difficulty, int64_t uniqueID,
                  const engine::Vector3& position);
  static Json SpawnpointPart(const std::string& name, int number, const engine::Vector3& position);
  static Json Probe(const std::string& name, const std::string& label);
  static Json Ref(const std::string& path) { return Json{{"ref", path}}; }
  static Json Pose(const engine::Vector3& position, const engine::Vector3& euler = {0, 0, 0});

  // A ball on the player's layer: a dynamic sphere of radius 0.5.
  engine::GameObject* Ball(const engine::Vector3& position);
  // A wide static floor whose top is at height 0.
  engine::GameObject* Floor();

  engine::testing::TempFolder folder;
  std::filesystem::path previousRoot;
  engine::Engine engine;
  engine::LogCapture log;
  std::vector<std::string> journal;
};

}  // namespace game::testing
