// The finish gate as the game ships it (its template from the content folder): events for the
// player's ball only, the barrier's rings and doors, floor looks, the portal arch, pipes, chest and
// lights, and the pool that hands gates out between levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/input/Screen.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Skybox.h"
#include "engine/resources/Resources.h"
#include "src/ball/Gameplay.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/foundation/Environment.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/RunReport.h"
#include "src/level/FinishGate.h"
#include "src/level/Level.h"
#include "src/level/Terrain.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Puts finish gates through their public calls and checks the state left in their parts, from ring
// angles and materials to the portal camera and the pool's lists. The fixture subscribes to the
// three static gate events and writes what it hears into heard and heardFrom; its destructor
// undoes those subscriptions and the screen size, since both are shared beyond one test. Tests
// usually take a gate with PlacedGate, change it, let frames pass with Step where a tween, physics
// or a camera has to catch up, and then read its fields. Portal tests call MakeGameCamera first,
// because the portal camera is compared with that camera.
class FinishGateTest : public LevelScene {
 public:
  FinishGateTest() {
    engine::Resources::SetRoot(VANTU_CONTENT_DIR);
    engine::Resources::ClearCache();
    // The portal test expects a portal texture of exactly this size, 640 by 360.
    engine::Screen::SetSize(640, 360);
    // The destructor removes by index, so the order here is fixed: token 0 is enter, 1 is exit and
    // 2 is cross. The handlers capture this and must not outlive the fixture.
    tokens.push_back(FinishGate::OnGateEnter().Add([this](FinishGate* g) { Note("enter", g); }));
    tokens.push_back(FinishGate::OnGateExit().Add([this](FinishGate* g) { Note("exit", g); }));
    tokens.push_back(FinishGate::OnGateCross().Add([this](FinishGate* g) { Note("cross", g); }));
  }
  ~FinishGateTest() override {
    FinishGate::OnGateEnter().Remove(tokens[0]);
    FinishGate::OnGateExit().Remove(tokens[1]);
    FinishGate::OnGateCross().Remove(tokens[2]);
    engine::Screen::Reset();
  }

  // Both lists grow together, so the entry at one index in heard was raised by the gate at the
  // same index in heardFrom.
  void Note(const std::string& what, FinishGate* gate) {
    heard.push_back(what);
    heardFrom.push_back(gate);
  }

  // A gate from the pool, placed at the origin and shown, as the level window does.
  FinishGate* PlacedGate() {
    FinishGate* gate = ResourceHandler::GetFinishGate();
    EXPECT_NE(gate, nullptr);
    // A function that returns a value cannot use the ASSERT macros, so null is handed back and the
    // caller has to assert on it before using the gate.
    if (!gate) return nullptr;
    // A gate that has been returned hangs under the pool's parent, so it is detached before it
    // gets its pose at the origin.
    gate->GetTransform()->SetParent(nullptr, false);
    gate->GetTransform()->SetPositionAndRotation({0, 0, 0}, engine::Quat::IDENTITY);
    gate->GetGameObject()->SetActive(true);
    return gate;
  }

  // The hub with its camera operator and the game camera behind the gate.
  engine::Camera* MakeGameCamera() {
    auto* hub = engine::GameObject::Create("Game")->AddComponent<Gameplay>();
    hub->standAlone = false;
    engine::GameObject* rig = engine::GameObject::Create("Game camera");
    rig->GetTransform()->SetPositionAndRotation({0, 3, -10}, engine::Quat::Euler({10, 0, 0}));
    auto* camera = rig->AddComponent<engine::Camera>();
    // The portal test looks for this field of view and the far plane below on the portal camera
    // too, so the numbers must change in both places.
    camera->fieldOfView = 70;
    camera->farClipPlane = 480;
    // All layers but UI. The portal camera is expected to have this same mask with one more bit,
    // bit 1, taken out.
    camera->cullingMask = 0xFFFFFFFFu & ~(1u << Layers::UI);
    auto* cameraOperator = rig->AddComponent<CameraOperator>();
    // Disabled, the operator still gives the hub its camera but leaves the pose to the tests,
    // which move the camera by hand.
    cameraOperator->SetEnabled(false);
    cameraOperator->theCamera = camera;
    hub->cameraOperator = cameraOperator;
    return camera;
  }

