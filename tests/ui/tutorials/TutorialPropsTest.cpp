// The tutorials' props: the bump laid out from its clamped size (a table of sizes), its push's
// shake window, its legs (coinciding anchors included) and its template; the Bezier point holder
// at and past the path's ends; the coin sway's clamped blend.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/BezierCurveComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/resources/Resources.h"
#include "src/ui/tutorials/BezierCurveMover.h"
#include "src/ui/tutorials/TutorialBump.h"
#include "src/ui/tutorials/TutorialBumpLeg.h"
#include "src/ui/tutorials/TutorialCollectableMover.h"
#include "tests/ui/InterfaceTemplateComponents.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// With no parent the object stays a root. Passing false to SetParent keeps the local pose as
// created, so a part starts at its parent's origin and positions read later come from the code
// under test.
Transform* Child(const std::string& name, Transform* parent) {
  GameObject* object = GameObject::Create(name);
  if (parent) object->GetTransform()->SetParent(parent, false);
  return object->GetTransform();
}

// A bump of bare transforms: the layout is all there is to see.
struct BumpModel {
  TutorialBump* bump = nullptr;

  BumpModel() {
    Transform* root = Child("Bump", nullptr);
    // The root is inactive while the component is added and its parts are wired, so enabling
    // cannot run a layout on null parts. The push test switches it on once the model is complete.
    root->GetGameObject()->SetActive(false);
    Transform* base = Child("Base", root);
    Transform* bar = Child("Bumper", root);
    Transform* legs = Child("Legs", root);
    bump = root->GetGameObject()->AddComponent<TutorialBump>();
    bump->bumperBase = Child("Plate", base);
    bump->bumperC = Child("BumperC", bar);
    bump->bumperL = Child("BumperL", bar);
    bump->bumperR = Child("BumperR", bar);
    bump->bumper = bar;
    bump->leg_R_0 = Child("AnchorR", base);
    bump->leg_L_0 = Child("AnchorL", base);
    bump->leg_R_1 = Child("AnchorR", bar);
    bump->leg_L_1 = Child("AnchorL", bar);
    for (const char* side : {"R", "L"}) {
      Transform* leg = Child(std::string("Leg") + side, legs);
      auto* component = leg->GetGameObject()->AddComponent<TutorialBumpLeg>();
      // Each leg spans from an anchor under the base to one under the bar. Pushing the bar out
      // therefore changes the distance the leg measures, with no extent passed to it.
      component->leg_0 = side[0] == 'R' ? bump->leg_R_0 : bump->leg_L_0;
      component->leg_1 = side[0] == 'R' ? bump->leg_R_1 : bump->leg_L_1;
      component->piston = Child("Piston", leg);
      for (int i = 0; i < 3; ++i) component->coils.emplace_back(Child("Coil", leg));
      (side[0] == 'R' ? bump->leg_R : bump->leg_L) = component;
    }
  }
};

