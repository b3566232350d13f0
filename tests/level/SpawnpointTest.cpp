// Spawnpoints, the older checkpoints with their bowling pin, the pooled race ticket and the
// no-network marker: their looks by state, their names after a reset and their thresholds.
#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Material.h"
#include "engine/resources/Resources.h"
#include "src/foundation/ColorUtils.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ResourceHandler.h"
#include "src/level/BowlingPin.h"
#include "src/level/CheckpointV2.h"
#include "src/level/Level.h"
#include "src/level/Spawnpoint.h"
#include "src/level/TicketView.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Adds only a colour parser to the shared level scene; the helpers that write, load and step
// levels come with LevelScene.h.
class SpawnpointTest : public LevelScene {
 public:
  // The parse result is dereferenced directly, so the text must be a valid colour. The callers
  // pass the Spawnpoint colour constants.
  static engine::Color Hex(std::string_view hex) { return *ColorUtils::FromHex(hex); }
};

TEST_F(SpawnpointTest, ActivationShowsTheLightAndParticlesAndTurnsTheTriggerOff) {
  // The shipped template, placed in a level as the bake leaves it.
  WriteLevel("pads", {{"pointStart", Pose({0, 0, 0})}}, Json::array());
  // Loading and init are separate calls here, which leaves room to put the pad into the level in
  // between.
  Level* level = ResourceHandler::LoadLevel("pads", "");
  ASSERT_NE(level, nullptr);
  Spawnpoint* pad = ResourceHandler::LoadSpawnpoint();
  ASSERT_NE(pad, nullptr);
  pad->GetTransform()->SetParent(level->GetTransform(), false);
  // The reset builds both expected names from this number. The object is first called "Pad" so
  // that the rename to "Spawnpoint 4" shows.
  pad->spawnpointNumber = 4;
  pad->GetGameObject()->SetName("Pad");
  pad->SetLevel(level);
  // Listed by hand before Init, so that the level's init and its later reset reach this pad like
  // one of its own.
  level->spawnpoints.emplace_back(pad);
  level->Init({0, 0, 0}, engine::Quaternion(1, 0, 0, 0), true);
  ASSERT_TRUE(RunUntilLoaded(*level));
  PlayOwnersOrder(*level);

  engine::Renderer* renderer = pad->body->GetComponent<engine::Renderer>();
  // An assertion that ends the test on null, because the pointer is dereferenced in each round
  // below.
  ASSERT_NE(pad->ledMaterial, nullptr);
  // The light sits in slot 1 of the renderer; slot 0 holds the main material, as the theme change
  // at the end shows.
  EXPECT_EQ(renderer->GetSharedMaterials().at(1), pad->ledMaterial) << "the pad draws its copy";
  EXPECT_NE(pad->ledMaterial,
            engine::Resources::LoadMaterial("Prefabs/_Level/Materials/Theme01_SpawnpointLed"))
      << "a copy of its own: lighting one pad must not light every pad";
  // What each part of the pad must look like in one state.
  struct Look {
    bool activated;
    std::string_view color;
    bool ray, sparklesOn, sparklesOff, trigger;
  };
  // Activated comes first, so the second row proves that each part is switched back and not merely
  // left as loaded. The loop ends not activated, which the particle check after it relies on.
  for (const Look& look :
       {Look{true, Spawnpoint::ACTIVATED_COLOR, true, true, false, false},
        Look{false, Spawnpoint::NOT_ACTIVATED_COLOR, false, false, true, true}}) {
    pad->SetActivated(look.activated);
    const std::string what = look.activated ? "activated" : "not activated";
    EXPECT_EQ(pad->isActivated(), look.activated) << what;
    EXPECT_EQ(pad->ledMaterial->GetColor("_Color"), Hex(look.color)) << what;
    EXPECT_EQ(pad->particlesOnRay->GetGameObject()->IsActiveSelf(), look.ray) << what;
    EXPECT_EQ(pad->particlesOnSparkle->GetGameObject()->IsActiveSelf(), look.sparklesOn) << what;
    EXPECT_EQ(pad->particlesOffSparkle->GetGameObject()->IsActiveSelf(), look.sparklesOff) << what;
    EXPECT_EQ(pad->triggerCollider->IsEnabled(), look.trigger) << what;
  }
  // An active object does not prove that its particles run, so playing is checked on its own after
  // the pad has been switched back.
  EXPECT_TRUE(pad->particlesOffSparkle->IsPlaying());

  // Lit again before the reset, since the loop left the pad off and the reset would have nothing
  // to undo.
  pad->SetActivated(true);
  level->ResetLevel();
  EXPECT_FALSE(pad->isActivated());
  EXPECT_EQ(pad->GetGameObject()->GetName(), "Spawnpoint 4");
  EXPECT_EQ(pad->triggerCollider->GetGameObject()->GetName(), "Trigger Spawnpoint 4");

  // A new theme's pad materials: the light shows the state again on a copy of the new one.
  pad->SetActivated(true);
  // Two new materials with no activated colour on them, so a write to the shared light would be
  // seen in the last check.
  auto main = std::make_shared<engine::Material>();
  auto led = std::make_shared<engine::Material>();
  MaterialsSpawnpoint set;
  set.main = main;
  set.led = led;
  pad->SetMaterials(set);
  EXPECT_EQ(renderer->GetSharedMaterials().at(0), main);
  // The pointer is read from the pad again instead of being kept from before, because the new
  // materials bring a new copy of the light.
  EXPECT_EQ(pad->ledMaterial->GetColor("_Color"), Hex(Spawnpoint::ACTIVATED_COLOR));
  EXPECT_NE(led->GetColor("_Color"), Hex(Spawnpoint::ACTIVATED_COLOR)) << "the shared one stays";
}

