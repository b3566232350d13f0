// The run-time box and sphere triggers hear only balls on the player's layer, entering and
// leaving, through real physics; and the rectangle anchor puts relative points on a posed
// rectangle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/Rigidbody.h"
#include "src/foundation/Layers.h"
#include "src/level/AnchoringSurface.h"
#include "src/level/GenericVantuSphereTrigger.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Subscribes to the enter and exit events shared by the triggers and writes each one down as a
// word and the trigger's name, so a test can compare the exact order of what was heard.
class GenericVantuSphereTriggerTest : public LevelScene {
 public:
  GenericVantuSphereTriggerTest() {
    enter = GenericVantuSphereTrigger::OnGenericVantuSphereTriggerEnter().Add(
        [this](GenericVantuSphereTrigger* trigger) {
          heard.push_back("enter " + trigger->GetGameObject()->GetName());
        });
    exit = GenericVantuSphereTrigger::OnGenericVantuSphereTriggerExit().Add(
        [this](GenericVantuSphereTrigger* trigger) {
          heard.push_back("exit " + trigger->GetGameObject()->GetName());
        });
  }
  // The events outlive the fixture and the handlers capture `this`. Handlers left behind would
  // write into a destroyed list as soon as a later test rolled a ball.
  ~GenericVantuSphereTriggerTest() override {
    GenericVantuSphereTrigger::OnGenericVantuSphereTriggerEnter().Remove(enter);
    GenericVantuSphereTrigger::OnGenericVantuSphereTriggerExit().Remove(exit);
  }

  // A ball on the layer rolled straight through the trigger standing at the origin.
  void RollThrough(int layer) {
    engine::GameObject* ball = Ball({0, 0.5f, -6});
    ball->SetLayer(layer);
    auto* body = ball->GetComponent<engine::Rigidbody>();
    // Without gravity the ball keeps its height and speed: 6 units a second for 120 steps, or two
    // seconds, takes it from z = -6 to about z = 6, in at one side and out at the other.
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, 6});
    Step(120);
    // Removed at once, so the next ball starts from the same place with nothing in its way.
    engine::DestroyImmediate(ball);
  }

  std::vector<std::string> heard;
  engine::EventToken enter;
  engine::EventToken exit;
};

TEST_F(GenericVantuSphereTriggerTest, AnInvisibleTriggerHearsOnlyThePlayersBall) {
  for (bool box : {true, false}) {
    const std::string name = box ? "hardsectionTriggerStart" : "sphere";
    SCOPED_TRACE(name);
    // Each shape starts with an empty record, since both passes use the same fixture.
    heard.clear();
    GenericVantuSphereTrigger* trigger = box ? GenericVantuSphereTrigger::CreateBox(name)
                                             : GenericVantuSphereTrigger::CreateSphere(name);
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->GetGameObject()->GetName(), name);
    ASSERT_NE(trigger->theCollider, nullptr);
    EXPECT_TRUE(trigger->theCollider->IsTrigger());
    ASSERT_NE(trigger->theRenderer, nullptr);
    EXPECT_FALSE(trigger->theRenderer->IsEnabled());
    trigger->GetTransform()->SetLocalScale(Vector3(3, 3, 2));

    // Push objects (default layer), spawned objects (obstacles), moving parts and ghosts.
    for (int other :
         {Layers::Default, Layers::Obstacle, Layers::TerrainDynamic, Layers::VantuSphereGhost}) {
      RollThrough(other);
    }
    EXPECT_TRUE(heard.empty()) << "other balls pass unheard";
    RollThrough(Layers::VantuSphere);
    // Equality with the full list demands exactly one enter followed by one exit, so a repeated
    // event fails too.
    EXPECT_EQ(heard, (std::vector<std::string>{"enter " + name, "exit " + name}));
    // The box must be gone before the sphere is made at the same place, or one ball would be heard
    // by both.
    engine::DestroyImmediate(trigger->GetGameObject());
  }
}

TEST(AnchoringSurfaceTest, RelativePointsLieOnThePosedRectangle) {
  const OrientedPoint centre({10, 2, 5}, engine::Quat::Euler(0, 90, 0));
  struct Case {
    engine::Vector2 relative;
    Vector3 local;  // in the rectangle's own frame
  };
  // A relative point runs from 0 to 1 across the rectangle, with 0.5 at its centre. On a 4 by 3
  // rectangle, (1, 0.25) gives (1 - 0.5) * 4 = 2 and (0.25 - 0.5) * 3 = -0.75.
  for (const Case& c : {Case{{0.5f, 0.5f}, {0, 0, 0}}, Case{{0, 0}, {-2, -1.5f, 0}},
                        Case{{1, 1}, {2, 1.5f, 0}}, Case{{1, 0.25f}, {2, -0.75f, 0}}}) {
    const OrientedPoint at =
        AnchoringSurface::GetRectangularAnchoringPoint(c.relative, centre, 4, 3);
    // The quarter turn about the up axis moves the local x offset onto world z, so a result that
    // ignored the rectangle's rotation would miss.
    const Vector3 expected = centre.position + centre.rotation * c.local;
    EXPECT_NEAR(glm::distance(at.position, expected), 0, 1e-5f)
        << c.relative.x << ", " << c.relative.y;
    EXPECT_NEAR(std::abs(glm::dot(at.rotation, centre.rotation)), 1, 1e-6f);
  }
}

}  // namespace
}  // namespace game::testing
