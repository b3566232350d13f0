// The obstacles demo (levels/examples/obstacles-demo.level.json) baked as the level tool bakes it,
// loaded back as the game loads a level and played headless for ten seconds at 1/60 s: what each
// baked obstacle does under real physics.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "src/authoring/AuthoringComponents.h"
#include "src/authoring/LevelBaker.h"
#include "src/authoring/LevelFile.h"
#include "src/foundation/CollectableTypes.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/Single.h"
#include "src/level/Hammer.h"
#include "src/level/Level.h"
#include "src/level/LevelComponents.h"
#include "src/level/MovingPlatform.h"
// push objects and spawners
#include "src/level/ObjectSpawner.h"
#include "src/level/PushObject.h"
#include "src/level/SpawnerObject.h"
// hammer, balance and hinge platforms
#include "engine/math/Quat.h"
#include "engine/mesh/MeshFilter.h"
#include "src/level/BalancePlatform.h"
#include "src/level/Hammer.h"
#include "src/level/HingePlatform.h"
// conveyor, roadblock and trampoline
#include "SourceDir.h"
#include "src/level/Conveyor.h"
#include "src/level/Trampoline.h"
#include "tests/support/TempFolder.h"

namespace game::testing {
namespace {

using engine::Vector3;

constexpr int STEPS = 600;

class ObstaclesDemoScenarioTest : public ::testing::Test {
 protected:
  ObstaclesDemoScenarioTest() {
    Singles::ResetForTests();
    Layers::RegisterNames();
    engine::Resources::RegisterComponent<engine::MeshRenderer>();
    engine::Resources::RegisterComponent<engine::Light>();
    engine::PhysicsComponents::Register();
    LevelComponents::Register();
    AuthoringComponents::Register();
  }
  ~ObstaclesDemoScenarioTest() override {
    engine.reset();
    Singles::ResetForTests();
    engine::Resources::ClearCache();
    engine::Resources::ResetRoots();
  }

  // Bakes the demo into a folder of its own (in an authoring engine that has quit), then loads
  // that template in a fresh engine that runs, at the origin, started.
  void SetUp() override {
    {
      engine::Engine tool;
      tool.RequestQuit();
      LevelFile::ReadResult read = LevelFile::ReadFile(
          std::string(VANTU_SOURCE_DIR) + "/levels/examples/obstacles-demo.level.json");
      ASSERT_TRUE(read.document) << read.error;
      const LevelBakeOutput output = LevelBaker::Bake(*read.document);
      LevelFile::End();
      ASSERT_TRUE(output.ok()) << ::testing::PrintToString(output.errors);
      std::string error;
      ASSERT_TRUE(LevelBaker::Save(output, folder.Path(), error)) << error;
    }
    Singles::ResetForTests();
    engine::Resources::SetRoots({folder.Path(), VANTU_CONTENT_DIR});
    engine::Resources::ClearCache();
    engine = std::make_unique<engine::Engine>();
    level = ResourceHandler::LoadLevel("bake_003_v01", "");
    ASSERT_NE(level, nullptr);
    level->PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
    level->PrepareActiveCollectableKey(0, level->id);
    level->Init({0, 0, 0}, engine::Quaternion(1, 0, 0, 0), true);
    for (int i = 0; i < 10 && !level->initialized; ++i) engine->RunFrame();
    ASSERT_TRUE(level->initialized);
    level->SetEnablePhysics(true);
    level->ResetLevel();
    level->StartLevel();
  }

  template <class T>
  std::vector<T*> Parts() {
    return level->GetGameObject()->GetComponentsInChildren<T>(true);
  }

  // Runs the ten seconds, calling `each` after every frame.
  void Play(const std::function<void(int)>& each) {
    for (int step = 1; step <= STEPS; ++step) {
      engine->RunFrame();
      each(step);
    }
  }

