// The skinable obstacle items in the level tools' pass and in play: the objects a bare item or its
// template ends up with, the skins they preview, the turning items' start yaw, the path items'
// chained nodes and start pose, the surfaces, the crate's size guide, each kind's bake, and the
// faults (a path with no segments, a template missing its objects). Skins are the shipped ones.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "src/authoring/AuthoringComponents.h"
#include "src/authoring/LevelBaker.h"
#include "src/authoring/LevelFile.h"
#include "src/authoring/SelectParent.h"
#include "src/authoring/items/BackbonePath.h"
#include "src/authoring/items/LevelSkinableBarrier.h"
#include "src/authoring/items/LevelSkinableBox.h"
#include "src/authoring/items/LevelSkinableCrate.h"
#include "src/authoring/items/LevelSkinableHammer.h"
#include "src/authoring/items/LevelSkinablePropeller.h"
#include "src/authoring/items/LevelSkinableSlider.h"
#include "src/authoring/items/LevelSkinableSpike.h"
#include "src/authoring/items/LevelSkinableWall.h"
#include "src/foundation/Layers.h"
#include "src/foundation/Single.h"
#include "src/level/LevelComponents.h"
#include "src/level/SoundEmitter.h"
#include "tests/authoring/items/ObstacleItemScene.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Quat;
using engine::Space;
using engine::Vector2;
using engine::Vector3;

// Checks the skinable obstacle items from refresh to bake, both made bare and loaded from their
// templates. What the kinds share is put into a table of callables, built by Kinds(), so that one
// test body can loop over them without knowing their types. The tests for turning motion, paths,
// surfaces and the crate's guide make concrete items instead. Most fixture tests call
// BeginAuthoring() first; those that leave it out run as in play, where a refresh makes no
// objects. The path class is also tested without a scene, and the file tests register the
// component types they need and reset the singles before and after.
class LevelSkinableItemsTest : public ObstacleItemScene {
 public:
  // Accepts a null parent and returns null for it, as it does for a name that is not found, so
  // lookups can be chained and the result asserted once at the end.
  static GameObject* Child(const GameObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    engine::Transform* child = parent->GetTransform()->Find(name);
    return child ? child->GetGameObject() : nullptr;
  }
};

// One skinable kind, seen through what every kind has.
struct Kind {
  // KindOf fills this struct by position, so a field that is added or moved here has to be added
  // or moved there too.
  std::string type;
  // The fixture is passed in because making an item is a member of the scene, while the table
  // itself is built without one.
  std::function<LevelItem*(LevelSkinableItemsTest&)> bare;
  std::function<LevelItem*(LevelSkinableItemsTest&)> fromTemplate;
  // The child of the level object that carries the runtime part; empty: the level object.
  std::string carrier;
  // The name of the carrier after the bake. It is also the start of the item's own name after a
  // refresh, as in "Skinable Box 2001".
  std::string bakedName;
  // The skin of the kind's value 1.
  std::string skinName;
  // Gives the item its value 1 look, locked or not.
  std::function<void(LevelItem&, bool)> pickSkinOne;
  // Returns null when the object does not have this kind's runtime part, so callers assert the
  // result before using it.
  std::function<engine::Component*(const GameObject&)> part;
  // Expects a component that came from this kind's part callable, because the cast inside is not
  // checked.
  std::function<GameObject*(engine::Component&)> loadedSkin;
  // The number of parts of this kind the level has listed, read again on each call.
  std::function<size_t(const Level&)> listed;
  // True for kinds that get a kinematic rigid body in the bake.
  bool moving;
  // True for kinds that run along a path. A kind that is moving but has no path is one that turns
  // on the spot.
  bool path;
};

// Ties an authoring item type to its runtime part and to the level's list of those parts, then
// hides all three behind plain function objects. The static casts hold as long as a Kind's
// callables are given only items and parts of that same Kind.
template <class Item, class Part>
Kind KindOf(std::string carrier, std::string bakedName, std::string skinName,
            std::vector<engine::Ref<Part>> Level::*list, bool moving, bool path) {
  // Held as a string of its own because the template callable captures a copy, which has to
  // outlive this function.
  const std::string type(Item::TYPE_NAME);
  return Kind{
      type,
      [](LevelSkinableItemsTest& scene) -> LevelItem* { return scene.Make<Item>(); },
      [type](LevelSkinableItemsTest& scene) -> LevelItem* {
        // Templates are stored under the type's name, so LevelSkinableHammer loads
        // "Prefabs/_Authoring/LevelSkinableHammer".
        return scene.FromTemplate<Item>("Prefabs/_Authoring/" + type);
      },
      std::move(carrier),
      std::move(bakedName),
      std::move(skinName),
      [](LevelItem& item, bool locked) {
        // Not checked at run time; the item has to be one that this Kind made.
        auto& typed = static_cast<Item&>(item);
        // Each kind has its own enum of skins, so the shared number 1 is cast to that enum. For
        // the box it is SkinsBox::Case, whose skin object is called "BoxCase".
        typed.skin = static_cast<typename Item::Skins>(1);
        typed.skinLocked = locked;
      },
      [](const GameObject& object) -> engine::Component* { return object.GetComponent<Part>(); },
      [](engine::Component& part) { return static_cast<Part&>(part).skinable()->loadedSkin.Get(); },
      [list](const Level& level) { return (level.*list).size(); },
      moving,
      path};
}

// Three groups, set apart by the two flags at the end: box, crate and wall stand still, barrier,
// hammer and propeller turn, slider and spike follow a path. The still ones carry their part on
// the level object, hence the empty carrier name. The others carry it on a child, and for the path
// kinds that child, "PlatformObject", gets a new name in the bake.
std::vector<Kind> Kinds() {
  return {
      KindOf<LevelSkinableBox>("", "Skinable Box", "BoxCase", &Level::skinableBoxes, false, false),
      KindOf<LevelSkinableCrate>("", "Skinable Crate", "CrateSofa", &Level::skinableCrates, false,
                                 false),
      KindOf<LevelSkinableWall>("", "Skinable Wall", "WallBrickwall", &Level::skinableWalls, false,
                                false),
      KindOf<LevelSkinableBarrier>("Skinable Barrier", "Skinable Barrier", "BarrierSpike",
                                   &Level::skinableBarriers, true, false),
      KindOf<LevelSkinableHammer>("Skinable Hammer", "Skinable Hammer", "HammerMace",
                                  &Level::skinableHammers, true, false),
      KindOf<LevelSkinablePropeller>("Skinable Propeller", "Skinable Propeller", "PropellerSweeper",
                                     &Level::skinablePropellers, true, false),
      KindOf<LevelSkinableSlider>("PlatformObject", "Skinable Slider", "SliderSawblade",
                                  &Level::skinableSliders, true, true),
      KindOf<LevelSkinableSpike>("PlatformObject", "Skinable Spike", "SpikePillar",
                                 &Level::skinableSpikes, true, true),
  };
}

