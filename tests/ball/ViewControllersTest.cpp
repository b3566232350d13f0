// The view controllers' rules on a real view: the heading blend, the spin per physics step, the
// tilt's rate limit and Sync's snap, the life icons' swing and its lag, and the arrive, life and
// garage flights, which end exactly where they should.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ViewScene.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "src/ball/views/JetpackPresenter.h"
#include "src/ball/views/VisualSphereGameController.h"
#include "src/ball/views/VisualSphereGarageController.h"
#include "src/ball/views/VisualSphereLifeController.h"
#include "src/ball/views/VisualSphereRTController.h"
#include "src/ball/views/VisualSphereUIController.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Quat;
using engine::Quaternion;
using engine::Vec3;
using engine::Vector3;

// Fixture for tests that write the ball's motion into record by hand and then read the view's
// containers. A test either calls UpdatePivra for exactly one step or runs Frames to let the
// engine drive the controller. The base class is built first, so the engine and the templates are
// there before pool and record create anything.
class ViewControllersTest : public testing::ViewScene {
 protected:
  SphereManager pool;
  VisualSphereView* view = nullptr;
  VantuTarget* record = nullptr;
  VisualSphereGameController* game = nullptr;

  ViewControllersTest() {
    pool.Init();
    view = pool.GetSphereView(VantuSphereModels::Basketball);
    record = GameObject::Create("Ball")->AddComponent<VantuTarget>();
    record->groundNormal = Vec3::UP;
    record->headingDirection = 1;
  }

  // Kept out of the constructor because the life, garage and interface tests prepare the same view
  // for other controllers. The controller gets its record before the view becomes active.
  void PrepareGame() {
    game = SphereManager::PrepareForGame(view);
    game->SetVantuTarget(record);
    view->SetActive(true);
  }

  // The layer counts: the flight and interface tests expect the view to take on the layer of the
  // camera that shows it.
  engine::Camera* MakeCamera(const char* name, int layer) {
    GameObject* eye = GameObject::Create(name);
    eye->SetLayer(layer);
    eye->GetTransform()->SetPosition({0, 50, 0});
    return eye->AddComponent<engine::Camera>();
  }

  // Heading holds tilt and tilt holds spin. Heading and spin are read locally, to see their own
  // turn alone; the tilt is read in world space because its target is built from the world's
  // ground normal.
  Quaternion HeadingLocal() const {
    return view->headingContainer->GetTransform()->GetLocalRotation();
  }
  Quaternion SpinLocal() const { return view->spinContainer->GetTransform()->GetLocalRotation(); }
  Quaternion TiltWorld() const { return view->tiltContainer->GetTransform()->GetRotation(); }
};

