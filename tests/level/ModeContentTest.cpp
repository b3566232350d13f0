// The side modes' courses as the modes load them from the baked content: every name of every
// family and pool exists and loads with its start, finish, spawnpoints and camera path; the race
// and banana levels carry their own prefixes, the bananas lie in Group1 typed banana; sections
// end facing the way they start and stay between their start and finish, so any chain a mode
// joins runs forward (checked on each pool laid end to end in its worst turning order);
// portal-run sections open on flat ground; tournament sections are wide and their guide paths
// lie on the running surface, the lead-in fits both start grids; pickup ids differ across these
// and the campaign's objects together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "SourceDir.h"
#include "engine/json/JsonRecord.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Files.h"
#include "src/foundation/CollectableTypes.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ResourceHandler.h"
#include "src/level/CollectableContainer.h"
#include "src/level/CollectableKey.h"
#include "src/level/Level.h"
#include "src/level/Spawnpoint.h"
#include "tests/level/CampaignObjects.h"
#include "tests/level/LevelGround.h"
#include "tests/level/LevelScene.h"
#include "tests/level/ModeObjects.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view AUTHORING_EXTENSION = ".level.json";

using Family = ModeFamily;

const std::vector<Family>& Families() { return ModeFamilies(); }
std::vector<std::string> Names(const Family& family) { return ModeNames(family); }

bool IsPortalRun(const Family& family) { return family.prefix.starts_with("dif"); }
bool IsTournament(const Family& family) { return family.prefix.starts_with("races"); }

// Where a section lies seen from its own start: along its heading and across it.
struct Extent {
  engine::Vector3 finish;               // in the start's frame
  float turn = 0;                       // degrees between the start's and the finish's heading
  float behind = 0;                     // the furthest any ground reaches behind the start (>= 0)
  float beyond = 0;                     // the furthest any ground reaches past the finish (>= 0)
  std::vector<engine::Vector3> ground;  // in the start's frame
};

class ModeContentTest : public LevelScene {
 public:
  ModeContentTest() {
    engine::Resources::SetRoots({engine::Resources::BuildRoot(), VANTU_CONTENT_DIR});
    engine::Resources::ClearCache();
  }

  Level* Load(const std::string& name) {
    Level* level = ResourceHandler::LoadLevel(name, "");
    if (level)
      level->GetTransform()->SetPositionAndRotation({0, 0, 0}, engine::Quaternion(1, 0, 0, 0));
    return level;
  }

  void Unload(Level* level) {
    engine::Destroy(level->GetGameObject());
    Step();
  }

  // The running surface straight below a point, within `reach` metres down.
  static std::optional<float> GroundBelow(const engine::Vector3& at, float reach = 3.0f) {
    const auto hit =
        engine::Physics::Raycast(at + engine::Vector3(0, 1, 0), {0, -1, 0}, reach + 1,
                                 Layers::Ground, engine::QueryTriggerInteraction::Ignore);
    if (!hit) return std::nullopt;
    return hit->point.y;
  }

  Extent ExtentOf(const Level& level) {
    Extent e;
    const OrientedPoint& start = level.pointStart;
    e.finish = start.InverseTransformPoint(level.pointFinish.position);
    const engine::Vector3 a = start.forward();
    const engine::Vector3 b = level.pointFinish.forward();
    e.turn = glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
    for (const engine::Vector3& point : SampleGround(level)) {
      const engine::Vector3 local = start.InverseTransformPoint(point);
      e.ground.push_back(local);
      e.behind = std::max(e.behind, -local.z);
      e.beyond = std::max(e.beyond, local.z - e.finish.z);
    }
    return e;
  }
};

// The authoring files of a family's folder: what the composer wrote from the recipes.
std::set<std::string> AuthoredNames(const std::string& folder, const std::string& prefix) {
  std::set<std::string> names;
  const fs::path dir = fs::path(VANTU_SOURCE_DIR) / "levels/modes" / folder;
  if (!fs::is_directory(dir)) return names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    if (!name.ends_with(AUTHORING_EXTENSION)) continue;
    name.resize(name.size() - AUTHORING_EXTENSION.size());
    // "races" and "races0" share a folder: a name is its prefix, then the number.
    if (name.starts_with(prefix + "_")) names.insert(name);
  }
  return names;
}

