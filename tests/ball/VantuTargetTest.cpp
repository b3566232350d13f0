/*
 * Checks the values a new ball record starts with and the comparison that orders balls by
 * progress. The comparison is used both through a sort and directly, since the sort alone wouldn't
 * show its exact results of -1, 0 and 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/ball/body/VantuTarget.h"

namespace game {
namespace {

TEST(VantuTarget, ANewRecordIsABallOnTheGroundInNormalMode) {
  engine::Engine engine;
  auto* record = engine::GameObject::Create("ball")->AddComponent<VantuTarget>();
  EXPECT_EQ(record->stateAir, VantuTarget::StatesAir::GROUND);
  EXPECT_EQ(record->groundType, VantuTarget::GroundType::TERRAIN);
  EXPECT_EQ(record->currentPhysicsMode, PhysicalSphere::PhysicsMode::normal);
  EXPECT_FLOAT_EQ(record->jetpackChargeTimeLeft, 0.5f);
  EXPECT_FLOAT_EQ(record->jetpackChargeTotalTime, 0.5f);
  EXPECT_FLOAT_EQ(record->inRaceFinishTime, -1);
  EXPECT_EQ(record->JetpackActivationType,
            PhysicalSphereJetpackActuator::JetpackActivationType::old);
  EXPECT_TRUE(record->playerName.empty());
  EXPECT_FALSE(record->physicalSphere);
  EXPECT_FALSE(record->powerBomb);
}

// The order is null, then NaN, then rising progress, with two nulls or two NaNs equal. NaN needs
// its own rank: plain comparisons with it are all false, which would make it equal to both 0.1 and
// 0.9 and break the consistent ordering std::stable_sort requires.
TEST(VantuTarget, SortingByProgressPutsMissingBallsFirst) {
  engine::Engine engine;
  auto make = [](float progress) {
    auto* record = engine::GameObject::Create("ball")->AddComponent<VantuTarget>();
    record->levelStartToFinishProgress = progress;
    return record;
  };
  VantuTarget* far = make(0.9f);
  VantuTarget* near = make(0.1f);
  VantuTarget* lost = make(std::numeric_limits<float>::quiet_NaN());
  VantuTarget* mid = make(0.5f);
  std::vector<const VantuTarget*> balls = {far, nullptr, near, mid, lost, nullptr};
  std::stable_sort(balls.begin(), balls.end(), [](const VantuTarget* x, const VantuTarget* y) {
    return VantuTarget::CompareStartToFinishProgress(x, y) < 0;
  });
  const std::vector<const VantuTarget*> expected = {nullptr, nullptr, lost, near, mid, far};
  EXPECT_EQ(balls, expected);

  EXPECT_EQ(VantuTarget::CompareStartToFinishProgress(nullptr, nullptr), 0);
  EXPECT_EQ(VantuTarget::CompareStartToFinishProgress(nullptr, near), -1);
  EXPECT_EQ(VantuTarget::CompareStartToFinishProgress(near, nullptr), 1);
  EXPECT_EQ(VantuTarget::CompareStartToFinishProgress(mid, mid), 0);
  EXPECT_EQ(VantuTarget::CompareStartToFinishProgress(far, mid), 1);
  EXPECT_EQ(VantuTarget::CompareStartToFinishProgress(lost, near), -1);
  EXPECT_EQ(VantuTarget::CompareStartToFinishProgress(lost, lost), 0);
}

}  // namespace
}  // namespace game
