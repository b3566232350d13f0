// The portal, camera-path, tutorial, customizable and debug-spawn items: their surfaces, their
// previews and their bakes (the level's poses and lists, the bound parts, the sampled camera path
// with its ground tests against the course in the scene), and the level's tutorial target list,
// which every level holds from its construction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/BezierCurveComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "src/authoring/LevelTerrain.h"
#include "src/authoring/items/LevelBonusLevelPortal.h"
#include "src/authoring/items/LevelCameraPath.h"
#include "src/authoring/items/LevelCustomizableItem.h"
#include "src/authoring/items/LevelDebugSpawn.h"
#include "src/authoring/items/LevelDummyPlatform.h"
#include "src/authoring/items/LevelPortalLocation.h"
#include "src/authoring/items/LevelTutorialTarget.h"
#include "src/authoring/items/LevelTutorialZone.h"
#include "src/level/Level.h"
#include "src/level/SoundEmitter.h"
#include "src/level/TutorialZone.h"
#include "tests/authoring/items/PickupItemScene.h"

namespace game {
namespace {

using engine::Quat;
using engine::Vector3;
using testing::PickupItemScene;

// Places marker items, refreshes them to check their previews, then bakes and reads the outcome
// from the shared level. Bake returns the problems as text, so an empty string means there was
// nothing to report. The bake destroys the items, so the tests pick up the parts, names and
// positions they need beforehand.
class PlacedMarkerItemsTest : public PickupItemScene {
 protected:
  // The visible switch is static and outlives a test. Restoring it in the destructor covers a test
  // that ends early on a failed assertion, which would otherwise leave the markers hidden for the
  // tests after it.
  ~PlacedMarkerItemsTest() override { LevelTutorialTarget::visible = true; }
};

TEST_F(PlacedMarkerItemsTest, EachPortalKindFillsOnlyItsOwnPlace) {
  using Kind = BonusLevelPortal::PortalType;
  struct Case {
    Kind kind;
    bool portal, hardcore, gate;
  };
  // The last row casts 7, which is none of the three kinds named above it, and expects it to land
  // in the gate's place.
  const Case cases[] = {{Kind::Portal, true, false, false},
                        {Kind::HardcorePortal, false, true, false},
                        {Kind::PortalGate, false, false, true},
                        {static_cast<Kind>(7), false, false, true}};
  for (const Case& c : cases) {
    const int kind = static_cast<int>(c.kind);
    // One level takes the bakes of all four rows, so a flag set by an earlier row could still read
    // true and hide a wrong branch.
    level->hasBonusLevelPortalLocation = false;
    level->hasBonusLevelHardcorePortalLocation = false;
    level->hasBonusLevelPortalGateLocation = false;
    auto* item = Place<LevelBonusLevelPortal>("LevelBonusLevelPortal");
    item->portalType = c.kind;
    item->SetPosition(Vector3(0, 0, 40), EditSpace::World);
    engine::GameObject* preview = item->levelObject();
    // Switched off by hand first, so finding the arrows active afterwards proves that Refresh
    // turned them on.
    item->bonusLevelPortal()->debugArrows->SetActive(false);
    item->Refresh();
    EXPECT_TRUE(item->bonusLevelPortal()->debugArrows->IsActiveSelf()) << kind;
    EXPECT_EQ(Bake(), "") << kind;
    EXPECT_EQ(level->hasBonusLevelPortalLocation, c.portal) << kind;
    EXPECT_EQ(level->hasBonusLevelHardcorePortalLocation, c.hardcore) << kind;
    EXPECT_EQ(level->hasBonusLevelPortalGateLocation, c.gate) << kind;
    EXPECT_FALSE(preview->IsAlive()) << kind << ": the preview portal goes with the item";
  }
  // The last two rows both fill the gate's pose, each from an item at z = 40.
  EXPECT_TRUE(Near(level->bonusLevelPortalGateLocation.position, Vector3(0, 0, 40)));

  // Two of one kind: the pose of the one baked last.
  for (float z : {10.0f, 30.0f}) {
    Place<LevelBonusLevelPortal>("LevelBonusLevelPortal")
        ->GetTransform()
        ->SetPosition(Vector3(0, 0, z));
  }
  EXPECT_EQ(Bake(), "");
  EXPECT_TRUE(Near(level->bonusLevelPortalLocation.position, Vector3(0, 0, 30)));
}

TEST_F(PlacedMarkerItemsTest, ThePortalLocationPreviewsAndTakesItsDefaultFromTheDummyStart) {
  auto* item = Place<LevelPortalLocation>("LevelPortalLocation");
  // The switch below acts on this child of the level object, so the level object itself is not
  // what gets hidden.
  engine::GameObject* preview = item->levelObject()->GetTransform()->GetChild(0)->GetGameObject();
  item->showPortal = false;
  item->Refresh();
  EXPECT_FALSE(preview->IsActiveSelf());
  item->showPortal = true;
  item->Refresh();
  EXPECT_TRUE(preview->IsActiveSelf());

  // Without a dummy start it stays where it is.
  item->SetPosition(Vector3(3, 0, 3), EditSpace::World);
  item->SetDefaultLocation();
  EXPECT_TRUE(Near(item->GetPosition(EditSpace::World), Vector3(3, 0, 3)));

  Place<LevelDummyStart>("LevelDummyStart", "start")->Refresh();
  item->SetDefaultLocation();
  item->Refresh();
  // The default replaces the earlier (3, 0, 3) completely, in world space, and the rotation is the
  // identity.
  EXPECT_TRUE(Near(item->GetPosition(EditSpace::World), Vector3(0, 0, 27.5f)));
  EXPECT_TRUE(Same(item->GetRotation(EditSpace::World), Quat::IDENTITY));

  EXPECT_EQ(Bake(), "");
  EXPECT_TRUE(level->hasPortalLocation);
  EXPECT_TRUE(Near(level->portalLocation.position, Vector3(0, 0, 27.5f)));
  EXPECT_FALSE(preview->IsAlive());
}

// A straight 20 m curve at 1 m above the level object, along +z.
std::vector<engine::BezierCurveComponent::Point> Line20m() {
  // Each point is a position followed by its two handles. The handles run along z like the line
  // itself, so the curve does not bend.
  return {{Vector3(0, 1, 0), Vector3(0, 0, -2), Vector3(0, 0, 2)},
          {Vector3(0, 1, 20), Vector3(0, 0, -2), Vector3(0, 0, 2)}};
}

TEST_F(PlacedMarkerItemsTest, TheCameraPathNeverTurnsAndIsNamedByItsIds) {
  // Made before the path, so the path would not come first among the root's children unless it
  // moved itself there.
  Make<LevelTerrain>("first");
  auto* path = Place<LevelCameraPath>("LevelCameraPath");
  // A turn is asked for on purpose: the refresh has to leave the item at the identity in spite of
  // it.
  path->offsetRotation = Quat::Euler(0, 50, 0);
  path->Refresh();
  EXPECT_TRUE(Same(path->GetTransform()->GetRotation(), Quat::IDENTITY));
  EXPECT_EQ(path->GetName(), "Camera Path " + std::to_string(path->instanceId));
  EXPECT_EQ(path->GetTransform()->GetSiblingIndex(), 0) << "it goes first under the root";
  engine::Transform* object = path->levelObject()->GetTransform();
  EXPECT_TRUE(Near(object->GetLocalPosition(), Vector3(0, 0, 0)));
  EXPECT_TRUE(Same(object->GetLocalRotation(), Quat::IDENTITY));
  // Its surface keeps the identity even on a turned level object.
  object->SetLocalRotation(Quat::Euler(0, 90, 0));
  EXPECT_TRUE(
      Same(path->GetSurfacePoint(0, {0.5f, 0.5f}, engine::Space::World).rotation, Quat::IDENTITY));
}

TEST_F(PlacedMarkerItemsTest, TheCameraPathSamplesItsCurveWithGroundTestsAgainstTheCourse) {
  // The course: a terrain slab along +z from the origin, listed after the path, and a plain
  // ground box further on.
  auto* path = Place<LevelCameraPath>("LevelCameraPath");
  // A step of 2 over the 20 m line gives 20 / 2 + 1 = 11 samples, with sample i at z = 2i.
  path->curvePoints = Line20m();
  path->pointsStep = 2;
  path->Refresh();
  // Made after the path, so the ground tests have to find a terrain that follows the path in the
  // scene order.
  auto* terrain = Make<LevelTerrain>("course");
  terrain->Refresh();
  // Read while the item exists: the baked object's name still carries this id after the item is
  // gone.
  const int id = path->GetInstanceID();
  // The part survives the bake because its object moves to the root, so this pointer stays usable
  // when the item's does not.
  CameraPath* part = path->cameraPath();
  EXPECT_EQ(Bake(), "");

  EXPECT_FALSE(path->IsAlive());
  engine::GameObject* baked = part->GetGameObject();
  EXPECT_EQ(baked->GetName(), "Camera Path " + std::to_string(id));
  EXPECT_EQ(baked->GetTransform()->GetParent(), root->GetTransform());
  EXPECT_EQ(part->level.Get(), level);
  ASSERT_EQ(level->cameraPaths.size(), 1u);
  const PointsPath& sampled = level->cameraPaths[0];
  ASSERT_EQ(sampled.points.size(), 11u) << "every 2 m, both ends included";
  EXPECT_TRUE(Near(sampled.points.back(), Vector3(0, 1, 20)));
  EXPECT_FLOAT_EQ(sampled.pointsStep, 2);
  // The ground flags are dereferenced on the next line, so the test has to stop here when there
  // are none.
  ASSERT_TRUE(sampled.isOnGround);
  const std::vector<bool>& onGround = *sampled.isOnGround;
  // The default slab runs 4 m along +z from the origin.
  EXPECT_TRUE(onGround[1]) << "above the slab at z = 2";
  EXPECT_FALSE(onGround[8]) << "nothing below at z = 16";
}

TEST_F(PlacedMarkerItemsTest, TheTutorialZoneMakesItsObjectAndHandsItsBehaviourTheLevel) {
  // A minimal behaviour that remembers the level it was prepared with. prepared starts null, so it
  // stays null if the bake never calls it, and the two empty overrides are there to complete the
  // interface.
  struct Tutorial : engine::Component, TutorialBehaviour {
    Level* prepared = nullptr;
    void PrepareForGame(Level& baked) override { prepared = &baked; }
    void OnLevelStart() override {}
    void OnLevelReset() override {}
  };
  // Made by hand: without a level object the item makes an empty one.
  auto* zone = Make<LevelTutorialZone>("zone");
  engine::GameObject* object = zone->levelObject();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetName(), "LevelObject");
  EXPECT_EQ(object->GetTransform()->GetParent(), zone->GetTransform());
  // Added before the refresh, after which the zone's part is expected to hold this behaviour.
  Tutorial* tutorial = object->AddComponent<Tutorial>();
  zone->Refresh();
  EXPECT_EQ(zone->tutorialZone()->GetTutorialBehaviour(), tutorial);