TEST_F(LevelSkinableItemsTest, BareItemsAndTemplatesHoldTheirObjectsAndPreviewTheirSkin) {
  BeginAuthoring();
  for (const Kind& kind : Kinds()) {
    // Both ways of making an item must end in the same objects, so the same checks run on each.
    for (const bool templated : {false, true}) {
      const std::string what = kind.type + (templated ? " from its template" : " made bare");
      LevelItem* item = templated ? kind.fromTemplate(*this) : kind.bare(*this);
      ASSERT_NE(item, nullptr) << what;
      // The refresh builds the item's name from this id.
      item->instanceId = 2001;
      kind.pickSkinOne(*item, false);
      item->Refresh();
      EXPECT_EQ(item->GetName(), kind.bakedName + " 2001") << what;

      GameObject* levelObject = Child(item->GetGameObject(), "LevelObject");
      ASSERT_NE(levelObject, nullptr) << what;
      EXPECT_EQ(item->levelObject(), levelObject) << what;
      // For the still kinds the level object is the carrier, and the loop below then checks the
      // same object twice.
      GameObject* carrier = kind.carrier.empty() ? levelObject : Child(levelObject, kind.carrier);
      ASSERT_NE(carrier, nullptr) << what;
      for (const GameObject* object : {levelObject, carrier}) {
        EXPECT_EQ(object->GetLayer(), Layers::Obstacle) << what << ": " << object->GetName();
        EXPECT_NE(object->GetComponent<SelectParent>(), nullptr)
            << what << ": " << object->GetName();
      }
      engine::Component* part = kind.part(*carrier);
      // The checks that follow dereference the part, so the test has to stop here if it is
      // missing.
      ASSERT_NE(part, nullptr) << what;
      GameObject* skin = kind.loadedSkin(*part);
      ASSERT_NE(skin, nullptr) << what;
      EXPECT_EQ(skin->GetName(), kind.skinName) << what;
      // The skin hangs directly under the object with the part, which for moving kinds makes it
      // move along.
      EXPECT_EQ(skin->GetTransform()->GetParent(), carrier->GetTransform()) << what;
      // A second refresh keeps what the first made.
      item->Refresh();
      EXPECT_EQ(item->GetGameObject()->GetTransform()->GetChildCount(), 1) << what;
      // The same object, not an equal one: a refresh with the same skin value must not load it
      // again.
      EXPECT_EQ(kind.loadedSkin(*kind.part(*carrier)), skin) << what;
      // Removed at once, so the next kind starts without the objects of this one.
      engine::DestroyImmediate(item->GetGameObject());
    }
  }
}

TEST_F(LevelSkinableItemsTest, TurningItemsPreviewTheYawWhereTheirMotionStarts) {
  BeginAuthoring();
  // A row names a kind, optionally a start position, and the yaw in degrees that the refresh
  // should show.
  struct Case {
    const char* what;
    std::function<LevelItem*(LevelSkinableItemsTest&)> make;
    // When this is empty the item keeps its own startT, and the number in the row is not used.
    std::function<void(LevelItem&, float)> setStartT;  // none: the defaults
    float startT;
    float yaw;
  };
  auto hammer = [](LevelSkinableItemsTest& s) -> LevelItem* {
    return s.Make<LevelSkinableHammer>();
  };
  auto barrier = [](LevelSkinableItemsTest& s) -> LevelItem* {
    return s.Make<LevelSkinableBarrier>();
  };
  auto propeller = [](LevelSkinableItemsTest& s) -> LevelItem* {
    return s.Make<LevelSkinablePropeller>();
  };
  // The cast relies on the row pairing this setter with the hammer's factory; the same goes for
  // the two setters below.
  auto hammerT = [](LevelItem& item, float t) {
    static_cast<LevelSkinableHammer&>(item).startT = t;
  };
  auto barrierT = [](LevelItem& item, float t) {
    static_cast<LevelSkinableBarrier&>(item).startT = t;
  };
  auto propellerT = [](LevelItem& item, float t) {
    static_cast<LevelSkinablePropeller&>(item).startT = t;
  };
  // The hammer swings between +15 and -15 degrees, so its yaw is 15 - 30 * t: 15 at 0, 0 at 0.5
  // and -15 at 1, with t held to that range. The barrier opens from rest, so 90 * 0.5 gives 45.
  const std::vector<Case> cases = {
      {"hammer, defaults (15 degrees, half way)", hammer, nullptr, 0, 0},
      {"hammer at 0", hammer, hammerT, 0, 15},
      {"hammer at 1", hammer, hammerT, 1, -15},
      {"hammer at 2 (clamped)", hammer, hammerT, 2, -15},
      {"hammer at -1 (clamped)", hammer, hammerT, -1, 15},
      {"barrier, defaults (90 degrees, at 0)", barrier, nullptr, 0, 0},
      {"barrier at 1", barrier, barrierT, 1, 90},
      {"barrier at 0.5", barrier, barrierT, 0.5f, 45},
      {"propeller, defaults", propeller, nullptr, 0, 0},
      {"propeller at 0.25", propeller, propellerT, 0.25f, 7.5f},
  };
  for (const Case& c : cases) {
    LevelItem* item = c.make(*this);
    if (c.setStartT) c.setStartT(*item, c.startT);
    item->Refresh();
    // In these kinds the carrier is the level object's first child, and it is the one that turns;
    // the level object keeps its heading.
    const engine::Transform* carrier = item->levelObject()->GetTransform()->GetChild(0);
    EXPECT_TRUE(Same(carrier->GetLocalRotation(), Quat::Euler(0, c.yaw, 0))) << c.what;
    // The preview turns the carrier about its own origin and must not shift it.
    EXPECT_TRUE(Near(carrier->GetLocalPosition(), Vector3(0, 0, 0))) << c.what;
    engine::DestroyImmediate(item->GetGameObject());
  }
}

