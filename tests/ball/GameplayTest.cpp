// The gameplay hub on an instance of its template: the links the template makes, loading and the
// hub's own switches, every forwarded event through real contacts (once, with or without the
// collider, never while deactivated), the fall watcher's death, respawns with and without a goal
// ball, and the ball's report.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "src/ball/BallTemplates.h"
#include "src/ball/Gameplay.h"
#include "src/ball/body/PushObjectEvents.h"
#include "src/ball/body/VantuFallDistanceReset.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/ball/camera/GameCameraPoseProvider.h"
#include "src/ball/camera/GoalBall.h"
#include "src/ball/input/GameInputProcessor.h"
#include "src/ball/views/SphereManager.h"
#include "src/ball/views/VisualSphereGameController.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/foundation/Layers.h"
#include "src/foundation/TimeUtils.h"

namespace game {
namespace {

using engine::Collider;
using engine::GameObject;
using engine::Vector3;

// The hub is tested on an instance of the registered template. The engine member is constructed
// before the constructor's body registers layers and templates, and is still alive in the
// destructor's body.
class GameplayTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  Gameplay* hub = nullptr;
  PhysicalSphere* ball = nullptr;

  GameplayTest() {
    Layers::RegisterNames();
    BallTemplates::Register();
  }
  ~GameplayTest() override {
    // The goal ball is a static reference to a transform of this engine's scene, so it is cleared
    // before the engine goes.
    GoalBall::Set(nullptr);
    // Activating and pausing the hub change the time scale, which the next test should find at 1.
    TimeUtils::SetTimeScale(1);
  }

  // An instance of the template as the start-up makes it.
  Gameplay* MakeHub(bool standAlone = false) {
    const GameObject* blueprint = engine::Resources::LoadTemplate(BallTemplates::GAME);
    // The function returns a value, so gtest's ASSERT macros, which need a void function, can't be
    // used here.
    EXPECT_NE(blueprint, nullptr);
    GameObject* game = engine::Instantiate(blueprint);
    game->SetName("Game");
    hub = game->GetComponent<Gameplay>();
    // The mode has to be set before the first frame, because that is when the hub's start runs and
    // acts on it.
    hub->SetStandaloneMode(standAlone);
    ball = hub->physicalSphere.Get();
    return hub;
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }

  static GameObject* Floor() {
    GameObject* floor = GameObject::Create("floor");
    floor->SetLayer(Layers::TerrainStatic);
    // A box one unit high centred at -0.5 has its top at y = 0, so a ball placed at y = 0.5 is
    // just above or on it.
    floor->GetTransform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
    return floor;
  }

  // The tag also serves as the object's name. The box reaches one unit to each side, so a ball
  // placed at the same point is well inside.
  static GameObject* Trigger(const Vector3& at, const char* tag) {
    GameObject* go = GameObject::Create(tag);
    go->SetTag(tag);
    go->GetTransform()->SetPosition(at);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({2, 2, 2});
    box->SetIsTrigger(true);
    return go;
  }

  // Puts the ball somewhere, at rest, and lets physics look at it.
  void PlaceBall(const Vector3& at, int steps = 2) {
    ball->SetToPositionAndOrientation(OrientedPoint(at, engine::Quat::IDENTITY));
    ball->Reset();
    Frames(steps);
  }

  // The hub loaded and active, its ball on the floor.
  void Running() {
    Floor();
    MakeHub();
    hub->Init();
    Frames();
    hub->Activate();
    PlaceBall({0, 0.5f, 0});
  }
};

// No frame is run here, so all these links have to hold as soon as the template is instantiated.
// Each reference between the pieces must point into the copy; one still pointing into the template
// would drive a ball that isn't in the scene.
TEST_F(GameplayTest, TheTemplatesInstanceLinksItsOwnPieces) {
  MakeHub();
  GameObject* game = hub->GetGameObject();
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->GetGameObject()->GetTransform()->GetParent(), game->GetTransform());
  EXPECT_TRUE(ball->GetGameObject()->GetScene()->IsLive()) << "the copy's ball, not the template's";
  // Ball, hub and camera share a single target record: the ball's own component.
  EXPECT_EQ(ball->vantuTarget.Get(), hub->mainVantuTarget.Get());
  EXPECT_EQ(hub->mainVantuTarget->GetGameObject(), ball->GetGameObject());
  CameraOperator* cameraOperator = hub->GetCameraOperator();
  ASSERT_NE(cameraOperator, nullptr);
  EXPECT_EQ(cameraOperator->GetTransform()->GetParent(), game->GetTransform());
  ASSERT_TRUE(cameraOperator->theCamera);
  EXPECT_EQ(cameraOperator->theCamera->GetTransform()->GetParent(), cameraOperator->GetTransform());
  EXPECT_EQ(cameraOperator->vantuTarget.Get(), hub->mainVantuTarget.Get());
  EXPECT_EQ(ball->inputProcessor->mainCamera.Get(), cameraOperator->theCamera.Get())
      << "swipes go through the game camera";
  ASSERT_TRUE(hub->cameraVantusphereUITransition && hub->cameraVantusphereUIFinal);
  EXPECT_EQ(hub->cameraVantusphereUITransition->GetGameObject()->GetLayer(),
            Layers::VantuSphereUITransition);
  EXPECT_EQ(hub->cameraVantusphereUIFinal->GetGameObject()->GetLayer(), Layers::VantuSphereUIFinal);
  EXPECT_EQ(Gameplay::Instance(), hub);
  EXPECT_EQ(VantuFallDistanceReset::gameplay, hub) << "the hub hears the fall watcher";
  EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
}