  engine::testing::TempFolder folder;
  std::unique_ptr<engine::Engine> engine;
  Level* level = nullptr;
};

// The distance from p to the polyline through the path's positions.
float DistanceToPath(const std::vector<Vector3>& path, const Vector3& p) {
  float best = std::numeric_limits<float>::max();
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const Vector3 ab = path[i + 1] - path[i];
    const float length2 = glm::dot(ab, ab);
    const float t = length2 > 0 ? std::clamp(glm::dot(p - path[i], ab) / length2, 0.0f, 1.0f) : 0;
    best = std::min(best, glm::distance(p, path[i] + t * ab));
  }
  return best;
}

TEST_F(ObstaclesDemoScenarioTest, MovingPlatformsRideTheirBakedPathsAndReachEveryPose) {
  const std::vector<MovingPlatform*> movers = Parts<MovingPlatform>();
  ASSERT_EQ(movers.size(), 2u);
  struct Track {
    std::vector<Vector3> poses;  // baked, in world space
    std::vector<float> nearest;  // per pose: the closest the body came
    float offPath = 0;           // the farthest the body strayed from the path
  };
  std::vector<Track> tracks(movers.size());
  for (size_t m = 0; m < movers.size(); ++m) {
    ASSERT_GE(movers[m]->path.size(), 2u);
    for (const OrientedPoint& pose : movers[m]->path) {
      tracks[m].poses.push_back(movers[m]->levelLocation.TransformPoint(pose.position));
    }
    tracks[m].nearest.assign(tracks[m].poses.size(), std::numeric_limits<float>::max());
  }
  // The ferry's path as the demo places it: its slab's back edge on the item at z = 30.5, the
  // top centre 2 m further on, 7 m of travel across the gap.
  const auto ferry = std::find_if(tracks.begin(), tracks.end(), [](const Track& track) {
    return std::abs(track.poses.front().x) < 1e-3f;
  });
  ASSERT_NE(ferry, tracks.end());
  EXPECT_LT(glm::distance(ferry->poses.front(), Vector3(0, 0, 32.5f)), 1e-3f);
  EXPECT_LT(glm::distance(ferry->poses.back(), Vector3(0, 0, 39.5f)), 1e-3f);
  Play([&](int) {
    for (size_t m = 0; m < movers.size(); ++m) {
      const Vector3 at = movers[m]->rigidbody->GetPosition();
      Track& track = tracks[m];
      track.offPath = std::max(track.offPath, DistanceToPath(track.poses, at));
      for (size_t i = 0; i < track.poses.size(); ++i) {
        track.nearest[i] = std::min(track.nearest[i], glm::distance(at, track.poses[i]));
      }
    }
  });
  for (size_t m = 0; m < movers.size(); ++m) {
    const MovingPlatform& mover = *movers[m];
    const std::string name = mover.GetGameObject()->GetName() + " " + std::to_string(m);
    EXPECT_LT(tracks[m].offPath, 1e-3f) << name;
    // The demo's legs are linear: a step carries the body (path length / leg time) / 60 along,
    // and a leg's first pose may be a jump it leaves in the same step. So every pose is passed
    // within one step's travel.
    float length = 0;
    for (size_t i = 0; i + 1 < tracks[m].poses.size(); ++i) {
      length += glm::distance(tracks[m].poses[i], tracks[m].poses[i + 1]);
    }
    const float step =
        length / std::min(mover.forwardDuration, mover.backwardsDuration) / 60.0f + 1e-4f;
    EXPECT_LE(*std::max_element(tracks[m].nearest.begin(), tracks[m].nearest.end()), step)
        << name << ::testing::PrintToString(tracks[m].nearest);
  }
}

// --- push objects and spawners ---

// The dropped push box lands and comes to rest on the course with its baked mass, the stack of
// small boxes stands, and each object spawner emits on its own beat (interval 2 s from the
// start, and 2.5 s after a 0.5 s delay).
TEST_F(ObstaclesDemoScenarioTest, PushObjectsSettleAndSpawnersKeepTheirBeat) {
  std::vector<PushBox*> boxes = Parts<PushBox>();
  ASSERT_EQ(boxes.size(), 1u);
  engine::Rigidbody* box = boxes.front()->GetGameObject()->GetComponent<engine::Rigidbody>();
  ASSERT_NE(box, nullptr);
  EXPECT_FLOAT_EQ(box->GetMass(), 1.5f * 1.5f * 1.5f * 1.5f);
  const float startHeight = box->GetPosition().y;
  std::vector<PushSmallBox*> stack = Parts<PushSmallBox>();
  ASSERT_EQ(stack.size(), 12u);

  std::vector<ObjectSpawner*> spawners = Parts<ObjectSpawner>();
  ASSERT_EQ(spawners.size(), 2u);
  // Per spawner: the steps at which one of its objects came alive.
  std::vector<std::vector<int>> spawnSteps(spawners.size());
  std::vector<std::map<const SpawnerObject*, bool>> alive(spawners.size());
  float lowest = startHeight;
  Play([&](int step) {
    lowest = std::min(lowest, box->GetPosition().y);
    for (size_t s = 0; s < spawners.size(); ++s) {
      for (SpawnerObject* object :
           spawners[s]->GetGameObject()->GetComponentsInChildren<SpawnerObject>(true)) {
        bool& was = alive[s][object];
        if (object->isAlive && !was) spawnSteps[s].push_back(step);
        was = object->isAlive;
      }
    }
  });
  // Half the box's 1.5 m above the course top, where it came to rest.
  EXPECT_LT(lowest, startHeight - 0.9f) << "it fell";
  EXPECT_NEAR(box->GetPosition().y, 0.75f, 0.02f);
  EXPECT_LT(glm::length(box->GetVelocity()), 0.05f);
  for (PushSmallBox* cube : stack) {
    EXPECT_GT(cube->GetGameObject()->GetTransform()->GetPosition().y, 0.2f)
        << cube->GetGameObject()->GetName() << " stays on the course";
  }

  for (size_t s = 0; s < spawners.size(); ++s) {
    const ObjectSpawner& spawner = *spawners[s];
    const std::string what = ObjectSpawner::ObjectTypeName(spawner.objectType);
    const std::vector<int>& steps = spawnSteps[s];
    ASSERT_GE(steps.size(), 3u) << what;
    EXPECT_NEAR(steps.front() / 60.0f, spawner.delay, 1.5f / 60) << what;
    for (size_t i = 1; i < steps.size(); ++i) {
      EXPECT_NEAR((steps[i] - steps[i - 1]) / 60.0f, spawner.interval, 1.5f / 60)
          << what << ", spawn " << i;
    }
    // Every slot from the delay on that falls inside the ten seconds.
    EXPECT_EQ(steps.size(), static_cast<size_t>(std::ceil((10 - spawner.delay) / spawner.interval)))
        << what;
  }
}

// --- conveyor, roadblock and trampoline ---

// A dynamic box on the obstacle layer (what the trampoline's trigger relaunches), 1 m wide.
engine::Rigidbody* Crate(const Vector3& position) {
  engine::GameObject* crate = engine::GameObject::Create("Crate");
  crate->SetLayer(Layers::Obstacle);
  crate->GetTransform()->SetPosition(position);
  crate->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
  return crate->AddComponent<engine::Rigidbody>();
}

// The launch pad throws a crate dropped on it straight up at its force; the belt carries one
// along at its speed and stays where it was baked; the roadblock stops a crate slid at it while
// one slid alike down the open lane beside it passes.
TEST_F(ObstaclesDemoScenarioTest, ThePadLaunchesTheBeltCarriesAndTheRoadblockStops) {
  ASSERT_EQ(Parts<Trampoline>().size(), 1u);
  ASSERT_EQ(Parts<Conveyor>().size(), 1u);
  const Trampoline& pad = *Parts<Trampoline>()[0];
  const Conveyor& belt = *Parts<Conveyor>()[0];
  const Vector3 beltHome = belt.rigidBody->GetPosition();
  // Pad at z 147.5, belt from z 151 to 161 with its top at 0.72, roadblock across x -5..0 at
  // z 170.
  engine::Rigidbody* launched = Crate({0, 1.2f, 147.5f});
  engine::Rigidbody* carried = Crate({0, 1.4f, 153});
  engine::Rigidbody* stopped = Crate({-2.5f, 0.5f, 166});
  engine::Rigidbody* passing = Crate({2.5f, 0.5f, 166});
  stopped->SetVelocity({0, 0, 10});
  passing->SetVelocity({0, 0, 10});
  float highest = 0, fastestUp = 0, carriedAtNinety = 0, farthestStopped = 0, farthestPassing = 0;
  float beltDrift = 0;
  Play([&](int step) {
    highest = std::max(highest, launched->GetPosition().y);
    fastestUp = std::max(fastestUp, launched->GetVelocity().y);
    if (step == 90) carriedAtNinety = carried->GetVelocity().z;
    farthestStopped = std::max(farthestStopped, stopped->GetPosition().z);
    farthestPassing = std::max(farthestPassing, passing->GetPosition().z);
    beltDrift = std::max(beltDrift, glm::distance(belt.rigidBody->GetPosition(), beltHome));
  });
  EXPECT_NEAR(fastestUp, pad.force, 0.5f) << "relaunched along the pad's up";
  EXPECT_GT(highest, 3.5f);
  EXPECT_NEAR(carriedAtNinety, belt.speed, 0.3f) << "dragged at the belt's speed";
  EXPECT_LT(beltDrift, 1e-3f) << "the belt itself goes nowhere";
  EXPECT_GT(farthestPassing, 171) << "the open lane lets a crate through";
  EXPECT_LT(farthestStopped, 170 - 0.35f) << "the barrier's near face holds it";
}

// --- hammer, balance and hinge platforms ---

// Degrees between two rotations.
float DegreesBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
  return engine::Quat::Angle(a, b);
}