// Two straight 4 m segments sampled every 0.5 m: the first's nine nodes less its last, then the
// second's nine, which start where the first ended.
TEST(BackbonePathTest, SegmentsChainEachFromThePreviousEnd) {
  // A path made by itself starts with no segments, unlike the path items, which begin with one, so
  // two calls give two segments.
  BackbonePath path;
  path.AddPathSegment();
  path.AddPathSegment();
  // The arguments are the largest spacing between nodes, the start of the message, the name the
  // message quotes and the level it is logged at. The last three matter only when a segment is
  // refused.
  ASSERT_TRUE(path.RefreshPath(0.5f, "Test: ", "straight", LogLevel::Info));
  ASSERT_EQ(path.allNodes.size(), 17u);
  ASSERT_EQ(path.editorNodesBackbones.size(), 17u);
  for (size_t i = 0; i < path.allNodes.size(); ++i) {
    EXPECT_TRUE(ItemScene::Near(path.allNodes[i].position, Vector3(0, 0, 0.5f * i))) << i;
    // Node 8 stands where both segments meet and is counted with the second.
    EXPECT_EQ(path.editorNodesBackbones[i], i < 8 ? 0 : 1) << i;
  }

  // A first segment that climbs: the second runs on along its end's heading and turns with it.
  (*path.backbones)[0].SetYWave(WaveType::Linear);
  (*path.backbones)[0].SetYScale(2);
  ASSERT_TRUE(path.RefreshPath(0.5f, "Test: ", "ramp", LogLevel::Info));
  // A path with only the climbing segment, which gives the end pose that the second segment should
  // start from.
  BackbonePath alone;
  alone.backbones = std::vector<Backbone>{(*path.backbones)[0]};
  ASSERT_TRUE(alone.RefreshPath(0.5f, "Test: ", "ramp alone", LogLevel::Info));
  const BackboneNode& end = alone.allNodes.back();
  // The chained list leaves out the first segment's last node, so the second segment's first node
  // takes exactly this index.
  const size_t first = alone.allNodes.size() - 1;
  // Keeps the two lookups below inside the list.
  ASSERT_GT(path.allNodes.size(), first);
  EXPECT_TRUE(ItemScene::Near(path.allNodes[first].position, end.position));
  EXPECT_TRUE(ItemScene::Same(path.allNodes[first].rotation, end.rotation));
  // The second segment is still straight and 4 m long, so it ends 4 m along the heading on which
  // the first one ended, and not along +z.
  EXPECT_TRUE(ItemScene::Near(path.allNodes.back().position, end.position + 4.0f * end.forward()));
  EXPECT_TRUE(ItemScene::Same(path.allNodes.back().rotation, end.rotation));

  // An invalid second segment keeps the previous nodes and says which one.
  const std::vector<BackboneNode> before = path.allNodes;
  (*path.backbones)[1].SetZScale(0);
  LogCapture log;
  // A false result leaves the earlier nodes in place, so a caller that ignores it goes on with the
  // old path.
  EXPECT_FALSE(path.RefreshPath(0.5f, "Test->RefreshPath: ", "ramp", LogLevel::Info));
  EXPECT_TRUE(
      log.Contains(LogLevel::Info, "Test->RefreshPath: Backbone not valid for 'ramp' and path 2"));
  EXPECT_TRUE(path.editorWarningInvalidBackbone);
  ASSERT_EQ(path.allNodes.size(), before.size());
  EXPECT_TRUE(ItemScene::Near(path.allNodes.back().position, before.back().position));
}

TEST(BackbonePathTest, NodeOnPathLerpsBetweenNeighboursAndNeverReadsPastTheList) {
  BackbonePath path;
  path.AddPathSegment();
  ASSERT_TRUE(path.RefreshPath(0.5f, "", "nine nodes", LogLevel::Info));
  ASSERT_EQ(path.allNodes.size(), 9u);
  // A position along the path, which may lie outside 0 to 1, and the z it should give on the 4 m
  // default segment.
  struct Case {
    float t;
    float z;
  };
  // Node i stands at z = 0.5 i.
  for (const Case& c : std::vector<Case>{
           {0.5f, 2.0f}, {0.55f, 2.2f}, {1.0f, 4.0f}, {1.5f, 4.0f}, {0, 0}, {-0.3f, 0}}) {
    // For t = 0.55 the place in the list is 0.55 * 8 = 4.4, so the result lies 0.4 of the way from
    // node 4 at z = 2 to node 5 at z = 2.5, which is 2.2. At 1 and above there is no next node to
    // blend with, and the last is returned.
    EXPECT_TRUE(ItemScene::Near(path.GetBackboneNodeOnPath(c.t).position, Vector3(0, 0, c.z)))
        << "t = " << c.t;
    // The point must agree with the node for the same t, on the ends as well as between nodes.
    EXPECT_TRUE(ItemScene::Near(path.GetPointOnPath(c.t).position, Vector3(0, 0, c.z)))
        << "t = " << c.t;
  }
  // Comparisons with NaN are false, so a plain range check can let it through and turn it into a
  // meaningless index. Here it has to end at the first node.
  EXPECT_NEAR(path.GetBackboneNodeOnPath(std::nanf("")).position.z, 0, 1e-6f);

  // With no nodes at all the answer is the unturned origin, so callers need no check of their own
  // before asking for a point.
  BackbonePath empty;
  EXPECT_TRUE(ItemScene::Near(empty.GetPointOnPath(0.5f).position, Vector3(0, 0, 0)));
  EXPECT_TRUE(ItemScene::Same(empty.GetPointOnPath(1).rotation, Quat::IDENTITY));
  BackbonePath single;
  // The segments are copied along with the one node because a path counts as having nodes only if
  // it has segments too.
  single.backbones = path.backbones;
  // Node 3 stands at 3 * 0.5 = 1.5. With a single node there are no steps to divide t into, so any
  // t has to give that node.
  single.allNodes = {path.allNodes[3]};
  EXPECT_TRUE(ItemScene::Near(single.GetPointOnPath(0.5f).position, Vector3(0, 0, 1.5f)));
  // Nodes whose segments are gone are no path.
  single.backbones->clear();
  // The stored node is still in the list here; it is the missing segment that makes the answer
  // false.
  EXPECT_FALSE(single.HasNodes());
  EXPECT_TRUE(ItemScene::Near(single.GetPointOnPath(0.5f).position, Vector3(0, 0, 0)));
}

TEST_F(LevelSkinableItemsTest, PathItemsPreviewTheirPlatformWhereTheirMotionStarts) {
  BeginAuthoring();
  // The start settings and, in pathT, the place on the path where the platform should be
  // previewed.
  struct Case {
    const char* what;
    int direction;
    float startT;
    bool follow;
    float pathT;
  };
  const engine::Quaternion turned = Quat::Euler(0, 30, 0);
  // Backwards motion starts from the mirrored position, 1 - 0.2 = 0.8. A direction of 0 is handled
  // like -1, so 0.25 becomes 0.75.
  for (const Case& c : std::vector<Case>{{"forwards from 0.2", 1, 0.2f, true, 0.2f},
                                         {"backwards from 0.2", -1, 0.2f, true, 0.8f},
                                         {"direction 0 counts as backwards", 0, 0.25f, true, 0.75f},
                                         {"not following the path", 1, 0.5f, false, 0.5f}}) {
    auto* slider = Make<LevelSkinableSlider>();
    slider->startDirection = c.direction;
    slider->startT = c.startT;
    slider->followPathRotation = c.follow;
    // A yaw that a climbing path does not produce by itself, so its presence in the result can be
    // seen.
    slider->startRotation = turned;
    slider->Refresh();
    // The default path: 4 m straight ahead.
    const engine::Transform* platform = slider->platformObject()->GetTransform();
    // Running backwards from 0.2 this gives z = 4 * 0.8 = 3.2.
    EXPECT_TRUE(Near(platform->GetLocalPosition(), Vector3(0, 0, 4 * c.pathT))) << c.what;

    // On a climbing path, following it turns the platform with the path.
    (*slider->backbones)[0].SetYWave(WaveType::Linear);
    (*slider->backbones)[0].SetYScale(2);
    // The edits to the segment have no effect on the nodes until this refresh samples them again.
    slider->Refresh();
    const OrientedPoint expected = slider->GetPointOnPath(c.pathT);
    EXPECT_TRUE(Near(platform->GetLocalPosition(), expected.position)) << c.what;
    // On a path without any turn the next check would pass whether or not the platform followed
    // it, so this makes sure the climb really tilts the node.
    EXPECT_FALSE(Same(expected.rotation, Quat::IDENTITY)) << c.what;
    // The path's rotation comes first and the start rotation is applied within it; swapping the
    // two would give another result.
    EXPECT_TRUE(Same(platform->GetLocalRotation(), c.follow ? expected.rotation * turned : turned))
        << c.what;
    // The anchoring handle marks the start on the path, whichever way the platform runs.
    EXPECT_TRUE(Near(slider->GetVisualAnchoringPoint(0).position,
                     slider->levelObject()->GetTransform()->TransformPoint(
                         slider->GetPointOnPath(c.startT).position)))
        << c.what;
    engine::DestroyImmediate(slider->GetGameObject());
  }
}

