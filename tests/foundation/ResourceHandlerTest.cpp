// The resource catalogue's loaders: the level path and its missing-template error, the data
// assets, the template loaders that log what is missing and hand out none, the find-or-create
// loaders, and the shipped world records.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "src/foundation/Environment.h"
#include "src/foundation/LevelSectionsPoolDetails.h"
#include "src/foundation/LevelTheme.h"
#include "src/foundation/Localization.h"
#include "src/foundation/ObjectRotator.h"
#include "src/foundation/ResourceHandler.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

using engine::GameObject;
using engine::LogLevel;

// The smallest template used here: a root and no components. Its name "Made" differs from the
// names the loaders give, so a copy shows whether it was renamed.
constexpr const char* EMPTY_TEMPLATE = R"({"format": 1, "root": {"name": "Made"}})";

// An engine over a content folder of the test's own.
class ResourceHandlerTest : public ::testing::Test {
 protected:
  // The previous root is saved before the body replaces it, and ObjectRotator is registered so
  // that a template can name it as a component.
  ResourceHandlerTest() : previous(engine::Resources::Root()) {
    engine::Resources::SetRoot(folder.Path());
    engine::Resources::RegisterComponent<ObjectRotator>();
  }
  ~ResourceHandlerTest() override { engine::Resources::SetRoot(previous); }

  // Counts transforms as a measure of how many objects exist. Taken before and after a failed
  // load, equal counts show that no copy was left behind.
  static size_t LiveObjects() {
    return engine::GameObject::FindObjectsOfType<engine::Transform>(true).size();
  }

  engine::testing::TempFolder folder;
  std::filesystem::path previous;
  engine::Engine engine;
  engine::LogCapture log;
};

TEST_F(ResourceHandlerTest, LevelsLoadFromTheirPathOrSayWhichPathIsMissing) {
  // A whole level sits in a folder of its own name. A pool section has one more folder above it,
  // "000_" followed by the pool's name.
  folder.Write("LevelPrefabs/003_v01/003_v01.object.json", EMPTY_TEMPLATE);
  folder.Write("LevelPrefabs/000_Tiled/075_v01_Mid_1/075_v01_Mid_1.object.json", EMPTY_TEMPLATE);

  GameObject* level = ResourceHandler::LoadLevelObject("003_v01", "");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->GetName(), "003_v01");
  EXPECT_EQ(level->GetScene(), &engine.GetLiveScene());

  LevelMetadata section;
  // The scene name ends in "_p", but the template and the loaded object go by "075_v01_Mid_1", so
  // parsing has to leave the ending out of the path.
  ASSERT_TRUE(
      ResourceHandler::TryParseLevelSectionSceneName("075_v01_Mid_1_p", "", "Tiled", section));
  GameObject* fromPool = ResourceHandler::LoadLevelObject(section);
  ASSERT_NE(fromPool, nullptr);
  EXPECT_EQ(fromPool->GetName(), "075_v01_Mid_1");
  LevelMetadata whole;
  // Parsed without a pool, this level resolves to the same path as the load by name above.
  ASSERT_TRUE(ResourceHandler::TryParseLevelSceneName("003_v01", whole));
  EXPECT_NE(ResourceHandler::LoadLevelObject(whole), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);

  // Taken after the successful loads, so that just the two failing ones below are measured.
  const size_t before = LiveObjects();
  EXPECT_EQ(ResourceHandler::LoadLevelObject("004_v01", ""), nullptr);
  // Changing the pool name alone redirects the path from "000_Tiled" to "000_Other", where nothing
  // was written. The path is thus built from the record's current fields at each load.
  section.sectionPoolName = "Other";
  EXPECT_EQ(ResourceHandler::LoadLevelObject(section), nullptr);
  EXPECT_EQ(LiveObjects(), before);
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "Level prefab not found: LevelPrefabs/004_v01/004_v01"));
  EXPECT_TRUE(
      log.Contains(LogLevel::Error,
                   "Level prefab not found: LevelPrefabs/000_Other/075_v01_Mid_1/075_v01_Mid_1"));
}