TEST_F(ViewControllersTest, TheHeadingFactorFollowsTheHeadingsAngleAndTheSpeed) {
  struct Case {
    float angleFromUp;
    float speed;
    float factor;
  };
  // Close to horizontal (89.2, 90, 91) the factor is 0.25 at any of these speeds, even 0. Further
  // off it is the speed squared, capped at 0.25: 0.3 gives 0.09, 0.2 gives 0.04, and 0.6 would
  // give 0.36 but stops at 0.25. The 88 degree case already falls outside the horizontal band.
  const Case cases[] = {{90, 0, 0.25f},    {89.2f, 0.1f, 0.25f}, {91, 3, 0.25f},
                        {88, 0.3f, 0.09f}, {45, 0.6f, 0.25f},    {0, 0, 0},
                        {120, 0.2f, 0.04f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(VisualSphereGameController::HeadingFactor(c.angleFromUp, c.speed), c.factor, 1e-6f)
        << c.angleFromUp << " degrees, speed " << c.speed;
  }
}

TEST_F(ViewControllersTest, AHorizontalHeadingBlendsAQuarterOfTheWayEveryStep) {
  PrepareGame();
  record->heading = Vector3(1, 0, 0);
  record->relativeVelocityMagnitude = 5;
  record->angularVelocity = Vector3(0, 0, -5);  // rolling along +x
  game->UpdatePivra();
  const Quaternion wanted = Quat::LookRotation(Vector3(1, 0, 0), Vec3::UP);
  // The container starts at the identity, so one step must land a quarter of the way from there to
  // the wanted rotation.
  EXPECT_TRUE(Quat::Equal(HeadingLocal(), Quat::Lerp(Quat::IDENTITY, wanted, 0.25f)));
  // Slow on a slope (heading 30 degrees off the horizontal): the squared speed.
  view->headingContainer->GetTransform()->SetLocalRotation(Quat::IDENTITY);
  // This heading is about (0.87, 0.5, 0), 60 degrees from up, so the horizontal rule no longer
  // applies and 0.3 squared gives 0.09. The wanted rotation is still the flat one along x: the
  // climb must not pitch the heading container. The reset above is needed because the first step
  // left the container a quarter turned.
  record->heading = Vec3::Normalize(Vector3(std::cos(0.5236f), std::sin(0.5236f), 0));
  record->relativeVelocityMagnitude = 0.3f;
  game->UpdatePivra();
  EXPECT_TRUE(Quat::Equal(HeadingLocal(), Quat::Lerp(Quat::IDENTITY, wanted, 0.09f)));
}

TEST_F(ViewControllersTest, ABallAtRestTurnsTowardItsHeadingTimesItsDirection) {
  PrepareGame();
  record->relativeVelocityMagnitude = 0;
  record->angularVelocity = Vec3::ZERO;
  record->heading = Vector3(0, 0, -1);
  for (int direction : {1, -1}) {
    record->headingDirection = direction;
    // At speed 0 the squared speed would never turn the ball; it turns because the heading is
    // horizontal and the factor is 0.25. Each step leaves about three quarters of the gap, so 80
    // steps leave next to nothing. The second direction starts where the first ended, which makes
    // it another half turn.
    for (int i = 0; i < 80; ++i) game->UpdatePivra();
    const Vector3 forward = HeadingLocal() * Vec3::FORWARD;
    testing::ExpectVectorNear(forward, Vector3(0, 0, -1.0f * static_cast<float>(direction)),
                              "direction " + std::to_string(direction), 1e-3f);
  }
}

TEST_F(ViewControllersTest, TheTireTurnsBySpinDegreesEveryPhysicsStep) {
  struct Case {
    Vector3 w;
    int direction;
    float degrees;
  };
  // The degrees are the length of the horizontal part of w, and the sign comes from the direction
  // alone: (1.2, 5, 1.6) gives the root of 1.44 + 2.56, which is 2, and (-3, 0, 4) gives 5. The y
  // part is spin about the vertical and adds nothing, so (0, 9, 0) gives 0.
  const Case cases[] = {
      {{1.2f, 5, 1.6f}, 1, 2}, {{1.2f, -3, 1.6f}, -1, -2}, {{0, 9, 0}, 1, 0}, {{-3, 0, 4}, 1, 5}};
  for (const Case& c : cases) {
    EXPECT_NEAR(VisualSphereGameController::SpinDegreesPerStep(c.w, c.direction), c.degrees, 1e-5f);
  }
  PrepareGame();
  record->angularVelocity = Vector3(1.2f, 0, 1.6f);
  record->relativeVelocityMagnitude = 2;
  record->heading = Vector3(0, 0, 1);
  Frames(10);  // ten physics steps
  float degrees = 0;
  Vector3 axis;
  Quat::ToAngleAxis(SpinLocal(), degrees, axis);
  // Ten steps of 2 degrees each. A positive direction shows as a turn about +x, which the axis
  // check below confirms.
  EXPECT_NEAR(degrees, 20, 0.01f);
  testing::ExpectVectorNear(axis, Vec3::RIGHT, "about the tire's own x", 1e-4f);
}

TEST_F(ViewControllersTest, TheTiltTurnsAtMost45DegreesASecondButSyncSnaps) {
  PrepareGame();
  record->heading = Vector3(0, 0, 1);
  // The ground leans 30 degrees about the x axis.
  record->groundNormal = Vec3::Normalize(Vector3(0, std::cos(0.5236f), std::sin(0.5236f)));
  const Quaternion start = TiltWorld();
  Frames(10);
  // Ten frames are a sixth of a second, so 7.5 of the 30 degrees are covered. The whole lean takes
  // 40 frames, well within the 70 that have run after the next call.
  EXPECT_NEAR(Quat::Angle(start, TiltWorld()), 45.0f * 10 / 60, 0.05f) << "rate limited";
  Frames(60);
  // The cross product of the heading's right and the normal gives a forward that lies in the
  // slope: (1, 0, 0) and (0, 0.87, 0.5) give (0, -0.5, 0.87). Right comes from the heading
  // container, so the tilt keeps the heading and adds only the lean.
  const Quaternion wanted = Quat::LookRotation(
      Vec3::Cross(view->headingContainer->GetTransform()->Right(), record->groundNormal),
      record->groundNormal);
  EXPECT_TRUE(Quat::Equal(TiltWorld(), wanted)) << "arrived after about two thirds of a second";

  record->groundNormal = Vec3::UP;
  // No frame runs between the new normal and the check. A rate-limited step would cover only 0.75
  // of the 30 degrees.
  game->Sync();
  EXPECT_TRUE(Quat::Equal(TiltWorld(), Quat::LookRotation(Vec3::FORWARD, Vec3::UP)))
      << "Sync snaps at once";
}

TEST_F(ViewControllersTest, LifeIconsSwingWithAQuarterSecondBetweenSlots) {
  // The icons stand alone without game objects: the yaw needs only the slot index and the time
  // passed in.
  VisualSphereLifeController icons[3];
  for (int slot = 0; slot < 3; ++slot) icons[slot].slotIndex = slot;
  // Every time is at least 1 second, so even slot 2, which lags by 0.5, still has a positive time
  // here. The negative case is checked apart at the end.
  for (float t : {1.0f, 2.3f, 5.75f, 100.1f}) {
    for (int slot = 1; slot < 3; ++slot) {
      EXPECT_NEAR(icons[slot].SwingYaw(t), icons[0].SwingYaw(t - 0.25f * static_cast<float>(slot)),
                  1e-2f)
          << "slot " << slot << " at " << t;
    }
  }
  // One cycle lasts three seconds: -180 at its start, +180 at its end, 0 half way.
  EXPECT_NEAR(icons[0].SwingYaw(3.0f), -180, 1e-3f);
  // The cycle wraps: 3.0 already counts as the start of the next one and gives -180, not +180.
  EXPECT_NEAR(icons[0].SwingYaw(1.5f), 0, 1e-3f);
  // Early on, a later slot's remainder is negative and keeps it at the cycle's start.
  EXPECT_NEAR(icons[2].SwingYaw(0.1f), -180, 1e-4f);
}

TEST_F(ViewControllersTest, TheArriveFlightEndsExactlyOnTheBall) {
  PrepareGame();
  // Decimals that a float cannot hold exactly. The final checks use exact equality, so a tiny
  // offset left over from the flight could show.
  record->position = Vector3(3.1f, 0.7f, -12.3f);
  engine::Camera* transition = MakeCamera("Transition", Layers::VantuSphereUITransition);
  // Switched off first, so that the check below proves the flight itself turns the camera on.
  transition->SetEnabled(false);
  game->StartArriveFromAnimation(transition, {200, 100, 0});
  EXPECT_FALSE(view->GetGameObject()->IsActiveSelf()) << "hidden until the first step";
  EXPECT_TRUE(transition->IsEnabled());
  EXPECT_EQ(view->GetGameObject()->GetLayer(), Layers::VantuSphereUITransition);
  // The first step shows it; the late update after it draws it there.
  Frames(2);
  EXPECT_TRUE(view->GetGameObject()->IsActiveSelf());
  EXPECT_LT(view->GetTransform()->GetLocalScale().x, 0.4f);
  // The flight starts 10 units along the camera's ray through the given screen point. After two
  // frames the view must still be nearer to that point than to the ball.
  const Vector3 start = transition->ScreenPointToRay({200, 100, 0}).GetPoint(10);
  EXPECT_LT(Vec3::Distance(view->GetTransform()->GetPosition(), start),
            Vec3::Distance(view->GetTransform()->GetPosition(), record->position));
  // With the two frames above this makes 42, or 0.7 seconds, by which time the flight must be over
  // and have restored offset, scale, layer and camera.
  Frames(40);
  EXPECT_EQ(game->vantuTargetPositionOffset, Vec3::ZERO);
  EXPECT_EQ(view->GetTransform()->GetLocalScale(), Vec3::ONE);
  EXPECT_EQ(view->GetTransform()->GetPosition(), record->position);
  EXPECT_EQ(view->GetGameObject()->GetLayer(), Layers::VantuSphere);
  EXPECT_FALSE(transition->IsEnabled());
}

TEST_F(ViewControllersTest, StopAnimationsPutsOffsetAndScaleBack) {
  PrepareGame();
  // The state of a flight cut off half way, set by hand. No flight is running, so StopAnimations
  // must restore the values whether or not it finds one to stop.
  game->vantuTargetPositionOffset = Vector3(1, 2, 3);
  view->GetTransform()->SetLocalScale(Vector3(0.3f));
  game->StopAnimations();
  EXPECT_EQ(game->vantuTargetPositionOffset, Vec3::ZERO);
  EXPECT_EQ(view->GetTransform()->GetLocalScale(), Vec3::ONE);
}

TEST_F(ViewControllersTest, TheLifeFlightRestsTheIconExactlyInItsSlot) {
  engine::Camera* transition = MakeCamera("Transition", Layers::VantuSphereUITransition);
  engine::Camera* final = MakeCamera("Final", Layers::VantuSphereUIFinal);
  // The two cameras stand in different places, so a local position worked out for the wrong one
  // would not match the slot.
  final->GetTransform()->SetPosition({5, -40, 2});
  // An arbitrary starting pose: any of its pitch left over after the flight would fail the
  // rotation check at the end.
  view->GetTransform()->SetPositionAndRotation({1, 1, 1}, Quat::Euler(20, 40, 0));
  VisualSphereLifeController* icon =
      SphereManager::PrepareForLife(view, {120, 80, 0}, transition, final, 1);
  view->SetActive(true);
  int finished = 0;
  icon->StartCollectAnimation([&] { ++finished; });
  EXPECT_EQ(view->GetTransform()->GetParent(), transition->GetTransform());
  // 20 frames, a third of a second, must not finish the flight; 50 frames in all must. The counter
  // also catches a callback that runs twice.
  Frames(20);
  EXPECT_EQ(finished, 0);
  Frames(30);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(transition->IsEnabled());
  EXPECT_EQ(view->GetTransform()->GetParent(), final->GetTransform());
  EXPECT_EQ(view->GetGameObject()->GetLayer(), Layers::VantuSphereUIFinal);
  EXPECT_EQ(view->GetTransform()->GetLocalScale(), Vector3(0.19f));
  // The slot is the point 10 units along the final camera's ray, expressed in that camera's space.
  // The expected value is computed afresh, and compared exactly.
  EXPECT_EQ(view->GetTransform()->GetLocalPosition(),
            final->GetTransform()->InverseTransformPoint(
                final->ScreenPointToRay({120, 80, 0}).GetPoint(10)));
  EXPECT_TRUE(Quat::Equal(view->GetTransform()->GetLocalRotation(),
                          Quat::Euler(0, icon->SwingYaw(engine::Time::GameTime()), 0)))
      << "swinging in its slot";
}

TEST_F(ViewControllersTest, AGarageMoveOutCallsBackThenParksAndAMoveInOnlyCallsBack) {
  VisualSphereGarageController* garage = SphereManager::PrepareForGarage(view);
  garage->SetVantuTarget(record);
  garage->SetSphereManager(&pool);
  // Starts as true so that a false at the end proves the callback ran and saw the view still
  // outside the pool's parent.
  bool parkedAtCallback = true;
  int calls = 0;
  // 0.3 seconds is 18 frames, so the 30 below leave room for the parking that follows the
  // callback.
  garage->MoveTo({3, 0, 0}, 0.3f, engine::EaseType::OutQuad, [&] {
    ++calls;
    parkedAtCallback = view->GetTransform()->GetParent() == pool.spheresViewParent();
  });
  Frames(30);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(parkedAtCallback);
  EXPECT_EQ(view->GetTransform()->GetParent(), pool.spheresViewParent());
  // Parking also strips the view of its controllers, so garage must not be used from here on.
  EXPECT_TRUE(view->GetGameObject()->GetComponents<VisualSphereBaseController>().empty());

  VisualSphereView* next = pool.GetSphereView(VantuSphereModels::Cat);
  VisualSphereGarageController* incoming = SphereManager::PrepareForGarage(next);
  incoming->SetVantuTarget(record);
  incoming->SetSphereManager(&pool);
  // Shares the counter with the first move, so 2 at the end means one call for each. An incoming
  // view must stay out of the pool although it knows the pool too.
  incoming->MoveFrom({-3, 0, 0}, 0.3f, engine::EaseType::OutQuad, [&] { ++calls; });
  Frames(30);
  EXPECT_EQ(calls, 2);
  EXPECT_NE(next->GetTransform()->GetParent(), pool.spheresViewParent());
  EXPECT_EQ(incoming->positionOffset, Vec3::ZERO);
  // Bobbing over the record, turned by the skin's offset plus its turn so far.
  const float bob = 0.1f + 0.05f * std::sin(engine::Time::GameTime());
  testing::ExpectVectorNear(next->GetTransform()->GetPosition(),
                            record->position + Vector3(0, bob, 0), "bob", 1e-3f);
}

TEST_F(ViewControllersTest, InterfaceAndRenderTextureViewsSitInFrontOfTheirCameras) {
  engine::Camera* cam = MakeCamera("UI Camera", Layers::UI3D);
  VisualSphereUIController* ui = SphereManager::PrepareForUI(view, {640, 360, 0}, cam, 0.5f, 8);
  EXPECT_EQ(view->GetTransform()->GetParent(), cam->GetTransform());
  EXPECT_EQ(view->GetGameObject()->GetLayer(), Layers::UI3D);
  testing::ExpectVectorNear(view->GetTransform()->GetPosition(),
                            cam->ScreenPointToRay({640, 360, 0}).GetPoint(8), "8 along the ray");
  EXPECT_EQ(ui->finalScale, Vector3(0.5f));

  VisualSphereView* other = pool.GetSphereView(VantuSphereModels::Cat);
  SphereManager::PrepareForRT(other, cam);
  // The render texture view sits straight ahead of the camera at a fixed distance, whereas the
  // interface view above is placed along a screen point's ray.
  EXPECT_EQ(other->GetTransform()->GetLocalPosition(), Vector3(0, 0, 10));
  EXPECT_EQ(other->GetTransform()->GetLocalScale(), Vec3::ONE);

  // Both turn about their own up: -20 degrees a second.
  other->SetActive(true);
  Frames(30);
  float degrees = 0;
  Vector3 axis;
  Quat::ToAngleAxis(other->GetTransform()->GetLocalRotation(), degrees, axis);
  // Half a second at -20 degrees a second is -10. The angle comes back positive, so the direction
  // of the turn shows in the axis, which points down.
  EXPECT_NEAR(degrees, 10, 0.05f);
  EXPECT_NEAR(axis.y, -1, 1e-3f);
}

TEST_F(ViewControllersTest, JetpackModesShowTheJetpackAndItsGauge) {
  PrepareGame();
  record->currentPhysicsMode = PhysicalSphere::PhysicsMode::jetpack;
  game->UpdatePhysicsMode();
  ASSERT_TRUE(view->jetpackPresenter);
  EXPECT_TRUE(view->showingJetpack);
  record->jetpackChargeTotalTime = 2;
  record->jetpackChargeTimeLeft = 0.5f;
  Frames();
  // The gauge shows the time left over the total, 0.5 / 2. It follows the record on a frame, while
  // the jetpack itself is shown or hidden by UpdatePhysicsMode.
  EXPECT_NEAR(view->jetpackPresenter->gauge->GetFillAmount(), 0.25f, 1e-6f);
  record->currentPhysicsMode = PhysicalSphere::PhysicsMode::normal;
  game->UpdatePhysicsMode();
  EXPECT_FALSE(view->showingJetpack);
}

}  // namespace
}  // namespace game