// The event waits for whichever comes last, the call to Init or the hub's start. Listeners added
// before Init therefore never miss it.
TEST_F(GameplayTest, InitRaisesOnLoadedOnceTheStartHasRun) {
  // A new object: in the frame its start runs, not inside Init.
  MakeHub();
  int loaded = 0;
  hub->AddOnLoaded([&] { ++loaded; });
  hub->Init();
  EXPECT_EQ(loaded, 0);
  Frames();
  EXPECT_TRUE(hub->started);
  EXPECT_EQ(loaded, 1);
  Frames(3);
  EXPECT_EQ(loaded, 1) << "once per Init";
  EXPECT_EQ(hub->GetVantuTarget()->physicalSphere.Get(), ball) << "the record knows its body";

  // Started already: inside Init itself.
  hub->Init();
  EXPECT_EQ(loaded, 2);
  // Init deactivates the ball.
  hub->Activate();
  EXPECT_TRUE(ball->IsActive());
  // Calling Init on a running hub also takes back its activation, so the caller has to activate it
  // again.
  hub->Init();
  EXPECT_FALSE(hub->isActivated);
  EXPECT_FALSE(ball->IsActive());
}

// The hub hooks static events, which outlive it. A second activation must not hook twice, and a
// second deactivation must not unhook more than was added.
TEST_F(GameplayTest, ActivateAndDeactivateAreIdempotent) {
  MakeHub();
  Frames();
  // The ball's event may already have other listeners, so the check is relative to this count; the
  // explosion event is expected to have the hub alone.
  const size_t before = PhysicalSphere::OnSphereFirstTouch.Count();
  // A slowed scale left over from elsewhere, so that the reset to 1 can be seen.
  TimeUtils::SetTimeScale(0.25f);
  hub->Activate();
  EXPECT_EQ(engine::Time::TimeScale(), 1) << "activation runs the game at full speed";
  hub->Activate();
  EXPECT_EQ(PhysicalSphere::OnSphereFirstTouch.Count(), before + 1) << "hooked once";
  EXPECT_EQ(PushObjectEvents::OnPushObjectExplosion.Count(), 1u);
  hub->Deactivate();
  hub->Deactivate();
  EXPECT_EQ(PhysicalSphere::OnSphereFirstTouch.Count(), before);
  EXPECT_EQ(PushObjectEvents::OnPushObjectExplosion.Count(), 0u);
  EXPECT_FALSE(ball->IsActive());
}

