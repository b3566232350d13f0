// The campaign's content as the level chain and the section choice use it: every object a level
// number from 1 to 200 can load exists and holds the campaign's rules (start and finish, three
// spawnpoints in course order, keys 0 to n-1, coins in group 0, a camera path over the ground
// from start to finish, one of the four themes, the home world); five consecutive levels laid
// out as the window lays them, hardcore pieces at their place, never overlap, and their gates and
// world portals stand on open course; the "Tiled" pool's details are the old levels' table with
// its flags, and a row's sections laid end to end run along their level; pickup ids differ
// across every level and section; every obstacle skin and every reward station appears.
// The same checks run first over the hand-made fixtures (tests/fixtures/LevelPrefabs), as far
// as those cover the campaign, then over the baked content.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "SourceDir.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Renderer.h"
#include "src/economy/Economy.h"
#include "src/economy/EconomySettings.h"
#include "src/foundation/Layers.h"
#include "src/foundation/LevelSectionsPoolDetails.h"
#include "src/foundation/ResourceHandler.h"
#include "src/level/CoinChestTarget.h"
#include "src/level/CollectableContainer.h"
#include "src/level/CollectableKey.h"
#include "src/level/Level.h"
#include "src/level/LevelManager.h"
#include "src/level/LevelSectionsProgression.h"
#include "src/level/SkinableBarrier.h"
#include "src/level/SkinableBox.h"
#include "src/level/SkinableCrate.h"
#include "src/level/SkinableHammer.h"
#include "src/level/SkinablePropeller.h"
#include "src/level/SkinableSlider.h"
#include "src/level/SkinableSpike.h"
#include "src/level/SkinableWall.h"
#include "src/level/Spawnpoint.h"
#include "tests/level/CampaignObjects.h"
#include "tests/level/LevelGround.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

constexpr int WINDOW = 5;
// Between levels: the next start 9 m past a finish; the gate 0.5 m past it.
constexpr float LEVEL_GAP = 9.0f;
constexpr float GATE_OFFSET = 0.5f;
// Ground of two objects closer than this in height shares the space.
constexpr float CLEARANCE = 4.0f;
// Around a joint (a finish, the gate and the next start; a detour's anchoring point) the two
// objects meet by design.
constexpr float JOINT_RADIUS = 12.0f;
constexpr float CELL = 1.0f;

// What the checks need of an object, read once with the object at the origin in its own space.
struct Shape {
  OrientedPoint start;
  OrientedPoint finish;
  std::vector<engine::Vector3> ground;  // the running surface, sampled about a metre apart
  bool hardcoreEntry = false;
  OrientedPoint hardcoreLocation;
  bool hasPortalLocation = false;
  OrientedPoint portalLocation;
};

int64_t CellKey(float x, float z) {
  const auto ix = static_cast<int64_t>(std::floor(x / CELL));
  const auto iz = static_cast<int64_t>(std::floor(z / CELL));
  return (ix << 32) ^ (iz & 0xffffffff);
}

// Ground of one placed object by cell: the heights it has there.
using Cells = std::unordered_map<int64_t, std::vector<float>>;

Cells Rasterize(const Shape& shape, const OrientedPoint& placement) {
  Cells cells;
  for (const engine::Vector3& point : shape.ground) {
    const engine::Vector3 world = placement.TransformPoint(point);
    cells[CellKey(world.x, world.z)].push_back(world.y);
  }
  return cells;
}

bool HasGroundNear(const Cells& cells, const engine::Vector3& at, float radius, float height) {
  const int reach = static_cast<int>(std::ceil(radius / CELL));
  for (int dx = -reach; dx <= reach; ++dx) {
    for (int dz = -reach; dz <= reach; ++dz) {
      const auto it = cells.find(CellKey(at.x + dx * CELL, at.z + dz * CELL));
      if (it == cells.end()) continue;
      for (float y : it->second) {
        if (std::abs(y - at.y) < height) return true;
      }
    }
  }
  return false;
}