  // Folds angles above 180 into the negative half: 270 becomes -90, while 180 stays 180. A ring
  // turned to -180 may therefore read as 180, so callers compare through std::remainder and not
  // directly.
  static float LocalZ(const engine::GameObject* object) {
    float z = object->GetTransform()->GetLocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
  // The same folding about y: 85 stays 85, and a door at -265, which is the same turn as 95, reads
  // as 95.
  static float LocalY(const engine::GameObject* object) {
    float y = object->GetTransform()->GetLocalEulerAngles().y;
    return y > 180 ? y - 360 : y;
  }

  // Printed when a check on the log fails, so that the failure shows which messages were there.
  std::string Logged() const {
    std::string text;
    for (const engine::LogEntry& entry : log.Entries()) text += entry.message + "\n";
    return text;
  }

  std::vector<engine::EventToken> tokens;
  std::vector<std::string> heard;
  std::vector<FinishGate*> heardFrom;
};

TEST_F(FinishGateTest, TheShippedTemplateLinksEveryPart) {
  FinishGate* gate = PlacedGate();
  ASSERT_NE(gate, nullptr);
  for (const auto* part :
       {gate->ring1.Get(), gate->ring2.Get(), gate->ring3.Get(), gate->normalGate.Get(),
        gate->portalGate.Get(), gate->gateChristmassLightsParent.Get()}) {
    EXPECT_NE(part, nullptr);
  }
  // An ASSERT and not an EXPECT, because the next line goes through the pointer.
  ASSERT_NE(gate->blockCollider.Get(), nullptr);
  // The block has to be solid to stop a ball, while the gate's own collider and the line below are
  // triggers that a ball passes through.
  EXPECT_FALSE(gate->blockCollider->IsTrigger());
  ASSERT_NE(gate->triggerCollider.Get(), nullptr);
  EXPECT_EQ(gate->triggerCollider->GetGameObject(), gate->GetGameObject());
  EXPECT_TRUE(gate->triggerCollider->IsTrigger());
  ASSERT_NE(gate->line.Get(), nullptr);
  EXPECT_TRUE(gate->line->GetComponent<engine::Collider>()->IsTrigger());
  EXPECT_NE(gate->portalRenderer.Get(), nullptr);
  EXPECT_EQ(gate->portalRenderer->GetGameObject()->GetLayer(), FinishGate::PORTAL_HIDDEN_LAYER);
  EXPECT_NE(gate->portalCamera.Get(), nullptr);
  EXPECT_NE(gate->finishParticles.Get(), nullptr);
  EXPECT_NE(gate->audioSource.Get(), nullptr);
  EXPECT_NE(gate->soundOpen, nullptr);
  EXPECT_NE(gate->soundClose, nullptr);
  EXPECT_NE(gate->soundOpen, gate->soundClose);
  ASSERT_EQ(gate->terrainRenderers.size(), 3u);
  for (const auto& renderer : gate->terrainRenderers) {
    ASSERT_NE(renderer.Get(), nullptr);
    // SetTerrainLook fills four slots per renderer, in the order sides, topSides, top, bottom; a
    // template with another slot count would not match that.
    EXPECT_EQ(renderer->GetSharedMaterials().size(), 4u);
  }
  for (const auto* set : {gate->materialsTerrainNormal.get(), gate->materialsTerrainBonus.get(),
                          gate->materialsTerrainBonusNew.get()}) {
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(set->IsValid());
  }
  ASSERT_EQ(gate->pipes.size(), 2u);
  for (const auto& pipe : gate->pipes) EXPECT_NE(pipe.Get(), nullptr);
  ASSERT_NE(gate->coinChest.Get(), nullptr);
  // The chest starts hidden and appears through CoinChestSetActive.
  EXPECT_FALSE(gate->coinChest->GetGameObject()->IsActiveSelf());
  EXPECT_GE(gate->gateChristmassLightShows.size(), 8u);
  for (const auto& show : gate->gateChristmassLightShows) {
    ASSERT_NE(show.Get(), nullptr);
    // The lights test reads the first and last of these materials as well as the default one, so
    // an empty list would leave a show with nothing to blink through.
    EXPECT_FALSE(show->materials.empty());
    EXPECT_NE(show->defaultMaterial, nullptr);
  }
  // Every reference names a part of this instance, not of the template.
  const engine::Transform* root = gate->GetTransform();
  // A reference still pointing into the template would make one gate change parts that are not its
  // own. A null part counts as not owned, so the check fails without going through the pointer.
  const auto own = [root](const engine::Component* part) {
    return part && part->GetTransform()->IsChildOf(root);
  };
  for (const auto& pipe : gate->pipes) EXPECT_TRUE(own(pipe.Get()));
  for (const auto& show : gate->gateChristmassLightShows) EXPECT_TRUE(own(show.Get()));
  for (const auto& renderer : gate->terrainRenderers) EXPECT_TRUE(own(renderer.Get()));
  EXPECT_TRUE(own(gate->coinChest.Get()));
  EXPECT_TRUE(own(gate->portalCamera.Get()));
  EXPECT_TRUE(own(gate->blockCollider.Get()));
  EXPECT_TRUE(gate->ring1->GetTransform()->IsChildOf(root));
  // Exactly one arch is up.
  EXPECT_TRUE(gate->normalGate->IsActiveSelf());
  EXPECT_FALSE(gate->portalGate->IsActiveSelf());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << Logged();
}

TEST_F(FinishGateTest, TheVariantsAndTheRaceLinesLoadFromTheCatalogue) {
  FinishGate* halloween = ResourceHandler::CreateFinishGateHalloween();
  ASSERT_NE(halloween, nullptr);
  auto* doors = dynamic_cast<FinishGateHalloween*>(halloween);
  ASSERT_NE(doors, nullptr);
  EXPECT_NE(doors->gate1.Get(), nullptr);
  EXPECT_NE(doors->gate2.Get(), nullptr);
  // This gate swings two doors and carries no ring1, so code shared with the plain gate has to
  // cope with a missing ring.
  EXPECT_EQ(doors->ring1.Get(), nullptr);

  FinishGateLock* lock = ResourceHandler::LoadFinishGateLock();
  ASSERT_NE(lock, nullptr);
  // -1 stands for no level, which is what a lock reports before it has been given a gate.
  EXPECT_EQ(lock->GetLevelID(), -1);

  for (FinishPlatformRaces* races :
       {ResourceHandler::LoadLevelFinishRaces(), ResourceHandler::LoadLevelFinishRacesSG()}) {
    ASSERT_NE(races, nullptr);
    ASSERT_NE(races->triggerCollider.Get(), nullptr);
    EXPECT_TRUE(races->triggerCollider->IsTrigger());
    EXPECT_NE(races->finishParticles.Get(), nullptr);
  }
  engine::GameObject* platform = ResourceHandler::LoadLevelFinish();
  ASSERT_NE(platform, nullptr);
  EXPECT_NE(platform->GetComponent<FinishPlatform>(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << Logged();
}

TEST_F(FinishGateTest, RingsTurnInStepsAndTheBlockStandsUntilHalfOpen) {
  FinishGate* gate = PlacedGate();
  ASSERT_NE(gate, nullptr);
  struct Case {
    float value;
    float ring1, ring2, ring3;
    bool ringsShown;
    bool blocked;
  };
  // The angles follow -180, -270 and -360 degrees times the value, each stopped at -180. At 0.25
  // that gives -45, -67.5 and -90; at two thirds ring 1 is at -120 while the other two have
  // reached -180. The rings disappear from 0.99 on, and the block goes at 0.5 exactly.
  const Case cases[] = {
      {0, 0, 0, 0, true, true},
      {0.25f, -45, -67.5f, -90, true, true},
      {0.5f, -90, -135, -180, true, false},
      {2.0f / 3, -120, -180, -180, true, false},
      {0.98f, -176.4f, -180, -180, true, false},
      {0.99f, -178.2f, -180, -180, false, false},
      {1, -180, -180, -180, false, false},
      // Out of range: the angles stay within a half turn.
      {-0.5f, 0, 0, 0, true, true},
      {1.5f, -180, -180, -180, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    gate->SetOpenBarrier(c.value);
    // The value is stored as given, even out of range: -0.5 stays -0.5 here while the angles are
    // held at 0.
    EXPECT_FLOAT_EQ(gate->openedValue, c.value);
    int i = 0;
    for (const auto& ring : {gate->ring1, gate->ring2, gate->ring3}) {
      const float expected = i == 0 ? c.ring1 : i == 1 ? c.ring2 : c.ring3;
      // -180 and 180 are the same turn.
      EXPECT_NEAR(std::remainder(LocalZ(ring.Get()) - expected, 360.0f), 0, 0.05f) << "ring " << i;
      // The case after 1 is -0.5, which has to bring the rings and the block back. What is shown
      // thus depends on the current value and not on the way it was reached.
      EXPECT_EQ(ring->IsActiveSelf(), c.ringsShown) << "ring " << i;
      ++i;
    }
    EXPECT_EQ(gate->blockCollider->GetGameObject()->IsActiveSelf(), c.blocked);
  }
}

TEST_F(FinishGateTest, OnlyThePlayersBallRaisesTheEventsAndTheLineTellsTheCrossing) {
  Floor();
  FinishGate* gate = PlacedGate();
  ASSERT_NE(gate, nullptr);
  // Opened to 1, the gate has no block in the way, so whatever is heard or not heard below depends
  // on who passes and not on the barrier.
  gate->SetOpenBarrier(1);
  gate->SetActivated(true);

  // A pushed box rolls through first: nothing.
  engine::GameObject* box = Ball({1.5f, 0.5f, -4});
  // The same body and speed as the ball further down, but on another layer, which is what must
  // keep the gate silent.
  box->SetLayer(Layers::Obstacle);
  box->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 10});
  // At 60 steps a second this is 1.5 seconds. A speed of 10 from z = -4 would reach about z = 11
  // without losses, well past the gate.
  Step(90);
  EXPECT_TRUE(heard.empty());
  // Taken away before the second run, so that the box can neither touch the ball nor add events of
  // its own.
  engine::DestroyImmediate(box);

  engine::GameObject* ball = Ball({-1.5f, 0.5f, -4});
  ball->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 10});
  Step(90);
  // The order matters as well as the names: the ball enters the gate's trigger, reaches the line
  // inside it, and leaves the trigger last.
  EXPECT_EQ(heard, (std::vector<std::string>{"enter", "cross", "exit"}));
  for (FinishGate* from : heardFrom) EXPECT_EQ(from, gate);
  // The run report keeps its own count of the events. One of each confirms that the box was not
  // counted there either.
  EXPECT_EQ(RunReport::Collect()["gates"], (Json{{"enter", 1}, {"exit", 1}, {"cross", 1}}));
}

