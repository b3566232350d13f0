// The demo course with the player's ball, driven by recorded swipes: the same input replays the
// same run, pose for pose, bit for bit; and the game camera frames the ball while the swipes go
// through it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "app/demo/DemoCourse.h"
#include "app/demo/DemoRun.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/math/Vec3.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "src/ball/BallTemplates.h"
#include "src/ball/Gameplay.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/ball/input/GameInputProcessor.h"
#include "src/ball/views/SphereManager.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/foundation/Layers.h"

namespace vantu {
namespace {

constexpr int FRAMES = 480;

// A player's session in miniature: a drag up the screen, a swerve to the right, a tap.
engine::InputScript Swipes() {
  engine::InputScript script;
  auto touch = [&script](int frame, engine::InputEventType type, int finger, float x, float y) {
    script.events.push_back(engine::InputEvent::Touch(frame, type, finger, {x, y}, 6));
  };
  touch(5, engine::InputEventType::TouchBegin, 0, 640, 100);
  for (int i = 1; i <= 120; ++i) {
    touch(5 + i, engine::InputEventType::TouchMove, 0, 640 + (i > 90 ? 4.0f * (i - 90) : 0),
          100 + 4.0f * i);
  }
  touch(126, engine::InputEventType::TouchEnd, 0, 760, 580);
  touch(200, engine::InputEventType::TouchBegin, 1, 300, 300);
  touch(202, engine::InputEventType::TouchEnd, 1, 300, 300);
  return script;
}

// The course as the start scene holds it, its hub initialised as the start-up does.
void StartDemo(engine::Engine& engine) {
  game::Layers::RegisterNames();
  game::BallTemplates::Register();
  engine::RenderSettings::Reset();
  DemoCourse::Build(engine.GetLiveScene());
  game::Gameplay* gameplay = game::Gameplay::Instance();
  ASSERT_NE(gameplay, nullptr);
  gameplay->Init();
}

struct Replay {
  uint64_t hash = 14695981039346656037ull;
  engine::Vector3 finalPosition{0};
  engine::InputScript recorded;
};

// FNV-1a over the bytes of the ball's pose after every frame.
void Mix(uint64_t& hash, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) {
    hash ^= bytes[i];
    hash *= 1099511628211ull;
  }
}

Replay Play(engine::InputScript script, bool record) {
  Replay run;
  engine::Engine engine;
  engine::Screen::SetSize(1280, 720);
  auto& input = engine.GetOrAddSystem<engine::InputSystem>();
  engine.GetOrAddSystem<engine::PhysicsSystem>();
  StartDemo(engine);
  input.PlayScript(std::move(script));
  if (record) input.StartRecording();
  engine::GameObject* ball = engine::GameObject::Find(DemoCourse::BALL_NAME);
  EXPECT_NE(ball, nullptr);
  if (!ball) return run;
  for (int i = 0; i < FRAMES; ++i) {
    engine.RunFrame();
    const engine::Transform* t = ball->GetTransform();
    const engine::Vector3 position = t->GetPosition();
    const engine::Quaternion rotation = t->GetRotation();
    Mix(run.hash, &position, sizeof position);
    Mix(run.hash, &rotation, sizeof rotation);
  }
  run.finalPosition = ball->GetTransform()->GetPosition();
  if (record) run.recorded = input.StopRecording();
  engine::Screen::Reset();
  return run;
}

TEST(DemoCourseTest, RecordedSwipesReplayBitForBit) {
  const Replay live = Play(Swipes(), true);
  // The swipes rolled the ball well down the course, so the poses say something.
  EXPECT_GT(live.finalPosition.z, 20);
  ASSERT_FALSE(live.recorded.events.empty());

  const Replay first = Play(live.recorded, false);
  const Replay second = Play(live.recorded, false);
  EXPECT_EQ(first.hash, second.hash);
  EXPECT_EQ(first.hash, live.hash);

  // Without the swerve the run differs: the hash does follow the input.
  engine::InputScript straight = live.recorded;
  std::erase_if(straight.events, [](const engine::InputEvent& e) { return e.position.x > 640; });
  EXPECT_NE(Play(straight, false).hash, first.hash);
}

// Pinned: the player's ball on the demo course under the swipes above, through the whole frame
// loop (input, ball, physics, camera). Ghost replays rely on a run coming out the same, so a
// change of compiler, flags, Bullet or of the ball's rules that moves a bit fails here. When the
// change is meant, take the new value from the failure message, check that the default and asan
// presets agree, and replace it in the same commit, saying why in the message.
constexpr uint64_t DEMO_RUN_HASH = 0x25db627b1fcfda5eull;

TEST(DemoCourseTest, TheBallsRunKeepsItsPinnedHash) {
  const uint64_t hash = Play(Swipes(), false).hash;
  EXPECT_EQ(hash, DEMO_RUN_HASH) << "0x" << std::hex << hash << " (see the comment above)";
}

TEST(DemoCourseTest, TheChaseCameraFramesTheBallAndTheSwipesGoThroughIt) {
  engine::Engine engine;
  engine::Screen::SetSize(1280, 720);
  auto& input = engine.GetOrAddSystem<engine::InputSystem>();
  engine.GetOrAddSystem<engine::PhysicsSystem>();
  StartDemo(engine);
  input.PlayScript(Swipes());
  game::SphereManager pool;
  pool.Init();
  game::VisualSphereView* view = pool.GetSphereView(game::VantuSphereModels::Cat);
  auto* run = engine::GameObject::FindObjectOfType<DemoRun>();
  if (run) run->currentView = [&view] { return view; };
  engine::GameObject* ball = engine::GameObject::Find(DemoCourse::BALL_NAME);
  game::CameraOperator* cameraOperator = game::CameraOperator::Instance();
  ASSERT_NE(ball, nullptr);
  ASSERT_NE(cameraOperator, nullptr);
  const engine::Camera* camera = cameraOperator->theCamera.Get();
  EXPECT_EQ(ball->GetComponent<game::GameInputProcessor>()->mainCamera.Get(), camera)
      << "swipes are projected through the operator's camera";

  engine.RunFrame();
  EXPECT_EQ(cameraOperator->currentMode, game::CameraOperator::Mode::game);
  EXPECT_TRUE(cameraOperator->isActive);
  engine::Vector3 swerveStart{0};
  engine::Vector3 right{0};
  for (int frame = 1; frame < FRAMES; ++frame) {
    engine.RunFrame();
    const engine::Vector3 at = ball->GetTransform()->GetPosition();
    // The run's skin changes under the rolling ball, as a start target would change it.
    if (frame == 60) {
      ASSERT_TRUE(pool.UseSkinForRun("Bling", view));
    }
    if (frame == 96) {
      swerveStart = at;
      right = camera->GetTransform()->Right();
    }
    if (frame < 30) continue;
    EXPECT_EQ(cameraOperator->currentMode, game::CameraOperator::Mode::game) << frame;
    const engine::Vector3 seen = camera->WorldToViewportPoint(at);
    EXPECT_GT(seen.z, 4) << frame << ": in front of the camera, at least its distance away";
    EXPECT_LT(seen.z, 16) << frame;
    EXPECT_TRUE(seen.x > 0.3f && seen.x < 0.7f && seen.y > 0.2f && seen.y < 0.8f)
        << frame << ": framed near the middle (" << seen.x << ", " << seen.y << ")";
  }
  // The ball wears the view it was given, which follows it.
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->ShownView(), view);
  EXPECT_EQ(view->GetTransform()->GetPosition(), ball->GetTransform()->GetPosition());
  EXPECT_EQ(view->GetGameObject()->GetName(), "[SphereView] Game");
  EXPECT_EQ(view->GetSphereModel(), game::VantuSphereModels::Bling);
  EXPECT_EQ(pool.GetCounts().parked, 1) << "the first skin's view went back to the pool";
  // The swerve drags to the right of the screen: the ball went to the camera's right.
  const engine::Vector3 moved = ball->GetTransform()->GetPosition() - swerveStart;
  EXPECT_GT(engine::Vec3::Dot(moved, right), 1);
  engine::Screen::Reset();
}

}  // namespace
}  // namespace vantu