// Where an object lies when its start is put on a pose: its own space mapped to the world.
OrientedPoint PlacedAt(const Shape& shape, const OrientedPoint& startPose) {
  return startPose.TransformOrientedPoint(
      shape.start.InverseTransformOrientedPoint(OrientedPoint::zero()));
}

OrientedPoint Ahead(const OrientedPoint& pose, float metres) {
  return OrientedPoint(pose.position + pose.forward() * metres, pose.rotation);
}

// How much of the campaign a content folder covers: every level number up to lastLevel, or (the
// fixtures) only those whose objects it has; the pool rows it holds; whether it is the real
// campaign, whose own rules (three spawnpoints, distinct ids, cuts of the levels) apply.
struct Coverage {
  int lastLevel = LAST_LEVEL;
  bool complete = true;
};

class CampaignContent : public LevelScene {
 public:
  virtual Coverage Covers() const = 0;

  static bool Exists(const ObjectName& object) {
    const std::string path =
        ResourceHandler::GetLevelResourcePath(object.name, object.pool) + ".object.json";
    for (const fs::path& root : engine::Resources::Roots()) {
      if (fs::exists(root / path)) return true;
    }
    return false;
  }

  Level* Load(const ObjectName& object) {
    Level* level = ResourceHandler::LoadLevel(object.name, object.pool);
    if (level)
      level->GetTransform()->SetPositionAndRotation({0, 0, 0}, engine::Quaternion(1, 0, 0, 0));
    return level;
  }

  const Shape* ShapeOf(const ObjectName& object) {
    auto it = shapes.find(object);
    if (it != shapes.end()) return it->second ? &*it->second : nullptr;
    std::optional<Shape> shape;
    if (Level* level = Load(object)) {
      shape = Shape{level->pointStart,
                    level->pointFinish,
                    SampleGround(*level),
                    level->HasHardcoreSectionEntry(),
                    level->hardcoreSectionLocation,
                    level->hasPortalLocation,
                    level->portalLocation};
      engine::Destroy(level->GetGameObject());
      Step();
    }
    return &*(shapes[object] = shape);
  }

  // Level numbers whose window the folder holds whole.
  std::vector<int> CoveredLevels() {
    std::vector<int> levels;
    for (int n = 1; n <= Covers().lastLevel; ++n) {
      bool all = true;
      for (const ObjectName& object : ObjectsOf(n, 0)) all = all && Exists(object);
      if (all) levels.push_back(n);
    }
    return levels;
  }

  // Every object of the campaign the folder covers, with or without the pool's sections.
  std::vector<ObjectName> CampaignObjects(bool withSections) {
    std::vector<ObjectName> found;
    for (const ObjectName& object :
         game::testing::CampaignObjects(Covers().lastLevel, withSections)) {
      if (Covers().complete || Exists(object)) found.push_back(object);
    }
    return found;
  }

  void EveryNameTheChainOrThePoolAsksForExists() {
    std::set<std::string> missing;
    for (int n = 1; n <= LAST_LEVEL; ++n) {
      for (int generator : {0, 2, 3}) {
        for (const ObjectName& object : ObjectsOf(n, generator)) {
          if (!Exists(object))
            missing.insert(object.Label() + " (level " + std::to_string(n) + ")");
        }
      }
      // The table's rows name sections that do not parse: the chain then loses them.
      if (LevelSectionsProgression::oldProgression().contains(n)) {
        log.Clear();
        LevelSectionsProgression::GetLevelSectionsOldLevels(n);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "row " << n;
      }
    }
    for (const ObjectName& object : CampaignObjects(true)) {
      if (!Exists(object)) missing.insert(object.Label());
    }
    std::string list;
    for (const std::string& name : missing) list += name + "\n";
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing:\n" << list;
  }