TEST_F(FinishGateTest, AClosedBarrierStopsTheBallBeforeTheLine) {
  Floor();
  FinishGate* gate = PlacedGate();
  ASSERT_NE(gate, nullptr);
  // Just under the half at which the block goes, so the barrier still stands although it is nearly
  // half open.
  gate->SetOpenBarrier(0.49f);
  gate->SetActivated(true);
  engine::GameObject* ball = Ball({0, 0.5f, -4});
  ball->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 10});
  Step(90);
  // The trigger reaches out in front of the block, so enter is still raised. The ball is then held
  // inside it, short of the line, and neither cross nor exit follows.
  EXPECT_EQ(heard, (std::vector<std::string>{"enter"}));
  EXPECT_LT(ball->GetTransform()->GetPosition().z, 0);
}

TEST_F(FinishGateTest, ADeactivatedGateHearsNothing) {
  Floor();
  FinishGate* gate = PlacedGate();
  ASSERT_NE(gate, nullptr);
  gate->SetOpenBarrier(1);
  gate->SetActivated(false);
  // Deactivating works through the trigger collider: it is switched off, while the open barrier
  // stays as it was set.
  EXPECT_FALSE(gate->triggerCollider->IsEnabled());
  engine::GameObject* ball = Ball({0, 0.5f, -1.0f});
  ball->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 3});
  // Five steps at speed 3 move the ball about 0.25, from z = -1 to roughly -0.75.
  Step(5);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "enter"), 0);
}