TEST(TutorialBump, LaysItselfOutFromItsClampedSize) {
  engine::Engine engine;
  // The stored size is held between 1.6 and 10. The inset of the legs is a quarter of it, capped
  // at 1: size 3 gives 0.75, while 6 would give 1.5 and gets 1.
  const struct {
    float size, stored, inset;
  } cases[] = {{0.5f, 1.6f, 0.4f}, {1.6f, 1.6f, 0.4f}, {3, 3, 0.75f},
               {6, 6, 1},          {10, 10, 1},        {25, 10, 1}};
  for (const auto& c : cases) {
    BumpModel model;
    TutorialBump& bump = *model.bump;
    bump.size = c.size;
    bump.Refresh();
    const std::string at = "size " + std::to_string(c.size);
    EXPECT_FLOAT_EQ(bump.size, c.stored) << at;
    EXPECT_FLOAT_EQ(bump.currentSize, c.stored) << at;
    EXPECT_EQ(bump.bumperBase->GetLocalScale(), Vector3(0.625f * c.stored, 1, 1)) << at;
    // The middle piece gives up half a unit to the two end pieces, whose centres lie a quarter in
    // from the ends. For size 3 the middle scales to 2.5 and the ends sit at -1.25 and 1.25.
    EXPECT_EQ(bump.bumperC->GetLocalScale(), Vector3(c.stored - 0.5f, 1, 1)) << at;
    EXPECT_FLOAT_EQ(bump.bumperL->GetLocalPosition().x, -c.stored / 2 + 0.25f) << at;
    EXPECT_FLOAT_EQ(bump.bumperR->GetLocalPosition().x, c.stored / 2 - 0.25f) << at;
    // One base anchor and one bar anchor are checked, on opposite sides, so a swapped sign or a
    // missed pair shows. For size 3 they land at 0.75 and -0.75.
    EXPECT_FLOAT_EQ(bump.leg_R_0->GetLocalPosition().x, c.stored / 2 - c.inset) << at;
    EXPECT_FLOAT_EQ(bump.leg_L_1->GetLocalPosition().x, -c.stored / 2 + c.inset) << at;
    // At rest the bar stands half a unit out: each leg stretches that far, straight ahead.
    EXPECT_NEAR(bump.leg_R->size, 0.5f, 1e-5f) << at;
    EXPECT_NEAR(bump.leg_R->pistonAngle, 90, 1e-3f) << at;
    EXPECT_NEAR(bump.leg_R->piston->GetLocalScale().z, 1.56232f * 0.5f, 1e-5f) << at;
    // Three coils share the length: the spacing is a third of it, and the row starts a third of a
    // spacing in. Coil 1 at length 0.5 sits at 0.0556 + 0.1667 = 0.2222.
    EXPECT_NEAR(bump.leg_L->coils[1]->GetLocalPosition().z, 0.5f / 3 / 3 + 0.5f / 3, 1e-5f) << at;
    EXPECT_FLOAT_EQ(bump.leg_L->GetTransform()->GetLocalPosition().x, -c.stored / 2 + c.inset)
        << at;
  }
}

TEST(TutorialBump, ShakesOnlyInsideThePushAndCalmsTowardsItsEnd) {
  // Inside the window the rows fit (2r - 1) * (5 - 4 * value): 0.5 with r 1 gives 3, and 0.1 gives
  // 4.6. At 0.9 the strength of 1.4 is scaled by (1 - 0.9) / 0.25 = 0.4. The window's own edges,
  // 0.05 and 0.95, already give 0.
  const struct {
    float value, r, shake;
  } cases[] = {
      {0.05f, 1, 0},   {0.95f, 1, 0},   {0, 1, 0},
      {1, 0, 0},       {0.5f, 1, 3},    {0.5f, 0, -3},
      {0.5f, 0.5f, 0}, {0.1f, 1, 4.6f}, {0.9f, 1, 0.4f * 1.4f},  // fading over the last quarter
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(TutorialBump::ShakeAt(c.value, c.r), c.shake, 1e-4f)
        << "value " << c.value << ", r " << c.r;
  }

  engine::Engine engine;
  BumpModel model;
  TutorialBump& bump = *model.bump;
  bump.size = 3;
  bump.bumperFinalExtent = 1.5f;
  bump.bumperFinalAngle = 20;
  // A fixed seed makes the wobble repeatable. Without it the check for a nonzero shake would hang
  // on the draw, since r = 0.5 gives exactly 0.
  engine::Random::InitState(7);
  bump.SetBumperTransition(0.5f);
  // Halfway from the resting 0.5 to the final 1.5 is 1, and halfway from 0 to 20 degrees is 10.
  // The shake is kept apart from the angle, so the random draw does not disturb this check.
  EXPECT_FLOAT_EQ(bump.bumperExtent, 1);
  EXPECT_FLOAT_EQ(bump.bumperAngle, 10);
  // At 0.5 the strongest shake is 3, reached when r is 0 or 1.
  EXPECT_LE(std::abs(bump.bumperShake), 3);
  EXPECT_NE(bump.bumperShake, 0) << "a random wobble mid-push";
  EXPECT_EQ(bump.bumper->GetLocalPosition(), Vector3(0, 0, 1));
  bump.SetBumperTransition(0.95f);
  EXPECT_EQ(bump.bumperShake, 0);
  bump.SetBumperTransition(1.3f);
  EXPECT_FLOAT_EQ(bump.bumperExtent, 1.5f) << "the blend is clamped";
  // Deactivating returns to rest at once, with no frame run in between.
  bump.SetActivated(false);
  EXPECT_FLOAT_EQ(bump.bumperExtent, 0.5f);
  EXPECT_EQ(bump.bumperShake, 0);
}