  // The rules a whole level of the campaign keeps beside the template contract.
  void EveryObjectKeepsTheCampaignRules() {
    std::vector<std::shared_ptr<LevelTheme>> themes;
    for (int number = 1; number <= 4; ++number)
      themes.push_back(ResourceHandler::LoadLevelTheme(number));
    int checked = 0;
    for (const ObjectName& object : CampaignObjects(true)) {
      const std::string at = object.Label() + ": ";
      Level* level = Load(object);
      ASSERT_NE(level, nullptr) << at << "does not load";
      ++checked;
      EXPECT_FALSE(level->pointStart.isNone()) << at << "no start";
      EXPECT_FALSE(level->pointFinish.isNone()) << at << "no finish";
      EXPECT_TRUE(level->hasSpawnPointStart) << at << "no start spawn pose";
      const bool whole = object.pool.empty();
      if (Covers().complete) {
        EXPECT_GE(level->spawnpoints.size(), whole ? 3u : 1u) << at << "spawnpoints";
        EXPECT_NE(std::find(themes.begin(), themes.end(), level->levelTheme), themes.end())
            << at << "not one of the themes 01 to 04";
        EXPECT_EQ(level->environmentID, 0) << at << "campaign objects stay in the home world";
      } else if (std::isdigit(static_cast<unsigned char>(object.name.front())) != 0) {
        // The fixtures' bonus and hardcore pieces have none: only their levels are checked.
        EXPECT_GE(level->spawnpoints.size(), 1u) << at << "spawnpoints";
      }
      EXPECT_EQ(level->VerifyKeys(), "") << at;
      for (const auto& container : level->collectableContainers) {
        ASSERT_TRUE(container) << at;
        EXPECT_EQ(container->collectableGroup, CollectableGroups::Group0)
            << at << container->GetGameObject()->GetName() << ": coins are group 0";
      }
      ASSERT_FALSE(level->cameraPaths.empty()) << at << "no camera path";
      const PointsPath& path = level->cameraPaths.front();
      ASSERT_GE(path.points.size(), 2u) << at;
      const std::vector<engine::Vector3> ground = SampleGround(*level);
      Shape shape;
      shape.ground = ground;
      const Cells cells = Rasterize(shape, OrientedPoint::zero());
      // The path runs from the start to the finish over the ground, a little above it; it may
      // reach on over the gates' floors at both ends.
      auto nearest = [&](const engine::Vector3& p) {
        size_t best = 0;
        for (size_t i = 1; i < path.points.size(); ++i) {
          if (engine::Vec3::Distance(path.points[i], p) <
              engine::Vec3::Distance(path.points[best], p)) {
            best = i;
          }
        }
        return best;
      };
      const size_t atStart = nearest(level->pointStart.position);
      const size_t atFinish = nearest(level->pointFinish.position);
      EXPECT_LT(engine::Vec3::Distance(path.points[atStart], level->pointStart.position), 3.0f)
          << at << "the camera path misses the start";
      EXPECT_LT(engine::Vec3::Distance(path.points[atFinish], level->pointFinish.position), 3.0f)
          << at << "the camera path misses the finish";
      EXPECT_LT(atStart, atFinish) << at << "the camera path runs backwards";
      // Between the two, the path runs over the course (jumps and drops leave it over air for
      // a few metres).
      size_t overGround = 0;
      for (size_t i = atStart; i <= atFinish && atStart < atFinish; ++i) {
        const engine::Vector3 below = path.points[i] - engine::Vector3(0, 1.5f, 0);
        overGround += HasGroundNear(cells, below, 1.5f, 2.5f) ? 1 : 0;
      }
      EXPECT_GE(overGround * 10, (atFinish - atStart + 1) * 7)
          << at << "the camera path leaves the course";
      // Spawnpoints in course order: each further along the path than the one before.
      float previous = -1;
      for (const auto& spawnpoint : level->spawnpoints) {
        ASSERT_TRUE(spawnpoint) << at;
        const float along = static_cast<float>(nearest(spawnpoint->spawnPoint.position));
        EXPECT_GT(along, previous)
            << at << "spawnpoint " << spawnpoint->spawnpointNumber << " out of course order";
        previous = along;
      }
      if (Covers().complete && object.name.starts_with("hardlevel_")) {
        EXPECT_FALSE(level->panoramaPoint.isNone()) << at << "no panorama camera";
        EXPECT_FALSE(level->GetGameObject()->GetComponentsInChildren<CoinChestTarget>(true).empty())
            << at << "no coin-chest target";
      }
      engine::Destroy(level->GetGameObject());
      Step();
    }
    EXPECT_GT(checked, 0);
    if (!Covers().complete) return;
    // Levels above 70 whose row has a hardcore section carry the entry and its anchoring point.
    for (const auto& [id, row] : LevelSectionsProgression::oldProgression()) {
      if (id <= 70) continue;
      const bool hard = std::any_of(row.begin(), row.end(), [](const std::string& item) {
        return item.find("HD") != std::string::npos;
      });
      const Shape* shape = ShapeOf({ResourceHandler::GetLevelResourceName(id, 1, ""), ""});
      ASSERT_NE(shape, nullptr) << id;
      EXPECT_EQ(shape->hardcoreEntry, hard) << id << ": the hardcore entry follows the table";
      if (hard) {
        EXPECT_FALSE(shape->hardcoreLocation.isNone()) << id << ": no anchoring point";
      }
    }
  }

