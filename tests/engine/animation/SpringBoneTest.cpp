/*
 * Checks a spring-driven chain of bones by running whole engine frames and measuring where its tip
 * ends up. The fixture nests four bones under a head and puts the spring on the first, so a test
 * moves the head or sets gravity, runs frames and reads the tip back. Bending must keep the bone
 * lengths, die out once the head rests and vanish when the spring is disabled.
 */
#include <gtest/gtest.h>

#include "engine/animation/SpringBone.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"

namespace engine {
namespace {

// An ear of three 0.5 m bones hanging from a head.
class SpringBones : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* head = GameObject::Create("head");
  Transform* bones[4] = {};
  SpringBone* spring = nullptr;

  void SetUp() override {
    Transform* parent = head->GetTransform();
    for (int i = 0; i < 4; ++i) {
      bones[i] = GameObject::Create("bone" + std::to_string(i))->GetTransform();
      bones[i]->SetParent(parent);
      bones[i]->SetLocalPosition(i == 0 ? Vector3(0) : Vector3(0, 0.5f, 0));
      // The first bone is straight and each later one turns 10 degrees further, so the rest pose
      // is a curve the spring has to return to.
      bones[i]->SetLocalRotation(Quat::Euler(0, 0, i == 0 ? 0.0f : 10.0f));
      parent = bones[i];
    }
    spring = bones[0]->GetGameObject()->AddComponent<SpringBone>();
  }

  Vector3 Tip() const { return bones[3]->GetPosition(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame();
  }
};

TEST_F(SpringBones, TipsLagBehindMotionAndSettleBack) {
  Frames(2);
  const Vector3 restOffset = Tip() - head->GetTransform()->GetPosition();
  Quaternion rest[3];
  for (int i = 0; i < 3; ++i) rest[i] = bones[i]->GetLocalRotation();

  float lag = 0;
  for (int i = 0; i < 10; ++i) {
    head->GetTransform()->Translate(Vector3(0.1f, 0, 0));
    Frames(1);
    // Taking away the head's position and the rest offset leaves the bend alone; a rigid chain
    // would give zero however far the head moved.
    lag = std::max(lag, glm::length(Tip() - head->GetTransform()->GetPosition() - restOffset));
    for (int b = 0; b < 3; ++b) {
      EXPECT_NEAR(glm::distance(bones[b]->GetPosition(), bones[b + 1]->GetPosition()), 0.5f, 1e-4f);
    }
  }
  EXPECT_GT(lag, 0.05f);
  // Dragged right, the tip trails to the left.
  EXPECT_LT((Tip() - head->GetTransform()->GetPosition() - restOffset).x, 0);

  Frames(300);
  EXPECT_LT(glm::length(Tip() - head->GetTransform()->GetPosition() - restOffset), 1e-3f);

  head->GetTransform()->Translate(Vector3(0, 0, 1));
  Frames(1);
  spring->SetEnabled(false);
  // No frame runs between disabling and this check, so the rest rotations must be restored by the
  // SetEnabled call itself.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Quat::Equal(bones[i]->GetLocalRotation(), rest[i]));
  head->GetTransform()->Translate(Vector3(0, 0, 1));
  Frames(3);
  EXPECT_LT(glm::length(Tip() - head->GetTransform()->GetPosition() - restOffset), 1e-4f);
}

TEST_F(SpringBones, GravityBendsTheChainDown) {
  spring->gravity = Vector3(0, -9.81f, 0);
  Frames(2);
  const float before = Tip().y;
  Frames(120);
  EXPECT_LT(Tip().y, before - 0.01f);
}

}  // namespace
}  // namespace engine
