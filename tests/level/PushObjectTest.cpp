// Push objects in a real headless world: an explosive box touched by the ball (one event, every
// body in range pushed alike, once each, whatever its mass or collider count), contacts that must
// not set it off, the fall threshold, pause keeping a rolling ball's speed, the physics switch
// and reset orders, and objects without a body or before their level's init.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "src/foundation/Layers.h"
#include "src/level/PushObject.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

using engine::Vector3;

// The listener copies each event into one of these, so a test can check where and how often
// something exploded after the steps have run.
struct Blast {
  Vector3 position;
  float radius;
};

// OnExplosion and the explosion count are static and outlive a single test. The constructor
// therefore zeroes the count and subscribes, and the destructor takes the same subscription off
// again.
class PushObjectTest : public LevelScene {
 public:
  PushObjectTest() {
    PushObject::ResetExplosionCount();
    // The listener holds this fixture's address, so the token must be kept. An event raised after
    // the fixture is gone would otherwise write into a dead vector.
    token = PushObject::OnExplosion.Add([this](const Vector3& position, float radius) {
      blasts.push_back({position, radius});
    });
  }
  ~PushObjectTest() override { PushObject::OnExplosion.Remove(token); }

  // A push part on a body of the mass at the position (a ball of radius 0.5 for a push ball, a
  // unit cube otherwise); extra fields go to the part.
  static Json Pushable(const std::string& name, const std::string& type, const Vector3& position,
                       float mass = 1, const Json& fields = Json::object()) {
    Json part = {{"type", type}, {"level", Ref(".")}};
    // The extra fields are written last, so one called "type" or "level" would replace the value
    // set above. They land on the push part and not on the Rigidbody, which gets just its mass.
    for (const auto& [key, value] : fields.items()) part[key] = value;
    return Json{{"name", name},
                {"position", {position.x, position.y, position.z}},
                {"components",
                 {{{"type", "Rigidbody"}, {"mass", mass}},
                  type == "PushBall"
                      ? Json{{"type", "SphereCollider"}, {"radius", 0.5}}
                      : Json{{"type", "BoxCollider"}, {"size", {{"x", 1}, {"y", 1}, {"z", 1}}}},
                  {{"type", "MeshRenderer"}},
                  part}}};
  }

  // A plain dynamic body (no push part) made of two half cubes side by side.
  static Json TwoColliderBody(const std::string& name, const Vector3& position) {
    // Two cubes 0.5 wide, centred at -0.25 and 0.25, fill x from -0.5 to 0.5. The body is thus as
    // big as a push box but offers two colliders to a search by range.
    auto half = [](const std::string& part, float x) {
      return Json{
          {"name", part},
          {"position", {x, 0, 0}},
          {"components", {{{"type", "BoxCollider"}, {"size", {{"x", 0.5}, {"y", 1}, {"z", 1}}}}}}};
    };
    return Json{{"name", name},
                {"position", {position.x, position.y, position.z}},
                {"components", {{{"type", "Rigidbody"}, {"mass", 1}}}},
                {"children", {half("Left", -0.25f), half("Right", 0.25f)}}};
  }

  // Each call writes a template of its own: the catalogue keeps what it loaded once.
  Level* Load(const std::vector<Json>& children) {
    // The floor is made at the first load and shared by later ones, since a test may load several
    // levels in turn.
    if (!floor) floor = Floor();
    const std::string name = "push" + std::to_string(++loads);
    WriteLevel(name, {{"id", 1}, {"pointStart", Pose({0, 0, 0})}}, Json(children));
    Level* level = LoadAndInit(name);
    // Null tells the caller that loading failed, which is why the tests assert on the result
    // before they look up parts.
    if (!level || !RunUntilLoaded(*level)) return nullptr;
    PlayOwnersOrder(*level);
    Step();
    return level;
  }

  template <class T = PushObject>
  T* Part(Level& level, const std::string& path) {
    // A wrong path gives null, not a failure here. The default T finds the push parts of different
    // types through their common base.
    engine::Transform* found = level.GetTransform()->Find(path);
    return found ? found->GetGameObject()->GetComponent<T>() : nullptr;
  }
  engine::Rigidbody* Body(Level& level, const std::string& path) {
    engine::Transform* found = level.GetTransform()->Find(path);
    return found ? found->GetGameObject()->GetComponent<engine::Rigidbody>() : nullptr;
  }