  // Five consecutive levels as the window lays them out, with the detours where they hang.
  void FiveConsecutiveLevelsNeverOverlapAndTheirGatesAndPortalsStandOnOpenCourse() {
    const std::vector<int> covered = CoveredLevels();
    ASSERT_FALSE(covered.empty());
    const std::set<int> have(covered.begin(), covered.end());
    const ObjectName hardstart{ResourceHandler::GetLevelResourceName(1, 4, "hardstart"), ""};
    int windows = 0;
    for (int first = 1; first + WINDOW - 1 <= Covers().lastLevel; ++first) {
      bool whole = true;
      for (int n = first; n < first + WINDOW; ++n) whole = whole && have.contains(n);
      if (!whole) continue;
      ++windows;
      // Each piece: its cells, whose entry it is, and the joints where it meets its neighbours.
      struct Piece {
        std::string label;
        int level;
        Cells cells;
      };
      std::vector<Piece> pieces;
      std::vector<engine::Vector3> joints;
      struct Place {
        std::string what;
        engine::Vector3 at;
        std::set<int> owners;
      };
      std::vector<Place> openPlaces;
      OrientedPoint startPose = OrientedPoint::zero();
      for (int n = first; n < first + WINDOW; ++n) {
        const ObjectName object = ObjectsOf(n, 0).front();
        const Shape* shape = ShapeOf(object);
        ASSERT_NE(shape, nullptr) << object.Label();
        const OrientedPoint placement = PlacedAt(*shape, startPose);
        pieces.push_back(
            {object.Label() + " as level " + std::to_string(n), n, Rasterize(*shape, placement)});
        const OrientedPoint finish = placement.TransformOrientedPoint(shape->finish);
        const OrientedPoint start = placement.TransformOrientedPoint(shape->start);
        joints.push_back(Ahead(finish, LEVEL_GAP / 2).position);
        openPlaces.push_back({"the gate after level " + std::to_string(n),
                              Ahead(finish, GATE_OFFSET).position,
                              {n, n + 1}});
        if (Economy::IsEnvironmentPortalLevel(n)) {
          const OrientedPoint portal = shape->hasPortalLocation
                                           ? placement.TransformOrientedPoint(shape->portalLocation)
                                           : Ahead(Ahead(start, -8.5f), 30.0f);
          openPlaces.push_back(
              {"the world portal of level " + std::to_string(n), portal.position, {n}});
          EXPECT_TRUE(HasGroundNear(pieces.back().cells, portal.position, 2.0f, 1.5f))
              << pieces.back().label << ": the world portal stands off the course";
        }
        if (n > 70 && shape->hardcoreEntry) {
          const OrientedPoint anchor = placement.TransformOrientedPoint(shape->hardcoreLocation);
          const Shape* piece = ShapeOf(hardstart);
          ASSERT_NE(piece, nullptr);
          const OrientedPoint startPlacement = PlacedAt(*piece, anchor);
          pieces.push_back({hardstart.name + " of level " + std::to_string(n), n,
                            Rasterize(*piece, startPlacement)});
          joints.push_back(anchor.position);
          const OrientedPoint pieceFinish = startPlacement.TransformOrientedPoint(piece->finish);
          joints.push_back(pieceFinish.position);
          // Whichever hard level the level's seed draws.
          for (int k = 1; k <= HARD_LEVELS; ++k) {
            const ObjectName hard{ResourceHandler::GetLevelResourceName(k, 1, "hardlevel"), ""};
            const Shape* hardShape = ShapeOf(hard);
            ASSERT_NE(hardShape, nullptr) << hard.Label();
            pieces.push_back({hard.name + " of level " + std::to_string(n), n,
                              Rasterize(*hardShape, PlacedAt(*hardShape, pieceFinish))});
          }
        }
        startPose = Ahead(finish, LEVEL_GAP);
      }
      auto nearJoint = [&](const engine::Vector3& p) {
        return std::any_of(joints.begin(), joints.end(), [&](const engine::Vector3& joint) {
          return std::hypot(joint.x - p.x, joint.z - p.z) < JOINT_RADIUS;
        });
      };
      for (size_t i = 0; i < pieces.size(); ++i) {
        for (size_t j = i + 1; j < pieces.size(); ++j) {
          // Two hard levels are alternatives, never loaded together; a level and its own
          // detour meet only at the anchoring point.
          const bool alternatives = pieces[i].level == pieces[j].level &&
                                    pieces[i].label.starts_with("hardlevel_") &&
                                    pieces[j].label.starts_with("hardlevel_");
          if (alternatives) continue;
          size_t shared = 0;
          int64_t example = 0;
          for (const auto& [key, heights] : pieces[i].cells) {
            const auto other = pieces[j].cells.find(key);
            if (other == pieces[j].cells.end()) continue;
            const float x = static_cast<float>(key >> 32) * CELL;
            const float z = static_cast<float>(static_cast<int32_t>(key & 0xffffffff)) * CELL;
            bool close = false;
            for (float a : heights) {
              for (float b : other->second) close = close || std::abs(a - b) < CLEARANCE;
            }
            if (close && !nearJoint({x, heights.front(), z})) {
              ++shared;
              example = key;
            }
          }
          EXPECT_EQ(shared, 0u) << pieces[i].label << " overlaps " << pieces[j].label
                                << " in window " << first << "-" << first + WINDOW - 1 << " ("
                                << shared << " cells, one at x " << (example >> 32) << ")";
        }
      }
      // Gates and portals: no ground of another level, nor of any detour, in their way.
      for (const Place& place : openPlaces) {
        for (const Piece& piece : pieces) {
          // The fixtures' detours hang where their world portal stands: only the levels count.
          const bool detour = piece.label.starts_with("hard");
          if (detour && !Covers().complete) continue;
          const bool own = place.owners.contains(piece.level) && !detour;
          if (own) continue;
          EXPECT_FALSE(HasGroundNear(piece.cells, place.at + engine::Vector3(0, 2, 0), 3.0f, 2.5f))
              << place.what << " in window " << first << ": " << piece.label << " is in its way";
        }
      }
    }
    EXPECT_GT(windows, 0) << "no five consecutive levels to lay out";
  }

