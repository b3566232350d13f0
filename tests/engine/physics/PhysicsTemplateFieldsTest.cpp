// The physics components read from object templates: a door hung on a frame by a hinge, its
// body, colliders and joint settings as the template gives them, the joint's reference inside
// the copy, and the documents the readers refuse.
#include <gtest/gtest.h>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Resources.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class PhysicsTemplateFieldsTest : public engine::testing::PhysicsScene {
 public:
  PhysicsTemplateFieldsTest() : previous(Resources::Root()) {
    Resources::SetRoot(folder.Path());
    Resources::ClearCache();
    PhysicsComponents::Register();
  }
  ~PhysicsTemplateFieldsTest() override {
    Resources::ClearCache();
    Resources::SetRoot(previous);
  }

  // A frame post with a door hinged on its left edge about the vertical axis; `door` is spliced
  // in as the door's component list. The post stands clear of the door's swing: a door that
  // grinds on its post never reaches the limit.
  void WriteDoor(const std::string& name, const std::string& doorComponents) {
    folder.Write("Doors/" + name + ".object.json", R"({"format": 1, "root": {"name": "Frame",
      "components": [{"type": "BoxCollider", "size": {"x": 0.2, "y": 2, "z": 0.2},
        "center": {"x": -0.15, "y": 0, "z": 0}}],
      "children": [{"name": "Door", "position": [0.6, 0, 0], "components": [)" +
                                                       doorComponents + R"(]}]}})");
  }

  static constexpr const char* GOOD_DOOR = R"(
      {"type": "Rigidbody", "mass": 4, "angularDrag": 0.5, "useGravity": false},
      {"type": "BoxCollider", "size": {"x": 1, "y": 2, "z": 0.1}, "center": {"x": 0, "y": 0, "z": 0}},
      {"type": "CapsuleCollider", "radius": 0.1, "height": 2, "direction": 1},
      {"type": "SphereCollider", "isTrigger": true, "radius": 1.5},
      {"type": "HingeJoint", "anchor": {"x": -0.5, "y": 0, "z": 0},
       "axis": {"x": 0, "y": 1, "z": 0}, "useLimits": true,
       "limits": {"min": -30, "max": 30, "bounciness": 0},
       "useMotor": true, "motor": {"targetVelocity": 180, "force": 50}})";

  std::filesystem::path previous;
  engine::testing::TempFolder folder;
  LogCapture log;
};

TEST_F(PhysicsTemplateFieldsTest, ADoorFromATemplateSwingsOnItsHingeUpToItsLimit) {
  WriteDoor("door", GOOD_DOOR);
  GameObject* frame = Resources::LoadTemplate("Doors/door");
  ASSERT_NE(frame, nullptr);
  GameObject* copy = Instantiate(frame);
  Transform* door = copy->GetTransform()->Find("Door");
  ASSERT_NE(door, nullptr);
  auto* body = door->GetGameObject()->GetComponent<Rigidbody>();
  auto* hinge = door->GetGameObject()->GetComponent<HingeJoint>();
  auto* capsule = door->GetGameObject()->GetComponent<CapsuleCollider>();
  auto* trigger = door->GetGameObject()->GetComponent<SphereCollider>();
  ASSERT_TRUE(body && hinge && capsule && trigger);
  EXPECT_FLOAT_EQ(body->GetMass(), 4);
  EXPECT_FALSE(body->GetUseGravity());
  EXPECT_FLOAT_EQ(capsule->GetHeight(), 2);
  EXPECT_EQ(capsule->GetDirection(), 1);
  EXPECT_TRUE(trigger->IsTrigger());
  EXPECT_FLOAT_EQ(trigger->GetRadius(), 1.5f);
  EXPECT_TRUE(hinge->GetUseLimits());
  EXPECT_FLOAT_EQ(hinge->GetLimits().max, 30);

  // The motor drives the door round until the limit holds it.
  Step(240);
  EXPECT_GT(hinge->GetAngle(), 20) << "the motor turns it";
  EXPECT_LT(hinge->GetAngle(), 33) << "the limit holds it";
}

TEST_F(PhysicsTemplateFieldsTest, BadSettingsRefuseTheTemplateNamingTheField) {
  struct Case {
    const char* what;
    std::string components;
    const char* field;
  };
  const Case cases[] = {
      {"a mass of 0", R"({"type": "Rigidbody", "mass": 0})", "mass"},
      {"a negative drag", R"({"type": "Rigidbody", "drag": -1})", "drag"},
      {"a hinge axis of length 0",
       R"({"type": "Rigidbody"}, {"type": "HingeJoint", "axis": {"x": 0, "y": 0, "z": 0}})",
       "axis"},
      {"a negative break force",
       R"({"type": "Rigidbody"}, {"type": "HingeJoint", "breakForce": -1})", "breakForce"},
  };
  int index = 0;
  for (const Case& c : cases) {
    const std::string name = "bad" + std::to_string(index++);
    WriteDoor(name, c.components);
    log.Clear();
    EXPECT_EQ(Resources::LoadTemplate("Doors/" + name), nullptr) << c.what;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.field)) << c.what;
  }
}

}  // namespace
}  // namespace engine