  static bool Shown(const PushObject& part) {
    // An empty list counts as not shown, so an object that collected no renderers cannot pass. One
    // missing or disabled renderer is enough for false.
    for (const auto& renderer : part.renderers) {
      if (!renderer || !renderer->IsEnabled()) return false;
    }
    return !part.renderers.empty();
  }
  static bool Colliding(const PushObject& part) {
    for (const auto& collider : part.colliders) {
      if (!collider || !collider->IsEnabled()) return false;
    }
    return !part.colliders.empty();
  }

  // A body on the layer rolled at the bomb at the origin from 3 m away.
  engine::GameObject* RollAt(int layer) {
    // At 8 m/s the 3 m to the box's centre take 0.375 s, about 23 frames at 60 a second, so waits
    // of 40 or 60 steps leave room for some slowing. The roller is returned so that the caller can
    // take it out of play.
    engine::GameObject* roller = Ball({0, 0.5f, -3});
    roller->SetLayer(layer);
    roller->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 8});
    return roller;
  }

  std::vector<Blast> blasts;
  engine::EventToken token;
  engine::GameObject* floor = nullptr;
  int loads = 0;
};

TEST_F(PushObjectTest, TheBallSetsOffAnExplosiveBoxThatPushesEveryBodyInRangeAlikeOnce) {
  // Light, Heavy and Compound all stand 4 m from the bomb, so any weakening with distance is the
  // same for them and just mass and collider count differ. Far stands at 12 m, outside the radius
  // of 10.
  Level* level = Load(
      {Pushable("Bomb", "PushBox", {0, 0.5f, 0}, 1, {{"isExplosive", true}}),
       Pushable("Light", "PushBall", {4, 0.5f, 0}), Pushable("Heavy", "PushBox", {0, 0.5f, 4}, 50),
       TwoColliderBody("Compound", {-4, 0.5f, 0}), Pushable("Far", "PushSmallBox", {12, 0.5f, 0})});
  ASSERT_NE(level, nullptr);
  PushObject* bomb = Part(*level, "Bomb");
  ASSERT_NE(bomb, nullptr);
  // The template sets no radius, so this is the value the part has by itself.
  EXPECT_EQ(bomb->explosionRadius, 10);

  RollAt(Layers::VantuSphere);
  // The loop ends on the step that raised the event, so the checks below see the bomb as the blast
  // left it, and its position can be compared exactly.
  for (int i = 0; i < 60 && blasts.empty(); ++i) Step();
  ASSERT_EQ(blasts.size(), 1u);
  // Where the box stood when it went (the ball's contact nudged it a little).
  EXPECT_EQ(blasts[0].position, bomb->GetTransform()->GetPosition());
  EXPECT_NEAR(glm::length(blasts[0].position - Vector3(0, 0.5f, 0)), 0, 0.2f);
  EXPECT_EQ(blasts[0].radius, 10);
  EXPECT_EQ(PushObject::ExplosionCount(), 1);

  // Gone at once: hidden, without collisions, kinematic.
  EXPECT_TRUE(bomb->dead);
  EXPECT_FALSE(Shown(*bomb) || Colliding(*bomb));
  EXPECT_TRUE(bomb->theRigidbody->IsKinematic());

  // The push acts over the next step.
  Step();
  // Speeds are compared by length because the three bodies are pushed in different directions.
  const float light = glm::length(Body(*level, "Light")->GetVelocity());
  const float heavy = glm::length(Body(*level, "Heavy")->GetVelocity());
  const float compound = glm::length(Body(*level, "Compound")->GetVelocity());
  EXPECT_GT(light, 0.5f);
  // An ordinary impulse would give the mass of 50 a fiftieth of the light ball's speed, and a push
  // per collider would give Compound twice that speed. Both lie far outside the 5 percent allowed.
  EXPECT_NEAR(heavy, light, light * 0.05f) << "the push does not depend on the mass";
  EXPECT_NEAR(compound, light, light * 0.05f) << "a body with two colliders is pushed once";
  EXPECT_GT(Body(*level, "Light")->GetVelocity().x, 0) << "away from the blast";
  EXPECT_LT(glm::length(Body(*level, "Far")->GetVelocity()), 0.01f);

  // Another half second with the ball still about must not raise a second event from the dead box.
  Step(30);
  EXPECT_EQ(blasts.size(), 1u);
}