  // The pool's details are the old levels' table: every section it names, with its flags.
  void ThePoolDetailsAreTheTableWithItsFlags(const std::set<int>& rows) {
    const auto pool =
        ResourceHandler::GetLevelSectionsPoolDetails(LevelSectionsProgression::poolName);
    ASSERT_TRUE(pool) << "no pool details";
    std::vector<std::string> expected;
    for (const auto& [id, row] : LevelSectionsProgression::oldProgression()) {
      if (!rows.contains(id)) continue;
      expected.insert(expected.end(), row.begin(), row.end());
    }
    std::vector<std::string> listed;
    for (const LevelMetadata& entry : pool->sections) {
      listed.push_back(entry.levelSceneName);
      LevelMetadata parsed;
      ASSERT_TRUE(ResourceHandler::TryParseLevelSectionSceneName(
          entry.levelSceneName, "", LevelSectionsProgression::poolName, parsed))
          << entry.levelSceneName;
      EXPECT_EQ(entry, parsed) << entry.levelSceneName << ": fields disagree with the name";
      EXPECT_EQ(std::tie(entry.hasPortal, entry.isUnique, entry.hasHardSection),
                std::tie(parsed.hasPortal, parsed.isUnique, parsed.hasHardSection))
          << entry.levelSceneName << ": flags disagree with the name";
      EXPECT_EQ(entry.levelScenePath,
                "LevelPrefabs/000_Tiled/" + entry.GetLevelTemplateName() + "/")
          << entry.levelSceneName;
      EXPECT_TRUE(Exists({entry.GetLevelTemplateName(), entry.sectionPoolName}))
          << entry.levelSceneName;
    }
    std::sort(expected.begin(), expected.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, expected) << "the details list exactly the table's sections";
  }

