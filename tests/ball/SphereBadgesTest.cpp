// The badges over ball views: place suffixes (by the ordinal rule past the podium), what each
// badge writes, the leader's icon, and how they face the game camera.
#include <gtest/gtest.h>

#include "ViewScene.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/ball/views/PlayerNameSphereDisplay.h"
#include "src/ball/views/PlayerPositionSphereDisplay.h"
#include "src/ball/views/SphereParts.h"

namespace game {
namespace {

using engine::Vector3;

TEST(PlaceSuffixTest, ThePodiumAndTheOrdinalRule) {
  struct Case {
    int place;
    const char* suffix;
  };
  // The last digit decides (21, 22, 23 and 101), except that 11, 12, 13 and 111 take "th". Zero
  // takes "th" too, and -2 is treated like 2.
  const Case cases[] = {{1, "st"},   {2, "nd"},   {3, "rd"},  {4, "th"},  {11, "th"},
                        {12, "th"},  {13, "th"},  {21, "st"}, {22, "nd"}, {23, "rd"},
                        {101, "st"}, {111, "th"}, {0, "th"},  {-2, "nd"}};
  // This display stands alone, with no scene object or labels, so the suffix has to come from
  // position alone.
  PlayerPositionSphereDisplay display;
  for (const Case& c : cases) {
    display.position = c.place;
    EXPECT_EQ(display.GetSufix(), c.suffix) << c.place;
  }
}

class SphereBadgesTest : public testing::ViewScene {
 protected:
  // Loads a badge by name and returns its display component. The result is null if the badge
  // cannot be loaded or lacks that component, so callers assert on it before use.
  template <class Display>
  Display* Badge(const char* name) {
    engine::GameObject* badge = SphereParts::Load(name, name);
    return badge ? badge->GetComponent<Display>() : nullptr;
  }
};

TEST_F(SphereBadgesTest, ThePlaceBadgeWritesItsPlaceAndCrownsTheLeader) {
  auto* display = Badge<PlayerPositionSphereDisplay>("SpherePlayerPositionDisplay");
  ASSERT_NE(display, nullptr);
  struct Case {
    int place;
    const char* digits;
    const char* suffix;
    bool icon;
  };
  // The same display goes through all the rows, so after place 1 has shown the icon, place 11 must
  // actively hide it again.
  for (const Case& c :
       {Case{1, "1", "st", true}, Case{11, "11", "th", false}, Case{22, "22", "nd", false}}) {
    display->position = c.place;
    // The labels are read only after frames have run, since setting position is a plain field
    // write that updates nothing by itself.
    Frames();
    EXPECT_EQ(display->positionLabel->GetText(), c.digits);
    EXPECT_EQ(display->positionSufixLabel->GetText(), c.suffix);
    EXPECT_EQ(display->positionIcon->GetGameObject()->IsActiveSelf(), c.icon) << c.place;
  }
}

TEST_F(SphereBadgesTest, WithoutACameraOperatorABadgeStaysUprightAndOnlyWrites) {
  auto* display = Badge<PlayerNameSphereDisplay>("SpherePlayerNameDisplay");
  ASSERT_NE(display, nullptr);
  // The badge is tilted first, so the identity rotation at the end can only come from the display
  // straightening itself.
  display->GetTransform()->SetRotation(engine::Quat::Euler(10, 20, 30));
  // Switching the component off and on makes it go through enabling again with the tilt already in
  // place.
  display->SetEnabled(false);
  display->SetEnabled(true);
  display->playerName = "Mira";
  Frames();
  EXPECT_EQ(display->nameLabel->GetText(), "Mira");
  EXPECT_TRUE(engine::Quat::Equal(display->GetTransform()->GetRotation(), engine::Quat::IDENTITY));
}

TEST_F(SphereBadgesTest, BadgesFaceAwayFromTheGameCamera) {
  engine::GameObject* rig = engine::GameObject::Create("CameraRig");
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->GetTransform()->SetParent(rig->GetTransform(), false);
  auto* camera = eye->AddComponent<engine::Camera>();
  // The operator and its camera exist before the badge is loaded, because the display is expected
  // to hold the camera right after loading, before any frame runs.
  rig->AddComponent<CameraOperator>()->theCamera = camera;
  eye->GetTransform()->SetPosition({0, 3, -8});
  auto* display = Badge<PlayerNameSphereDisplay>("SpherePlayerNameDisplay");
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->theCamera.Get(), camera);
  Frames();
  // The vector runs from the camera to the badge, so a forward axis along it points away from the
  // viewer.
  const Vector3 away = display->GetTransform()->GetPosition() - eye->GetTransform()->GetPosition();
  testing::ExpectVectorNear(display->GetTransform()->Forward(), engine::Vec3::Normalize(away),
                            "its face points away from the camera");
  // The canvas must use the same camera that the badge turns by.
  EXPECT_EQ(display->canvas->worldCamera.Get(), camera);
}

}  // namespace
}  // namespace game