TEST_F(LevelSkinableItemsTest, SpikesSampleShortSegmentsFinelyAndAnchorAtTheirStart) {
  BeginAuthoring();
  auto* spike = Make<LevelSkinableSpike>();
  auto* slider = Make<LevelSkinableSlider>();
  // The segment lists are dereferenced from here on, so both have to be present.
  ASSERT_TRUE(spike->backbones && slider->backbones);
  ASSERT_EQ(spike->backbones->size(), 1u);
  // The two kinds share the path code but begin with segments of different lengths, which the node
  // counts below depend on.
  EXPECT_FLOAT_EQ((*spike->backbones)[0].zScale(), 1);
  EXPECT_FLOAT_EQ((*slider->backbones)[0].zScale(), 4);
  // 1 m at 0.15 m at most: seven steps. The slider's 4 m at 0.5 m: eight.
  EXPECT_EQ(spike->allNodes.size(), 8u);
  EXPECT_EQ(slider->allNodes.size(), 9u);
  spike->AddPathSegment();
  // A segment added later takes the spike's own length of 1 m too, not the slider's 4 m.
  EXPECT_FLOAT_EQ((*spike->backbones)[1].zScale(), 1);

  // Placed by its pivot: the spike's path starts at the item, the slider's middle is there.
  EXPECT_EQ(spike->pivotSurfacePoint, Vector2(0.5f, 0.0f));
  // With the middle of a 4 m path at the pivot, the slider's first node lies 2 m behind the
  // position that is set.
  EXPECT_EQ(slider->pivotSurfacePoint, Vector2(0.5f, 0.5f));
  // The base class is all that is needed here; the casts give the list one common pointer type.
  for (LevelItem* item : {static_cast<LevelItem*>(spike), static_cast<LevelItem*>(slider)}) {
    // Sets where the pivot's surface point should be in the world, which is what the last two
    // checks read back.
    item->SetPosition(Vector3(2, 0, 5), EditSpace::World);
    item->Refresh();
  }
  EXPECT_TRUE(
      Near(spike->GetSurfacePoint(0, Vector2(0.5f, 0), Space::World).position, Vector3(2, 0, 5)));
  EXPECT_TRUE(Near(slider->GetSurfacePoint(0, Vector2(0.5f, 0.5f), Space::World).position,
                   Vector3(2, 0, 5)));
}

TEST_F(LevelSkinableItemsTest, SurfacesInSelfAndWorldSpace) {
  BeginAuthoring();
  // A surface point to ask for and the pose it should have in the level object's own space.
  struct Case {
    const char* what;
    std::function<LevelItem*(LevelSkinableItemsTest&)> make;
    Vector2 at;
    Vector3 position;
    engine::Quaternion rotation;
  };
  // Turns a type into a factory: type_identity carries the type as an ordinary argument, and the
  // inner lambda uses only that type and captures nothing, so it outlives the call.
  auto make = [](auto tag) {
    using T = typename decltype(tag)::type;
    return [](LevelSkinableItemsTest& s) -> LevelItem* { return s.Make<T>(); };
  };
  // The kinds without a path give their origin whatever point is asked for, as the box's (0.2,
  // 0.9) shows. On a path the second coordinate counts: 0.25 of 4 m is z = 1, 3 is held at the
  // end, z = 4, and half of the spike's 1 m is 0.5.
  const std::vector<Case> cases = {
      {"box",
       make(std::type_identity<LevelSkinableBox>()),
       {0.2f, 0.9f},
       {0, 0, 0},
       Quat::IDENTITY},
      {"crate",
       make(std::type_identity<LevelSkinableCrate>()),
       {0.5f, 0.5f},
       {0, 0, 0},
       Quat::IDENTITY},
      {"hammer",
       make(std::type_identity<LevelSkinableHammer>()),
       {0.5f, 0.5f},
       {0, 0, 0},
       Quat::IDENTITY},
      {"barrier",
       make(std::type_identity<LevelSkinableBarrier>()),
       {0.1f, 0.1f},
       {0, 0, 0},
       Quat::IDENTITY},
      {"propeller looks up",
       make(std::type_identity<LevelSkinablePropeller>()),
       {0.5f, 0.5f},
       {0, 0, 0},
       Quat::LookRotation(Vector3(0, 1, 0), Vector3(0, 0, 1))},
      {"slider, a quarter along",
       make(std::type_identity<LevelSkinableSlider>()),
       {0.9f, 0.25f},
       {0, 0, 1},
       Quat::Euler(-90, 0, 90)},
      {"slider, past the end",
       make(std::type_identity<LevelSkinableSlider>()),
       {0.5f, 3},
       {0, 0, 4},
       Quat::Euler(-90, 0, 90)},
      {"spike, half way",
       make(std::type_identity<LevelSkinableSpike>()),
       {0.5f, 0.5f},
       {0, 0, 0.5f},
       Quat::IDENTITY},
  };
  const Vector3 at(3, 1, -2);
  const engine::Quaternion facing = Quat::Euler(0, 90, 0);
  for (const Case& c : cases) {
    LevelItem* item = c.make(*this);
    // Index 0 is the only surface these kinds have, and both queries below use it.
    ASSERT_EQ(item->GetSurfacesCount(), 1) << c.what;
    // Asked before the object is moved. The expected values are in the object's own space and
    // serve again as the input of the world check.
    const OrientedPoint self = item->GetSurfacePoint(0, c.at, Space::Self);
    EXPECT_TRUE(Near(self.position, c.position)) << c.what;
    EXPECT_TRUE(Same(self.rotation, c.rotation)) << c.what;
    // World space through the level object's pose, not its scale.
    engine::Transform* object = item->levelObject()->GetTransform();
    // For the slider a quarter along, the quarter turn takes (0, 0, 1) to (1, 0, 0), so the world
    // point is (4, 1, -2). If the scale of 2 counted, x would be 5.
    object->SetPositionAndRotation(at, facing);
    object->SetLocalScale(Vector3(2, 2, 2));
    const OrientedPoint world = item->GetSurfacePoint(0, c.at, Space::World);
    EXPECT_TRUE(Near(world.position, at + facing * c.position)) << c.what;
    EXPECT_TRUE(Same(world.rotation, facing * c.rotation)) << c.what;
    engine::DestroyImmediate(item->GetGameObject());
  }
}