  std::map<ObjectName, std::optional<Shape>> shapes;
};

// The baked campaign: the build's content folder over the committed content.
class CampaignContentTest : public CampaignContent {
 public:
  CampaignContentTest() {
    engine::Resources::SetRoots({engine::Resources::BuildRoot(), VANTU_CONTENT_DIR});
    engine::Resources::ClearCache();
  }
  Coverage Covers() const override { return {}; }

  static std::set<int> AllRows() {
    std::set<int> rows;
    for (const auto& [id, row] : LevelSectionsProgression::oldProgression()) rows.insert(id);
    return rows;
  }
};

// The fixtures over a copy of the content: the levels 1 to 23 and 69 to 75, the hardcore pieces
// and the pool rows 21, 22, 23, 26, 27, 33 and 35, hand-made, with one spawnpoint each.
class CampaignFixturesContentTest : public CampaignContent {
 public:
  CampaignFixturesContentTest() {
    const auto merge = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::copy(VANTU_CONTENT_DIR, copy.Path(), merge);
    fs::remove_all(copy.Path() / "LevelPrefabs/000_Tiled");
    fs::copy(fs::path(VANTU_SOURCE_DIR) / "tests/fixtures/LevelPrefabs",
             copy.Path() / "LevelPrefabs", merge);
    engine::Resources::SetRoot(copy.Path());
    engine::Resources::ClearCache();
  }
  Coverage Covers() const override { return {.lastLevel = 75, .complete = false}; }

  engine::testing::TempFolder copy;
};

TEST_F(CampaignFixturesContentTest, EveryFixtureKeepsTheRulesItCovers) {
  EveryObjectKeepsTheCampaignRules();
}

TEST_F(CampaignFixturesContentTest, FiveConsecutiveFixtureLevelsNeverOverlap) {
  FiveConsecutiveLevelsNeverOverlapAndTheirGatesAndPortalsStandOnOpenCourse();
}

TEST_F(CampaignFixturesContentTest, TheFixturePoolIsItsRowsOfTheTable) {
  ThePoolDetailsAreTheTableWithItsFlags({21, 22, 23, 26, 27, 33, 35});
}

TEST_F(CampaignContentTest, EveryNameTheChainOrThePoolAsksForExists) {
  EveryNameTheChainOrThePoolAsksForExists();
}

TEST_F(CampaignContentTest, EveryObjectKeepsTheCampaignRules) {
  EveryObjectKeepsTheCampaignRules();
}

TEST_F(CampaignContentTest,
       FiveConsecutiveLevelsNeverOverlapAndTheirGatesAndPortalsStandOnOpenCourse) {
  FiveConsecutiveLevelsNeverOverlapAndTheirGatesAndPortalsStandOnOpenCourse();
}

TEST_F(CampaignContentTest, ThePoolDetailsAreTheOldLevelsTableWithItsFlags) {
  ThePoolDetailsAreTheTableWithItsFlags(AllRows());
}

