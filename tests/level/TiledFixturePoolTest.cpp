// The fixture pool "Tiled" (tests/fixtures/LevelPrefabs/000_Tiled) holds the section contract of
// content/LevelPrefabs/README.md in the folder a reviewer plays it from: a copy of content/ with
// the fixtures beside the shipped levels. Its details list every section by its resource name,
// every section loads, and the courses the section choice builds from it join without gaps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "SourceDir.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "src/foundation/Layers.h"
#include "src/foundation/LevelSectionsPoolDetails.h"
#include "src/foundation/ResourceHandler.h"
#include "src/level/CompositeLevel.h"
#include "src/level/Level.h"
#include "src/level/LevelSectionsProgression.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

const fs::path FIXTURE_PREFABS = fs::path(VANTU_SOURCE_DIR) / "tests/fixtures/LevelPrefabs";

// content/ with the fixtures' level folders beside its own, linked rather than copied.
class TiledFixturePoolTest : public LevelScene {
 public:
  TiledFixturePoolTest() {
    const fs::path root = played.Path();
    for (const auto& entry : fs::directory_iterator(VANTU_CONTENT_DIR)) {
      if (entry.path().filename() != "LevelPrefabs") {
        fs::create_directory_symlink(entry.path(), root / entry.path().filename());
      }
    }
    fs::create_directories(root / "LevelPrefabs");
    // The fixtures first: their pool stands in for the shipped one.
    for (const fs::path& prefabs :
         {FIXTURE_PREFABS, fs::path(VANTU_CONTENT_DIR) / "LevelPrefabs"}) {
      for (const auto& entry : fs::directory_iterator(prefabs)) {
        if (entry.is_directory() && !fs::exists(root / "LevelPrefabs" / entry.path().filename())) {
          fs::create_directory_symlink(entry.path(),
                                       root / "LevelPrefabs" / entry.path().filename());
        }
      }
    }
    engine::Resources::SetRoot(root);
    engine::Resources::ClearCache();
  }

  bool GroundUnder(const Level& section, const engine::Vector3& point) {
    const engine::Vector3 above =
        section.GetTransform()->TransformPoint(point + engine::Vector3(0, 1, 0));
    return engine::Physics::Raycast(above, {0, -1, 0}, 1.5f, 1u << Layers::TerrainStatic)
        .has_value();
  }

  engine::testing::TempFolder played;
};

TEST_F(TiledFixturePoolTest, TheDetailsListEveryFolderOnceWithEnoughOfEachTypeToDraw) {
  const auto pool =
      ResourceHandler::GetLevelSectionsPoolDetails(LevelSectionsProgression::poolName);
  ASSERT_TRUE(pool);
  std::vector<std::string> folders;
  for (const auto& entry : fs::directory_iterator(FIXTURE_PREFABS / "000_Tiled")) {
    if (entry.is_directory()) folders.push_back(entry.path().filename().string());
  }
  std::sort(folders.begin(), folders.end());
  std::vector<std::string> listed;
  for (const LevelMetadata& entry : pool->sections) {
    LevelMetadata parsed;
    ASSERT_TRUE(
        ResourceHandler::TryParseLevelSectionSceneName(entry.levelSceneName, "", "Tiled", parsed))
        << entry.levelSceneName;
    EXPECT_EQ(entry, parsed) << entry.levelSceneName;
    EXPECT_EQ(entry.ToString(), parsed.ToString()) << "the flags as the name has them";
    listed.push_back(entry.GetLevelTemplateName());
  }
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, folders);
  EXPECT_GE(pool->GetSectionsCount(LevelSectionType::Start), 5);
  EXPECT_GE(pool->GetSectionsCount(LevelSectionType::Mid), 10);
  EXPECT_GE(pool->GetSectionsCount(LevelSectionType::End), 5);
  // Level 22's unique middle is listed for the old table but never drawn.
  const auto mids =
      std::count_if(pool->sections.begin(), pool->sections.end(),
                    [](const LevelMetadata& s) { return s.sectionType == LevelSectionType::Mid; });
  EXPECT_EQ(pool->GetSectionsCount(LevelSectionType::Mid), mids - 1);
}

TEST_F(TiledFixturePoolTest, EverySectionLoadsByItsNameAndTheGroundReachesBothEnds) {
  const auto pool =
      ResourceHandler::GetLevelSectionsPoolDetails(LevelSectionsProgression::poolName);
  ASSERT_TRUE(pool);
  for (const LevelMetadata& entry : pool->sections) {
    const std::string at = entry.ToString() + ": ";
    log.Clear();
    Level* section = ResourceHandler::LoadLevel(entry);
    ASSERT_NE(section, nullptr) << at;
    EXPECT_EQ(section->id, entry.levelID) << at;
    EXPECT_EQ(section->version, entry.levelVersion) << at;
    EXPECT_TRUE(ResourceHandler::LoadEnvironment(section->environmentID)) << at;
    section->PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
    section->PrepareActiveCollectableKey(0, -1);
    section->Init({0, 0, 0}, engine::Quaternion(1, 0, 0, 0), true);
    ASSERT_TRUE(RunUntilLoaded(*section)) << at;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << at;
    EXPECT_TRUE(GroundUnder(*section, section->pointStart.TransformPoint({0, 0, 0.25f}))) << at;
    EXPECT_TRUE(GroundUnder(*section, section->pointFinish.TransformPoint({0, 0, -0.25f}))) << at;
    if (entry.sectionType == LevelSectionType::Start) {
      // Back to the previous level's gate, 2 m past its finish and 9 m before this start.
      EXPECT_TRUE(GroundUnder(*section, section->pointStart.TransformPoint({0, 0, -6.75f}))) << at;
    }
    section->Destroy();
    Step();
  }
}

// An old row and a drawn level, each laid end to end as the level chain lays a composite.
TEST_F(TiledFixturePoolTest, TheChosenSectionsMakeOneCourseWithoutGaps) {
  for (const auto& [level, oldLevels] : {std::pair{21, true}, std::pair{35, false}}) {
    log.Clear();
    const std::vector<LevelMetadata> chosen =
        LevelSectionsProgression::GetLevelSections(level, oldLevels);
    ASSERT_GE(chosen.size(), 3u) << level;
    CompositeLevel* course = CompositeLevel::Create("Course " + std::to_string(level));
    std::vector<Level*> sections;
    for (const LevelMetadata& name : chosen) {
      Level* section = ResourceHandler::LoadLevel(name);
      ASSERT_NE(section, nullptr) << name.ToString();
      sections.push_back(section);
      course->AddLevel(section);
    }
    ASSERT_TRUE(LoadCourse(*course)) << level;
    PlayOwnersOrder(*course);
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << level;
    for (size_t i = 1; i < sections.size(); ++i) {
      const OrientedPoint finish = sections[i - 1]->GetPointFinish(engine::Space::World);
      const OrientedPoint start = sections[i]->GetPointStart(engine::Space::World);
      EXPECT_NEAR(engine::Vec3::Distance(finish.position, start.position), 0, 1e-4f) << level;
    }
    EXPECT_EQ(course->currentCollectableKeys.Size(), 1u) << level << ": the start's key";
    course->Destroy();
    Step();
  }
}

}  // namespace
}  // namespace game::testing