TEST_F(FinishGateTest, TheBarrierTweensThroughTheVirtualSetterWithItsSound) {
  FinishGate* gate = PlacedGate();
  ASSERT_NE(gate, nullptr);
  gate->SetOpenBarrier(0);
  gate->OpenBarrier();
  // The clip is chosen when the swing starts, before any frame has passed.
  EXPECT_EQ(gate->audioSource->clip, gate->soundOpen);
  Step(15);  // a quarter second of the half-second swing, out-sine eased
  // Half the time gives sin(45 degrees), about 0.707, where a linear tween would give 0.5. The
  // tolerance leaves room for a frame's difference in timing.
  EXPECT_NEAR(gate->openedValue, std::sin(0.5f * 3.14159265f / 2), 0.03f);
  // 0.707 is already past the half, so the block is gone while the rings are still turning.
  EXPECT_FALSE(gate->blockCollider->GetGameObject()->IsActiveSelf());
  // 15 + 20 = 35 steps, a few more than the 30 that half a second takes, so the swing has ended
  // and must rest at exactly 1.
  Step(20);
  EXPECT_FLOAT_EQ(gate->openedValue, 1);
  EXPECT_FALSE(gate->ring1->IsActiveSelf());

  gate->CloseBarrier();
  EXPECT_EQ(gate->audioSource->clip, gate->soundClose);
  Step(35);
  EXPECT_FLOAT_EQ(gate->openedValue, 0);
  EXPECT_TRUE(gate->ring1->IsActiveSelf());
  EXPECT_TRUE(gate->blockCollider->GetGameObject()->IsActiveSelf());

  // A new swing takes over from where the running one is.
  gate->OpenBarrier();
  Step(15);
  gate->CloseBarrier();
  // Read after CloseBarrier and before the next frame, so it holds the point where the opening
  // swing was cut off, near 0.707. A closing swing that began from 1 would still be near 0.95
  // after one step, and the check below would fail.
  const float from = gate->openedValue;
  Step(1);
  EXPECT_LT(gate->openedValue, from);
}

TEST_F(FinishGateTest, TheHalloweenDoorsSwingWithTheBarrierTween) {
  FinishGate* gate = ResourceHandler::CreateFinishGateHalloween();
  ASSERT_NE(gate, nullptr);
  auto* halloween = dynamic_cast<FinishGateHalloween*>(gate);
  ASSERT_NE(halloween, nullptr);
  gate->SetOpenBarrier(0);
  EXPECT_NEAR(LocalY(halloween->gate1.Get()), 0, 0.05f);
  // The second door is closed at -180, which may read as 180. Adding 180 then gives 360, and the
  // remainder turns that into 0.
  EXPECT_NEAR(std::remainder(LocalY(halloween->gate2.Get()) + 180, 360.0f), 0, 0.05f);
  // The tween is started through the base class and knows nothing of doors. They follow because
  // this gate has its own way of applying the barrier value.
  gate->OpenBarrier();
  Step(40);
  EXPECT_FLOAT_EQ(gate->openedValue, 1);
  // The doors turn 85 degrees in opposite directions, the first from 0 to 85 and the second from
  // -180 to -265.
  EXPECT_NEAR(LocalY(halloween->gate1.Get()), 85, 0.05f);
  EXPECT_NEAR(std::remainder(LocalY(halloween->gate2.Get()) + 265, 360.0f), 0, 0.05f);
  EXPECT_FALSE(gate->blockCollider->GetGameObject()->IsActiveSelf());
  // Clamped beyond the range.
  gate->SetOpenBarrier(2);
  EXPECT_NEAR(LocalY(halloween->gate1.Get()), 85, 0.05f);
}