// A row's sections laid end to end, its first start on its level's start, run along the level:
// every joint is on the level's ground and camera path, and a row that ends with an End section
// ends on the level's finish.
TEST_F(CampaignContentTest, ARowsSectionsJoinIntoItsLevel) {
  for (const auto& [id, row] : LevelSectionsProgression::oldProgression()) {
    const ObjectName whole{ResourceHandler::GetLevelResourceName(id, 1, ""), ""};
    const Shape* level = ShapeOf(whole);
    ASSERT_NE(level, nullptr) << whole.name;
    const Cells ground = Rasterize(*level, OrientedPoint::zero());
    OrientedPoint joint = level->start;
    const std::vector<LevelMetadata> sections =
        LevelSectionsProgression::GetLevelSectionsOldLevels(id);
    ASSERT_EQ(sections.size(), row.size()) << id;
    size_t coins = 0;
    for (const LevelMetadata& metadata : sections) {
      const ObjectName object{metadata.GetLevelTemplateName(), metadata.sectionPoolName};
      const Shape* section = ShapeOf(object);
      ASSERT_NE(section, nullptr) << object.Label();
      const OrientedPoint placement = PlacedAt(*section, joint);
      joint = placement.TransformOrientedPoint(section->finish);
      EXPECT_TRUE(HasGroundNear(ground, joint.position - engine::Vector3(0, 0.1f, 0), 1.5f, 1.0f))
          << object.Label() << ": its finish is off its level's ground";
      // The section's ground is its level's ground.
      size_t off = 0;
      for (const engine::Vector3& point : section->ground) {
        off += HasGroundNear(ground, placement.TransformPoint(point), 1.0f, 0.5f) ? 0 : 1;
      }
      EXPECT_LE(off * 50, section->ground.size())
          << object.Label() << ": " << off << " of " << section->ground.size()
          << " ground samples are not its level's";
      if (Level* loaded = Load(object)) {
        coins += loaded->collectableContainers.size();
        engine::Destroy(loaded->GetGameObject());
        Step();
      }
    }
    if (sections.back().sectionType == LevelSectionType::End) {
      EXPECT_LT(engine::Vec3::Distance(joint.position, level->finish.position), 0.05f)
          << whole.name << ": its sections end away from its finish";
      Level* loaded = Load(whole);
      ASSERT_NE(loaded, nullptr);
      EXPECT_EQ(coins, loaded->collectableContainers.size())
          << whole.name << ": the sections' coins";
      engine::Destroy(loaded->GetGameObject());
      Step();
    }
  }
}

TEST_F(CampaignContentTest, PickupIdsDifferAcrossEveryLevelAndSection) {
  std::map<int64_t, std::string> owners;
  std::vector<std::string> clashes;
  for (const ObjectName& object : CampaignObjects(true)) {
    Level* level = Load(object);
    ASSERT_NE(level, nullptr) << object.Label();
    std::set<int64_t> own;
    auto note = [&](int64_t id, const std::string& what) {
      if (!own.insert(id).second) return;  // twice in one object: the contract test names it
      const auto [it, added] = owners.emplace(id, object.Label() + " " + what);
      if (!added)
        clashes.push_back(std::to_string(id) + ": " + it->second + " and " + object.Label() + " " +
                          what);
    };
    for (const auto& container : level->collectableContainers) {
      if (container) note(container->uniqueID, container->GetGameObject()->GetName());
    }
    for (const auto& key : level->collectableKeys) {
      if (key) note(key->uniqueID, key->GetGameObject()->GetName());
    }
    engine::Destroy(level->GetGameObject());
    Step();
  }
  std::string list;
  for (size_t i = 0; i < clashes.size() && i < 20; ++i) list += clashes[i] + "\n";
  EXPECT_TRUE(clashes.empty()) << clashes.size() << " ids shared, the first:\n" << list;
  EXPECT_GT(owners.size(), 0u);
}

// Where a pickup's model sinks below the ground under its middle (0 when it stands clear, or
// stands on no static ground): the ground is cast for from just above the model's top.
float SunkDepth(const engine::GameObject& model) {
  std::optional<engine::Bounds> bounds;
  for (const engine::Renderer* renderer : model.GetComponentsInChildren<engine::Renderer>(false)) {
    if (!bounds) {
      bounds = renderer->GetBounds();
    } else {
      bounds->Encapsulate(renderer->GetBounds());
    }
  }
  if (!bounds) return 0;
  const engine::Vector3 top(bounds->center.x, bounds->Max().y + 0.5f, bounds->center.z);
  const auto hit =
      engine::Physics::Raycast(top, {0, -1, 0}, bounds->extents.y * 2 + 1.0f, Layers::Ground,
                               engine::QueryTriggerInteraction::Ignore);
  return hit ? std::max(0.0f, hit->point.y - bounds->Min().y) : 0.0f;
}