// Both hammers swing the whole of +-rotationAngle about their up axis and never beyond, each with
// the head collider it asked for; the equal pair shares one mesh. The see-saw tilts under a crate
// dropped on one end, within its limit, and stays on its bearing; the hanging flap swings when a
// crate is slid into it and stays on its hinge.
TEST_F(ObstaclesDemoScenarioTest, HammersSwingBoardsTiltAndTheFlapHangsOnItsHinge) {
  const std::vector<Hammer*> hammers = Parts<Hammer>();
  ASSERT_EQ(hammers.size(), 2u);
  ASSERT_EQ(Parts<BalancePlatform>().size(), 1u);
  ASSERT_EQ(Parts<HingePlatform>().size(), 1u);
  const BalancePlatform& board = *Parts<BalancePlatform>()[0];
  const HingePlatform& flap = *Parts<HingePlatform>()[0];
  const auto mesh = [](const Hammer* h) {
    return h->GetGameObject()->GetComponent<engine::MeshFilter>()->GetSharedMesh();
  };
  EXPECT_EQ(mesh(hammers[0]), mesh(hammers[1]));
  for (const Hammer* h : hammers) {
    EXPECT_EQ(h->colliderCapsule->IsEnabled(), !h->useCylinderCollider);
    EXPECT_EQ(h->colliderCylinder->IsEnabled(), h->useCylinderCollider);
  }

  // The board spans z 88 to 97 around its bearing at z 92.5; the flap hangs at z 98.5.
  const engine::Transform* boardT = board.GetTransform();
  const Vector3 boardHome = boardT->GetPosition();
  const engine::Quaternion boardRest = boardT->GetRotation();
  Crate({0, 1.5f, 96});
  const engine::Transform* plate = flap.platform->GetTransform();
  const float anchorY = 0.25f / flap.platformLenght + 0.5f;
  const Vector3 anchorHome = plate->TransformPoint({0, anchorY, 0});
  const engine::Quaternion plateRest = plate->GetRotation();
  engine::Rigidbody* pusher = Crate({0, 0.6f, 96.5f});
  pusher->SetMass(5);
  pusher->SetVelocity({0, 0, 8});

  std::vector<float> least(hammers.size(), 0), most(hammers.size(), 0);
  std::vector<float> offAxis(hammers.size(), 0);
  float boardTilt = 0, boardDrift = 0, flapSwing = 0, anchorDrift = 0;
  Play([&](int) {
    for (size_t i = 0; i < hammers.size(); ++i) {
      const engine::Quaternion rel = engine::Quat::Inverse(hammers[i]->initialRotation) *
                                     hammers[i]->GetTransform()->GetRotation();
      const float yaw = 2 * std::atan2(rel.y, rel.w) * 180 / 3.14159265f;
      // Any part of the turn about another axis than the rest up axis.
      offAxis[i] = std::max(
          offAxis[i], 2 * std::asin(std::min(1.0f, std::hypot(rel.x, rel.z))) * 180 / 3.14159265f);
      least[i] = std::min(least[i], yaw);
      most[i] = std::max(most[i], yaw);
    }
    boardTilt = std::max(boardTilt, DegreesBetween(boardT->GetRotation(), boardRest));
    boardDrift = std::max(boardDrift, glm::distance(boardT->GetPosition(), boardHome));
    flapSwing = std::max(flapSwing, DegreesBetween(plate->GetRotation(), plateRest));
    anchorDrift =
        std::max(anchorDrift, glm::distance(plate->TransformPoint({0, anchorY, 0}), anchorHome));
  });
  for (size_t i = 0; i < hammers.size(); ++i) {
    SCOPED_TRACE(i);
    const float angle = hammers[i]->rotationAngle;
    EXPECT_GT(most[i], angle - 1);
    EXPECT_LT(least[i], -angle + 1);
    EXPECT_LT(most[i], angle + 0.5f);
    EXPECT_GT(least[i], -angle - 0.5f);
    EXPECT_LT(offAxis[i], 0.1f) << "it turns about its up axis only";
  }
  // The board rests on the course: its loaded end goes down until it meets it (about 3.8
  // degrees for the demo's see-saw).
  EXPECT_GT(boardTilt, 2) << "the crate's end goes down";
  EXPECT_LT(boardTilt, board.platformAngle + 1);
  // Centimetres of give in the joint when the end strikes the course; unhinged it would fall.
  EXPECT_LT(boardDrift, 0.1f) << "the board stays on its bearing";
  EXPECT_GT(flapSwing, 3) << "the crate pushes the flap";
  EXPECT_LT(anchorDrift, 0.05f) << "the flap stays on its hinge";
}

}  // namespace
}  // namespace game::testing