TEST_F(FinishGateTest, TheFloorWearsTheLookOfTheLevelItLeadsTo) {
  FinishGate* gate = PlacedGate();
  ASSERT_NE(gate, nullptr);
  std::shared_ptr<LevelTheme> theme = ResourceHandler::LoadLevelTheme(1);
  ASSERT_NE(theme, nullptr);
  struct Case {
    bool isBonus, isBonusNew, withTheme;
    std::shared_ptr<MaterialsTerrain> expected;
  };
  // isBonusNew counts only together with isBonus: false with true still gives the normal set.
  // Without a theme the sets come from the gate itself; with one, the same choice is made among
  // the theme's sets.
  const Case cases[] = {
      {false, false, false, gate->materialsTerrainNormal},
      {true, false, false, gate->materialsTerrainBonus},
      {true, true, false, gate->materialsTerrainBonusNew},
      {false, true, false, gate->materialsTerrainNormal},
      {false, false, true, Terrain::GetMaterialsTerrain(theme.get(), TerrainAppearance::Normal)},
      {true, false, true, Terrain::GetMaterialsTerrain(theme.get(), TerrainAppearance::Bonus)},
      {true, true, true, Terrain::GetMaterialsTerrain(theme.get(), TerrainAppearance::BonusNew)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.isBonus) + std::to_string(c.isBonusNew) +
                 std::to_string(c.withTheme));
    // The set is read through below, and a theme may have no set for an appearance, so null ends
    // the test here.
    ASSERT_NE(c.expected, nullptr);
    gate->SetTerrainLook(c.isBonus, c.isBonusNew, c.withTheme ? theme : nullptr);
    EXPECT_EQ(gate->terrainIsBonus, c.isBonus);
    EXPECT_EQ(gate->terrainIsBonusNew, c.isBonusNew);
    // Passing null has to clear a theme left from an earlier call, or the gate would keep pointing
    // at a level it no longer leads to.
    EXPECT_EQ(gate->levelTheme, c.withTheme ? theme : nullptr);
    for (const auto& renderer : gate->terrainRenderers) {
      const auto& slots = renderer->GetSharedMaterials();
      ASSERT_EQ(slots.size(), 4u);
      // The slot order is fixed by the mesh's parts, so sides, topSides, top and bottom must be
      // filled in this sequence.
      EXPECT_EQ(slots[0], c.expected->sides);
      EXPECT_EQ(slots[1], c.expected->topSides);
      EXPECT_EQ(slots[2], c.expected->top);
      EXPECT_EQ(slots[3], c.expected->bottom);
    }
  }
}

TEST_F(FinishGateTest, ThePortalIsSetUpOnceAndFollowsTheGameCamera) {
  // Made before the portal is switched on, because the portal camera's lens and mask are checked
  // against this camera.
  engine::Camera* game = MakeGameCamera();
  FinishGate* gate = PlacedGate();
  ASSERT_NE(gate, nullptr);
  const std::shared_ptr<Environment> world = ResourceHandler::LoadEnvironment(806);
  ASSERT_NE(world, nullptr);

  gate->SetActivePortal(true, 806);
  EXPECT_TRUE(gate->isActivePortal);
  EXPECT_TRUE(gate->portalGate->IsActiveSelf());
  EXPECT_FALSE(gate->normalGate->IsActiveSelf());
  ASSERT_NE(gate->portalTexture, nullptr);
  EXPECT_EQ(gate->portalTexture->Width(), 640);
  EXPECT_EQ(gate->portalTexture->Height(), 360);
  ASSERT_NE(gate->portalMaterial, nullptr);
  EXPECT_EQ(gate->portalMaterial->ShaderName(), FinishGate::PORTAL_SHADER);
  // Camera, texture and material form a chain: the portal camera draws into the texture, and the
  // material on the arch's surface shows it. A break at any link would leave the surface with a
  // stale or empty picture.
  EXPECT_EQ(gate->portalMaterial->GetTexture("_MainTex"), gate->portalTexture->AsTexture());
  EXPECT_EQ(gate->portalRenderer->GetSharedMaterial(), gate->portalMaterial);

  engine::Camera* portal = gate->portalCamera.Get();
  EXPECT_FLOAT_EQ(portal->fieldOfView, 70);
  EXPECT_FLOAT_EQ(portal->farClipPlane, 480);
  EXPECT_FLOAT_EQ(portal->nearClipPlane, 0.01f);
  // Taken from the game camera's mask, so UI stays out here too, with bit 1 removed on top.
  EXPECT_EQ(portal->cullingMask, game->cullingMask & ~(1u << 1));
  EXPECT_EQ(portal->targetTexture, gate->portalTexture);
  ASSERT_NE(portal->GetComponent<engine::Skybox>(), nullptr);
  EXPECT_EQ(portal->GetComponent<engine::Skybox>()->material, world->skybox);

  // Drawn before the game camera, from where the game camera stands this frame.
  const std::vector<engine::Camera*> order =
      engine::RenderSystem::Of(*portal).CamerasInDrawingOrder();
  // Gives the place in the drawing order. A camera that is not in the list gets the list's size,
  // so a missing portal camera fails the check below.
  const auto at = [&](engine::Camera* camera) {
    return std::find(order.begin(), order.end(), camera) - order.begin();
  };
  // The game camera shows the texture, so the texture has to be drawn first; the other way round
  // the arch would show the previous frame.
  EXPECT_LT(at(portal), at(game));
  Step();
  // It draws only about where the surface shows, the surface's middle included.
  const engine::Rect part = portal->scissorRect;
  const Vector3 middle =
      game->WorldToViewportPoint(gate->portalRenderer->GetTransform()->GetPosition());
  EXPECT_LT(part.width * part.height, 0.9f);
  EXPECT_GT(middle.x, part.x);
  EXPECT_LT(middle.x, part.x + part.width);
  EXPECT_GT(middle.y, part.y);
  EXPECT_LT(middle.y, part.y + part.height);
  // Standing in the opening, the surface reaches behind the lens: everything is drawn.
  game->GetTransform()->SetPositionAndRotation({0, 2.75f, 0}, engine::Quat::IDENTITY);
  Step();
  // Points behind the lens give no usable screen bounds, so the cut falls back to the full view
  // and does not risk leaving out part of the opening.
  EXPECT_EQ(portal->scissorRect, engine::Rect(0, 0, 1, 1));

  game->GetTransform()->SetPositionAndRotation({2, 4, -3}, engine::Quat::Euler({5, 30, 0}));
  Step();
  EXPECT_NEAR(glm::length(portal->GetTransform()->GetPosition() - Vector3(2, 4, -3)), 0, 1e-4f);
  // A quaternion and its negative are the same rotation, so the absolute value of the dot product
  // is compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(portal->GetTransform()->GetRotation(),
                                game->GetTransform()->GetRotation())),
              1, 1e-5f);

  // A second activation reuses both.
  const auto texture = gate->portalTexture;
  const auto material = gate->portalMaterial;
  // Moving to another world swaps the sky and nothing else; new textures on each call would be
  // waste, and the links between camera and material would have to be made again.
  gate->SetActivePortal(true, 3);
  EXPECT_EQ(gate->portalTexture, texture);
  EXPECT_EQ(gate->portalMaterial, material);
  EXPECT_EQ(portal->GetComponent<engine::Skybox>()->material,
            ResourceHandler::LoadEnvironment(3)->skybox);

  gate->SetActivePortal(false, -1);
  EXPECT_FALSE(gate->portalGate->IsActiveSelf());
  EXPECT_TRUE(gate->normalGate->IsActiveSelf());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << Logged();
}