  const OrientedPoint surface = zone->GetSurfacePoint(0, {0.5f, 0.5f}, engine::Space::Self);
  // The right factor acts first: the half turn about z leaves forward at +z and flips up to -y.
  // The -90 degrees about x then takes forward to +y and up to +z, so the surface looks straight
  // up.
  EXPECT_TRUE(Same(surface.rotation, Quat::AngleAxis(-90, Vector3(1, 0, 0)) *
                                         Quat::AngleAxis(180, Vector3(0, 0, 1))));
  TutorialZone* part = zone->tutorialZone();
  EXPECT_EQ(Bake(), "");
  EXPECT_EQ(tutorial->prepared, level);
  EXPECT_EQ(part->GetGameObject()->GetName(), "TutorialZone");
  EXPECT_EQ(part->GetLevel(), level);
}

TEST_F(PlacedMarkerItemsTest, EveryLevelHoldsItsTutorialTargetsAndTwoBakeIntoIt) {
  EXPECT_TRUE(level->tutorialTargets.empty()) << "a new level already has the empty list";
  std::vector<TutorialTarget*> parts;
  // Starting at 3 keeps a target's index apart from its place in the level's list, so the check
  // for 3 + i fails if the position is stored instead.
  for (int index : {3, 4}) {
    auto* target = Place<LevelTutorialTarget>("LevelTutorialTarget");
    target->group = 2;
    target->index = index;
    target->Refresh();
    EXPECT_EQ(target->GetName(), "Tutorial 2 Target " + std::to_string(index));
    parts.push_back(target->tutorialTarget());
  }
  EXPECT_EQ(Bake(), "");
  ASSERT_EQ(level->tutorialTargets.size(), 2u);
  // The level's list follows the order in which the targets were placed.
  for (size_t i = 0; i < parts.size(); ++i) {
    TutorialTarget* part = parts[i];
    EXPECT_EQ(level->tutorialTargets[i].Get(), part);
    EXPECT_EQ(part->GetGameObject()->GetName(), "TutorialTarget");
    EXPECT_EQ(part->GetLevel(), level);
    EXPECT_EQ(part->group, 2);
    EXPECT_EQ(part->index, static_cast<int>(3 + i));
    // visible is still true here, so it is the bake and not the switch that turns the marker off.
    EXPECT_FALSE(part->theRenderer->IsEnabled()) << "play never shows the marker";
  }
}

TEST_F(PlacedMarkerItemsTest, OneSwitchShowsOrHidesEveryTargetsMarker) {
  auto* a = Place<LevelTutorialTarget>("LevelTutorialTarget");
  auto* b = Place<LevelTutorialTarget>("LevelTutorialTarget");
  LevelTutorialTarget::visible = false;
  // The targets are refreshed after the switch changes, as the refresh is where a marker's
  // renderer takes on the shared setting.
  a->Refresh();
  b->Refresh();
  EXPECT_FALSE(a->tutorialTarget()->theRenderer->IsEnabled());
  EXPECT_FALSE(b->tutorialTarget()->theRenderer->IsEnabled());
  LevelTutorialTarget::visible = true;
  a->Refresh();
  EXPECT_TRUE(a->tutorialTarget()->theRenderer->IsEnabled());
}

TEST_F(PlacedMarkerItemsTest, TheCustomizableItemListsThePartsBelowItsObjectOnly) {
  auto* item = Place<LevelCustomizableItem>("LevelCustomizableItem");
  // The tag sits on the item, which does not survive the bake, yet it decides that the level
  // object is entered in the level's hardcoreSectionEntry at the end.
  item->GetGameObject()->SetTag("HardcoreSection");
  engine::GameObject* object = item->levelObject();
  // The template: a part on the level object itself and push boxes (each with its sound
  // emitter) below it; one box switched off.
  object->AddComponent<SoundEmitter>();
  engine::GameObject* boxB = object->GetTransform()->Find("Push Box B")->GetGameObject();
  boxB->SetActive(false);
  CustomizableItem* group = item->customizableItem();
  EXPECT_EQ(Bake(), "");
  EXPECT_EQ(object->GetName(), "Customizable Item");
  EXPECT_EQ(group->GetLevel(), level);
  ASSERT_EQ(group->children.size(), 4u) << "two boxes and their emitters, inactive ones too";
  // The emitter added to the level object itself must not be listed. Each reference is asserted
  // first because the checks after it dereference it.
  for (const auto& child : group->children) {
    ASSERT_TRUE(child);
    EXPECT_NE(child->GetGameObject(), object);
    EXPECT_EQ(child->GetLevel(), level);
  }
  // Each box contributes two parts in a row, so entries 0 and 1 belong to the first box and entry
  // 2 is the first one of box B.
  EXPECT_EQ(group->children[2]->GetGameObject(), boxB) << "in scene order";
  ASSERT_EQ(level->hardcoreSectionEntry.size(), 1u);
  EXPECT_EQ(level->hardcoreSectionEntry[0].Get(), object);
}

TEST_F(PlacedMarkerItemsTest, TheDebugSpawnLeavesItsArrowsPoseAndNothingElse) {
  auto* spawn = Place<LevelDebugSpawn>("LevelDebugSpawn");
  const OrientedPoint surface = spawn->GetSurfacePoint(0, {0.5f, 0.5f}, engine::Space::Self);
  // The surface lies half a metre below the marker's origin and looks up into it. Its axes are
  // compared one by one: forward is +y and up is +z.
  EXPECT_TRUE(Near(surface.position, Vector3(0, -0.5f, 0)));
  EXPECT_TRUE(Near(surface.rotation * Vector3(0, 0, 1), Vector3(0, 1, 0)));
  EXPECT_TRUE(Near(surface.rotation * Vector3(0, 1, 0), Vector3(0, 0, 1)));
  // Moved off the origin, so the arrow's world position cannot be mistaken for its local one.
  spawn->GetTransform()->SetPosition(Vector3(5, 1, 7));
  engine::Transform* arrow = spawn->levelObject()->GetTransform()->Find("Arrow");
  ASSERT_NE(arrow, nullptr);
  // Taken before the bake, since the arrow is destroyed together with the level object.
  const Vector3 where = arrow->GetPosition();
  engine::GameObject* object = spawn->levelObject();
  EXPECT_EQ(Bake(), "");
  EXPECT_TRUE(level->hasSpawnPointDebug);
  EXPECT_TRUE(Near(level->spawnPointDebug.position, where));
  EXPECT_FALSE(object->IsAlive());
  EXPECT_EQ(Baked("Debug Spawnpoint"), nullptr);

  // Without an arrow the pose stays as it was; the marker still goes.
  level->hasSpawnPointDebug = false;
  auto* bare = Place<LevelDebugSpawn>("LevelDebugSpawn");
  // Removed at once and not at the end of a frame, so the bake on the next line already finds no
  // arrow.
  engine::DestroyImmediate(bare->levelObject()->GetTransform()->Find("Arrow")->GetGameObject());
  EXPECT_EQ(Bake(), "");
  // The flag was cleared by hand after the first bake, so false shows that this bake did not write
  // a pose.
  EXPECT_FALSE(level->hasSpawnPointDebug);
  EXPECT_EQ(Baked("Debug Spawnpoint"), nullptr);
}

}  // namespace
}  // namespace game
