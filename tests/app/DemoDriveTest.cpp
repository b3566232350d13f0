// The program's headless drive on the demo course: the ball stays on the track the whole time,
// so the demo's screenshots show it there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/demo/DemoCourse.h"
#include "app/demo/DemoDrive.h"
#include "app/demo/DemoRun.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSettings.h"
#include "src/ball/BallTemplates.h"
#include "src/ball/Gameplay.h"
#include "src/foundation/Layers.h"

namespace vantu {
namespace {

constexpr int FRAMES = 60 * 60;

// The slab under the ball; empty when there is none within a small hop.
std::string GroundUnder(const engine::GameObject& ball) {
  constexpr float HOP = 1;
  const auto hit =
      engine::Physics::Raycast(ball.GetTransform()->GetPosition(), engine::Vector3(0, -1, 0),
                               DemoCourse::BALL_RADIUS + HOP, 1u << game::Layers::TerrainStatic);
  return hit ? hit->collider->GetGameObject()->GetName() : std::string();
}

TEST(DemoDriveTest, TheBallStaysOnTheCourseForAMinute) {
  engine::Engine engine;
  engine::Screen::SetSize(1280, 720);
  auto& input = engine.GetOrAddSystem<engine::InputSystem>();
  engine.GetOrAddSystem<engine::PhysicsSystem>();
  game::Layers::RegisterNames();
  game::BallTemplates::Register();
  engine::RenderSettings::Reset();
  DemoCourse::Build(engine.GetLiveScene());
  // As the start-up's step does.
  if (game::Gameplay* gameplay = game::Gameplay::Instance()) gameplay->Init();
  input.PlayScript(DemoDrive());
  engine::GameObject* ball = engine::GameObject::Find(DemoCourse::BALL_NAME);
  auto* run = engine::GameObject::FindObjectOfType<DemoRun>();
  ASSERT_TRUE(ball && run);

  float furthest = 0;
  for (int frame = 1; frame <= FRAMES; ++frame) {
    engine.RunFrame();
    ASSERT_EQ(run->falls, 0) << "frame " << frame;
    furthest = std::max(furthest, ball->GetTransform()->GetPosition().z);
    // The README's picture is frame 300; a plain headless run ends at 720.
    if (frame == 300 || frame == 720 || frame == FRAMES) {
      EXPECT_NE(GroundUnder(*ball), "") << "frame " << frame << ": the ball is off the track at "
                                        << ball->GetTransform()->GetPosition().z << " m";
    }
  }
  // It did roll: the swipes took it well down the first straight.
  EXPECT_GT(furthest, 8);
  engine::Screen::Reset();
}

}  // namespace
}  // namespace vantu