TEST(TutorialBump, APushBouncesOutInHalfASecondAndEnablingPutsItBack) {
  engine::Engine engine;
  BumpModel model;
  TutorialBump& bump = *model.bump;
  bump.bumperFinalExtent = 2;
  bump.GetGameObject()->SetActive(true);
  bump.Activate();
  // The loop runs past the half-second push, so the extent is read after the bounce has settled
  // exactly on its final value.
  for (int i = 0; i < 31; ++i) engine.RunFrame();
  EXPECT_FLOAT_EQ(bump.bumperExtent, 2);
  EXPECT_EQ(bump.bumperShake, 0);
  // No frame runs between the switches and the check, so the reset must happen in the switching
  // itself and not in a later update.
  bump.GetGameObject()->SetActive(false);
  bump.GetGameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(bump.bumperExtent, 0.5f) << "back at rest";

  bump.size = 20;
  // SetDirty only leaves a request: size still reads 20 until the next frame lays the bump out,
  // clamps it to 10 and clears the flag. Code that needs the layout at once calls Refresh, as the
  // size table does.
  bump.SetDirty();
  EXPECT_FLOAT_EQ(bump.size, 20) << "laid out late in the frame";
  engine.RunFrame();
  EXPECT_FLOAT_EQ(bump.size, 10);
  EXPECT_FALSE(bump.dirty);
}

TEST(TutorialBumpLeg, CoincidingAnchorsGiveNoLength) {
  engine::Engine engine;
  Transform* root = Child("Root", nullptr);
  Transform* leg = Child("Leg", root);
  auto* component = leg->GetGameObject()->AddComponent<TutorialBumpLeg>();
  component->leg_0 = Child("A", root);
  component->leg_1 = Child("B", root);
  // Both anchors get the same point, so the direction between them is a zero vector. The leg must
  // answer with length 0 and angle 0, and the piston scale and coil positions, being multiples of
  // the length, collapse to 0 as well.
  component->leg_0->SetLocalPosition({-1, 0, 0});
  component->leg_1->SetLocalPosition({-1, 0, 0});
  component->piston = Child("Piston", leg);
  for (int i = 0; i < 2; ++i) component->coils.emplace_back(Child("Coil", leg));
  component->Refresh();
  EXPECT_EQ(component->size, 0);
  EXPECT_EQ(component->pistonAngle, 0);
  EXPECT_EQ(component->piston->GetLocalScale().z, 0);
  EXPECT_EQ(component->coils[0]->GetLocalPosition().z, 0);
  EXPECT_EQ(component->coils[1]->GetLocalPosition().z, 0);
  // Left of the parent, the turn goes the other way: -(0 - 90).
  EXPECT_NEAR(leg->GetLocalEulerAngles().y, 90, 1e-3f);
}

TEST(TutorialBump, TheTemplateIsWholeAndLaysOut) {
  engine::Engine engine;
  // The component types must be registered before the template is loaded, because loading builds
  // them from their registered names.
  testing::RegisterInterfaceTemplateComponents();
  const GameObject* blueprint = engine::Resources::LoadTemplate("Prefabs/_Level/TutorialBump");
  ASSERT_NE(blueprint, nullptr);
  GameObject* instance = engine::Instantiate(blueprint);
  auto* bump = instance->GetComponent<TutorialBump>();
  ASSERT_NE(bump, nullptr);
  for (const auto* part : {bump->bumperBase.Get(), bump->bumperL.Get(), bump->bumperC.Get(),
                           bump->bumperR.Get(), bump->leg_R_0.Get(), bump->leg_R_1.Get(),
                           bump->leg_L_0.Get(), bump->leg_L_1.Get(), bump->bumper.Get()}) {
    ASSERT_NE(part, nullptr);
    // A reference still pointing into the blueprint would be non-null too. Asking for a live scene
    // shows that it was redirected to the instance.
    EXPECT_TRUE(part->GetGameObject()->GetScene()->IsLive()) << "the copy's own pieces";
  }
  ASSERT_TRUE(bump->leg_R && bump->leg_L);
  EXPECT_FALSE(bump->leg_R->coils.empty());
  bump->Refresh();
  // The expected length comes from the template's own initial extent, so retuning that value in
  // the template does not break the test.
  EXPECT_NEAR(bump->leg_R->size, bump->bumperInitialExtent, 1e-5f);
}