// The ball is taken to one tagged trigger after another, and the matching hub event must fire
// exactly once. Some events pass the collider on and others drop it, so each case brings its own
// way to listen.
TEST_F(GameplayTest, EveryContactIsForwardedOnceWithOrWithoutItsCollider) {
  Running();
  struct Case {
    const char* tag;
    std::function<void(Gameplay&, int&, Collider*&)> listen;
    bool dropsCollider;
  };
  // These helpers hide the two event signatures behind one call. The closures keep a reference to
  // the hub's event, which is valid as long as the hub exists.
  auto withCollider = [](engine::OwnedEvent<Gameplay, Collider*>& event) {
    return [&event](Gameplay&, int& count, Collider*& seen) {
      event.Add([&count, &seen](Collider* c) {
        ++count;
        seen = c;
      });
    };
  };
  auto without = [](engine::OwnedEvent<Gameplay>& event) {
    return [&event](Gameplay&, int& count, Collider*&) { event.Add([&count] { ++count; }); };
  };
  const Case cases[] = {
      {"Spawnpoint", withCollider(hub->OnSpawnpointReached), false},
      {"Finish", without(hub->OnFinishReached), true},
      {"Start", without(hub->OnStartReached), true},
      {"BonusLevel", without(hub->OnBonusLevelReached), true},
      {"Collectable", withCollider(hub->OnCollectableReached), false},
      {"LevelKey", withCollider(hub->OnKeyReached), false},
      {"CoinChestTarget", withCollider(hub->OnCoinChestTargetReached), false},
      {"RVTicket", withCollider(hub->OnRVTicketReached), false},
      {"CoinPot", withCollider(hub->OnCoinPotEnter), false},
      {"SlotMachine", withCollider(hub->OnSlotMachineEnter), false},
      {"SeasonItem", withCollider(hub->OnSeasonItemReached), false},
      {"SeasonPack", withCollider(hub->OnSeasonPackEnter), false},
      {"PickGameCards", withCollider(hub->OnPickGameCardsEnter), false},
  };
  // The listeners stay subscribed: their counters must outlive the loop.
  std::vector<int> counts(std::size(cases), 0);
  // Both vectors get their full size up front and never grow, because the listeners hold
  // references to their elements.
  std::vector<Collider*> seens(std::size(cases), nullptr);
  int index = 0;
  for (const Case& c : cases) {
    const size_t k = static_cast<size_t>(index);
    // Stops are 20 units apart and the boxes 2 wide, so the ball touches one trigger at a time.
    // The first lies at x = 20 and the thirteenth at 260. Stops past x = 200 are beyond the floor,
    // which doesn't matter for the two frames the ball spends there.
    const Vector3 at(20.0f * static_cast<float>(++index), 0.5f, 0);
    GameObject* trigger = Trigger(at, c.tag);
    int& count = counts[k];
    Collider*& seen = seens[k];
    c.listen(*hub, count, seen);
    hub->Activate();  // a second activation must not double the forwarders
    PlaceBall(at);
    EXPECT_EQ(count, 1) << c.tag;
    if (!c.dropsCollider) {
      EXPECT_EQ(seen, trigger->GetComponent<engine::BoxCollider>()) << c.tag;
    }
    // Back to the origin, so the ball has left this trigger before the next one is made.
    PlaceBall({0, 0.5f, 0});
  }

  // The exits of the areas with one.
  struct Exit {
    const char* tag;
    engine::OwnedEvent<Gameplay, Collider*>* event;
  };
  for (const Exit& e :
       {Exit{"CoinPot", &hub->OnCoinPotExit}, Exit{"SlotMachine", &hub->OnSlotMachineExit},
        Exit{"SeasonPack", &hub->OnSeasonPackExit},
        Exit{"PickGameCards", &hub->OnPickGameCardsExit}}) {
    // The index runs on from the loop above, so the exits get fresh places from x = 280 and don't
    // overlap the earlier triggers.
    const Vector3 at(20.0f * static_cast<float>(++index), 0.5f, 0);
    Trigger(at, e.tag);
    int exits = 0;
    e.event->Add(hub, [&exits](Collider*) { ++exits; });
    PlaceBall(at);
    // The first placement enters the area and this one leaves it, which is what raises the exit.
    PlaceBall({0, 0.5f, 0});
    EXPECT_EQ(exits, 1) << e.tag;
    // The counter is a local of this loop turn, so its listener has to go before the turn ends; it
    // was added under the hub as owner for this.
    e.event->RemoveAll(hub);
  }
}

// Three events that don't come from triggers: the first swipe, a collision with its body, and an
// explosion with its place and radius.
TEST_F(GameplayTest, TheFirstSwipeCollisionsAndExplosionsComeThroughTheHub) {
  Running();
  int starts = 0;
  int collisions = 0;
  engine::Rigidbody* body = nullptr;
  Vector3 where;
  float radius = 0;
  hub->OnSphereStart.Add([&] { ++starts; });
  hub->OnSphereCollision.Add([&](const engine::Collision&, engine::Rigidbody* b) {
    ++collisions;
    body = b;
  });
  hub->OnPushObjectExplosion.Add([&](Vector3 p, float r) {
    where = p;
    radius = r;
  });
  hub->SetInteractable(true);
  // The swipe is written straight into the processor's container, so no finger or screen scaling
  // is involved.
  ball->inputProcessor->inputContainer += engine::Vector2(0, 40);
  Frames(2);
  EXPECT_EQ(starts, 1);
  // Dropped from a height of 3 with 60 frames to land. The number of bounces isn't fixed, hence at
  // least one collision.
  PlaceBall({0, 3, 0}, 60);
  EXPECT_GE(collisions, 1) << "landing on the floor";
  EXPECT_EQ(body, ball->GetComponent<engine::Rigidbody>());
  PushObjectEvents::FireOnPushObjectExplosion({1, 2, 3}, 4.5f);
  EXPECT_EQ(where, Vector3(1, 2, 3));
  EXPECT_EQ(radius, 4.5f);
}

