// Camera paths sampled from curves in a real headless world: how many samples a length gives and
// where they fall, the samples kept in the level's space, the ground flags over a gap (a ray, then
// a sphere; trigger volumes never count), the log line, and the refused step.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/BezierCurveComponent.h"
#include "engine/physics/BoxCollider.h"
#include "src/level/CameraPath.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

using engine::Vector3;

class CameraPathTest : public LevelScene {
 public:
  static Json Vec(const Vector3& v) { return Json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

  // A path object whose curve runs straight along z at height 1 from z = 0 to z = length, its
  // handles a third of the way along (with bend, the middle handles swing sideways), and a helper
  // child that sampling must remove.
  static Json Path(float length, float step, float bend = 0) {
    const float third = length / 3;
    return Json{{"name", "Path"},
                {"components",
                 {{{"type", "BezierCurve"},
                   {"points",
                    {{{"position", Vec({0, 1, 0})},
                      {"handle1", Vec({0, 0, -third})},
                      {"handle2", Vec({bend, 0, third})}},
                     {{"position", Vec({0, 1, length})},
                      {"handle1", Vec({bend, 0, -third})},
                      {"handle2", Vec({0, 0, third})}}}}},
                  {{"type", "CameraPath"}, {"level", Ref(".")}, {"pointsStep", step}}}},
                {"children", {{{"name", "Handle marker"}}}}};
  }

  // A level whose start point is at (5, 0, 0), so the loader places it 5 m to the left: level
  // space and the world differ.
  // Each call writes a template of its own: the catalogue keeps what it loaded once.
  CameraPath* Load(const Json& path) {
    const std::string name = "path" + std::to_string(++loads);
    WriteLevel(name, {{"id", 1}, {"pointStart", Pose({5, 0, 0})}}, Json::array({path}));
    level = LoadAndInit(name);
    if (!level || !RunUntilLoaded(*level)) return nullptr;
    engine::Transform* found = level->GetTransform()->Find("Path");
    return found ? found->GetGameObject()->GetComponent<CameraPath>() : nullptr;
  }

  // A static slab whose top is at height 0 over z in [from, to].
  static void Ground(float from, float to) {
    engine::GameObject* slab = engine::GameObject::Create("Ground");
    slab->GetTransform()->SetPosition({-5, -0.5f, (from + to) / 2});
    slab->AddComponent<engine::BoxCollider>()->SetSize({10, 1, to - from});
  }

  Level* level = nullptr;
  int loads = 0;
};

TEST_F(CameraPathTest, ACurveGivesBothEndsAndAnInnerSampleEveryStepBeforeTheLastStep) {
  struct Case {
    float length;
    float step;
    float bend;
    size_t samples;
  };
  const Case cases[] = {
      {10, 0.5f, 0, 21},                         // 19 inner points
      {10.3f, 0.5f, 0, 21},                      // the remainder is left to the end point
      {12, 1, 0, 13},       {1.2f, 0.5f, 0, 3},  // one inner point
      {0.9f, 0.5f, 0, 2},                        // shorter than two steps: the ends only
      {0, 0.5f, 0, 2},
  };
  for (const Case& c : cases) {
    CameraPath* path = Load(Path(c.length, c.step, c.bend));
    ASSERT_NE(path, nullptr) << c.length;
    ASSERT_TRUE(path->InitPointsPath()) << c.length;
    EXPECT_NEAR(path->length, c.length, 1e-3f);
    ASSERT_EQ(path->points.size(), c.samples) << c.length << " / " << c.step;
    // Samples along the straight curve sit a step apart; the last one is the end.
    for (size_t i = 0; i + 1 < path->points.size(); ++i) {
      EXPECT_NEAR(path->points[i].z, c.step * static_cast<float>(i), 2e-3f)
          << c.length << " sample " << i;
    }
    EXPECT_NEAR(path->points.back().z, c.length, 1e-4f);
    level->Destroy();
    Step();
  }
}

TEST_F(CameraPathTest, TheLevelGetsThePathInItsOwnSpaceAndTheCurveAndHelpersAreGone) {
  CameraPath* path = Load(Path(10, 0.5f, 4));
  ASSERT_NE(path, nullptr);
  ASSERT_NE(path->curve.Get(), nullptr);
  path->calculationRadius = 30;
  log.Clear();
  ASSERT_TRUE(path->InitPointsPath());

  ASSERT_EQ(level->cameraPaths.size(), 1u);
  const PointsPath& sampled = level->cameraPaths[0];
  EXPECT_EQ(sampled.points.size(), path->points.size());
  EXPECT_EQ(sampled.isOnGround->size(), path->points.size());
  EXPECT_FLOAT_EQ(sampled.length, path->length);
  EXPECT_GT(sampled.length, 10) << "a bent curve is longer than its chord";
  EXPECT_EQ(sampled.pointsStep, 0.5f);
  EXPECT_EQ(sampled.calculationRadius, 30);
  // The level stands at x = -5: level space is 5 m to the right of the world.
  for (size_t i = 0; i < sampled.points.size(); ++i) {
    EXPECT_NEAR(glm::length(sampled.points[i] - (path->points[i] + Vector3(5, 0, 0))), 0, 1e-4f);
  }
  // Equal spacing along the bent curve.
  for (size_t i = 1; i + 1 < path->points.size(); ++i) {
    EXPECT_NEAR(glm::length(path->points[i] - path->points[i - 1]), 0.5f, 0.02f) << i;
  }

  EXPECT_EQ(path->GetGameObject()->GetComponent<engine::BezierCurveComponent>(), nullptr);
  EXPECT_EQ(path->curve.Get(), nullptr);
  EXPECT_EQ(path->GetTransform()->GetChildCount(), 0);

  bool logged = false;
  const std::regex line(R"(CameraPath points: \d+\. Generation took: \d+\.\d\d s)");
  for (const engine::LogEntry& entry : log.Entries()) {
    if (std::regex_match(entry.message, line)) {
      logged = entry.message.starts_with(
          "CameraPath points: " + std::to_string(path->points.size()) + ".");
    }
  }
  EXPECT_TRUE(logged);
}

TEST_F(CameraPathTest, SamplesOverAGapDeeperThanTheProbeAreOffGroundUnlessAnEdgeIsWithinTheSphere) {
  Ground(-1, 4);
  Ground(8, 13);
  // A trigger volume filling the gap is not ground.
  engine::GameObject* volume = engine::GameObject::Create("Volume");
  volume->GetTransform()->SetPosition({-5, 0, 6});
  auto* trigger = volume->AddComponent<engine::BoxCollider>();
  trigger->SetSize({10, 4, 4});
  trigger->SetIsTrigger(true);

  CameraPath* path = Load(Path(12, 0.5f));
  ASSERT_NE(path, nullptr);
  ASSERT_TRUE(path->InitPointsPath());
  const PointsPath& sampled = level->cameraPaths.at(0);
  struct Case {
    float z;
    bool onGround;
  };
  const Case cases[] = {
      {0, true},     {2, true},  {4.5f, true},  // the ray misses, the sphere meets the edge
      {5.5f, false}, {6, false}, {6.5f, false}, {7.5f, true}, {10, true}, {12, true},
  };
  for (const Case& c : cases) {
    const size_t i = static_cast<size_t>(std::lround(c.z / 0.5f));
    ASSERT_LT(i, sampled.isOnGround->size());
    EXPECT_NEAR(path->points[i].z, c.z, 1e-3f);
    EXPECT_EQ((*sampled.isOnGround)[i], c.onGround) << "at z = " << c.z;
  }
}

TEST_F(CameraPathTest, AStepThatIsNotAboveZeroIsRefusedNamingThePath) {
  const float steps[] = {0, -0.5f, std::numeric_limits<float>::quiet_NaN()};
  for (float step : steps) {
    CameraPath* path = Load(Path(10, 0.5f));
    ASSERT_NE(path, nullptr) << step;
    path->pointsStep = step;
    log.Clear();
    EXPECT_FALSE(path->InitPointsPath()) << step;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[CameraPath] Path")) << step;
    EXPECT_TRUE(level->cameraPaths.empty()) << step;
    EXPECT_NE(path->curve.Get(), nullptr) << "nothing is removed: " << step;
    level->Destroy();
    Step();
  }
}

TEST_F(CameraPathTest, APathWithoutACurveGetsOneWhenCreated) {
  CameraPath* path =
      Load(Json{{"name", "Path"}, {"components", {{{"type", "CameraPath"}, {"level", Ref(".")}}}}});
  ASSERT_NE(path, nullptr);
  EXPECT_NE(path->GetGameObject()->GetComponent<engine::BezierCurveComponent>(), nullptr);
  EXPECT_EQ(path->curve.Get(), path->GetGameObject()->GetComponent<engine::BezierCurveComponent>());
  EXPECT_EQ(path->GetLevel(), level);
}

}  // namespace
}  // namespace game::testing
