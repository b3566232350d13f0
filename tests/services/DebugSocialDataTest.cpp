// The developer scenes' fake account: it lives only where a tool allowed it before it started.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/foundation/Single.h"
#include "src/services/DebugSocialData.h"

namespace game {
namespace {

// These tests need only a bare engine and no platform services. Resetting the singles on both
// sides keeps one test's account from reaching the next.
class DebugSocial : public ::testing::Test {
 protected:
  void SetUp() override { Singles::ResetForTests(); }
  void TearDown() override { Singles::ResetForTests(); }
  engine::Engine engine;
};

TEST_F(DebugSocial, WithoutAllowOnLiveItRemovesItselfAtStart) {
  engine::GameObject* object = engine::GameObject::Create("Social");
  // The reference turns false once the object is destroyed, which lets the test check the removal
  // without touching a dead pointer.
  engine::Ref<engine::GameObject> held = object;
  object->AddComponent<DebugSocialData>();
  engine.RunFrame();
  engine.RunFrame();
  EXPECT_FALSE(held);
  EXPECT_FALSE(DebugSocialData::isActive());
  EXPECT_FALSE(DebugSocialData::userIsAuthenticated());
  EXPECT_EQ(DebugSocialData::userId(), std::nullopt);
  EXPECT_EQ(DebugSocialData::userName(), std::nullopt);
}

TEST_F(DebugSocial, AllowedItIsTheAccountUntilItGoes) {
  auto* social = engine::GameObject::Create("Social")->AddComponent<DebugSocialData>();
  // Permission has to be given before the first frame, because the component decides at its start
  // whether it stays.
  social->AllowOnLive();
  social->debugUserName = "Tester";
  engine.RunFrame();
  EXPECT_TRUE(DebugSocialData::isActive());
  EXPECT_TRUE(DebugSocialData::userIsAuthenticated());
  EXPECT_EQ(DebugSocialData::userId(), "debugUserId");
  EXPECT_EQ(DebugSocialData::userName(), "Tester");
  // No frame runs between this write and the check, so the answer is read from the field at the
  // time of the call.
  social->debugIsAuthenticated = false;
  EXPECT_FALSE(DebugSocialData::userIsAuthenticated());
  engine::DestroyImmediate(social->GetGameObject());
  EXPECT_FALSE(DebugSocialData::isActive());
}

}  // namespace
}  // namespace game