// The first half enters areas whose tags the ball doesn't report, the second half has real sources
// but a deactivated hub. One counter serves all listeners, as each of them must stay silent.
TEST_F(GameplayTest, NothingIsForwardedWhileDeactivatedOrFromSourcesThatNeverFire) {
  Running();
  int events = 0;
  for (engine::OwnedEvent<Gameplay, Collider*>* event :
       {&hub->OnSpawnpointReached, &hub->OnCheckpointReached, &hub->OnCheckpointV2Reached,
        &hub->OnTutorialReached}) {
    event->Add([&events](Collider*) { ++events; });
  }
  hub->OnBowlingPinActivate.Add([&events] { ++events; });
  hub->OnPushObjectExplosion.Add([&events](Vector3, float) { ++events; });
  Trigger({40, 0.5f, 0}, "Checkpoint");
  Trigger({60, 0.5f, 0}, "Tutorial");
  PlaceBall({40, 0.5f, 0});
  PlaceBall({60, 0.5f, 0});
  EXPECT_EQ(events, 0) << "the ball has no such triggers";
  hub->Deactivate();
  Trigger({80, 0.5f, 0}, "Spawnpoint");
  // Deactivating the hub has switched the ball off. It is switched on again so that the contact
  // does happen, and the silence is due to the hub having unhooked.
  ball->SetActive(true);
  PlaceBall({80, 0.5f, 0});
  PushObjectEvents::FireOnPushObjectExplosion({0, 0, 0}, 1);
  EXPECT_EQ(events, 0);
}

// There is no floor here, so Running isn't used: the ball has to keep falling until the watcher
// declares a fall.
TEST_F(GameplayTest, TheFallWatchersDeclaredFallIsTheHubsDeath) {
  MakeHub();
  hub->Init();
  Frames();
  hub->Activate();
  int deaths = 0;
  hub->OnSphereDeath.Add([&] { ++deaths; });
  PlaceBall({0, 100, 0}, 1);
  // The loop ends with the first death and gives up after 400 frames, so a watcher that never
  // reports fails the test instead of hanging it.
  for (int i = 0; i < 400 && deaths == 0; ++i) Frames();
  EXPECT_EQ(deaths, 1);
}

// Listeners of the respawn event may read the ball and its view straight away, so both have to be
// in place before the event is raised.
TEST_F(GameplayTest, RespawnPutsBallCameraAndViewBackThenTellsListeners) {
  Running();
  SphereManager pool;
  pool.Init();
  VisualSphereView* view = pool.GetSphereView(VantuSphereModels::Cat);
  hub->SetVisualSphereGameController(SphereManager::PrepareForGame(view));
  EXPECT_EQ(hub->GetVantuTarget()->visualSphereController.Get(),
            hub->GetVisualSphereGameController());
  EXPECT_TRUE(view->GetGameObject()->IsActiveSelf()) << "shown";
  hub->EnableCamera(true);
  hub->SetCameraMode(CameraOperator::Mode::game);
  const OrientedPoint pose(Vector3(5, 0.5f, 5), engine::Quat::Euler(0, 90, 0));
  hub->SetSpawnPoint(pose);
  Vector3 ballAtRespawn;
  engine::Quaternion headingAtRespawn;
  // The values are copied inside the listener, as a check after the call would also pass if the
  // view were only turned after the event.
  hub->OnSphereRespawned.Add([&] {
    ballAtRespawn = ball->GetTransform()->GetPosition();
    headingAtRespawn = view->headingContainer->GetTransform()->GetLocalRotation();
  });
  hub->Respawn(5);
  EXPECT_EQ(ballAtRespawn, pose.position);
  // The spawn pose has a yaw of 90 degrees, which turns forward from +z to +x.
  EXPECT_TRUE(engine::Quat::Equal(headingAtRespawn, engine::Quat::LookRotation(Vector3(1, 0, 0))))
      << "the view took the new pose at once";
  EXPECT_TRUE(engine::Quat::Equal(hub->GetSpawnPoint().rotation, pose.rotation));

  // In a goal-ball match the ball comes back facing the goal ball, and keeps that pose.
  GameObject* goal = GameObject::Create("THEBALL");
  goal->GetTransform()->SetPosition({5, 0.5f, -20});
  GoalBall::Set(goal->GetTransform());
  hub->Respawn(5);
  // The ball respawns at (5, 0.5, 5) and the goal ball is at (5, 0.5, -20), so the direction
  // between them is -z. It replaces the yaw of 90 in the stored spawn point as well.
  const engine::Quaternion facing = engine::Quat::LookRotation(Vector3(0, 0, -1));
  EXPECT_TRUE(engine::Quat::Equal(hub->GetSpawnPoint().rotation, facing));
  EXPECT_TRUE(engine::Quat::Equal(ball->GetTransform()->GetRotation(), facing));

  // The half respawn hides the view; the full one with a position then starts the arrival tween
  // and switches on the transition camera.
  hub->RespawnHalf(0);
  EXPECT_FALSE(view->GetGameObject()->IsActiveSelf());
  hub->Respawn({100, 100, 0}, 2);
  EXPECT_TRUE(hub->GetVisualSphereGameController()->tweenArrive.IsActive());
  EXPECT_TRUE(hub->cameraVantusphereUITransition->IsEnabled());
}