TEST_F(SpawnpointTest, AnAddedSpawnpointIsRenamedByTheNextReset) {
  WriteLevel("added", {{"pointStart", Pose({0, 0, 0})}}, Json::array());
  Level* level = ResourceHandler::LoadLevel("added", "");
  ASSERT_NE(level, nullptr);
  level->Init({0, 0, 0}, engine::Quaternion(1, 0, 0, 0), true);
  ASSERT_TRUE(RunUntilLoaded(*level));
  // The level file lists no spawnpoints, so the one added here gets number 1. The suffix marks it
  // until a reset names it by its number alone.
  Spawnpoint* added = level->AddSpawnpoint({0, 0, 5}, engine::Quaternion(1, 0, 0, 0));
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->GetGameObject()->GetName(), "Spawnpoint 1 (added)");
  level->ResetLevel();
  EXPECT_EQ(added->GetGameObject()->GetName(), "Spawnpoint 1");
}

TEST_F(SpawnpointTest, APinIsKnockedOnlyStrictlyBeyondItsThresholds) {
  // One pose of a pin, given as its move and turn since the reset, and whether it counts as
  // knocked.
  struct Case {
    std::string what;
    Vector3 moved;
    float turnDegrees;
    bool knocked;
  };
  // Each limit is tried on its exact value, which must not knock, and a little past it: 1 against
  // 1.01 and 20 against 21. The last row stays just under both, so 0.9 and 19 must not add up to a
  // knock.
  const Case cases[] = {
      {"standing", {0, 0, 0}, 0, false},
      {"moved exactly 1", {1, 0, 0}, 0, false},
      {"moved just beyond 1", {0, 0, 1.01f}, 0, true},
      {"turned exactly 20", {0, 0, 0}, 20, false},
      {"turned 21", {0, 0, 0}, 21, true},
      {"moved 0.9 and turned 19", {0.9f, 0, 0}, 19, false},
  };
  int heard = 0;
  // The handler writes to a local counter by reference, so the token is kept and the handler
  // removed before the test returns.
  auto token = BowlingPin::OnActivated().Add([&heard](Checkpoint*) { ++heard; });
  for (const Case& c : cases) {
    // No body: the pin stays where the test puts it.
    auto* pin = engine::GameObject::Create("Pin")->AddComponent<BowlingPin>();
    // Reset first and moved afterwards, so the row's values are the displacement since the reset.
    pin->ResetRigidbody();
    pin->GetTransform()->SetLocalPosition(c.moved);
    pin->GetTransform()->SetLocalRotation(engine::Quat::Euler(c.turnDegrees, 0, 0));
    // Cleared once the pin is in its pose, so only the steps that follow count for this row.
    heard = 0;
    // Three steps and not one, because a pin that raised its event on each frame would then be
    // heard three times.
    Step(3);
    EXPECT_EQ(pin->isActivated, c.knocked) << c.what;
    EXPECT_EQ(heard, c.knocked ? 1 : 0) << c.what << ": raised once";
    // Removed at once, so a pin from one row cannot be heard in the next.
    engine::DestroyImmediate(pin->GetGameObject());
  }
  BowlingPin::OnActivated().Remove(token);
}