TEST_F(ResourceHandlerTest, DataAssetsLoadByTheirNamesAndAreNoneWithoutAWord) {
  // The number in an environment's file name is not padded, while a theme's has two digits: 3
  // gives "Environment_3" and 7 gives "LevelTheme_07".
  folder.Write("Environments/Environment_3.asset.json", R"({"lightIntensity": 0.5})");
  folder.Write("Prefabs/_Level/Themes/LevelTheme_07.asset.json", R"({"description": "seven"})");
  folder.Write("LevelPrefabs/000_Tiled/000_PoolDetails.asset.json", R"({"sections": [
      {"levelSceneName": "021_v01_Start_0", "isValid": true, "levelID": 21, "levelVersion": 1,
       "sectionType": 1, "sectionNumber": 0, "sectionPoolName": "Tiled"}]})");

  const auto environment = ResourceHandler::LoadEnvironment(3);
  ASSERT_TRUE(environment);
  EXPECT_FLOAT_EQ(environment->lightIntensity, 0.5f);
  // Fields the record leaves out keep their defaults.
  EXPECT_FLOAT_EQ(environment->fogColor.r, 0.666666f);
  EXPECT_FLOAT_EQ(environment->fogColor.a, 1);
  const auto theme = ResourceHandler::LoadLevelTheme(7);
  ASSERT_TRUE(theme);
  EXPECT_EQ(theme->description, "seven");
  const auto pool = ResourceHandler::GetLevelSectionsPoolDetails("Tiled");
  ASSERT_TRUE(pool);
  ASSERT_EQ(pool->sections.size(), 1u);
  EXPECT_EQ(pool->sections[0].ToString(), "021_v01_Start_0");

  // A missing data asset gives an empty result and stays silent, so callers have to test what they
  // get. The check on the log counts entries of all levels, not just errors.
  EXPECT_FALSE(ResourceHandler::LoadEnvironment(4));
  EXPECT_FALSE(ResourceHandler::LoadLevelTheme(70));
  EXPECT_FALSE(ResourceHandler::GetLevelSectionsPoolDetails("Other"));
  EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(ResourceHandlerTest, TemplateLoadersNameWhatIsMissingAndHandOutNone) {
  folder.Write("Prefabs/_Spheres/Generic/Tire_5.object.json", EMPTY_TEMPLATE);
  folder.Write("Prefabs/_Level/Skinable/Box_01.object.json", EMPTY_TEMPLATE);
  folder.Write("Prefabs/Plain.object.json", EMPTY_TEMPLATE);

  // The first argument becomes the name of the copy, and the second is the template's path below
  // "Prefabs/_Spheres/".
  GameObject* part = ResourceHandler::LoadSpherePart("Tire", "Generic/Tire_5");
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->GetName(), "Tire");
  ASSERT_NE(ResourceHandler::LoadSkinableItemSkin("Box_01"), nullptr);
  EXPECT_EQ(GameObject::Find("Box_01")->GetScene(), &engine.GetLiveScene());
  // An empty name keeps the engine's name of the copy.
  EXPECT_EQ(ResourceHandler::InstantiateTemplate("Prefabs/Plain", "")->GetName(), "Made");
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);

  const size_t before = LiveObjects();
  // The message for a sphere part carries both the wanted name and the path, while the two loaders
  // after it report the template's path.
  EXPECT_EQ(ResourceHandler::LoadSpherePart("Core", "Melon/Core_5"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "PART 'Core' NOT FOUND for Melon/Core_5"));
  EXPECT_EQ(ResourceHandler::LoadSkinableItemSkin("Hammer_02"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Prefabs/_Level/Skinable/Hammer_02"));
  EXPECT_EQ(ResourceHandler::LoadParticleBatsCloud(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Fx/BatsCloud/BatsCloudPrefab"));
  // A template without the component the loader returns leaves nothing behind.
  EXPECT_EQ(ResourceHandler::InstantiateWith<ObjectRotator>("Prefabs/Plain", "Spinner"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Prefabs/Plain carries no ObjectRotator"));
  // No frame has run since the failed loads, so cleaning up the copy without a rotator must not be
  // left to the end of a frame.
  EXPECT_EQ(LiveObjects(), before);
  // One error for each of the four failures: the part, the skin, the bats cloud and the missing
  // component.
  EXPECT_EQ(log.Count(LogLevel::Error), 4u);
}

TEST_F(ResourceHandlerTest, SceneSingletonsAreFoundBeforeTheyAreMade) {
  // The template has the rotator that the hand-made "UI" object lacks, so the component tells
  // which of the two was returned.
  folder.Write("Prefabs/UI.object.json", R"({"format": 1, "root": {"name": "UI",
      "components": [{"type": "ObjectRotator"}]}})");
  GameObject* existing = GameObject::Create("UI");
  EXPECT_EQ(ResourceHandler::FindOrInstantiate("UI", "Prefabs/UI"), existing);
  // Not the rotator's object: the found one has none, and it is left alone.
  EXPECT_EQ(ResourceHandler::FindOrInstantiateWith<ObjectRotator>("UI", "Prefabs/UI"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "UI carries no ObjectRotator"));
  EXPECT_TRUE(existing->IsAlive());

  // The search by name passes over inactive objects, so the same call that failed above now falls
  // through to the template and makes a second "UI".
  existing->SetActive(false);
  auto* made = ResourceHandler::FindOrInstantiateWith<ObjectRotator>("UI", "Prefabs/UI");
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made->GetGameObject(), existing);
  EXPECT_EQ(made->GetGameObject()->GetName(), "UI");
}

// The shipped content: every world the game names has a record whose sky loads.
TEST(ResourceHandlerContent, EveryWorldHasItsEnvironment) {
  engine::Engine engine;
  engine::LogCapture log;
  std::vector<int> worlds;
  // The worlds are 1 to 20 and 806. World 21 is asked for after the loop to show that the run
  // really ends at 20.
  for (int id = 1; id <= 20; ++id) worlds.push_back(id);
  worlds.push_back(806);
  for (int id : worlds) {
    SCOPED_TRACE(id);
    const auto environment = ResourceHandler::LoadEnvironment(id);
    ASSERT_TRUE(environment);
    // Stops the test here if the sky is missing, because the next lines dereference it.
    ASSERT_TRUE(environment->skybox);
    EXPECT_EQ(environment->skybox->ShaderName(), "Skybox/Gradient");
    EXPECT_TRUE(environment->skybox->HasProperty("_Tint"));
    EXPECT_GT(environment->lightIntensity, 0);
  }
  EXPECT_FALSE(ResourceHandler::LoadEnvironment(21));
  EXPECT_EQ(log.Entries().size(), 0u);
  // Empties the cache while the engine, a local of this test, is still alive.
  engine::Resources::ClearCache();
}

TEST(ResourceHandlerContent, TheTextsLoadAndRegisterThemselves) {
  // Registered ahead of the load, since the loaded object has to carry this component.
  engine::Resources::RegisterComponent<Localization>();
  engine::Engine engine;
  ResourceHandler::LoadLocalization();
  // The loader's result is reached through the static instance, so a null here means the component
  // did not register itself.
  ASSERT_NE(Localization::instance(), nullptr);
  EXPECT_EQ(Localization::instance()->GetGameObject()->GetName(), "Localization");
  engine::Resources::ClearCache();
}

}  // namespace
}  // namespace game