TEST_F(PushObjectTest, OnlyTheBallsLayerSetsOffAnExplosiveBoxAndPlainBoxesNeverExplode) {
  Level* level = Load({Pushable("Bomb", "PushBox", {0, 0.5f, 0}, 1, {{"isExplosive", true}}),
                       Pushable("Plain", "PushBox", {6, 0.5f, 0})});
  ASSERT_NE(level, nullptr);
  struct Case {
    const char* what;
    int layer;
  };
  const Case quiet[] = {{"an obstacle", Layers::Obstacle},
                        {"a ghost", Layers::VantuSphereGhost},
                        {"a prop on the default layer", Layers::Default}};
  // The rounds share one level, so each must leave the bomb alive and back at its place for the
  // next.
  for (const Case& c : quiet) {
    engine::GameObject* roller = RollAt(c.layer);
    Step(40);
    EXPECT_TRUE(blasts.empty()) << c.what;
    EXPECT_FALSE(Part(*level, "Bomb")->dead) << c.what;
    // The roller is switched off before the reset so that it is not lying in the way when the box
    // returns to the origin.
    roller->SetActive(false);
    level->ResetLevel();
    Step();
  }
  // The ball against a box that is not explosive.
  engine::GameObject* ball = Ball({6, 0.5f, -3});
  ball->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 8});
  Step(40);
  EXPECT_TRUE(blasts.empty());
  EXPECT_FALSE(Part(*level, "Plain")->dead);
  EXPECT_EQ(PushObject::ExplosionCount(), 0);
}

TEST_F(PushObjectTest, AnObjectFarBelowItsRestHeightIsRemovedAndComesBackAtTheReset) {
  struct Case {
    float drop;
    bool removed;
  };
  // The two drops lie on either side of a 50 m limit measured from the rest height, not from zero.
  // With a rest height of 0.5 the box is put at y = -49.4, where it stays, and at y = -49.6, where
  // it is removed.
  const Case cases[] = {{49.9f, false}, {50.1f, true}};
  for (const Case& c : cases) {
    Level* level = Load({Pushable("Box", "PushBox", {0, 0.5f, 0})});
    ASSERT_NE(level, nullptr);
    PushObject* box = Part(*level, "Box");
    // A kinematic body does not fall, so the step checks exactly the height set below. The
    // sideways move to x = 30 gives the reset a second axis to restore.
    box->theRigidbody->SetIsKinematic(true);
    box->GetTransform()->SetPosition({30, 0.5f - c.drop, 0});
    Step();
    EXPECT_EQ(box->dead, c.removed) << c.drop;
    EXPECT_EQ(Shown(*box), !c.removed) << c.drop;

    level->ResetLevel();
    EXPECT_FALSE(box->dead) << c.drop;
    EXPECT_TRUE(Shown(*box) && Colliding(*box)) << c.drop;
    EXPECT_NEAR(glm::length(box->GetTransform()->GetPosition() - Vector3(0, 0.5f, 0)), 0, 1e-4f);
    // The level goes before the next case loads its own, or two boxes would stand in the same
    // place.
    level->Destroy();
    Step();
  }
}

TEST_F(PushObjectTest, PauseHoldsARollingBallAndGivesItsSpeedBackButADeadObjectIgnoresIt) {
  Level* level =
      Load({Pushable("Ball", "PushBall", {0, 0.5f, 0}, 1, {{"drag", 0}, {"angularDrag", 0}}),
            Pushable("Gone", "PushBox", {10, 0.5f, 0})});
  ASSERT_NE(level, nullptr);
  PushObject* ball = Part(*level, "Ball");
  engine::Rigidbody* body = ball->theRigidbody.Get();
  // The drag was given to the push part, so a zero here shows that the part passed it on to its
  // body. Without drag the speed stays steady enough to compare.
  EXPECT_EQ(body->GetDrag(), 0);
  body->SetVelocity({0, 0, 5});
  // A ball of radius 0.5 moving at 5 m/s rolls without slipping when it spins at 5 / 0.5 = 10
  // rad/s, so friction has little to change.
  body->SetAngularVelocity({10, 0, 0});
  Step(3);
  const Vector3 rolling = body->GetVelocity();
  const Vector3 spinning = body->GetAngularVelocity();

  PushObject* gone = Part(*level, "Gone");
  // Killed before the pause, so that the resume below has a dead object it must not wake.
  gone->Die();
  level->Pause(true);
  EXPECT_TRUE(body->IsKinematic());
  const Vector3 held = ball->GetTransform()->GetPosition();
  // Unheld, the ball would cover about 1.7 m in these 20 steps at 5 m/s.
  Step(20);
  EXPECT_NEAR(glm::length(ball->GetTransform()->GetPosition() - held), 0, 1e-5f);

  level->Pause(false);
  EXPECT_FALSE(body->IsKinematic());
  // No step runs between the resume and these checks, so the speeds must be the stored ones and
  // not the result of new motion.
  EXPECT_NEAR(glm::length(body->GetVelocity() - rolling), 0, 1e-5f);
  EXPECT_NEAR(glm::length(body->GetAngularVelocity() - spinning), 0, 1e-5f);
  EXPECT_TRUE(gone->theRigidbody->IsKinematic()) << "a dead object stays out of play";
}