TEST_F(LevelSkinableItemsTest, CrateSizeGuideComesAndGoesWithItsSwitch) {
  BeginAuthoring();
  auto* crate = Make<LevelSkinableCrate>();
  crate->size = Vector2(3, 2);
  crate->Refresh();
  GameObject* levelObject = crate->levelObject();
  // Off and never made: nothing more than the skin.
  EXPECT_EQ(Child(levelObject, "DebugSizeMarker"), nullptr);
  // The one child is the skin, so a crate that never showed its guide has no leftover, hidden
  // marker.
  EXPECT_EQ(levelObject->GetTransform()->GetChildCount(), 1);

  crate->showSizeGuide = true;
  crate->Refresh();
  GameObject* marker = Child(levelObject, "DebugSizeMarker");
  ASSERT_NE(marker, nullptr);
  // The crate's width and height become the x and y scale, with a fixed thin depth of 0.1.
  EXPECT_TRUE(Near(marker->GetTransform()->GetLocalScale(), Vector3(3, 2, 0.1f)));
  EXPECT_TRUE(Near(marker->GetTransform()->GetLocalPosition(), Vector3(0, 0, 0)));
  EXPECT_NE(marker->GetComponent<engine::MeshRenderer>(), nullptr);
  // The marker is only there to be seen; a collider on it would take part in physics beside the
  // crate's own.
  EXPECT_EQ(marker->GetComponent<engine::Collider>(), nullptr);
  crate->Refresh();
  // The skin and one marker: a refresh with the guide already shown reuses it and does not add
  // another.
  EXPECT_EQ(levelObject->GetTransform()->GetChildCount(), 2);

  crate->showSizeGuide = false;
  crate->Refresh();
  // Switching the guide off removes the object itself, within the same refresh.
  EXPECT_EQ(Child(levelObject, "DebugSizeMarker"), nullptr);
}

// Runs each kind through a single item's bake, once with the look locked and once without, and
// compares the surviving carrier with what was saved before.
TEST_F(LevelSkinableItemsTest, EveryKindBakesIntoItsListBesideTheItem) {
  BeginAuthoring();
  for (const Kind& kind : Kinds()) {
    for (const bool locked : {false, true}) {
      const std::string what = kind.type + (locked ? " (look locked)" : "");
      // The level is shared by the whole loop and its lists keep growing, so the check further
      // down is for one more than this.
      const size_t before = kind.listed(*level);
      LevelItem* item = kind.bare(*this);
      // An item at the origin would hide a lost position or heading, so it is placed and turned
      // first.
      item->GetGameObject()->GetTransform()->SetPositionAndRotation(Vector3(5, 0, 7),
                                                                    Quat::Euler(0, 40, 0));
      kind.pickSkinOne(*item, locked);
      item->Refresh();
      GameObject* carrier =
          kind.carrier.empty() ? item->levelObject() : Child(item->levelObject(), kind.carrier);
      ASSERT_NE(carrier, nullptr) << what;
      engine::Component* part = kind.part(*carrier);
      ASSERT_NE(part, nullptr) << what;
      // Without a preview skin here, the later check that it is gone would prove nothing.
      ASSERT_NE(kind.loadedSkin(*part), nullptr) << what;
      // The world pose is saved because the carrier changes parent in the bake and its local pose
      // then means something else.
      const Vector3 worldPosition = carrier->GetTransform()->GetPosition();
      const engine::Quaternion worldRotation = carrier->GetTransform()->GetRotation();
      // This reference turns false once its object is destroyed, which a raw pointer could not
      // tell.
      const engine::Ref<GameObject> itemObject(item->GetGameObject());

      LogCapture log;
      item->PrepareForGame();
      // Warnings count as well: a complete item has to bake silently.
      EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u) << what;
      EXPECT_FALSE(itemObject) << what << ": the item is gone";
      EXPECT_EQ(carrier->GetName(), kind.bakedName) << what;
      // The carrier alone is lifted out to the root. For moving kinds the level object that stood
      // between them is left behind with the item.
      EXPECT_EQ(carrier->GetTransform()->GetParent(), root->GetTransform()) << what;
      EXPECT_TRUE(Near(carrier->GetTransform()->GetPosition(), worldPosition)) << what;
      // The turning kinds come to rest: their preview yaw is not baked.
      if (!kind.moving || kind.path) {
        // Holds for the still kinds and the path kinds; a path kind keeps the turn it has at its
        // start.
        EXPECT_TRUE(Same(carrier->GetTransform()->GetRotation(), worldRotation)) << what;
      }
      EXPECT_EQ(kind.listed(*level), before + 1) << what;
      EXPECT_EQ(kind.loadedSkin(*part), nullptr) << what << ": the preview skin is gone";
      // No children at all, so neither the skin nor any other helper object is left under the
      // baked part.
      EXPECT_EQ(carrier->GetTransform()->GetChildCount(), 0) << what;
      // The cast relies on the runtime parts of all these kinds deriving from LevelPart.
      EXPECT_EQ(static_cast<LevelPart*>(part)->GetLevel(), level) << what;
      auto* body = carrier->GetComponent<engine::Rigidbody>();
      // Checks both directions: moving kinds must have a body and still kinds must not.
      EXPECT_EQ(body != nullptr, kind.moving) << what;
      if (body) {
        EXPECT_TRUE(body->IsKinematic()) << what;
      }
      auto* emitter = carrier->GetComponent<SoundEmitter>();
      // Only the path kinds make a sound of their own. The turning kinds move as well but get no
      // emitter.
      EXPECT_EQ(emitter != nullptr, kind.path) << what;
      if (emitter) {
        EXPECT_EQ(emitter->type, SoundEmitterType::MovingPlatform) << what;
        EXPECT_EQ(emitter->GetLevel(), level) << what;
      }
    }
  }
  // What each kind copies.
  ASSERT_EQ(level->skinableBoxes.size(), 2u);
  // The unlocked box was baked first and the locked one second, so the list keeps the order of
  // baking.
  EXPECT_EQ(level->skinableBoxes[0]->skin, SkinsBox::Case);
  EXPECT_FALSE(level->skinableBoxes[0]->skinLocked);
  EXPECT_TRUE(level->skinableBoxes[1]->skinLocked);
}