TEST_F(SpawnpointTest, APinStandsUntouchedThroughItsLevelsLoadingBeforeAnyReset) {
  // Pins stand away from their level's origin and, lying or leaning, turned from identity; the
  // physics steps of the init frames come before the owner's first reset.
  auto pin = [](const std::string& name, const Vector3& position, float lean) {
    // A kinematic pin: physics does not move it, so a knock could only come from how its starting
    // pose is taken.
    return Json{{"name", name},
                {"position", {position.x, position.y, position.z}},
                {"rotation", {lean, 0, 0}},
                {"components",
                 {{{"type", "Rigidbody"}, {"isKinematic", true}},
                  {{"type", "CapsuleCollider"}, {"radius", 0.22}, {"height", 1.2}},
                  {{"type", "BowlingPin"}}}}};
  };
  // Each pin breaks one wrong assumption. "Far" is about 12 units from the origin, well past the
  // limit of 1 if the move were measured from there. "Leaning" is only 0.6 from the origin but
  // turned 35 degrees, past the limit of 20 if the turn were measured from identity.
  WriteLevel("pins", {{"pointStart", Pose({0, 0, 0})}, {"pointFinish", Pose({0, 0, 20})}},
             {pin("Far", {2, 0.6f, 12}, 0), pin("Leaning", {0, 0.6f, 0}, 35)});
  int heard = 0;
  // Subscribed before the level is loaded, so a knock during loading is counted even if the pin's
  // flag were cleared later.
  auto token = BowlingPin::OnActivated().Add([&heard](Checkpoint*) { ++heard; });
  Level* level = LoadAndInit("pins");
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(RunUntilLoaded(*level));
  for (const char* name : {"Far", "Leaning"}) {
    const BowlingPin* standing =
        level->GetTransform()->Find(name)->GetGameObject()->GetComponent<BowlingPin>();
    EXPECT_FALSE(standing->isActivated) << name;
  }
  EXPECT_EQ(heard, 0);
  BowlingPin::OnActivated().Remove(token);
}

TEST_F(SpawnpointTest, APinFallingFarBelowStopsAndIsBroughtBackByItsReset) {
  engine::GameObject* go = engine::GameObject::Create("Pin");
  go->GetTransform()->SetPosition({0, -999.5f, 0});
  auto* body = go->AddComponent<engine::Rigidbody>();
  auto* pin = go->AddComponent<BowlingPin>();
  pin->ResetRigidbody();
  Step(60);
  EXPECT_TRUE(body->IsKinematic());
  const float stoppedAt = go->GetTransform()->GetPosition().y;
  EXPECT_LT(stoppedAt, BowlingPin::LOST_BELOW);
  // The two bounds work together: below the limit shows that the pin crossed it, and less than a
  // unit below shows that it did not go on falling for the remaining steps.
  EXPECT_GT(stoppedAt, BowlingPin::LOST_BELOW - 1) << "stopped at the first step below";
  // The test puts the pin back up itself; what is asked of the reset is that the body is no longer
  // kinematic.
  go->GetTransform()->SetPosition({0, 1, 0});
  pin->ResetRigidbody();
  // The flag is cleared by hand, as this test looks to the reset only for the body.
  pin->isActivated = false;
  EXPECT_FALSE(body->IsKinematic());
  Step();
  // A downward speed after one step shows that gravity acts on the body again, which it does not
  // on a kinematic one.
  EXPECT_LT(body->GetVelocity().y, 0) << "simulated again";
}

