// The glasses prop: placed along a known camera's ray, the road trips' colours and their
// fallback, put on and taken off (poses from the stored off pose, rims hidden after a take-off),
// and a put-on that interrupts a take-off.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Material.h"
#include "src/ui/LUTGlassesFX.h"
#include "tests/ui/UiHarness.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Builds a camera and a pair of glasses by hand, without the content template, so that each
// expected pose and colour can be worked out in the test. SetDetails places the model, stores that
// place as the off pose and picks the colours; ShowAniPutOn and ShowAniPutOff then move the model
// between the off pose and a fixed on pose while the harness runs the clock. SetDetails has to
// come before the animations, since both of them use the pose it stores.
class LUTGlassesTest : public testing::UiHarnessTest {
 protected:
  void SetUp() override {
    GameObject* eye = GameObject::Create("Glasses Camera");
    eye->GetTransform()->SetPosition(Vector3(0, 0, -10));
    camera = eye->AddComponent<engine::Camera>();
    camera->fieldOfView = 60;

    GameObject* fxObject = GameObject::Create("LUTGlassesFX");
    GameObject* model = GameObject::Create("Glasses");
    model->GetTransform()->SetParent(fxObject->GetTransform(), false);
    frame = model->AddComponent<engine::MeshRenderer>();
    // Two material slots: the rims' material is expected in slot 0 of the frame, and on both rim
    // pieces as well.
    frame->SetSharedMaterials(
        {std::make_shared<engine::Material>(), std::make_shared<engine::Material>()});
    auto rim = [&](const char* name) {
      GameObject* piece = GameObject::Create(name);
      // The rims hang under the model, so they move, turn and scale with it.
      piece->GetTransform()->SetParent(model->GetTransform(), false);
      return piece->AddComponent<engine::MeshRenderer>();
    };
    glasses = model->AddComponent<LUTGlasses>();
    glasses->main = frame;
    glasses->rimL = rim("RimL");
    glasses->rimR = rim("RimR");
    fx = fxObject->AddComponent<LUTGlassesFX>();
    fx->glasses = glasses;
    fx->theCamera = camera;
    // Each entry is the rims' colour followed by the lens colour. Two entries make 1 and 2 the
    // road trips that have colours of their own.
    fx->glassesColors = {{Color(1, 0, 0, 1), Color(0, 1, 0, 0.5f)},
                         {Color(0, 0, 1, 1), Color(1, 1, 0, 0.5f)}};
  }

  engine::Transform* Model() const { return glasses->GetTransform(); }
  bool RimsShown() const {
    return glasses->rimL->GetGameObject()->IsActiveSelf() &&
           glasses->rimR->GetGameObject()->IsActiveSelf();
  }
  static void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
    // Compares the distance between the two points, so the 0.001 covers the three axes together.
    EXPECT_NEAR(glm::length(a - b), 0, 1e-3f) << what;
  }

  engine::Camera* camera = nullptr;
  engine::MeshRenderer* frame = nullptr;
  LUTGlasses* glasses = nullptr;
  LUTGlassesFX* fx = nullptr;
};

TEST_F(LUTGlassesTest, PlacedTenUnitsAlongTheRayThroughTheScreenPoint) {
  const Vector3 point(300, 1400, 0);
  // Kept from before SetDetails, to show afterwards that the glasses colour a copy and not the
  // material they were given.
  const auto original = frame->GetSharedMaterials()[0];
  fx->SetDetails(point, Vector3(0, 30, 0), Vector3(2), 1);
  const engine::Ray ray = camera->ScreenPointToRay(point);
  ExpectNear(Model()->GetPosition(), ray.GetPoint(10), "position");
  // The off pose is stored in local space, which is also the space the animations are checked in.
  ExpectNear(fx->glassesPositionOff, Model()->GetLocalPosition(), "off pose");
  ExpectNear(fx->glassesScaleOff, Vector3(2), "off scale");
  // Colours of road trip 1, on the glasses' own material copies.
  EXPECT_NE(original, glasses->materialRims);
  EXPECT_EQ(frame->GetSharedMaterials()[0], glasses->materialRims);
  EXPECT_EQ(glasses->rimL->GetSharedMaterials()[0], glasses->materialRims);
  EXPECT_EQ(glasses->materialRims->GetColor("_Color"), Color(1, 0, 0, 1));
  EXPECT_EQ(glasses->materialLens->GetColor("_Color"), Color(0, 1, 0, 0.5f));
}