// Sets values that differ from the defaults on four items, bakes the whole level at once and looks
// for them on the runtime parts.
TEST_F(LevelSkinableItemsTest, BakesCopySizesAndMotion) {
  BeginAuthoring();
  auto* crate = Make<LevelSkinableCrate>();
  crate->size = Vector2(2, 3);
  // Left on, to show below that the guide does not reach the baked crate.
  crate->showSizeGuide = true;
  crate->Refresh();
  auto* propeller = Make<LevelSkinablePropeller>();
  propeller->bladesCount = 3;
  propeller->length = 4;
  propeller->hubSize = 0.5f;
  // With a start at 0, running backwards, the preview stands at the far end of its turn, so a
  // preview yaw that slipped into the bake would be plain to see.
  propeller->startT = 0;
  // The item stores a switch, the runtime part a direction: true becomes a startDirection of -1.
  propeller->startBackwards = true;
  propeller->rotationAngle = 180;
  propeller->loopType = MovingObject::LoopType::rewind;
  propeller->forwardDuration = 2;
  propeller->forwardCurve = CurveType::EaseInQuad;
  propeller->forwardPause = 0.5f;
  propeller->backwardsDuration = 3;
  propeller->backwardsCurve = CurveType::EaseOutQuad;
  propeller->backwardsPause = 0.25f;
  propeller->startDelay = 1.5f;
  // Gives the level object a heading other than zero, which the baked propeller has to keep.
  propeller->SetRotation(Quat::Euler(0, 20, 0), EditSpace::World);
  propeller->Refresh();
  // Read before the bake, because the level object is destroyed with the item.
  const engine::Quaternion propellerObject =
      propeller->levelObject()->GetTransform()->GetRotation();
  auto* hammer = Make<LevelSkinableHammer>();
  hammer->lenght = 3;
  hammer->headSize = 2;
  hammer->Refresh();
  auto* barrier = Make<LevelSkinableBarrier>();
  barrier->length = 5;
  barrier->scale = 1.5f;
  barrier->Refresh();

  const std::string problems = LevelController::parentLevel()->PrepareForGame();
  // Checked before the parts are, so a failed bake shows its own explanation.
  EXPECT_EQ(problems, "");
  ASSERT_EQ(level->skinableCrates.size(), 1u);
  EXPECT_EQ(level->skinableCrates[0]->size, Vector2(2, 3));
  // The guide is an authoring aid and must not end up in the level.
  EXPECT_EQ(Child(level->skinableCrates[0]->GetGameObject(), "DebugSizeMarker"), nullptr);

  ASSERT_EQ(level->skinablePropellers.size(), 1u);
  // The reference is only taken after the list's size has been asserted.
  const SkinablePropeller& p = *level->skinablePropellers[0];
  EXPECT_EQ(p.bladesCount, 3);
  EXPECT_FLOAT_EQ(p.length, 4);
  EXPECT_FLOAT_EQ(p.hubSize, 0.5f);
  EXPECT_FLOAT_EQ(p.rotationAngle, 180);
  EXPECT_EQ(p.startDirection, -1);
  EXPECT_FLOAT_EQ(p.startT, 0);
  EXPECT_FLOAT_EQ(p.startDelay, 1.5f);
  EXPECT_EQ(p.loopType, MovingObject::LoopType::rewind);
  EXPECT_FLOAT_EQ(p.forwardDuration, 2);
  EXPECT_EQ(p.forwardCurve, CurveType::EaseInQuad);
  EXPECT_FLOAT_EQ(p.forwardPause, 0.5f);
  EXPECT_FLOAT_EQ(p.backwardsDuration, 3);
  EXPECT_EQ(p.backwardsCurve, CurveType::EaseOutQuad);
  EXPECT_FLOAT_EQ(p.backwardsPause, 0.25f);
  // The part has to refer to the body on its own object.
  EXPECT_EQ(p.rigidbody.Get(), p.GetGameObject()->GetComponent<engine::Rigidbody>());
  // Previewed at +180 degrees, baked at rest: the level object's heading.
  EXPECT_TRUE(Same(p.GetTransform()->GetRotation(), propellerObject));
  // Shows that the heading compared above is a real turn; otherwise a bake that simply cleared the
  // rotation would pass.
  EXPECT_FALSE(Same(propellerObject, Quat::IDENTITY));
  ASSERT_EQ(level->skinableHammers.size(), 1u);
  EXPECT_FLOAT_EQ(level->skinableHammers[0]->lenght, 3);
  EXPECT_FLOAT_EQ(level->skinableHammers[0]->headSize, 2);
  // The hammer's direction was not touched, so this is the default, forwards.
  EXPECT_EQ(level->skinableHammers[0]->startDirection, 1);
  ASSERT_EQ(level->skinableBarriers.size(), 1u);
  EXPECT_FLOAT_EQ(level->skinableBarriers[0]->length, 5);
  EXPECT_FLOAT_EQ(level->skinableBarriers[0]->scale, 1.5f);
  // Not set above either: the barrier's default angle of 90 degrees is copied like a chosen one.
  EXPECT_FLOAT_EQ(level->skinableBarriers[0]->rotationAngle, 90);
}

TEST_F(LevelSkinableItemsTest, PathBakesGiveWorldPosesThroughTheLevelObject) {
  BeginAuthoring();
  // A roll about the forward axis, which neither the object's heading nor the climb produces, so
  // it can be traced through the products below.
  const engine::Quaternion start = Quat::Euler(0, 0, 30);
  const engine::Quaternion facing = Quat::Euler(0, 90, 0);
  // The two climbing rows differ only in whether the path's rotation is used. On the straight path
  // the nodes have no turn of their own, so following changes nothing there.
  struct Case {
    const char* what;
    bool climbing;
    bool follow;
  };
  for (const Case& c : std::vector<Case>{{"straight", false, true},
                                         {"climbing, following", true, true},
                                         {"climbing, not following", true, false}}) {
    auto* slider = Make<LevelSkinableSlider>();
    if (c.climbing) {
      (*slider->backbones)[0].SetYWave(WaveType::Linear);
      (*slider->backbones)[0].SetYScale(1);
    }
    slider->size = 2;
    slider->startRotation = start;
    slider->followPathRotation = c.follow;
    slider->startDirection = -1;
    slider->startT = 0.3f;
    slider->forwardPause = 0.2f;
    slider->Refresh();
    engine::Transform* object = slider->levelObject()->GetTransform();
    // Scale and placement are changed after the refresh, so the bake has to convert the nodes with
    // the transforms it finds at that moment.
    object->SetLocalScale(Vector3(2, 2, 2));
    slider->GetGameObject()->GetTransform()->SetPositionAndRotation(Vector3(1, 2, 3), facing);
    // Copied, since the item and its nodes are gone after PrepareForGame.
    const std::vector<BackboneNode> nodes = slider->allNodes;
    // The straight path has nine nodes; a climb over the same 4 m is longer and can have more.
    ASSERT_GE(nodes.size(), 9u) << c.what;
    const engine::Vector3 objectAt = object->GetPosition();
    const engine::Quaternion objectTurn = object->GetRotation();
    slider->PrepareForGame();
    // The sliders baked in earlier rows stay in the level's list, and the newest is at its end.
    const SkinableSlider& part = *level->skinableSliders.back();
    // The loop uses one index for both lists, so their sizes must match before it starts.
    ASSERT_EQ(part.path.size(), nodes.size()) << c.what;
    for (size_t i = 0; i < nodes.size(); ++i) {
      const std::string at = std::string(c.what) + ", pose " + std::to_string(i);
      // Scale included: the level object doubles the path.
      EXPECT_TRUE(Near(part.path[i].position, objectAt + objectTurn * (2.0f * nodes[i].position)))
          << at;
      // From left to right: the level object's world turn, the node's turn if it is followed, and
      // the start rotation last.
      EXPECT_TRUE(
          Same(part.path[i].rotation, objectTurn * (c.follow ? nodes[i].rotation * start : start)))
          << at;
    }
    if (!c.climbing) {
      // The 4 m path is doubled by the object's scale, which gives 8 m from the first pose to the
      // last.
      EXPECT_NEAR(glm::distance(part.path.front().position, part.path.back().position), 8, 1e-4f);
    }
    EXPECT_FLOAT_EQ(part.size, 2) << c.what;
    EXPECT_EQ(part.startDirection, -1) << c.what;
    EXPECT_FLOAT_EQ(part.startT, 0.3f) << c.what;
    EXPECT_FLOAT_EQ(part.forwardPause, 0.2f) << c.what;
    // Never set here, so it has to stay at its default of 1 and not pick up the forward pause of
    // 0.2.
    EXPECT_FLOAT_EQ(part.backwardsPause, 1) << c.what;
  }
}