TEST_F(FinishGateTest, AMissingWorldKeepsThePortalSkyAndIsLogged) {
  MakeGameCamera();
  FinishGate* gate = PlacedGate();
  ASSERT_NE(gate, nullptr);
  gate->SetActivePortal(true, 806);
  const auto sky = gate->portalCamera->GetComponent<engine::Skybox>()->material;
  ASSERT_NE(sky, nullptr);
  // No environment has this number. The old sky stays, the rest of the activation still goes
  // through, and the log names the number so that the bad level can be found.
  gate->SetActivePortal(true, 4242);
  EXPECT_EQ(gate->portalCamera->GetComponent<engine::Skybox>()->material, sky);
  EXPECT_TRUE(gate->isActivePortal);
  EXPECT_EQ(gate->portalCamera->targetTexture, gate->portalTexture);
  EXPECT_TRUE(log.Contains("4242")) << Logged();
}

TEST_F(FinishGateTest, AResizedScreenGetsANewPortalTextureOfItsSize) {
  MakeGameCamera();
  FinishGate* gate = PlacedGate();
  ASSERT_NE(gate, nullptr);
  gate->SetActivePortal(true, 806);
  const auto before = gate->portalTexture;
  Step();
  // A frame without a change of size must keep the texture, or a new one would be made all the
  // time.
  EXPECT_EQ(gate->portalTexture, before);
  engine::Screen::SetSize(1024, 600);
  Step();
  ASSERT_NE(gate->portalTexture, before);
  EXPECT_EQ(gate->portalTexture->Width(), 1024);
  EXPECT_EQ(gate->portalTexture->Height(), 600);
  // Replacing the texture means relinking both ends. If the material kept the old one, the arch
  // would freeze on its last picture; if the camera did, the new texture would never be drawn
  // into.
  EXPECT_EQ(gate->portalMaterial->GetTexture("_MainTex"), gate->portalTexture->AsTexture());
  EXPECT_EQ(gate->portalCamera->targetTexture, gate->portalTexture);

  // Resized while the portal was off: the next activation brings the texture to size.
  gate->SetActivePortal(false, -1);
  engine::Screen::SetSize(800, 450);
  // No Step comes between the resize and the checks, so the activation itself has to compare the
  // sizes and cannot leave it to the next frame.
  gate->SetActivePortal(true, 806);
  EXPECT_EQ(gate->portalTexture->Width(), 800);
  EXPECT_EQ(gate->portalCamera->targetTexture, gate->portalTexture);
}