TEST_F(LUTGlassesTest, RoadTripsWithoutColoursGetTheFallbackPair) {
  const Color rims(61 / 255.0f, 120 / 255.0f, 212 / 255.0f, 1);
  const Color lens(1, 133 / 255.0f, 0, 143 / 255.0f);
  // 3 is one past the two entries, while 0 and -1 lie below the first trip.
  for (int trip : {3, 0, -1}) {
    // Trip 2 is set first so that the fallback has something to replace; otherwise the second and
    // third rounds would pass on colours left by the round before. The channels compared below
    // differ from trip 2's: rims red is 0.24 against 0, for instance, and lens alpha 0.56 against
    // 0.5.
    fx->SetColor(2);
    fx->SetColor(trip);
    const Color r = glasses->materialRims->GetColor("_Color");
    const Color l = glasses->materialLens->GetColor("_Color");
    EXPECT_NEAR(r.r, rims.r, 1e-3f) << trip;
    EXPECT_NEAR(r.b, rims.b, 1e-3f) << trip;
    EXPECT_NEAR(l.g, lens.g, 1e-3f) << trip;
    EXPECT_NEAR(l.a, lens.a, 1e-3f) << trip;
  }
}

TEST_F(LUTGlassesTest, PutOnEndsOnTheBallTakeOffBackAtTheOffPoseWithTheRimsHidden) {
  fx->SetDetails(Vector3(540, 960, 0), Vector3(10, 20, 0), Vector3(3), 1);
  const Vector3 offPosition = Model()->GetLocalPosition();
  const engine::Quaternion offRotation = Model()->GetLocalRotation();
  // Hidden first, so that the rims seen after the next call are the put-on's doing.
  fx->Show(false);
  EXPECT_FALSE(RimsShown());
  fx->ShowAniPutOn(1);
  EXPECT_TRUE(RimsShown());
  // Slightly longer than the one-second animation, so it has surely ended.
  ui.Seconds(1.05);
  ExpectNear(Model()->GetLocalPosition(), LUTGlassesFX::POSITION_ON, "on position");
  ExpectNear(Model()->GetLocalScale(), Vector3(1), "on scale");
  // A quaternion and its negative are the same turn, hence the absolute value. The dot product is
  // the cosine of half the angle between them, so 0.9999 allows about 1.6 degrees.
  EXPECT_GT(std::abs(glm::dot(Model()->GetLocalRotation(), engine::Quat::Euler(0, 180, 0))),
            0.9999f);
  EXPECT_TRUE(RimsShown());

  fx->ShowAniPutOff(1);
  // Half way through the take-off; with the 0.55 s below it comes to the same 1.05 s as the
  // put-on.
  ui.Seconds(0.5);
  EXPECT_TRUE(RimsShown()) << "the rims went before the glasses were off";
  ui.Seconds(0.55);
  ExpectNear(Model()->GetLocalPosition(), offPosition, "off position");
  ExpectNear(Model()->GetLocalScale(), Vector3(3), "off scale");
  EXPECT_GT(std::abs(glm::dot(Model()->GetLocalRotation(), offRotation)), 0.9999f);
  EXPECT_FALSE(RimsShown());
}

TEST_F(LUTGlassesTest, APutOnDuringATakeOffStartsAgainFromTheOffPose) {
  fx->SetDetails(Vector3(540, 960, 0), Vector3(0), Vector3(3), 1);
  const Vector3 offPosition = Model()->GetLocalPosition();
  fx->ShowAniPutOn(1);
  ui.Seconds(1.05);
  fx->ShowAniPutOff(1);
  ui.Seconds(0.3);
  // The take-off still has 0.7 s to run when this call replaces it.
  fx->ShowAniPutOn(1);
  ui.Frames(1);
  // One frame into the new put-on: next to the off pose, not where the take-off had got to.
  EXPECT_LT(glm::length(Model()->GetLocalPosition() - offPosition),
            0.2f * glm::length(LUTGlassesFX::POSITION_ON - offPosition));
  // Longer than those 0.7 s, so a take-off that was still alive would have reached its end and
  // hidden the rims by now.
  ui.Seconds(1.05);
  ExpectNear(Model()->GetLocalPosition(), LUTGlassesFX::POSITION_ON, "on position");
  EXPECT_TRUE(RimsShown()) << "the abandoned take-off hid the rims";
}

}  // namespace
}  // namespace game