TEST_F(LevelSkinableItemsTest, AlternativeSetupsGetTheObjectThatCarriesThePart) {
  BeginAuthoring();
  auto* box = Make<LevelSkinableBox>();
  box->levelSetup = LevelSetup::Setup_2;
  box->Refresh();
  auto* barrier = Make<LevelSkinableBarrier>();
  // Not refreshed after the change, nor is the spike below: the bake takes the setup from the item
  // at that moment.
  barrier->levelSetup = LevelSetup::Setup_1;
  auto* spike = Make<LevelSkinableSpike>();
  spike->levelSetup = LevelSetup::Setup_1;
  const std::string problems = LevelController::parentLevel()->PrepareForGame();
  EXPECT_EQ(problems, "");
  const auto* first = level->GetSetupList(LevelSetup::Setup_1);
  const auto* second = level->GetSetupList(LevelSetup::Setup_2);
  // The barrier and the spike share Setup_1 and are listed in the order in which they were made.
  ASSERT_EQ(first->size(), 2u);
  // The entry is the carrier, the object that has the part and stays in the level, not the item or
  // its level object.
  EXPECT_EQ((*first)[0].Get(), level->skinableBarriers[0]->GetGameObject());
  EXPECT_EQ((*first)[1].Get(), level->skinableSpikes[0]->GetGameObject());
  ASSERT_EQ(second->size(), 1u);
  // For a box the carrier is the level object itself, so here that is what gets listed.
  EXPECT_EQ((*second)[0].Get(), level->skinableBoxes[0]->GetGameObject());
}

// --- faults ---

TEST_F(LevelSkinableItemsTest, TheLastPathSegmentCannotBeRemoved) {
  BeginAuthoring();
  auto* slider = Make<LevelSkinableSlider>();
  // Two segments now, at indices 0 and 1, so that an ordinary removal is possible.
  slider->AddPathSegment();
  LogCapture log;
  // One past the last index; together with -1 below it covers both ends of the range.
  EXPECT_FALSE(slider->RemovePathSegment(2));
  EXPECT_FALSE(slider->RemovePathSegment(-1));
  // With two segments the first may go, and the one that is left moves to index 0.
  EXPECT_TRUE(slider->RemovePathSegment(0));
  ASSERT_EQ(slider->backbones->size(), 1u);
  // One warning for each index that was out of range; the removal that succeeded adds none.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
  // Cleared so that the last check can only be met by the refusal that follows.
  log.Clear();
  EXPECT_FALSE(slider->RemovePathSegment(0));
  EXPECT_EQ(slider->backbones->size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "keeps its last path segment"));
}

TEST_F(LevelSkinableItemsTest, APathItemWithNoSegmentsIsAnAuthoringErrorAndDoesNotBake) {
  BeginAuthoring();
  // Both path kinds are made in one scene and stay there, so the single bake after the loop has to
  // report the two of them.
  for (const bool spike : {false, true}) {
    LevelItem* item = spike ? static_cast<LevelItem*>(Make<LevelSkinableSpike>())
                            : static_cast<LevelItem*>(Make<LevelSkinableSlider>());
    // The path is a second base class of these items, unrelated to LevelItem, so a static_cast
    // from one to the other is not possible and the run-time cast has to find it.
    auto* path = dynamic_cast<BackbonePath*>(item);
    ASSERT_NE(path, nullptr);
    item->instanceId = 2050;
    item->Refresh();
    engine::Transform* platform = item->levelObject()->GetTransform()->GetChild(0);
    // A place chosen by hand, between two of the slider's nodes, that a refresh would overwrite if
    // it still used the old path.
    platform->SetLocalPosition(Vector3(0, 0, 1.25f));
    // As a file that lists no segments loads it, its old nodes still stored.
    path->backbones = std::vector<Backbone>{};
    // Makes sure the old nodes are really there, so that what follows is caused by the missing
    // segments and not by an empty node list.
    ASSERT_FALSE(path->allNodes.empty());
    LogCapture log;
    item->Refresh();
    const std::string name = spike ? "Skinable Spike 2050" : "Skinable Slider 2050";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'" + name + "' has no path segments")) << name;
    // The refresh logs the error and leaves the platform where it stood.
    EXPECT_TRUE(Near(platform->GetLocalPosition(), Vector3(0, 0, 1.25f))) << name;
    // The stored nodes would give a z above 0 at 0.7, so the origin shows that they are ignored.
    const OrientedPoint surface = item->GetSurfacePoint(0, Vector2(0.5f, 0.7f), Space::Self);
    EXPECT_TRUE(Near(surface.position, Vector3(0, 0, 0))) << name;
    EXPECT_TRUE(Same(surface.rotation, Quat::IDENTITY)) << name;
    EXPECT_TRUE(Near(item->GetVisualAnchoringPoint(0).position, Vector3(0, 0, 0))) << name;
  }
  const std::string problems = LevelController::parentLevel()->PrepareForGame();
  // One faulty item does not stop the bake from going on to the next, so both names have to appear
  // in the same text.
  EXPECT_NE(problems.find("'Skinable Slider 2050': has no path nodes"), std::string::npos)
      << problems;
  EXPECT_NE(problems.find("'Skinable Spike 2050': has no path nodes"), std::string::npos)
      << problems;
  EXPECT_TRUE(level->skinableSliders.empty());
  EXPECT_TRUE(level->skinableSpikes.empty());
  // The item is removed even though nothing was baked from it.
  EXPECT_EQ(GameObject::FindObjectOfType<LevelSkinableSlider>(true), nullptr);
}

TEST_F(LevelSkinableItemsTest, TemplatesWithoutTheirObjectsAreReportedByTheBake) {
  // In play nothing is made for the item: what its template lacks stays missing.
  struct Case {
    const char* what;
    // Makes a bare item, which in play has no level object and no carrier until the test adds one.
    std::function<LevelItem*(LevelSkinableItemsTest&)> make;
    // True adds an empty level object, so the search gets one step further and fails at the
    // carrier.
    bool withLevelObject;
    const char* piece;
  };
  auto wall = [](LevelSkinableItemsTest& s) -> LevelItem* { return s.Make<LevelSkinableWall>(); };
  auto barrier = [](LevelSkinableItemsTest& s) -> LevelItem* {
    return s.Make<LevelSkinableBarrier>();
  };
  auto slider = [](LevelSkinableItemsTest& s) -> LevelItem* {
    return s.Make<LevelSkinableSlider>();
  };
  const std::vector<Case> cases = {
      {"wall without its level object", wall, false, "no level object \"LevelObject\""},
      {"barrier without its level object", barrier, false, "no level object \"LevelObject\""},
      {"barrier without its carrier", barrier, true,
       "no child \"Skinable Barrier\" of the level object"},
      {"slider without its carrier", slider, true,
       "no child \"PlatformObject\" of the level object"},
  };
  for (const Case& c : cases) {
    LevelItem* item = c.make(*this);
    // No refresh has named the item, so a name given here is what the error should quote.
    item->GetGameObject()->SetName("Broken");
    if (c.withLevelObject) {
      GameObject* object = GameObject::Create("LevelObject");
      // The bake looks for this object by its name among the item's children, so both the name and
      // the parent matter.
      object->GetTransform()->SetParent(item->GetTransform(), false);
    }
    const engine::Ref<GameObject> itemObject(item->GetGameObject());
    LogCapture log;
    item->PrepareForGame();
    // Exactly one error: the bake of an item stops at the first missing piece and does not go on
    // to complain about what would hang below it.
    ASSERT_EQ(log.Count(LogLevel::Error), 1u) << c.what;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Broken'")) << c.what;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.piece)) << c.what;
    // A broken item is taken out of the level as well.
    EXPECT_FALSE(itemObject) << c.what;
  }
  EXPECT_TRUE(level->skinableWalls.empty());
  EXPECT_TRUE(level->skinableBarriers.empty());
  EXPECT_TRUE(level->skinableSliders.empty());
}