TEST_F(ModeContentTest, EveryNameOfEveryListAndPoolLoadsWithItsStructure) {
  int loaded = 0;
  for (const Family& family : Families()) {
    std::set<std::string> wanted;
    for (const std::string& name : Names(family)) {
      const std::string at = name + ": ";
      Level* level = Load(name);
      ASSERT_NE(level, nullptr) << at << "does not load";
      ++loaded;
      wanted.insert(name);
      EXPECT_FALSE(level->pointStart.isNone()) << at << "no start";
      EXPECT_FALSE(level->pointFinish.isNone()) << at << "no finish";
      EXPECT_TRUE(level->hasSpawnPointStart) << at << "no start spawn pose";
      EXPECT_GE(level->spawnpoints.size(), family.sections ? 1u : 3u) << at << "spawnpoints";
      EXPECT_EQ(level->VerifyKeys(), "") << at;
      ASSERT_FALSE(level->cameraPaths.empty()) << at << "no camera path";
      EXPECT_GE(level->cameraPaths.front().points.size(), 2u) << at;
      const bool coins = !IsPortalRun(family) && family.prefix != "Bananas";
      if (coins) {
        EXPECT_FALSE(level->collectableContainers.empty()) << at << "no coins";
      }
      Unload(level);
    }
    // Versions share a folder: the folder holds the names of every version of the prefix.
    std::set<std::string> all;
    for (const Family& other : Families()) {
      if (other.prefix != family.prefix) continue;
      for (const std::string& name : Names(other)) all.insert(name);
    }
    EXPECT_EQ(AuthoredNames(family.folder, family.prefix), all) << family.prefix;
  }
  EXPECT_EQ(loaded, 8 + 4 + 31 + 14 + 21 + 18 + 17 + 19 + 1 + 35 + 34);
}

// The ghosts' folders are named from the prefix: race 1 and banana 1 would share one without.
TEST_F(ModeContentTest, RaceAndBananaLevelsCarryTheirPrefixesAndTheBananas) {
  for (const std::string& prefix : {std::string("race"), std::string("Bananas")}) {
    const Family& family = *std::find_if(Families().begin(), Families().end(),
                                         [&](const Family& f) { return f.prefix == prefix; });
    for (const std::string& name : Names(family)) {
      Level* level = Load(name);
      ASSERT_NE(level, nullptr) << name;
      EXPECT_EQ(level->prefix, prefix) << name;
      size_t bananas = 0;
      for (const auto& container : level->collectableContainers) {
        ASSERT_TRUE(container) << name;
        const bool group1 = container->collectableGroup == CollectableGroups::Group1;
        bananas += group1 ? 1 : 0;
        if (prefix == "race") {
          EXPECT_FALSE(group1) << name << ": coins are group 0";
        }
      }
      if (prefix == "Bananas") {
        EXPECT_GE(bananas, 30u) << name;
        EXPECT_LE(bananas, 60u) << name;
        EXPECT_EQ(bananas, level->collectableContainers.size()) << name << ": only bananas";
        // Every banana lies on the running surface, where a ball rolling by takes it.
        engine::Physics::System().SyncTransforms();
        for (const auto& container : level->collectableContainers) {
          const engine::Vector3 at = container->GetTransform()->GetPosition();
          EXPECT_TRUE(GroundBelow(at)) << name << " " << container->GetGameObject()->GetName();
        }
        // The mode's own choice for the group, as the authoring file's controller gives it.
        const fs::path file = fs::path(VANTU_SOURCE_DIR) / "levels/modes/bananas" /
                              (name + std::string(AUTHORING_EXTENSION));
        Json authored;
        ASSERT_TRUE(engine::JsonRecord::ParseQuietly(
                        engine::Files::ReadAllText(file).value_or(std::string()), authored)
                        .ok)
            << file;
        EXPECT_EQ(authored["controller"]["collectableGroupsTypes"][1], "banana")
            << name << ": the controller's Group1 type";
      }
      Unload(level);
    }
  }
}