TEST_F(PushObjectTest, PhysicsThenResetLeavesThemDynamicAndResetThenPhysicsOffKinematic) {
  Level* level = Load(
      {Pushable("Box", "PushBox", {0, 0.5f, 0}), Pushable("Gone", "PushSmallBox", {3, 0.5f, 0})});
  ASSERT_NE(level, nullptr);
  PushObject* box = Part(*level, "Box");
  PushObject* gone = Part(*level, "Gone");
  // One object is moving and the other dead when the reset comes, so both ways of leaving the rest
  // state are covered.
  box->theRigidbody->SetVelocity({3, 0, 0});
  Step(10);
  gone->Die();

  // The level in play: physics on, then reset.
  level->SetEnablePhysics(true);
  // The order matters: enabling physics does not free the body, the reset that follows does.
  EXPECT_TRUE(box->theRigidbody->IsKinematic()) << "physics on alone leaves it kinematic";
  level->ResetLevel();
  for (PushObject* part : {box, gone}) {
    EXPECT_FALSE(part->dead);
    EXPECT_TRUE(Shown(*part) && Colliding(*part));
    EXPECT_FALSE(part->theRigidbody->IsKinematic());
    // The comparison is exact because no step has run since the reset, so gravity has added
    // nothing.
    EXPECT_EQ(part->theRigidbody->GetVelocity(), Vector3(0, 0, 0));
  }
  EXPECT_NEAR(glm::length(box->GetTransform()->GetPosition() - Vector3(0, 0.5f, 0)), 0, 1e-4f);

  // A level not in play: reset, then physics off.
  level->ResetLevel();
  level->SetEnablePhysics(false);
  EXPECT_TRUE(box->theRigidbody->IsKinematic());
  // Switching physics off stops collisions but leaves the renderers on, unlike Die, which also
  // hides the object.
  EXPECT_FALSE(box->colliders[0]->IsEnabled());
  EXPECT_TRUE(Shown(*box));
}

TEST_F(PushObjectTest, WithoutABodyOnlyThePoseAndLooksResetAndNothingWorksBeforeInit) {
  // Written out by hand because Pushable always adds a Rigidbody.
  Level* level = Load({Json{{"name", "Statue"},
                            {"position", {0, 0.5f, 5}},
                            {"components",
                             {{{"type", "BoxCollider"}},
                              {{"type", "MeshRenderer"}},
                              {{"type", "PushBox"}, {"level", Ref(".")}}}}}});
  ASSERT_NE(level, nullptr);
  PushObject* statue = Part(*level, "Statue");
  ASSERT_TRUE(statue->initialized);
  EXPECT_EQ(statue->theRigidbody.Get(), nullptr);
  // Every call from here to the reset meets a part whose body is null. The move gives the reset a
  // pose to restore, and Die gives it looks and colliders to switch back on.
  statue->GetTransform()->SetPosition({7, 2, 5});
  statue->Die();
  level->Pause(true);
  level->Pause(false);
  level->ResetLevel();
  EXPECT_FALSE(statue->dead);
  EXPECT_TRUE(Shown(*statue) && Colliding(*statue));
  EXPECT_NEAR(glm::length(statue->GetTransform()->GetPosition() - Vector3(0, 0.5f, 5)), 0, 1e-5f);

  // A part no level has initialised.
  engine::GameObject* loose = engine::GameObject::Create("Loose");
  loose->AddComponent<engine::BoxCollider>();
  auto* early = loose->AddComponent<PushBox>();
  // Before initialisation both calls must do nothing: the part is not marked dead and its collider
  // stays on.
  early->Die();
  early->OnLevelEnablePhysics(false);
  EXPECT_FALSE(early->dead);
  EXPECT_TRUE(loose->GetComponent<engine::BoxCollider>()->IsEnabled());
}

}  // namespace
}  // namespace game::testing