TEST_F(LevelSkinableItemsTest, WhilePlayingTheSkinPreviewGoesAtTheEndOfTheFrame) {
  // This test depends on running in play, where destroyed objects last until the frame ends, so
  // that state is asserted first.
  ASSERT_TRUE(engine::Application::IsPlaying());
  // A bare item would have no objects in play; the template brings the level object and the
  // carrier with it.
  auto* hammer = FromTemplate<LevelSkinableHammer>("Prefabs/_Authoring/LevelSkinableHammer");
  ASSERT_NE(hammer, nullptr);
  SkinableHammer* part = hammer->skinable();
  ASSERT_NE(part, nullptr);
  // The skin is loaded by asking the part directly, in place of the item's refresh.
  part->UpdateSkin();
  const engine::Ref<GameObject> skin(part->skinable()->loadedSkin.Get());
  ASSERT_TRUE(skin);
  LogCapture log;
  hammer->PrepareForGame();
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  EXPECT_TRUE(skin) << "still there this frame";
  // Carries out the destroys that are waiting, as the end of a frame would. Before this call the
  // skin still exists although the bake is already complete.
  engine->RunDueDestroys();
  EXPECT_FALSE(skin);
  // The part is listed by the bake itself, without waiting for the preview to go.
  ASSERT_EQ(level->skinableHammers.size(), 1u);
}

// A level file with a slider that lists no segments: the tool's bake fails, naming it.
TEST(LevelSkinableFileTest, ASliderFileWithNoSegmentsFailsTheBake) {
  Singles::ResetForTests();
  // No fixture prepares this test, so the layer names and the component types used by the items
  // and their templates are registered here, before the file is read.
  Layers::RegisterNames();
  engine::Resources::RegisterComponent<engine::MeshRenderer>();
  engine::PhysicsComponents::Register();
  LevelComponents::Register();
  AuthoringComponents::Register();
  engine::Engine engine;
  engine.RequestQuit();
  // The hammer beside the faulty slider is complete, to show what happens to the rest of a level
  // when one item fails.
  const std::string text = R"({"format": 1, "name": "009_v01", "items": [
    {"id": 2001, "type": "LevelSkinableSlider", "name": "Slider",
     "template": "Prefabs/_Authoring/LevelSkinableSlider", "settings": {"backbones": []}},
    {"id": 2002, "type": "LevelSkinableHammer", "name": "Hammer",
     "template": "Prefabs/_Authoring/LevelSkinableHammer", "settings": {"skin": "Toy"}}]})";
  LevelFile::ReadResult read = LevelFile::Read(text, "t.level.json");
  // Reading succeeds: an empty list of segments is valid in a file and becomes an error only in
  // the bake.
  ASSERT_TRUE(read.document) << read.error;
  const LevelBakeOutput output = LevelBaker::Bake(*read.document);
  LevelFile::End();
  ASSERT_FALSE(output.ok());
  bool named = false;
  for (const std::string& line : output.errors) {
    // The file's name for the item is "Slider", but the error uses the name made from its kind and
    // id.
    named = named || line.find("'Skinable Slider 2001': has no path nodes") != std::string::npos;
  }
  EXPECT_TRUE(named) << ::testing::PrintToString(output.errors);
  // The hammer is still baked and counted, although the output as a whole is not ok.
  EXPECT_EQ(output.description["lists"]["skinableHammers"], 1);
  EXPECT_EQ(output.description["lists"]["skinableSliders"], 0);
  Singles::ResetForTests();
}

// Motion settings are spelled by value name and come back as they were written.
TEST(LevelSkinableFileTest, MotionSettingsRoundTripByValueName) {
  Singles::ResetForTests();
  // Only the component types are registered: this test reads and writes documents and does not
  // bake, so it needs no engine.
  LevelComponents::Register();
  AuthoringComponents::Register();
  const std::string text = R"({"format": 1, "name": "009_v01", "items": [
    {"id": 2001, "type": "LevelSkinablePropeller", "name": "Propeller",
     "settings": {"skin": "TreeLog", "loopType": "rewind", "forwardCurve": "EaseInQuad",
                  "backwardsCurve": "EaseOutQuint", "bladesCount": 3}},
    {"id": 2002, "type": "LevelSkinableSpike", "name": "Spike",
     "settings": {"startRotation": [0.5, 0.5, 0.5, 0.5], "startDirection": -1,
                  "backbones": [{"zScale": 2}]}}]})";
  LevelFile::ReadResult read = LevelFile::Read(text, "t.level.json");
  ASSERT_TRUE(read.document) << read.error;
  const std::string written = LevelFile::Write(*read.document);
  // The written form puts one space after the colon, and these texts depend on that.
  for (const char* expected : {"\"loopType\": \"rewind\"", "\"forwardCurve\": \"EaseInQuad\"",
                               "\"backwardsCurve\": \"EaseOutQuint\"", "\"skin\": \"TreeLog\"",
                               "\"startDirection\": -1", "\"zScale\": 2"}) {
    EXPECT_NE(written.find(expected), std::string::npos) << expected << " in\n" << written;
  }
  LevelFile::ReadResult again = LevelFile::Read(written, "t.level.json");
  ASSERT_TRUE(again.document) << again.error;
  // The second writing must equal the first character for character, so reading loses nothing that
  // writing puts out. The original text is not used for this, since its layout may differ.
  EXPECT_EQ(LevelFile::Write(*again.document), written);

  std::string bad = text;
  // 10 is the length of "EaseInQuad". The name occurs once in the text, as the forwardCurve, so
  // that is the field the error has to name.
  bad.replace(bad.find("EaseInQuad"), 10, "Bouncy");
  LevelFile::ReadResult refused = LevelFile::Read(bad, "t.level.json");
  // One unknown value name refuses the whole file; it is not replaced by a default.
  EXPECT_FALSE(refused.document);
  EXPECT_NE(refused.error.find("forwardCurve: unknown value 'Bouncy'"), std::string::npos)
      << refused.error;
  Singles::ResetForTests();
}

}  // namespace
}  // namespace game::testing