TEST_F(GameplayTest, TheBallIsDrivenThroughTheHub) {
  Running();
  hub->SetMaxTopSpeed(22);
  hub->SetTopSpeed(21);
  hub->SetHandling(1.5f);
  EXPECT_EQ(ball->maxTopSpeed(), 22);
  EXPECT_EQ(ball->topSpeed(), 21);
  EXPECT_EQ(ball->handling(), 1.5f);
  // The forward push is an acceleration: the ball's mass does not matter.
  hub->PushSphereForward(400);
  // The record shows the step's velocity in the next step.
  Frames(2);
  // An acceleration of 400 over one step of 1/60 second gives about 6.67. The tolerance of 1
  // leaves room for what slows the ball in that step.
  EXPECT_NEAR(hub->GetSphereSpeed(), 400.0f / 60.0f, 1.0f);
  EXPECT_GT(hub->GetVantuTarget()->velocity.z, 5) << "along the heading";
  // The report is read from the target record and not from the body, so it matches the record
  // exactly and is as old as it.
  const Gameplay::BallReport report = hub->GetBallReport();
  EXPECT_EQ(report.position, hub->GetVantuTarget()->position);
  EXPECT_EQ(report.speed, hub->GetVantuTarget()->velocityMagnitude);
  EXPECT_TRUE(report.grounded);

  // Pausing works through the time scale, so it stops everything that runs on scaled time and not
  // just the ball.
  hub->Pause(true);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  hub->Pause(false);
  EXPECT_EQ(engine::Time::TimeScale(), 1);

  // The camera follows the player's ball unless told another.
  auto* other = GameObject::Create("Opponent")->AddComponent<VantuTarget>();
  hub->EnableCamera(true, other);
  EXPECT_EQ(hub->GetCameraOperator()->gameCameraPoseProvider->vantuTarget.Get(), other);
  hub->EnableCamera(true);
  EXPECT_EQ(hub->GetCameraOperator()->gameCameraPoseProvider->vantuTarget.Get(),
            hub->GetVantuTarget());
  hub->Hide();
  EXPECT_FALSE(hub->GetCameraOperator()->theCamera->GetGameObject()->IsActiveSelf());

  // No view controller: the physics mode still switches.
  hub->SetPhysicsMode(PhysicalSphere::PhysicsMode::jetpack);
  EXPECT_EQ(ball->currentPhysicsMode(), PhysicalSphere::PhysicsMode::jetpack);
}

// The hub may outlive its ball. Deactivating then has to skip the ball's events but still let go
// of the static explosion event.
TEST_F(GameplayTest, ABallDestroyedWhileHookedLeavesNothingToUnhook) {
  Running();
  engine::DestroyImmediate(ball->GetGameObject());
  // After this frame the fixture's ball pointer is dangling and must not be used.
  Frames();  // the ball's memory is gone after its frame
  hub->Deactivate();
  EXPECT_FALSE(hub->isActivated);
  EXPECT_EQ(PushObjectEvents::OnPushObjectExplosion.Count(), 0u);
}

// A stand-alone hub sets up its own view when it starts. With no model chosen it logs an error and
// carries on without a view controller, and its camera is on without a call to EnableCamera.
TEST_F(GameplayTest, AStandAloneHubWithoutASkinRunsWithoutAView) {
  engine::LogCapture log;
  MakeHub(true);
  Frames();
  EXPECT_TRUE(hub->started);
  EXPECT_EQ(hub->GetVisualSphereGameController(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no sphere details found for model: none"));
  EXPECT_TRUE(hub->GetCameraOperator()->theCamera->GetGameObject()->IsActiveSelf());
}

}  // namespace
}  // namespace game