TEST_F(FinishGateTest, AGateReturnedToThePoolGetsItsPlainArchBack) {
  MakeGameCamera();
  FinishGate* gate = PlacedGate();
  ASSERT_NE(gate, nullptr);
  gate->SetActivePortal(true, 806);
  // Leaves a swing running at the moment of release.
  gate->OpenBarrier();
  ResourceHandler::ReleaseFinishGate(gate);
  EXPECT_FALSE(gate->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(gate->isActivePortal);
  EXPECT_TRUE(gate->normalGate->IsActiveSelf());
  // A tween that lived on would go on turning the rings of a gate that is in the pool or already
  // handed out again.
  EXPECT_FALSE(gate->tweenBarrier.IsActive());
}

TEST_F(FinishGateTest, PipesShowOnlyOnceActivatedAndAreSwitchedOffOnEveryTake) {
  FinishGate* gate = PlacedGate();
  ASSERT_NE(gate, nullptr);
  EXPECT_FALSE(gate->isPipesActive);
  // Visibility alone is not enough: the pipes must also have been activated for a level, so this
  // call shows nothing.
  gate->SetVisiblePipes(true);
  for (const auto& pipe : gate->pipes) EXPECT_FALSE(pipe->GetGameObject()->IsActiveSelf());

  Level* level = engine::GameObject::Create("Level")->AddComponent<Level>();
  gate->SetActivePipes(true, level);
  for (const auto& pipe : gate->pipes) {
    EXPECT_TRUE(pipe->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(pipe->GetLevel(), level);
  }
  // Hiding does not undo the activation, so showing them again needs no second SetActivePipes.
  gate->SetVisiblePipes(false);
  for (const auto& pipe : gate->pipes) EXPECT_FALSE(pipe->GetGameObject()->IsActiveSelf());
  gate->SetVisiblePipes(true);
  for (const auto& pipe : gate->pipes) EXPECT_TRUE(pipe->GetGameObject()->IsActiveSelf());

  ResourceHandler::ReleaseFinishGate(gate);
  FinishGate* again = ResourceHandler::GetFinishGate();
  // The pool held this one gate and it was free, so the same object has to come back. That makes
  // the checks below about leftovers from its previous use.
  ASSERT_EQ(again, gate);
  EXPECT_FALSE(gate->isPipesActive);
  for (const auto& pipe : gate->pipes) EXPECT_FALSE(pipe->GetGameObject()->IsActiveSelf());
}

TEST_F(FinishGateTest, TheChestOpensOnlyWhenShownAndHidesWhenTheGateGoesBack) {
  FinishGate* gate = PlacedGate();
  ASSERT_NE(gate, nullptr);
  CoinChest* chest = gate->coinChest.Get();
  ASSERT_NE(chest, nullptr);
  engine::Animator* animator = chest->chestAnimator.Get();
  ASSERT_NE(animator, nullptr);

  // The chest is still hidden, so the call must leave the animator alone; otherwise the chest
  // would appear already open later.
  gate->CoinChestOpen();
  EXPECT_FALSE(animator->GetBool(CoinChest::IS_OPEN));

  gate->CoinChestSetActive(true);
  EXPECT_TRUE(chest->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(animator->GetBool(CoinChest::IS_OPEN));
  gate->CoinChestOpen();
  EXPECT_TRUE(animator->GetBool(CoinChest::IS_OPEN));
  gate->CoinChestClose();
  EXPECT_FALSE(animator->GetBool(CoinChest::IS_OPEN));
  // Leaves the chest open, so that showing it again has a state to reset.
  gate->CoinChestOpen();
  // Shown again, it starts closed.
  gate->CoinChestSetActive(true);
  EXPECT_FALSE(animator->GetBool(CoinChest::IS_OPEN));

  ResourceHandler::ReleaseFinishGate(gate);
  // The chest pointer is still good here because a pooled gate is switched off and not destroyed.
  EXPECT_FALSE(chest->GetGameObject()->IsActiveSelf());
}

TEST_F(FinishGateTest, ChristmasLightsBlinkFromTheirLastLookAndGoPlainWhenOff) {
  FinishGate* gate = PlacedGate();
  ASSERT_NE(gate, nullptr);
  gate->SetActiveChristmass(true);
  EXPECT_TRUE(gate->gateChristmassLightsParent->IsActiveSelf());
  for (const auto& reference : gate->gateChristmassLightShows) {
    GateChristmassLightShow* show = reference.Get();
    EXPECT_TRUE(show->isActive);
    // Starting on the last material makes the first change wrap round to the first one.
    EXPECT_EQ(show->theRenderer->GetSharedMaterial(), show->materials.back());
  }
  GateChristmassLightShow* first = gate->gateChristmassLightShows.front().Get();
  // One frame more than the interval needs, rounded up. With 60 steps a second, an interval of
  // about half a second gives 30 + 1 = 31 frames.
  const int frames = static_cast<int>(std::ceil(first->changeInterval / DT)) + 1;
  // Stops just short of the change: 29 frames in the example, so the starting look must still be
  // there. The two further frames pass the interval.
  Step(frames - 2);
  EXPECT_EQ(first->theRenderer->GetSharedMaterial(), first->materials.back());
  Step(2);
  EXPECT_EQ(first->theRenderer->GetSharedMaterial(), first->materials.front());
  Step(frames);
  // 62 frames in the example, past the second change at 30 + 30 but before a third at 90. This
  // needs a show with at least two materials.
  EXPECT_EQ(first->theRenderer->GetSharedMaterial(), first->materials[1]);

  gate->SetActiveChristmass(false);
  EXPECT_FALSE(gate->gateChristmassLightsParent->IsActiveSelf());
  for (const auto& reference : gate->gateChristmassLightShows) {
    EXPECT_FALSE(reference->isActive);
    // Off means the default material, not whichever look the blinking had reached.
    EXPECT_EQ(reference->theRenderer->GetSharedMaterial(), reference->defaultMaterial);
  }
}

TEST_F(FinishGateTest, ThePoolHandsOutTheLastFreeGateAndKeepsItsListsAligned) {
  FinishGate* a = ResourceHandler::GetFinishGate();
  FinishGate* b = ResourceHandler::GetFinishGate();
  FinishGate* c = ResourceHandler::GetFinishGate();
  ASSERT_TRUE(a && b && c);
  // A new gate stays where it was made; the caller places it.
  EXPECT_EQ(a->GetTransform()->GetParent(), nullptr);
  // a and c go back while b stays out, which leaves a gap on each side of a used entry.
  ResourceHandler::ReleaseFinishGate(a);
  ResourceHandler::ReleaseFinishGate(c);
  EXPECT_EQ(a->GetTransform()->GetParent(), ResourceHandler::finishGatesParent());
  EXPECT_EQ(ResourceHandler::finishGatesParent()->GetGameObject()->GetName(),
            "Finish Gates Parent");
  // The flags stand in the order the gates were made, a, b, c, and share their indexes with
  // finishGates.
  EXPECT_EQ(ResourceHandler::finishGatesUsed(), (std::vector<bool>{false, true, false}));
  // c is both the last in the list and the last returned, so it is handed out before a.
  EXPECT_EQ(ResourceHandler::GetFinishGate(), c);
  EXPECT_EQ(ResourceHandler::GetFinishGate(), a);
  // With a, b and c all out, the pool has to make a new gate, and its list grows from 3 to 4.
  FinishGate* d = ResourceHandler::GetFinishGate();
  EXPECT_TRUE(d != a && d != b && d != c);
  EXPECT_EQ(ResourceHandler::finishGates().size(), 4u);

  // Returned twice: no warning the second time.
  ResourceHandler::ReleaseFinishGate(b);
  // The gate is still in the list, merely marked as free, so it is not taken for a stranger.
  ResourceHandler::ReleaseFinishGate(b);
  EXPECT_FALSE(log.Contains("not found in pool")) << Logged();

  // A stranger is warned about and destroyed.
  FinishGate* stranger = ResourceHandler::CreateFinishGateHalloween();
  ASSERT_NE(stranger, nullptr);
  // A Ref reads as false once its object is gone, so it can be tested after the destruction,
  // unlike the plain pointer.
  const engine::Ref<engine::GameObject> strangerObject = stranger->GetGameObject();
  ResourceHandler::ReleaseFinishGate(stranger);
  EXPECT_TRUE(log.Contains("FinishGate not found in pool: FinishGateHalloween")) << Logged();
  // The destruction is checked after a frame, since the object need not be gone when the release
  // returns.
  Step();
  EXPECT_FALSE(strangerObject);

  // A gate destroyed elsewhere leaves both lists together.
  engine::DestroyImmediate(a->GetGameObject());
  // Drops the dead entry from both lists. Were only the gate removed, the flags would slip by one,
  // and b would be judged by the flag that belonged to a.
  ResourceHandler::CheckFinishGatesPool();
  EXPECT_EQ(ResourceHandler::finishGates().size(), 3u);
  EXPECT_EQ(ResourceHandler::finishGatesUsed().size(), 3u);

  // c and d are still out at this point, while b is already free; afterwards nothing is in use and
  // the gates left are switched off.
  ResourceHandler::ReleaseAllFinishGates();
  for (bool used : ResourceHandler::finishGatesUsed()) EXPECT_FALSE(used);
  for (const auto& gate : ResourceHandler::finishGates()) {
    EXPECT_FALSE(gate->GetGameObject()->IsActiveSelf());
  }
}

TEST_F(FinishGateTest, ALockSitsOnItsGateUntilTheGateReferstoNoLevel) {
  FinishGate* gate = PlacedGate();
  ASSERT_NE(gate, nullptr);
  gate->GetTransform()->SetPositionAndRotation({3, 0, 40}, engine::Quat::Euler({0, 90, 0}));
  FinishGateLock* lock = ResourceHandler::LoadFinishGateLock();
  ASSERT_NE(lock, nullptr);
  const engine::Ref<engine::GameObject> lockObject = lock->GetGameObject();
  gate->levelID = 12;
  // The lock takes the gate's position at once, before any frame, so the gate has to be in its
  // place first.
  lock->SetFinishGate(gate);
  EXPECT_NEAR(glm::length(lock->GetTransform()->GetPosition() - Vector3(3, 0, 40)), 0, 1e-4f);
  // The number is the gate's own, so the lock now reports 12 where it gave -1 when loaded.
  EXPECT_EQ(lock->GetLevelID(), 12);
  Step(2);
  EXPECT_TRUE(lockObject);
  // Nothing tells the lock about this change; it has to notice the -1 in its own frames and remove
  // itself.
  gate->levelID = -1;
  Step(2);
  EXPECT_FALSE(lockObject);

  // No gate at all: gone on its first frame.
  FinishGateLock* alone = ResourceHandler::LoadFinishGateLock();
  ASSERT_NE(alone, nullptr);
  const engine::Ref<engine::GameObject> aloneObject = alone->GetGameObject();
  Step(2);
  EXPECT_FALSE(aloneObject);
}

}  // namespace
}  // namespace game::testing