TEST_F(SpawnpointTest, TheSecondCheckpointPutsItsMaterialsInTheirSlots) {
  // Materials are told apart by name alone, so each one the test makes carries a name that says
  // where it belongs.
  auto material = [](const char* name) {
    auto m = std::make_shared<engine::Material>();
    m->name = name;
    return m;
  };
  engine::GameObject* gate = engine::GameObject::Create("Gate");
  auto* checkpoint = gate->AddComponent<CheckpointV2>();
  // Builds a child of the gate with the given number of slots, all "authored", so a slot the
  // checkpoint leaves alone can be recognised.
  auto part = [&](const char* name, int slots) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(gate->GetTransform(), false);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    std::vector<std::shared_ptr<engine::Material>> list;
    for (int i = 0; i < slots; ++i) list.push_back(material("authored"));
    renderer->SetSharedMaterials(list);
    return go;
  };
  // The slot counts differ on purpose. Left starts with one and Right with two, yet both are
  // expected to end with three, the last one still "authored".
  checkpoint->bobyMiddle = part("Middle", 3);
  checkpoint->bobyEndLeft = part("Left", 1);
  checkpoint->bobyEndRight = part("Right", 2);
  checkpoint->bobySpawnpoint = part("Pad", 3);
  auto* trigger = gate->AddComponent<engine::BoxCollider>();
  trigger->SetIsTrigger(true);
  checkpoint->triggerCollider = trigger;
  checkpoint->materialLedActivated = material("led on");
  checkpoint->materialLedNotActivated = material("led off");
  checkpoint->materialBodyActivated = material("body on");
  checkpoint->materialBodyNotActivated = material("body off");

  // Reads the names back slot by slot. An empty slot becomes "none", so it shows up in the
  // comparison instead of being dereferenced.
  auto names = [](engine::GameObject* go) {
    std::vector<std::string> list;
    for (const auto& m : go->GetComponent<engine::Renderer>()->GetSharedMaterials()) {
      list.push_back(m ? m->name : "none");
    }
    return list;
  };
  using Names = std::vector<std::string>;
  checkpoint->SetActivated(true);
  EXPECT_FALSE(trigger->IsEnabled());
  EXPECT_EQ(names(checkpoint->bobyMiddle.Get()), (Names{"led on", "body on", "authored"}));
  EXPECT_EQ(names(checkpoint->bobyEndLeft.Get()), (Names{"led on", "body on", "authored"}));
  EXPECT_EQ(names(checkpoint->bobyEndRight.Get()), (Names{"led on", "body on", "authored"}));
  EXPECT_EQ(names(checkpoint->bobySpawnpoint.Get()), (Names{"led on", "authored", "body on"}))
      << "the pad's body slot is the third";
  // Called directly, since the gate stands alone and belongs to no level that could reset it.
  checkpoint->OnLevelReset();
  EXPECT_TRUE(trigger->IsEnabled());
  EXPECT_EQ(names(checkpoint->bobyMiddle.Get()), (Names{"led off", "body off", "authored"}));
  EXPECT_EQ(names(checkpoint->bobySpawnpoint.Get()), (Names{"led off", "authored", "body off"}));
}