// A section ends facing the way it starts and its ground lies between its start and its finish,
// so sections joined in any order run forward. Each pool is then laid end to end with its
// sections sorted by how far they drift to one side, the order that strays furthest, and no
// ground of one section reaches into another's stretch.
TEST_F(ModeContentTest, SectionsTurnNoNetAndEveryPoolChainsForwardInItsWorstOrder) {
  constexpr float TURN_TOLERANCE = 0.5f;  // degrees
  constexpr float SLAB_TOLERANCE = 0.3f;  // metres of ground past the ends
  for (const Family& family : Families()) {
    if (!family.sections) continue;
    std::vector<std::pair<std::string, Extent>> pool;
    for (const std::string& name : Names(family)) {
      Level* level = Load(name);
      ASSERT_NE(level, nullptr) << name;
      pool.emplace_back(name, ExtentOf(*level));
      Unload(level);
      const Extent& e = pool.back().second;
      EXPECT_LT(e.turn, TURN_TOLERANCE) << name << ": ends turned by " << e.turn << " degrees";
      EXPECT_GT(e.finish.z, 5.0f) << name << ": its finish is not ahead of its start";
      EXPECT_LT(e.behind, SLAB_TOLERANCE)
          << name << ": ground " << e.behind << " m behind its start";
      EXPECT_LT(e.beyond, SLAB_TOLERANCE)
          << name << ": ground " << e.beyond << " m past its finish";
    }
    std::sort(pool.begin(), pool.end(),
              [](const auto& a, const auto& b) { return a.second.finish.x > b.second.finish.x; });
    // Laid out in the first start's frame (every heading the same): each section's ground stays
    // in its own stretch along the chain, past the joint before and short of the joint after.
    engine::Vector3 joint(0, 0, 0);
    float drift = 0;
    for (const auto& [name, e] : pool) {
      for (const engine::Vector3& local : e.ground) {
        const float along = joint.z + local.z;
        EXPECT_GE(along, joint.z - SLAB_TOLERANCE) << family.prefix << " chain: " << name;
        EXPECT_LE(along, joint.z + e.finish.z + SLAB_TOLERANCE)
            << family.prefix << " chain: " << name;
        if (along < joint.z - SLAB_TOLERANCE || along > joint.z + e.finish.z + SLAB_TOLERANCE)
          break;
      }
      joint += e.finish;
      drift = std::max(drift, std::abs(joint.x));
    }
    EXPECT_GT(joint.z, 0.0f) << family.prefix;
    RecordProperty(family.prefix + "_v" + std::to_string(family.version) + "_chain_drift",
                   std::to_string(drift));
  }
}

// Portal Run puts the ball back a few metres past a seam's portal: every section opens on flat
// ground as wide as its course.
TEST_F(ModeContentTest, PortalRunSectionsOpenOnFlatGround) {
  constexpr float FLAT = 0.05f;
  for (const Family& family : Families()) {
    if (!IsPortalRun(family)) continue;
    for (const std::string& name : Names(family)) {
      Level* level = Load(name);
      ASSERT_NE(level, nullptr) << name;
      engine::Physics::System().SyncTransforms();
      const OrientedPoint& start = level->pointStart;
      const std::optional<float> base = GroundBelow(start.position);
      ASSERT_TRUE(base) << name << ": no ground at the start";
      for (float along = 0.5f; along <= 8.0f; along += 0.5f) {
        for (float across : {-3.0f, 0.0f, 3.0f}) {
          const engine::Vector3 at = start.TransformPoint({across, 0, along});
          const std::optional<float> y = GroundBelow(at);
          EXPECT_TRUE(y && std::abs(*y - *base) < FLAT)
              << name << ": the ground " << along << " m in, " << across << " m across is "
              << (y ? "not flat" : "missing");
        }
      }
      Unload(level);
    }
  }
}