// Coins (pickups and keys alike) show whole: none sinks into the ground it stands on.
TEST_F(CampaignContentTest, EveryPickupStandsWholeOnItsGround) {
  constexpr float TOLERANCE = 0.02f;
  std::vector<std::string> sunk;
  size_t checked = 0;
  for (const ObjectName& object : CampaignObjects(true)) {
    Level* level = Load(object);
    ASSERT_NE(level, nullptr) << object.Label();
    for (const auto& container : level->collectableContainers) {
      if (container && !container->collectable) container->LoadCollectable(CollectableTypes::coin);
    }
    engine::Physics::System().SyncTransforms();
    auto check = [&](const engine::GameObject* model, const std::string& name) {
      if (!model) return;
      ++checked;
      const float depth = SunkDepth(*model);
      if (depth > TOLERANCE)
        sunk.push_back(object.Label() + " " + name + ": " + std::to_string(depth) + " m under");
    };
    for (const auto& container : level->collectableContainers) {
      if (container && container->collectable)
        check(container->collectable->GetGameObject(), container->GetGameObject()->GetName());
    }
    for (const auto& key : level->collectableKeys) {
      if (key) check(key->key.Get(), key->GetGameObject()->GetName());
    }
    engine::Destroy(level->GetGameObject());
    Step();
  }
  std::string list;
  for (size_t i = 0; i < sunk.size() && i < 20; ++i) list += sunk[i] + "\n";
  EXPECT_TRUE(sunk.empty()) << sunk.size() << " of " << checked << " pickups sunk, the first:\n"
                            << list;
  EXPECT_GT(checked, 100u);
}

// Every look of every skinable obstacle kind (31 with the placeholders) is the skin choice of
// some level that has an obstacle of that kind, and every reward station stands somewhere.
TEST_F(CampaignContentTest, EverySkinAndEveryStationIsChosenSomewhere) {
  std::set<std::pair<std::string, int>> chosen;
  std::set<std::string> stations;
  for (const ObjectName& object : CampaignObjects(true)) {
    Level* level = Load(object);
    ASSERT_NE(level, nullptr) << object.Label();
    auto note = [&](const char* kind, bool present, auto skin) {
      if (present) chosen.insert({kind, static_cast<int>(skin)});
    };
    note("box", !level->skinableBoxes.empty(), level->skinBoxes);
    note("crate", !level->skinableCrates.empty(), level->skinCrates);
    note("wall", !level->skinableWalls.empty(), level->skinWalls);
    note("spike", !level->skinableSpikes.empty(), level->skinSpikes);
    note("slider", !level->skinableSliders.empty(), level->skinSliders);
    note("hammer", !level->skinableHammers.empty(), level->skinHammers);
    note("propeller", !level->skinablePropellers.empty(), level->skinPropellers);
    note("barrier", !level->skinableBarriers.empty(), level->skinBarriers);
    if (level->coinPot) stations.insert("coin pot");
    if (level->slotMachine) stations.insert("slot machine");
    if (level->pickGameCards) stations.insert("pick-a-card");
    if (level->rvTicket) stations.insert("skip ticket");
    engine::Destroy(level->GetGameObject());
    Step();
  }
  const std::map<std::string, int> looks = {{"box", 4},       {"crate", 4},  {"wall", 5},
                                            {"spike", 3},     {"slider", 4}, {"hammer", 4},
                                            {"propeller", 4}, {"barrier", 3}};
  int total = 0;
  for (const auto& [kind, count] : looks) {
    total += count;
    for (int skin = 0; skin < count; ++skin) {
      EXPECT_TRUE(chosen.contains({kind, skin}))
          << kind << " skin " << skin << " is chosen nowhere";
    }
  }
  EXPECT_EQ(total, 31);
  EXPECT_EQ(stations,
            (std::set<std::string>{"coin pot", "pick-a-card", "skip ticket", "slot machine"}));
}

}  // namespace
}  // namespace game::testing
