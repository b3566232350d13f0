// The authoring item base: placement through the anchor frame in the three edit spaces, locks,
// pivots and their offset, re-anchoring, connection displacement, the children walks (with
// loops the root's repair never reached), copies, the hooks and the base bake, and the anchoring
// point. Items are slabs 4 m wide and 6 m long whose ends face into the slab, so chains of them
// give positions that can be worked out by hand.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "src/authoring/LevelAnchoringPoint.h"
#include "src/authoring/LevelItem.h"
#include "src/level/Level.h"

namespace game {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Quat;
using engine::Quaternion;
using engine::Space;
using engine::Vector2;
using engine::Vector3;

constexpr float WIDTH = 4.0f;
constexpr float LENGTH = 6.0f;

// Surfaces in level-object space: 0 the start edge (facing into the slab, +z), 1 the far edge
// (facing back, -z), 2 the top (tilted up). A relative x runs across the width.
class SlabItem : public LevelItem {
 public:
  static constexpr std::string_view TYPE_NAME = "SlabItem";
  static inline std::vector<std::string>* journal = nullptr;
  int refreshes = 0;

  void Refresh() override {
    ++refreshes;
    if (journal) journal->push_back(GetName());
    LevelItem::Refresh();
  }
  Vector2 GetSurfaceDefaultRelativePosition(int surfaceIndex) override {
    return surfaceIndex == 2 ? Vector2(0.5f, 0.0f) : Vector2(0.5f, 0.5f);
  }
  OrientedPoint GetSurfacePoint(int surfaceIndex, const Vector2& relativePosition,
                                Space relativeTo) override {
    const float x = (relativePosition.x - 0.5f) * WIDTH;
    OrientedPoint pose;
    switch (surfaceIndex) {
      case 0:
        pose = OrientedPoint(Vector3(x, 0, 0), Quat::IDENTITY);
        break;
      case 1:
        pose = OrientedPoint(Vector3(x, 0, LENGTH), R180());
        break;
      default:
        pose = OrientedPoint(Vector3(x, 0, relativePosition.y * LENGTH),
                             Quat::AngleAxis(-90, Vector3(1, 0, 0)));
        break;
    }
    return relativeTo == Space::World ? TransformOrientedPoint(pose) : pose;
  }
  int GetSurfacesCount() override { return 3; }
};

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected) {
  const float tolerance = 1e-4f;
  if (std::abs(actual.x - expected.x) < tolerance && std::abs(actual.y - expected.y) < tolerance &&
      std::abs(actual.z - expected.z) < tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of ("
         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

::testing::AssertionResult Same(const Quaternion& actual, const Quaternion& expected) {
  if (Quat::Equal(Quat::Normalize(actual), Quat::Normalize(expected))) {
    return ::testing::AssertionSuccess();
  }
  const Vector3 a = Quat::EulerAngles(actual);
  const Vector3 e = Quat::EulerAngles(expected);
  return ::testing::AssertionFailure()
         << "euler (" << a.x << ", " << a.y << ", " << a.z << ") instead of (" << e.x << ", " << e.y
         << ", " << e.z << ")";
}

Quaternion Yaw(float degrees) { return Quat::AngleAxis(degrees, Vector3(0, 1, 0)); }

// A scene with the root "LEVEL" carrying the level the bake fills. Items are made under it, each
// with its level object. The engine is running (so the hooks stay quiet) unless a test ends it
// to act as the authoring pass.
class LevelItemTest : public ::testing::Test {
 protected:
  LevelItemTest() : engine(std::make_unique<engine::Engine>()) {
    root = GameObject::Create("LEVEL");
    level = root->AddComponent<Level>();
  }
  ~LevelItemTest() override {
    engine::Application::SetAuthoringMode(false);
    engine.reset();
  }

  // The engine quits at once, as the level tools' headless pass does.
  void BeginAuthoring() {
    engine->RequestQuit();
    engine::Application::SetAuthoringMode(true);
    ASSERT_FALSE(engine::Application::IsPlaying());
  }

  template <class T = SlabItem>
  T* Make(const std::string& name, bool withLevelObject = true) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetParent(root->GetTransform());
    T* item = go->AddComponent<T>();
    if (withLevelObject) {
      GameObject* lo = GameObject::Create("LevelObject");
      lo->GetTransform()->SetParent(go->GetTransform(), false);
      item->_levelObject = engine::Ref<GameObject>(lo);
    }
    return item;
  }

  // Anchored with no offsets, refreshed.
  SlabItem* Chain(const std::string& name, SlabItem* parent, int surface = 1) {
    SlabItem* item = Make(name);
    item->SetParentAchoringPoint(parent, surface, Vector2(0.5f, 0.5f), false, false);
    item->RefreshLocation();
    return item;
  }

  static std::vector<std::string> Names(const std::vector<LevelItem*>& items) {
    std::vector<std::string> names;
    for (const LevelItem* item : items) names.push_back(item->GetName());
    return names;
  }

  std::unique_ptr<engine::Engine> engine;
  GameObject* root = nullptr;
  Level* level = nullptr;
};

TEST_F(LevelItemTest, PlacementInTheThreeEditSpaces) {
  SlabItem* first = Make("first");
  first->RefreshLocation();
  // Without a parent the half turn of the anchoring point and of the frame cancel.
  EXPECT_TRUE(Near(first->GetTransform()->GetPosition(), Vector3(0, 0, 0)));
  EXPECT_TRUE(Same(first->GetTransform()->GetRotation(), Quat::IDENTITY));

  // On the far edge of the first: the frame faces on along the slab.
  SlabItem* second = Chain("second", first);
  EXPECT_TRUE(Near(second->GetPosition(EditSpace::World), Vector3(0, 0, LENGTH)));
  EXPECT_TRUE(Same(second->GetRotation(EditSpace::World), Quat::IDENTITY));

  struct Case {
    const char* what;
    Vector3 offset;
    Quaternion rotation;
    Vector3 world;
    Vector3 pivot;  // the world position seen from the pivot frame
  };
  const Case cases[] = {
      {"sideways", {1, 0, 0}, Quat::IDENTITY, {1, 0, LENGTH}, {1, 0, 0}},
      {"up and on", {0, 2, 3}, Quat::IDENTITY, {0, 2, LENGTH + 3}, {0, 2, 3}},
      {"turned a quarter", {0, 0, 2}, Yaw(90), {0, 0, LENGTH + 2}, {-2, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    second->SetPosition(c.offset, EditSpace::Parent);
    second->SetRotation(c.rotation, EditSpace::Parent);
    EXPECT_TRUE(Near(second->GetPosition(EditSpace::Parent), c.offset));
    EXPECT_TRUE(Near(second->GetPosition(EditSpace::World), c.world));
    EXPECT_TRUE(Near(second->GetPosition(EditSpace::Pivot), c.pivot));
    EXPECT_TRUE(Same(second->GetRotation(EditSpace::World), c.rotation));
    EXPECT_TRUE(Same(second->GetRotation(EditSpace::Pivot), Quat::IDENTITY));

    // Each space's setter gives back what its getter reads.
    second->SetPosition(Vector3(0.5f, -1, 7), EditSpace::World);
    EXPECT_TRUE(Near(second->GetPosition(EditSpace::World), Vector3(0.5f, -1, 7)));
    second->SetPosition(Vector3(2, 0, 1), EditSpace::Pivot);
    EXPECT_TRUE(Near(second->GetPosition(EditSpace::Pivot), Vector3(2, 0, 1)));
    second->SetRotation(Yaw(30), EditSpace::World);
    EXPECT_TRUE(Same(second->GetRotation(EditSpace::World), Yaw(30)));
    const Quaternion before = second->offsetRotation;
    second->SetRotation(Yaw(45), EditSpace::Pivot);
    EXPECT_TRUE(Same(second->offsetRotation, before)) << "a pivot rotation changes nothing";
  }

  // The pivot frame turns with the item: one unit along its z is a unit along the item's own z.
  second->SetPosition(Vector3(0, 0, 0), EditSpace::Parent);
  second->SetRotation(Yaw(90), EditSpace::Parent);
  second->SetPosition(Vector3(0, 0, 1), EditSpace::Pivot);
  EXPECT_TRUE(Near(second->GetPosition(EditSpace::World), Vector3(1, 0, LENGTH)));

  // The visual anchoring point is a surface's centre in the world; the remembered world pose
  // follows only when asked.
  second->RefreshLocation();
  EXPECT_TRUE(Near(second->GetVisualAnchoringPoint(0).position, Vector3(1, 0, LENGTH)));
  EXPECT_TRUE(Same(second->GetVisualAnchoringPoint(0).rotation, Yaw(90)));
  // Its far edge lies a slab's length on along its own heading, +x.
  EXPECT_TRUE(Near(second->GetVisualAnchoringPoint(1).position, Vector3(1 + LENGTH, 0, LENGTH)));
  EXPECT_TRUE(Same(second->GetVisualAnchoringPoint(1).rotation, Yaw(90) * LevelItem::R180()));
  EXPECT_TRUE(Same(second->GetLevelObjectRotation(), Yaw(90)));
  second->SetPosition(Vector3(0, 0, 0), EditSpace::Parent);
  EXPECT_TRUE(Near(second->worldPosition, Vector3(1, 0, LENGTH)));
  second->UpdateWorldLocation();
  EXPECT_TRUE(Near(second->worldPosition, Vector3(0, 0, LENGTH)));
  second->SetPosition(Vector3(0, 0, 1), EditSpace::Pivot);

  // A space outside the three is ignored.
  const auto unknown = static_cast<EditSpace>(7);
  second->SetPosition(Vector3(9, 9, 9), unknown);
  EXPECT_TRUE(Near(second->GetPosition(EditSpace::World), Vector3(1, 0, LENGTH)));
  EXPECT_TRUE(Near(second->GetPosition(unknown), Vector3(0, 0, 0)));
}

TEST_F(LevelItemTest, RefreshFollowsTheParentUnlessItLocksItsChildren) {
  struct Case {
    const char* what;
    bool lockPosition;
    bool lockRotation;
    Vector3 childWorld;
    Quaternion childRotation;
  };
  // The parent moves 5 m sideways and turns a quarter about its origin.
  const Case cases[] = {
      {"free", false, false, {5 + LENGTH, 0, 0}, Yaw(90)},
      {"position locked", true, false, {0, 0, LENGTH}, Yaw(90)},
      {"rotation locked", false, true, {5 + LENGTH, 0, 0}, Quat::IDENTITY},
      {"both locked", true, true, {0, 0, LENGTH}, Quat::IDENTITY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SlabItem* parent = Make("parent");
    parent->RefreshLocation();
    SlabItem* child = Chain("child", parent);
    parent->lockChildrenPosition = c.lockPosition;
    parent->lockChildrenRotation = c.lockRotation;

    parent->SetPosition(Vector3(5, 0, 0), EditSpace::World);
    parent->SetRotation(Yaw(90), EditSpace::World);
    parent->RefreshWithChildren();
    EXPECT_TRUE(Near(child->GetTransform()->GetPosition(), c.childWorld));
    EXPECT_TRUE(Same(child->GetTransform()->GetRotation(), c.childRotation));
    EXPECT_TRUE(Near(child->worldPosition, c.childWorld));
    if (c.lockPosition) {
      EXPECT_FALSE(Near(child->offsetPosition, Vector3(0, 0, 0))) << "the offset absorbs the move";
    }
    engine::DestroyImmediate(parent->GetGameObject());
    engine::DestroyImmediate(child->GetGameObject());
  }
}

TEST_F(LevelItemTest, PivotAndItsOffsetPlaceTheLevelObject) {
  SlabItem* item = Make("item");
  const GameObject* lo = item->levelObject();
  // Hung by its far edge, pushed back 1 m: that edge faces -z, and the stored z enters negated,
  // so the point of the slab on the item's origin lies 1 m beyond the edge.
  item->pivotSurfaceIndex = 1;
  item->pivotSurfacePointOffset = Vector3(0, 0, 1);
  item->SetPosition(Vector3(10, 0, 0), EditSpace::World);
  item->RefreshLocation();
  const Vector3 origin = item->GetTransform()->GetPosition();
  EXPECT_TRUE(Near(origin, Vector3(10, 0, 0)));
  EXPECT_TRUE(Near(lo->GetTransform()->TransformPoint(Vector3(0, 0, LENGTH + 1)), origin));
  // The pivot's orientation is undone: the far edge, which faced back, now faces +z.
  EXPECT_TRUE(Same(lo->GetTransform()->GetRotation() * LevelItem::R180(), Quat::IDENTITY));

  // Sideways and up offsets are taken in the pivot point's frame as they are.
  item->pivotSurfacePointOffset = Vector3(1, 2, 0);
  item->RefreshLocation();
  EXPECT_TRUE(Near(lo->GetTransform()->TransformPoint(Vector3(-1, 2, LENGTH)), origin));
}

TEST_F(LevelItemTest, SetPivotUnderEachLock) {
  struct Case {
    const char* what;
    bool lockWorld;
    bool lockParent;
    Vector3 offset;            // after the change
    Vector3 levelObjectWorld;  // where the slab's start edge ends up after a refresh
  };
  const Case cases[] = {
      // The item moves onto the far edge and the slab stays where it was.
      {"world locked", true, false, {2, 0, LENGTH}, {2, 0, 0}},
      // The offsets reset: the far edge comes onto the anchoring point.
      {"free", false, false, {0, 0, 0}, {0, 0, LENGTH}},
      // The offsets stay: the far edge comes onto the old offset.
      {"parent locked", false, true, {2, 0, 0}, {2, 0, LENGTH}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SlabItem* item = Make("item");
    item->SetPosition(Vector3(2, 0, 0), EditSpace::Parent);
    item->RefreshLocation();
    item->SetPivot(1, Vector2(0.5f, 0.5f), c.lockWorld, c.lockParent);
    EXPECT_EQ(item->pivotSurfaceIndex, 1);
    EXPECT_TRUE(Near(item->offsetPosition, c.offset));
    item->RefreshLocation();
    const engine::Transform* lo = item->levelObject()->GetTransform();
    EXPECT_TRUE(Near(lo->GetPosition(), c.levelObjectWorld));
    if (c.lockWorld) {
      EXPECT_TRUE(Same(lo->GetRotation(), Quat::IDENTITY)) << "the slab keeps its heading";
      EXPECT_TRUE(Near(item->GetTransform()->GetPosition(), Vector3(2, 0, LENGTH)));
    }
    engine::DestroyImmediate(item->GetGameObject());
  }
}

TEST_F(LevelItemTest, ReanchoringUnderEachLockAndTheChildrenLists) {
  SlabItem* a = Make("a");
  a->RefreshLocation();
  SlabItem* b = Make("b");
  b->SetPosition(Vector3(20, 0, 0), EditSpace::World);
  b->RefreshLocation();

  struct Case {
    const char* what;
    bool lockWorld;
    bool lockParent;
    Vector3 world;  // after the re-anchoring and a refresh
  };
  const Case cases[] = {
      {"free: snaps onto the point", false, false, {0, 0, LENGTH}},
      {"world locked: stays", true, false, {3, 1, 2}},
      // Its offset was taken on b, 20 m to the side.
      {"parent locked: keeps its offset", false, true, {-17, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SlabItem* item = Chain("item", b);
    item->SetPosition(Vector3(3, 1, 2), EditSpace::World);
    item->SetRotation(Yaw(90), EditSpace::World);
    item->RefreshLocation();
    ASSERT_TRUE(b->HasChild(item));

    item->SetParentAchoringPoint(a, 1, Vector2(0.5f, 0.5f), c.lockWorld, c.lockParent);
    EXPECT_FALSE(b->HasChild(item));
    EXPECT_TRUE(a->HasChild(item));
    EXPECT_EQ(item->anchorParent.Get(), a);
    if (!c.lockWorld && !c.lockParent) {
      EXPECT_TRUE(Near(item->offsetPosition, Vector3(0, 0, 0)));
      EXPECT_TRUE(Same(item->offsetRotation, Quat::IDENTITY));
    }
    item->RefreshLocation();
    EXPECT_TRUE(Near(item->GetTransform()->GetPosition(), c.world));
    EXPECT_TRUE(a->RemoveAnchoredChild(item));
    EXPECT_FALSE(a->RemoveAnchoredChild(item)) << "only one entry was there";
    engine::DestroyImmediate(item->GetGameObject());
  }

  // Back to the world: no parent keeps it, no list.
  SlabItem* loose = Chain("loose", a);
  loose->SetParentAchoringPoint(nullptr, -1, Vector2(0.5f, 0.5f), false, false);
  EXPECT_FALSE(a->HasChild(loose));
  loose->RefreshLocation();
  EXPECT_TRUE(Near(loose->GetTransform()->GetPosition(), Vector3(0, 0, 0)));
}

TEST_F(LevelItemTest, ConnectDisplacementAccumulatesOnlyWithinTheTolerances) {
  SlabItem* first = Make("first");
  first->type = LevelItem::ItemType::terrain;
  first->RefreshLocation();
  // Each piece shifted on its parent's far edge: sideways, then by the offsets below.
  SlabItem* second = Chain("second", first);
  second->type = LevelItem::ItemType::terrain;
  second->SetPosition(Vector3(0.3f, 0, 0), EditSpace::Parent);
  second->RefreshLocation();
  SlabItem* third = Chain("third", second);
  third->type = LevelItem::ItemType::terrain;

  EXPECT_TRUE(Near(first->GetConnectDisplacement(), Vector3(0, 0, 0))) << "no parent";
  EXPECT_TRUE(Near(second->GetConnectDisplacement(), Vector3(0.3f, 0, 0)));

  struct Case {
    const char* what;
    Vector3 offset;
    Vector3 cumulated;
  };
  const Case cases[] = {
      {"sideways again: both add up", {0.2f, 0, 0}, {0.5f, 0, 0}},
      {"just inside in y and z", {0.2f, 0.09f, -0.09f}, {0.5f, 0.09f, -0.09f}},
      {"a step of 0.1 up ends the chain", {0.2f, 0.1f, 0}, {0, 0, 0}},
      {"a gap ends the chain", {0.2f, 0, 0.2f}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    third->SetPosition(c.offset, EditSpace::Parent);
    third->RefreshLocation();
    EXPECT_TRUE(Near(third->GetCumulatedConnectDisplacement(), c.cumulated));
  }

  // The first joint out of tolerance stops the sum: only the joints after it count.
  second->SetPosition(Vector3(0.3f, 0.5f, 0), EditSpace::Parent);
  second->RefreshWithChildren();
  third->SetPosition(Vector3(0.2f, 0, 0), EditSpace::Parent);
  third->RefreshLocation();
  EXPECT_TRUE(Near(third->GetCumulatedConnectDisplacement(), Vector3(0.2f, 0, 0)));

  // Anchored to an obstacle (type undefined): nothing is summed.
  first->type = LevelItem::ItemType::undefined;
  second->SetPosition(Vector3(0.3f, 0, 0), EditSpace::Parent);
  second->RefreshWithChildren();
  EXPECT_TRUE(Near(second->GetCumulatedConnectDisplacement(), Vector3(0, 0, 0)));
  EXPECT_TRUE(Near(third->GetCumulatedConnectDisplacement(), Vector3(0.2f, 0, 0)));
}

TEST_F(LevelItemTest, ChildrenWalksInTheirOrders) {
  SlabItem* r = Make("R", false);
  SlabItem* a = Make("A", false);
  SlabItem* b = Make("B", false);
  SlabItem* a1 = Make("A1", false);
  SlabItem* a2 = Make("A2", false);
  SlabItem* a1a = Make("A1a", false);
  SlabItem* b1 = Make("B1", false);
  SlabItem* outsider = Make("outsider", false);
  r->AddAnchoredChild(a);
  r->AddAnchoredChild(nullptr);
  r->AddAnchoredChild(b);
  a->AddAnchoredChild(a1);
  a->AddAnchoredChild(a2);
  a1->AddAnchoredChild(a1a);
  b->AddAnchoredChild(b1);

  std::vector<LevelItem*> all;
  r->GetAnchoredChildrenRecursive(all);
  EXPECT_EQ(Names(all), (std::vector<std::string>{"A", "B", "A1", "A2", "A1a", "B1"}));
  std::vector<LevelItem*> appended{outsider};
  a->GetAnchoredChildrenRecursive(appended);
  EXPECT_EQ(Names(appended), (std::vector<std::string>{"outsider", "A1", "A2", "A1a"}));

  EXPECT_TRUE(r->ExistsInChildren(a1a));
  EXPECT_TRUE(r->ExistsInChildren(b1));
  EXPECT_FALSE(a->ExistsInChildren(b1));
  EXPECT_FALSE(r->ExistsInChildren(r)) << "no loop";
  EXPECT_FALSE(r->ExistsInChildren(outsider));

  EXPECT_EQ(r->GetAnchoredChildren().size(), 3u) << "a copy with the null entry";
  EXPECT_FALSE(outsider->HasChild(a)) << "never had a list";
  EXPECT_TRUE(r->HasChild(b));

  // Parents before children, depth first.
  std::vector<std::string> order;
  SlabItem::journal = &order;
  r->RefreshWithChildren();
  SlabItem::journal = nullptr;
  EXPECT_EQ(order, (std::vector<std::string>{"R", "A", "A1", "A1a", "A2", "B", "B1"}));
  for (const SlabItem* item : {r, a, a1, a1a, a2, b, b1}) {
    EXPECT_EQ(item->refreshes, 1) << item->GetName();
  }
  EXPECT_EQ(outsider->refreshes, 0);
}

TEST_F(LevelItemTest, WalksStopWhereChildrenListsLoop) {
  SlabItem* top = Make("top", false);
  SlabItem* a = Make("A", false);
  SlabItem* b = Make("B", false);
  SlabItem* c = Make("C", false);
  SlabItem* elsewhere = Make("elsewhere", false);
  // top -> A -> B -> C -> A: a loop the walks enter from above.
  top->AddAnchoredChild(a);
  a->AddAnchoredChild(b);
  b->AddAnchoredChild(c);
  c->AddAnchoredChild(a);

  LogCapture log;
  std::vector<LevelItem*> all;
  top->GetAnchoredChildrenRecursive(all);
  EXPECT_EQ(Names(all), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'A'"));

  log.Clear();
  EXPECT_TRUE(a->ExistsInChildren(a)) << "the root's cycle test still finds it";
  EXPECT_FALSE(top->ExistsInChildren(elsewhere));
  EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "one line per walk that met the loop";

  log.Clear();
  top->RefreshWithChildren();
  for (const SlabItem* item : {top, a, b, c}) EXPECT_EQ(item->refreshes, 1) << item->GetName();
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);

  // One item listed under two parents is walked once.
  SlabItem* shared = Make("shared", false);
  SlabItem* d = Make("D", false);
  d->AddAnchoredChild(shared);
  d->AddAnchoredChild(shared);
  all.clear();
  d->GetAnchoredChildrenRecursive(all);
  EXPECT_EQ(Names(all), (std::vector<std::string>{"shared"}));

  // A parent chain that loops ends the displacement sum instead of recursing for ever.
  a->type = b->type = LevelItem::ItemType::terrain;
  a->anchorParent = engine::Ref<LevelItem>(b);
  b->anchorParent = engine::Ref<LevelItem>(a);
  a->anchorSurfaceIndex = b->anchorSurfaceIndex = 0;
  log.Clear();
  (void)a->GetCumulatedConnectDisplacement();
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(LevelItemTest, CopyIsShiftedAndStartsWithoutChildren) {
  SlabItem* parent = Make("parent");
  parent->RefreshLocation();
  SlabItem* original = Chain("original", parent);
  SlabItem* grandchild = Chain("grandchild", original);
  original->SetPosition(Vector3(1, 0, 2), EditSpace::Parent);

  GameObject* copyObject = engine::Instantiate(original->GetGameObject(), root->GetTransform());
  auto* copy = copyObject->GetComponent<SlabItem>();
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->anchoredChildren.size(), 1u) << "the copy came with the original's list";
  const Vector3 before = copy->GetPosition(EditSpace::World);
  copy->OnDuplicated();

  EXPECT_TRUE(copy->anchoredChildren.empty());
  EXPECT_TRUE(original->HasChild(grandchild)) << "the children stay with the original";
  EXPECT_TRUE(parent->HasChild(copy));
  EXPECT_TRUE(parent->HasChild(original));
  EXPECT_TRUE(Near(copy->GetPosition(EditSpace::World), before + Vector3(1, 1, 1)));
}

TEST_F(LevelItemTest, HooksWorkOnlyInTheAuthoringPass) {
  // In a running game: nothing on creation, per frame or on destruction.
  SlabItem* playing = Make("playing");
  EXPECT_EQ(playing->instanceId, 0);
  EXPECT_FALSE(playing->levelItemInitialized);
  playing->pivotSurfaceIndex = 2;
  playing->Update();
  EXPECT_EQ(playing->refreshes, 0);

  BeginAuthoring();
  SlabItem* parent = Make("parent");
  EXPECT_EQ(parent->instanceId, parent->GetInstanceID()) << "takes its id when created";
  EXPECT_TRUE(parent->levelItemInitialized);
  parent->Init();  // later calls do nothing
  EXPECT_TRUE(Near(Vector3(parent->pivotSurfacePoint, 0), Vector3(0.5f, 0.5f, 0)));

  // A remembered id (a loaded item) is kept: ours are positive, so no copy is suspected.
  GameObject* go = GameObject::Create("loaded");
  go->SetActive(false);
  auto* loaded = go->AddComponent<SlabItem>();
  loaded->instanceId = 4242;
  loaded->pivotSurfaceIndex = 2;
  go->SetActive(true);
  EXPECT_EQ(loaded->instanceId, 4242);
  EXPECT_TRUE(Near(Vector3(loaded->pivotSurfacePoint, 0), Vector3(0.5f, 0, 0)))
      << "Init took the pivot surface's default point";
  EXPECT_EQ(go->GetTransform()->GetParent(), nullptr);

  // The per-frame hook places the item (and puts it under the root).
  loaded->SetParentAchoringPoint(parent, 1, Vector2(0.5f, 0.5f), false, false);
  loaded->Update();
  EXPECT_EQ(go->GetTransform()->GetParent(), root->GetTransform());
  EXPECT_TRUE(Near(go->GetTransform()->GetPosition(), Vector3(0, 0, LENGTH)));

  // Destroyed by a tool: the parent forgets it; destroyed by a bake: the list is left alone.
  SlabItem* baked = Chain("baked", parent);
  baked->preparingForGame = true;
  engine::DestroyImmediate(go);
  EXPECT_FALSE(parent->HasChild(loaded));
  engine::DestroyImmediate(baked->GetGameObject());
  ASSERT_EQ(parent->anchoredChildren.size(), 1u);
  EXPECT_EQ(parent->anchoredChildren[0].Get(), nullptr) << "a destroyed child reads as none";
}

TEST_F(LevelItemTest, BaseBakeRegistersTheSetupAndDestroysTheItem) {
  struct Case {
    const char* what;
    LevelSetup setup;
    bool canHaveSetup;
    bool withLevelObject;
    bool levelObjectMovedOut;
    size_t listed;
    const char* error;
    const char* warning;
  };
  const Case cases[] = {
      {"default setup", LevelSetup::Default, true, true, true, 0, nullptr, nullptr},
      {"setup not allowed", LevelSetup::Setup_2, false, true, true, 0, nullptr, nullptr},
      {"moved out", LevelSetup::Setup_2, true, true, true, 1, nullptr, nullptr},
      {"left under the item", LevelSetup::Setup_2, true, true, false, 1, nullptr,
       "LevelItem|PrepareLevelSetup - levelObject will be detroyed with parent: item"},
      {"no level object", LevelSetup::Setup_3, true, false, false, 0,
       "LevelItem|PrepareLevelSetup - levelObject is null: item", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    level->setup2.clear();
    level->setup3.clear();
    SlabItem* item = Make("item", c.withLevelObject);
    item->levelSetup = c.setup;
    item->canHaveLevelSetup = c.canHaveSetup;
    engine::Ref<GameObject> lo(item->levelObject());
    if (c.levelObjectMovedOut) lo->GetTransform()->SetParent(root->GetTransform());
    const engine::Ref<GameObject> itemObject(item->GetGameObject());

    LogCapture log;
    item->PrepareForGame();
    EXPECT_FALSE(itemObject) << "destroyed at once";
    const auto* list = level->GetSetupList(c.setup);
    EXPECT_EQ(list ? list->size() : 0u, c.listed);
    EXPECT_EQ(log.Count(LogLevel::Error), c.error ? 1u : 0u);
    if (c.error) {
      EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warning ? 1u : 0u);
    if (c.warning) {
      EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
    }
    if (c.withLevelObject) {
      EXPECT_EQ(static_cast<bool>(lo), c.levelObjectMovedOut) << "a level object left under goes";
    }
    if (lo) engine::DestroyImmediate(lo.Get());
  }
}

TEST_F(LevelItemTest, ExtraObjectsJoinTheItemsSetup) {
  SlabItem* item = Make("item");
  GameObject* extra = GameObject::Create("extra");
  item->AddObjectToLevelSetup(extra);
  EXPECT_TRUE(level->setup4.empty()) << "Default keeps it out";
  item->levelSetup = LevelSetup::Setup_4;
  item->AddObjectToLevelSetup(extra);
  ASSERT_EQ(level->setup4.size(), 1u);
  EXPECT_EQ(level->setup4[0].Get(), extra);
}

TEST_F(LevelItemTest, SceneParentingAndMissingSurfaces) {
  GameObject* stray = GameObject::Create("stray");
  auto* item = stray->AddComponent<SlabItem>();
  item->AssureSceneParenting();
  EXPECT_EQ(stray->GetTransform()->GetParent(), root->GetTransform());

  LevelItem* bare = Make<LevelItem>("bare");
  try {
    (void)bare->GetSurfacePoint(0, Vector2(0.5f, 0.5f), Space::World);
    ADD_FAILURE() << "no surfaces to give";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "GetSurfacePoint not implemented for: bare");
  }
  try {
    (void)bare->GetSurfacesCount();
    ADD_FAILURE() << "no surfaces to count";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "GetAnchoringSurfacesCount not implemented for: bare");
  }
  EXPECT_EQ(bare->GetSurfaceSlice(0), nullptr);
  EXPECT_TRUE(Near(Vector3(bare->GetSurfaceDefaultRelativePosition(3), 0), Vector3(0.5f, 0.5f, 0)));
}

TEST_F(LevelItemTest, AnchoringPointHandsItsPoseToTheLevel) {
  BeginAuthoring();
  SlabItem* ground = Make("ground");
  ground->RefreshLocation();
  auto* point = Make<LevelAnchoringPoint>("entry", false);
  EXPECT_FALSE(point->canHaveLevelSetup) << "never part of an alternative setup";
  GameObject* lo = GameObject::Create("LevelObject");
  lo->GetTransform()->SetParent(point->GetTransform(), false);
  EXPECT_EQ(point->levelObject(), lo);
  EXPECT_EQ(point->GetSurfacesCount(), 1);

  point->SetParentAchoringPoint(ground, 1, Vector2(0.5f, 0.5f), false, false);
  point->SetPosition(Vector3(0, 2, 1), EditSpace::Parent);
  point->SetRotation(Yaw(90), EditSpace::Parent);
  point->RefreshLocation();
  const OrientedPoint world = point->GetSurfacePoint(5, Vector2(0, 1), Space::World);
  EXPECT_TRUE(Near(world.position, Vector3(0, 2, LENGTH + 1)));
  EXPECT_TRUE(Same(world.rotation, Yaw(90)));
  EXPECT_TRUE(
      Near(point->GetSurfacePoint(0, Vector2(0, 0), Space::Self).position, Vector3(0, 0, 0)));

  const engine::Ref<GameObject> itemObject(point->GetGameObject());
  point->PrepareForGame();
  EXPECT_FALSE(itemObject) << "destroyed with its level object";
  EXPECT_TRUE(Near(level->hardcoreSectionLocation.position, Vector3(0, 2, LENGTH + 1)));
  EXPECT_TRUE(Same(level->hardcoreSectionLocation.rotation, Yaw(90)));

  // Without its "LevelObject" child the level keeps its location and the bake says which item.
  auto* lost = Make<LevelAnchoringPoint>("lost entry", false);
  EXPECT_EQ(lost->levelObject(), nullptr);
  LogCapture log;
  lost->PrepareForGame();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "lost entry"));
  EXPECT_TRUE(Near(level->hardcoreSectionLocation.position, Vector3(0, 2, LENGTH + 1)));
}

}  // namespace
}  // namespace game