// The agents steer by the camera paths: points on the running surface with their on-ground flags,
// a step apart from the start to the finish, with a search radius over the whole width; every
// section is at least 10 m wide along its path, and the lead-in's start holds both start grids
// (slots from 6 m left to 6 m right, rows 1.2 m ahead and behind) with a metre to spare.
TEST_F(ModeContentTest, TournamentGuidePathsLieOnWideGroundAndTheLeadInFitsTheGrids) {
  constexpr float HALF_WIDTH = 5.0f;
  for (const Family& family : Families()) {
    if (!IsTournament(family)) continue;
    for (const std::string& name : Names(family)) {
      Level* level = Load(name);
      ASSERT_NE(level, nullptr) << name;
      engine::Physics::System().SyncTransforms();
      const PointsPath& path = level->cameraPaths.front();
      ASSERT_TRUE(path.isOnGround && path.isOnGround->size() == path.points.size()) << name;
      EXPECT_GE(path.calculationRadius, HALF_WIDTH * 2) << name;
      size_t narrow = 0, off = 0, gaps = 0;
      std::string gapAt;
      // From the start to the finish: past the finish the next section's path leads on.
      for (size_t i = 0; i < path.points.size(); ++i) {
        const engine::Vector3& p = path.points[i];
        const bool inside = level->pointStart.InverseTransformPoint(p).z > 0.5f &&
                            level->pointFinish.InverseTransformPoint(p).z < -0.5f;
        if (!inside) continue;
        off += (*path.isOnGround)[i] ? 0 : 1;
        const engine::Vector3& before = path.points[i - 1];
        if (engine::Vec3::Distance(p, before) > path.pointsStep * 1.5f) {
          ++gaps;
          gapAt += " " + std::to_string(engine::Vec3::Distance(p, before)) + " m at point " +
                   std::to_string(i);
        }
        const engine::Vector3 next = path.points[std::min(i + 1, path.points.size() - 1)];
        const engine::Vector3 prev = path.points[i == 0 ? 0 : i - 1];
        engine::Vector3 along = next - prev;
        along.y = 0;
        const engine::Vector3 side = glm::normalize(glm::cross(engine::Vector3(0, 1, 0), along));
        for (float s : {-HALF_WIDTH, HALF_WIDTH}) {
          if (!GroundBelow(p + side * s)) ++narrow;
        }
      }
      EXPECT_EQ(off, 0u) << name << ": guide points off the ground";
      EXPECT_EQ(gaps, 0u) << name << ": the guide path breaks:" << gapAt;
      EXPECT_EQ(narrow, 0u) << name << ": narrower than 10 m";
      if (family.prefix == "races0") {
        for (float across = -7.0f; across <= 7.0f; across += 0.5f) {
          for (float ahead : {-2.2f, 0.0f, 2.2f}) {
            const engine::Vector3 at = level->spawnPointStart.TransformPoint({across, 0, ahead});
            EXPECT_TRUE(GroundBelow(at)) << name << ": no ground for a grid slot at " << across
                                         << " m across, " << ahead << " m ahead";
          }
        }
      }
      Unload(level);
    }
  }
}

// The modes' pickups and the campaign's share one save: no two ids are the same.
TEST_F(ModeContentTest, PickupIdsDifferAcrossTheModesAndTheCampaign) {
  std::vector<std::string> objects;
  std::vector<std::string> pools;
  for (const ObjectName& object : CampaignObjects(LAST_LEVEL, true)) {
    objects.push_back(object.name);
    pools.push_back(object.pool);
  }
  for (const Family& family : Families()) {
    for (const std::string& name : Names(family)) {
      objects.push_back(name);
      pools.emplace_back();
    }
  }
  std::map<int64_t, std::string> owners;
  std::vector<std::string> clashes;
  for (size_t i = 0; i < objects.size(); ++i) {
    Level* level = ResourceHandler::LoadLevel(objects[i], pools[i]);
    ASSERT_NE(level, nullptr) << objects[i];
    std::set<int64_t> own;
    auto note = [&](int64_t id) {
      if (!own.insert(id).second) return;
      const auto [it, added] = owners.emplace(id, objects[i]);
      if (!added) clashes.push_back(std::to_string(id) + ": " + it->second + " and " + objects[i]);
    };
    for (const auto& container : level->collectableContainers) {
      if (container) note(container->uniqueID);
    }
    for (const auto& key : level->collectableKeys) {
      if (key) note(key->uniqueID);
    }
    Unload(level);
  }
  std::string list;
  for (size_t i = 0; i < clashes.size() && i < 20; ++i) list += clashes[i] + "\n";
  EXPECT_TRUE(clashes.empty()) << clashes.size() << " ids shared, the first:\n" << list;
}

}  // namespace
}  // namespace game::testing