TEST(BezierCurveMover, HoldsThePointAtAFractionOfThePathsLength) {
  engine::Engine engine;
  GameObject* object = GameObject::Create("Path");
  // The path's points are local to the object. Raising it by 1 makes a result left in local space
  // show up as y 0 instead of 1.
  object->GetTransform()->SetPosition({0, 1, 0});
  auto* path = object->AddComponent<engine::BezierCurveComponent>();
  // Handles of equal length along the line make the path straight and symmetric, so half its
  // length is z = (0 + 3 * 1 + 3 * 9 + 10) / 8 = 5.
  path->AddPoint({.position = {0, 0, 0}, .handle1 = {0, 0, -1}, .handle2 = {0, 0, 1}});
  path->AddPoint({.position = {0, 0, 10}, .handle1 = {0, 0, -1}, .handle2 = {0, 0, 1}});
  auto* mover = object->AddComponent<BezierCurveMover>();
  const struct {
    float t;
    Vector3 at;
  } cases[] = {
      {-1, {0, 1, 0}}, {0, {0, 1, 0}}, {0.5f, {0, 1, 5}}, {1, {0, 1, 10}}, {3, {0, 1, 10}}};
  for (const auto& c : cases) {
    mover->SetPositionAt(c.t);
    // The fraction is stored as given, even at -1 or 3; only the point it leads to is held at the
    // path's ends.
    EXPECT_FLOAT_EQ(mover->currentT, c.t);
    EXPECT_NEAR(mover->currentPosition.z, c.at.z, 0.05f) << "t " << c.t;
    EXPECT_FLOAT_EQ(mover->currentPosition.y, 1) << "in the world";
  }

  GameObject* bare = GameObject::Create("NoPath");
  auto* lost = bare->AddComponent<BezierCurveMover>();
  lost->SetPositionAt(0.5f);
  EXPECT_EQ(lost->currentPosition, Vector3(0, 0, 0)) << "no path: the point stays";
}

TEST(TutorialCollectableMover, BlendsAcrossTwiceItsOffsetClamped) {
  engine::Engine engine;
  GameObject* coin = GameObject::Create("Coin");
  coin->GetTransform()->SetPosition({1, 2, 3});
  auto* mover = coin->AddComponent<TutorialCollectableMover>();
  // The sway runs from one offset below the recorded position to one above: x = 1 - 2 = -1 at
  // value 0, 1 at the middle and 1 + 2 = 3 at value 1.
  mover->offset = {2, 0, 0};
  mover->Init();
  // Moving the coin before the second Init would shift the sway's centre to 9 if the position were
  // recorded again.
  coin->GetTransform()->SetPosition({9, 9, 9});
  mover->Init();
  EXPECT_EQ(mover->initialPosition, Vector3(1, 2, 3)) << "recorded once";
  const struct { float value, x; } cases[] = {{-1, -1}, {0, -1}, {0.5f, 1}, {1, 3}, {2, 3}};
  for (const auto& c : cases) {
    mover->SetPos(c.value);
    // SetPos works from the recorded position, not the current one. The first call therefore also
    // brings y and z back from 9 to 2 and 3.
    EXPECT_EQ(coin->GetTransform()->GetPosition(), Vector3(c.x, 2, 3)) << "value " << c.value;
  }
}

}  // namespace
}  // namespace game