TEST_F(SpawnpointTest, ATicketFromThePoolIsShownByItsPresenterAndFliesIntoTheCamera) {
  TicketView* view = TicketView::GetTicketView();
  ASSERT_NE(view, nullptr);
  engine::GameObject* pad = engine::GameObject::Create("Pad");
  pad->GetTransform()->SetPosition({3, 0, 20});
  // The presenter is added to the view's own object, then given the view and the pad before it is
  // shown. After that the ticket stands at the pad's position.
  auto* controller = view->GetGameObject()->AddComponent<TicketSpawnpointController>();
  controller->SetView(view);
  controller->SetOnSpawnpoint(pad->GetTransform());
  controller->Show();
  EXPECT_TRUE(view->GetGameObject()->IsActiveSelf());
  EXPECT_NEAR(engine::Vec3::Distance(view->GetTransform()->GetPosition(), {3, 0, 20}), 0, 1e-5f);
  // Kept by value, so it still holds the old rotation after the steps.
  const engine::Quaternion before = view->GetTransform()->GetLocalRotation();
  Step(10);
  EXPECT_GT(engine::Quat::Angle(before, view->GetTransform()->GetLocalRotation()), 10)
      << "spins while waiting";

  engine::GameObject* eye = engine::GameObject::Create("UiCamera");
  // The view must move to this same layer when the flight starts.
  eye->SetLayer(Layers::VantuSphereUITransition);
  auto* camera = eye->AddComponent<engine::Camera>();
  // Starts disabled, so the test can see the flight turn the camera on and its end turn it off
  // again.
  camera->SetEnabled(false);
  controller->StartCollectAnimation(camera, {100, 100, 0});
  EXPECT_TRUE(camera->IsEnabled());
  EXPECT_EQ(view->GetGameObject()->GetLayer(), Layers::VantuSphereUITransition);
  engine::Transform* model = view->ticketObject->GetTransform();
  // Only the model moves under the camera, so from here on its position is relative to the camera
  // and no longer to the pad.
  EXPECT_EQ(model->GetParent(), eye->GetTransform());
  // This position is local to the camera, which is why it goes through TransformPoint before being
  // projected to the screen.
  const Vector3 end = controller->ticketEndPosition;
  // The flight ends where the counter is on screen, in front of the camera.
  const Vector3 onScreen = camera->WorldToScreenPoint(eye->GetTransform()->TransformPoint(end));
  EXPECT_NEAR(onScreen.x, 100, 0.5f);
  EXPECT_NEAR(onScreen.y, 100, 0.5f);
  // Screen x and y do not tell whether a point lies in front of the camera, so the depth is
  // checked separately in the camera's own space.
  EXPECT_GT(end.z, 1);
  // The division gives the flight's length in frames and the cast cuts off any fraction; three
  // more steps carry it past the end.
  Step(static_cast<int>(TicketSpawnpointController::FLIGHT_SECONDS / DT) + 3);
  EXPECT_FALSE(camera->IsEnabled());
  EXPECT_FALSE(view->GetGameObject()->IsActiveSelf()) << "back in the pool";
  // The model must come home with its first scale, or the next user of this pooled view would get
  // a ticket without its model or in the wrong size.
  EXPECT_EQ(model->GetParent(), view->GetTransform());
  EXPECT_NEAR(engine::Vec3::Distance(model->GetLocalScale(), view->initTicketLocalScale), 0, 1e-5f);
  EXPECT_EQ(TicketView::GetTicketView(), view) << "the pool hands the released view out again";
  EXPECT_FALSE(view->GetGameObject()->IsActiveSelf()) << "still inactive: its presenter shows it";
}

TEST_F(SpawnpointTest, TheNoNetworkMarkerFollowsItsSpawnpointAheadAndFacesTheCamera) {
  SpawnpointNoNet* marker = ResourceHandler::GetSpawnpointNoNet();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->GetTransform()->GetParent(), ResourceHandler::objectsSpawnpointNoNetParent());
  marker->GetGameObject()->SetActive(true);
  Spawnpoint* pad = ResourceHandler::LoadSpawnpoint();
  ASSERT_NE(pad, nullptr);
  // A quarter turn about the vertical axis points the pad's forward along x, so one unit ahead of
  // (0, 0, 10) is (1, 0, 10).
  pad->GetTransform()->SetPositionAndRotation({0, 0, 10}, engine::Quat::Euler(0, 90, 0));
  engine::GameObject* eye = engine::GameObject::Create("Camera");
  eye->GetTransform()->SetPosition({0, 0, 0});
  // Both the pad and the camera are set before the first step, the one in which the marker takes
  // its place and direction.
  marker->spawnpoint = pad;
  marker->theCamera = eye->AddComponent<engine::Camera>();
  Step();
  const Vector3 at = marker->GetTransform()->GetPosition();
  EXPECT_NEAR(engine::Vec3::Distance(at, {1, 0, 10}), 0, 1e-4f) << "a unit ahead of the pad";
  const Vector3 facing = marker->GetTransform()->Forward();
  // The camera is at the origin, so the normalised position is the direction from camera to
  // marker. A dot product of 1 means the marker's forward runs along that line, away from the
  // camera.
  EXPECT_NEAR(engine::Vec3::Dot(facing, engine::Vec3::Normalize(at)), 1, 1e-4f);
  ResourceHandler::ReleaseSpawnpointNoNet(marker);
  // The same pointer after a release shows that the marker is reused and not created anew.
  EXPECT_EQ(ResourceHandler::GetSpawnpointNoNet(), marker);
}

}  // namespace
}  // namespace game::testing
