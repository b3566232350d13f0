// The object and projectile spawner items in the level tools' pass: the one preview of what the
// object spawner drops and the offset measured on it, the local bounds, the surfaces, the
// projectile spawner's portals and path, each bake with its box template, and templates lacking
// a piece; a level file spelling the object type by name.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "src/authoring/AuthoringComponents.h"
#include "src/authoring/LevelFile.h"
#include "src/authoring/SelectParent.h"
#include "src/authoring/items/LevelObjectSpawner.h"
#include "src/authoring/items/LevelProjectileSpawner.h"
#include "src/foundation/Layers.h"
#include "src/foundation/Single.h"
#include "src/level/LevelComponents.h"
#include "src/level/SoundEmitter.h"
#include "src/level/SpawnerBall.h"
#include "src/level/SpawnerBox.h"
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
using ObjectType = ObjectSpawner::ObjectType;

// Builds object and projectile spawner items from their authoring templates and follows them
// through the two steps of the level tools' pass. Refresh carries an item's settings into the
// preview and portals under its level object, and PrepareForGame then bakes that object under the
// scene root and destroys the item. The fixture's tests call BeginAuthoring first, set fields,
// refresh, and keep pointers to the level object and its part, because these outlive the item.
// Expected poses and offsets are worked out by hand in the case tables. Log captures separate a
// clean bake from a template that lacks a piece.
class SpawnerItemsTest : public ObstacleItemScene {
 public:
  LevelObjectSpawner* ObjectSpawnerItem() {
    return FromTemplate<LevelObjectSpawner>("Prefabs/_Authoring/LevelObjectSpawner");
  }
  LevelProjectileSpawner* ProjectileSpawnerItem() {
    return FromTemplate<LevelProjectileSpawner>("Prefabs/_Authoring/LevelProjectileSpawner");
  }

  // Looks at direct children only and returns the matches in child order. Duplicates are kept,
  // which lets a test tell one preview from two left by repeated refreshes.
  static std::vector<GameObject*> ChildrenNamed(const GameObject& parent, std::string_view name) {
    std::vector<GameObject*> found;
    const engine::Transform* t = parent.GetTransform();
    for (int i = 0; i < t->GetChildCount(); ++i) {
      GameObject* child = t->GetChild(i)->GetGameObject();
      if (child->GetName() == name) found.push_back(child);
    }
    return found;
  }
  // Gives the first direct child of that name, or null when there is none, so a test can use it
  // for both presence and absence.
  static GameObject* Child(const GameObject& parent, std::string_view name) {
    std::vector<GameObject*> found = ChildrenNamed(parent, name);
    return found.empty() ? nullptr : found.front();
  }
};

TEST_F(SpawnerItemsTest, ThePreviewStandsJustClearOfThePortal) {
  BeginAuthoring();
  struct Case {
    const char* what;
    ObjectType type;
    Vector3 objectSize;
    engine::Quaternion rotation;
    float portalSize;
    float offset;
  };
  // Each offset is the object's reach along z plus a gap, which is 0.07 at portal size 1 and 0.09
  // at size 2. The unit ball reaches 0.5, giving 0.57 and 0.59. The long box reaches 1, but a
  // quarter turn about y brings its 1-wide side onto z, giving 0.57. Turned by 45 degrees, a unit
  // box reaches 0.5 * cos 45 + 0.5 * sin 45 = 0.7071.
  const Case cases[] = {
      {"ball", ObjectType::ball, {1, 1, 1}, Quat::IDENTITY, 1, 0.57f},
      {"ball by its z", ObjectType::ball, {3, 3, 0.6f}, Quat::IDENTITY, 1, 0.37f},
      {"ball, large portal", ObjectType::ball, {1, 1, 1}, Quat::IDENTITY, 2, 0.59f},
      {"long box", ObjectType::box, {1, 1, 2}, Quat::IDENTITY, 1, 1.07f},
      {"long box turned a quarter", ObjectType::box, {1, 1, 2}, Quat::Euler(0, 90, 0), 1, 0.57f},
      {"box turned an eighth",
       ObjectType::box,
       {1, 1, 1},
       Quat::Euler(0, 45, 0),
       1,
       0.7071068f + 0.07f},
  };
  // Each case takes a new item from the template, so no preview or setting carries over from the
  // case before.
  for (const Case& c : cases) {
    LevelObjectSpawner* spawner = ObjectSpawnerItem();
    ASSERT_NE(spawner, nullptr);
    spawner->objectType = c.type;
    spawner->objectSize = c.objectSize;
    spawner->objectRotation = c.rotation;
    spawner->size = c.portalSize;
    spawner->Refresh();
    EXPECT_EQ(spawner->GetName(), "Object Spawner " + std::to_string(spawner->instanceId));
    EXPECT_NEAR(spawner->GetObjectOffset(), c.offset, 1e-4f) << c.what;
    GameObject* object = spawner->levelObject();
    EXPECT_TRUE(Near(spawner->objectSpawner()->portal->GetTransform()->GetLocalScale(),
                     Vector3(c.portalSize, c.portalSize, c.portalSize)))
        << c.what;
    // Gathers all children of that name rather than the first, so a second preview would fail the
    // count. The count is asserted because front() on an empty vector is undefined.
    const std::vector<GameObject*> previews = ChildrenNamed(*object, "SpawingObject");
    ASSERT_EQ(previews.size(), 1u) << c.what;
    GameObject* preview = previews.front();
    EXPECT_EQ(spawner->spawningObject.Get(), preview) << c.what;
    // The preview sits on the portal's z axis at exactly the measured offset, so the stored number
    // and what the author sees agree.
    EXPECT_TRUE(Near(preview->GetTransform()->GetLocalPosition(), Vector3(0, 0, c.offset)))
        << c.what;
    EXPECT_TRUE(Same(preview->GetTransform()->GetLocalRotation(), c.rotation)) << c.what;
    EXPECT_NE(preview->GetComponent<SelectParent>(), nullptr) << c.what;
    if (c.type == ObjectType::ball) {
      auto* ball = preview->GetComponent<SpawnerBall>();
      ASSERT_NE(ball, nullptr) << c.what;
      // A ball takes its size from z alone: in the \"ball by its z\" case that is 0.6 although x
      // and y are 3. The preview's scale still keeps all three components.
      EXPECT_FLOAT_EQ(ball->size, c.objectSize.z) << c.what;
      EXPECT_TRUE(Near(preview->GetTransform()->GetLocalScale(), c.objectSize)) << c.what;
    } else {
      auto* box = preview->GetComponent<SpawnerBox>();
      ASSERT_NE(box, nullptr) << c.what;
      // A box carries its full dimensions in the component, where a ball preview shows them
      // through its transform scale.
      EXPECT_TRUE(Near(box->size, c.objectSize)) << c.what;
    }
  }
}

TEST_F(SpawnerItemsTest, EveryRefreshLeavesExactlyOnePreview) {
  BeginAuthoring();
  LevelObjectSpawner* spawner = ObjectSpawnerItem();
  ASSERT_NE(spawner, nullptr);
  GameObject* object = spawner->levelObject();
  // A stray copy left by an earlier edit goes too.
  GameObject* stray = GameObject::Create("SpawingObject");
  stray->GetTransform()->SetParent(object->GetTransform(), false);
  // The reference reads false once its object is destroyed, so the loop can ask about the stray
  // without touching a dead pointer.
  const engine::Ref<GameObject> strayRef(stray);
  // The order covers a change of type in both directions, the same type twice in a row, and last a
  // value that is neither ball nor box. That last refresh has to remove the ball preview left by
  // the step before it.
  for (const ObjectType type : {ObjectType::ball, ObjectType::box, ObjectType::box,
                                ObjectType::ball, static_cast<ObjectType>(7)}) {
    spawner->objectType = type;
    spawner->Refresh();
    const size_t expected = static_cast<int>(type) == 7 ? 0u : 1u;
    EXPECT_EQ(ChildrenNamed(*object, "SpawingObject").size(), expected) << static_cast<int>(type);
    EXPECT_FALSE(strayRef);
  }
  // An unknown type keeps no preview and measures nothing of one.
  EXPECT_NEAR(spawner->GetObjectOffset(), 0.07f, 1e-5f);
}

TEST_F(SpawnerItemsTest, LocalBoundsHoldTheParentsOriginAndLeaveTheTargetWhereItWas) {
  BeginAuthoring();
  GameObject* parent = GameObject::Create("parent");
  // The parent is moved and turned so that bounds measured in world space would differ from bounds
  // in the parent's space.
  parent->GetTransform()->SetPositionAndRotation(Vector3(1, 2, 3), Quat::Euler(0, 90, 0));
  GameObject* target = GameObject::Create("target");
  target->GetTransform()->SetParent(parent->GetTransform(), false);
  target->GetTransform()->SetLocalPosition(Vector3(0, 0, 5));
  target->GetTransform()->SetLocalScale(Vector3(2, 1, 1));
  auto mesh = std::make_shared<engine::Mesh>("offset");
  // A mesh lying off its own origin: the bounds' centre is left out on purpose.
  mesh->SetBounds(engine::Bounds(Vector3(0, 4, 0), Vector3(1, 1, 0.5f)));
  auto* filter = target->AddComponent<engine::MeshFilter>();
  filter->SetSharedMesh(mesh);
  // The mesh size (1, 1, 0.5) times the target's scale (2, 1, 1) gives a 2 by 1 by 0.5 box around
  // the parent's origin. Neither the target's local z of 5 nor the mesh centre's y of 4 shows up
  // in it.
  const engine::Bounds box = LevelObjectSpawner::GetLocalBounds(*filter, *parent->GetTransform());
  EXPECT_TRUE(Near(box.Min(), Vector3(-1, -0.5f, -0.25f)));
  EXPECT_TRUE(Near(box.Max(), Vector3(1, 0.5f, 0.25f)));
  EXPECT_TRUE(box.Contains(Vector3(0, 0, 0)));
  // The target's own position is left out of the measurement, yet it must read the same
  // afterwards, or measuring would shift the author's object.
  EXPECT_TRUE(Near(target->GetTransform()->GetLocalPosition(), Vector3(0, 0, 5)));
  // A mesh on a child standing off the parent's origin still gives a box reaching back to it.
  GameObject* holder = GameObject::Create("holder");
  holder->GetTransform()->SetParent(parent->GetTransform(), false);
  holder->GetTransform()->SetLocalPosition(Vector3(0, 3, 0));
  target->GetTransform()->SetParent(holder->GetTransform(), false);
  target->GetTransform()->SetLocalScale(Vector3(1, 1, 1));
  target->GetTransform()->SetLocalPosition(Vector3(1, 0, 0));
  mesh->SetBounds(engine::Bounds(Vector3(0, 0, 0), Vector3(1, 1, 1)));
  // The holder's height of 3 counts, while the target's own x of 1 does not. The unit mesh
  // therefore spans y 2.5 to 3.5, and stretching the box to hold the origin makes that 0 to 3.5,
  // with x and z staying at -0.5 to 0.5.
  const engine::Bounds off = LevelObjectSpawner::GetLocalBounds(*filter, *parent->GetTransform());
  EXPECT_TRUE(Near(off.Min(), Vector3(-0.5f, 0, -0.5f)));
  EXPECT_TRUE(Near(off.Max(), Vector3(0.5f, 3.5f, 0.5f)));
  EXPECT_TRUE(Near(target->GetTransform()->GetLocalPosition(), Vector3(1, 0, 0)));
}

TEST_F(SpawnerItemsTest, ObjectSpawnerSurfacesSurroundThePortal) {
  BeginAuthoring();
  LevelObjectSpawner* spawner = ObjectSpawnerItem();
  ASSERT_NE(spawner, nullptr);
  spawner->size = 2;
  spawner->Refresh();
  EXPECT_EQ(spawner->GetSurfacesCount(), 5);
  struct Case {
    int surface;
    Vector3 position;
    Vector3 forward;
    Vector3 up;
  };
  // Surface 0 faces out along +z, and 1 to 4 stand below, above, right and left of the portal,
  // each facing in towards it with +z as its up. Index 5 is one past the count of 5 and falls back
  // to the origin facing +z.
  const Case cases[] = {
      {0, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}},      {1, {0, -1.47f, 0}, {0, 1, 0}, {0, 0, 1}},
      {2, {0, 1.47f, 0}, {0, -1, 0}, {0, 0, 1}}, {3, {1.47f, 0, 0}, {-1, 0, 0}, {0, 0, 1}},
      {4, {-1.47f, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {5, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    // The relative position plays no part.
    const OrientedPoint pose =
        spawner->GetSurfacePoint(c.surface, Vector2(0.9f, 0.1f), Space::Self);
    EXPECT_TRUE(Near(pose.position, c.position)) << c.surface;
    EXPECT_TRUE(Near(pose.forward(), c.forward)) << c.surface;
    EXPECT_TRUE(Near(pose.up(), c.up)) << c.surface;
  }
}

TEST_F(SpawnerItemsTest, ABoxSpawnerBakesTheBoxItClones) {
  BeginAuthoring();
  LevelObjectSpawner* spawner = ObjectSpawnerItem();
  ASSERT_NE(spawner, nullptr);
  spawner->objectType = ObjectType::box;
  spawner->objectSize = Vector3(1, 1, 2);
  spawner->delay = 0.5f;
  spawner->interval = 2;
  spawner->intervalVariation = 0.25f;
  spawner->spawningSpeed = 4;
  spawner->objectRotation = Quat::Euler(0, 0, 30);
  spawner->Refresh();
  GameObject* object = spawner->levelObject();
  ASSERT_NE(Child(*object, "Arrow"), nullptr) << "the template shows the way out";
  ObjectSpawner* part = spawner->objectSpawner();
  // The bake destroys the item, so this reference is what can still be asked about it. The level
  // object and the part are fetched beforehand because the spawner pointer is dead afterwards.
  const engine::Ref<GameObject> item(spawner->GetGameObject());

  // Capture starts after the refresh, so the count covers the bake alone.
  LogCapture log;
  spawner->PrepareForGame();
  EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u);
  EXPECT_FALSE(item);
  EXPECT_EQ(object->GetName(), "Object Spawner");
  EXPECT_EQ(object->GetTransform()->GetParent(), root->GetTransform());
  EXPECT_EQ(Child(*object, "Arrow"), nullptr);
  // Both authoring aids, the arrow and the preview, are gone from the baked object; the box found
  // further down is a separate child with its own name.
  EXPECT_TRUE(ChildrenNamed(*object, "SpawingObject").empty());
  EXPECT_EQ(part->GetLevel(), level);
  EXPECT_FLOAT_EQ(part->delay, 0.5f);
  EXPECT_FLOAT_EQ(part->interval, 2);
  EXPECT_FLOAT_EQ(part->intervalVariation, 0.25f);
  EXPECT_FLOAT_EQ(part->spawningSpeed, 4);
  EXPECT_EQ(part->objectType, ObjectType::box);
  EXPECT_TRUE(Near(part->objectSize, Vector3(1, 1, 2)));
  EXPECT_TRUE(Same(part->objectRotation, Quat::Euler(0, 0, 30)));
  // Turned about z only, the long box still reaches 1 along z.
  EXPECT_NEAR(part->objectOffset, 1.07f, 1e-4f);

  // On the item this field's namesake refers to the preview object; on the baked part it refers to
  // the hidden template that the spawner clones.
  SpawnerFallingObject* template_ = part->spawningObject.Get();
  ASSERT_NE(template_, nullptr);
  auto* box = dynamic_cast<SpawnerBox*>(template_);
  ASSERT_NE(box, nullptr);
  GameObject* boxObject = box->GetGameObject();
  EXPECT_EQ(boxObject->GetName(), "Spawner Box");
  EXPECT_FALSE(boxObject->IsActiveSelf()) << "kept hidden as what the spawner clones";
  EXPECT_EQ(boxObject->GetTransform()->GetParent(), object->GetTransform());
  EXPECT_EQ(boxObject->GetLayer(), Layers::Obstacle);
  EXPECT_TRUE(Near(box->size, Vector3(1, 1, 2)));
  // The template box needs the level as well as the spawner part does, and so does its sound
  // emitter, checked below.
  EXPECT_EQ(box->GetLevel(), level);
  const auto& mesh = boxObject->GetComponent<engine::MeshFilter>()->GetSharedMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->GetName(), "SpawnerBox_renderer");
  EXPECT_EQ(mesh->GetVertices().size(), 288u);
  auto* renderer = boxObject->GetComponent<engine::MeshRenderer>();
  ASSERT_EQ(renderer->GetSharedMaterials().size(), 2u);
  EXPECT_EQ(renderer->GetSharedMaterials()[0],
            engine::Resources::LoadMaterial("Materials/SpawnerBox1"));
  EXPECT_EQ(renderer->GetSharedMaterials()[1],
            engine::Resources::LoadMaterial("Materials/SpawnerBox2"));
  // The two comparisons above would also hold if both sides were null, so these lines make sure
  // the materials really loaded.
  EXPECT_NE(renderer->GetSharedMaterials()[0], nullptr);
  EXPECT_NE(renderer->GetSharedMaterials()[1], nullptr);
  auto* collider = boxObject->GetComponent<engine::BoxCollider>();
  ASSERT_NE(collider, nullptr);
  // The collider has the authored size itself, matching the box component, so the clone's shape
  // agrees with the offset measured for it.
  EXPECT_TRUE(Near(collider->GetSize(), Vector3(1, 1, 2)));
  EXPECT_EQ(collider->GetSharedMaterial(),
            engine::Resources::LoadPhysicsMaterial("PhysicsMaterials/PushBox"));
  EXPECT_NE(boxObject->GetComponent<engine::Rigidbody>(), nullptr);
  auto* emitter = boxObject->GetComponent<SoundEmitter>();
  ASSERT_NE(emitter, nullptr);
  EXPECT_EQ(emitter->type, SoundEmitterType::SpawnerBox);
  EXPECT_EQ(emitter->GetLevel(), level);
  // The box must refer to the emitter on its own object, not merely have one beside it.
  EXPECT_EQ(box->soundEmitter.Get(), emitter);
}

TEST_F(SpawnerItemsTest, ABallSpawnerLeavesItsBallToTheRuntimeAndBakesWithoutAnArrow) {
  BeginAuthoring();
  LevelObjectSpawner* spawner = ObjectSpawnerItem();
  ASSERT_NE(spawner, nullptr);
  // A template without the optional arrow.
  engine::DestroyImmediate(Child(*spawner->levelObject(), "Arrow"));
  // Refreshing again after the arrow is removed shows that a missing arrow does not hinder the
  // item, and the bake below logs nothing about it either.
  spawner->Refresh();
  GameObject* object = spawner->levelObject();
  ObjectSpawner* part = spawner->objectSpawner();
  LogCapture log;
  spawner->PrepareForGame();
  EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u);
  // The test sets no type or size, so these are the template's own values: a ball reaching 0.5,
  // plus the 0.07 gap.
  EXPECT_EQ(part->objectType, ObjectType::ball);
  EXPECT_NEAR(part->objectOffset, 0.57f, 1e-4f);
  // Unlike a box spawner, a ball spawner bakes no hidden template, so a null here is the normal
  // result and not a failed bake.
  EXPECT_EQ(part->spawningObject.Get(), nullptr);
  EXPECT_EQ(object->GetComponentInChildren<SpawnerBall>(true), nullptr) << "the preview is gone";
}

TEST_F(SpawnerItemsTest, ProjectileSpawnerPortalsPathAndSurfaces) {
  BeginAuthoring();
  LevelProjectileSpawner* spawner = ProjectileSpawnerItem();
  ASSERT_NE(spawner, nullptr);
  EXPECT_EQ(spawner->GetName(), "Projectile Spawner " + std::to_string(spawner->instanceId));
  ProjectileSpawner* part = spawner->projectileSpawner();
  ASSERT_NE(part, nullptr);
  const engine::Transform* start = part->portalStart->GetTransform();
  const engine::Transform* end = part->portalEnd->GetTransform();
  // The template's length is 8, and the portals stand half of it to either side of the origin
  // along z.
  EXPECT_TRUE(Near(start->GetLocalPosition(), Vector3(0, 0, -4)));
  EXPECT_TRUE(Near(end->GetLocalPosition(), Vector3(0, 0, 4)));
  EXPECT_TRUE(Near(start->GetLocalScale(), Vector3(0.6f, 0.6f, 0.6f)));
  EXPECT_TRUE(Near(end->GetLocalScale(), Vector3(0.6f, 0.6f, 0.6f)));
  GameObject* path = spawner->projectilePath();
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->GetName(), "ProjectilePath");
  EXPECT_EQ(path->GetTransform()->GetParent(), spawner->levelObject()->GetTransform());
  EXPECT_EQ(path->GetComponent<engine::Collider>(), nullptr);
  // The cylinder runs from -1 to 1 along its own y, so a y scale of 4 covers the full length of 8.
  // Its thickness matches the portal size of 0.6.
  EXPECT_TRUE(Near(path->GetTransform()->GetLocalScale(), Vector3(0.6f, 4, 0.6f)));
  // The cylinder's ends reach the two portals.
  EXPECT_TRUE(Near(path->GetTransform()->TransformPoint(Vector3(0, 1, 0)), end->GetPosition()));
  spawner->Refresh();
  // A further refresh must not add a second path beside the first.
  EXPECT_EQ(ChildrenNamed(*spawner->levelObject(), "ProjectilePath").size(), 1u);

  EXPECT_EQ(spawner->GetSurfacesCount(), 3);
  struct Case {
    int surface;
    Vector2 at;
    Vector3 position;
    Vector3 forward;
  };
  // Coordinates run from 0 to 1 with 0.5 as the middle, and the cross-section is 0.6 wide, so the
  // floor lies at y -0.3. On surface 2, which faces -z, u grows towards -x: u = 1.5 gives (1.5 -
  // 0.5) * 0.6 = 0.6, hence x -0.6, which also shows that values past 1 are not clamped. Index 3
  // is past the count and gives the origin.
  const Case cases[] = {
      // Its up is -z, so v = 0 is the end portal's side.
      {0, {0.5f, 0}, {0, -0.3f, 4}, {0, 1, 0}},     {0, {0.5f, 1}, {0, -0.3f, -4}, {0, 1, 0}},
      {1, {0, 1}, {-0.3f, 0.3f, -4}, {0, 0, 1}},    {2, {0.5f, 0.5f}, {0, 0, 4}, {0, 0, -1}},
      {2, {1.5f, 0.5f}, {-0.6f, 0, 4}, {0, 0, -1}}, {3, {0.2f, 0.2f}, {0, 0, 0}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    const OrientedPoint pose = spawner->GetSurfacePoint(c.surface, c.at, Space::Self);
    EXPECT_TRUE(Near(pose.position, c.position)) << c.surface << " at " << c.at.x << ", " << c.at.y;
    EXPECT_TRUE(Near(pose.forward(), c.forward)) << c.surface;
  }
}

TEST_F(SpawnerItemsTest, AProjectileSpawnerBakesWithoutItsPreviews) {
  BeginAuthoring();
  LevelProjectileSpawner* spawner = ProjectileSpawnerItem();
  ASSERT_NE(spawner, nullptr);
  spawner->size = 0.8f;
  spawner->length = 12;
  spawner->delay = 0.3f;
  spawner->interval = 1.6f;
  spawner->intervalVariation = 0.4f;
  spawner->projectileSpeed = 5;
  spawner->Refresh();
  ProjectileSpawner* part = spawner->projectileSpawner();
  GameObject* object = spawner->levelObject();
  // Here the arrow hangs under the start portal, not directly under the level object as on the
  // object spawner. Asserting it first gives its absence after the bake a meaning.
  ASSERT_NE(Child(*part->portalStart, "Arrow"), nullptr);
  // Taken before the bake, which destroys the path preview along with the item.
  const engine::Ref<GameObject> path(spawner->projectilePath());
  LogCapture log;
  spawner->PrepareForGame();
  EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u);
  EXPECT_EQ(object->GetName(), "Projectile Spawner");
  EXPECT_EQ(object->GetTransform()->GetParent(), root->GetTransform());
  EXPECT_FALSE(path);
  EXPECT_EQ(Child(*part->portalStart, "Arrow"), nullptr);
  EXPECT_EQ(part->GetLevel(), level);
  EXPECT_FLOAT_EQ(part->delay, 0.3f);
  EXPECT_FLOAT_EQ(part->interval, 1.6f);
  EXPECT_FLOAT_EQ(part->intervalVariation, 0.4f);
  EXPECT_FLOAT_EQ(part->projectileSpeed, 5);
  EXPECT_FLOAT_EQ(part->projectileSize, 0.8f);
  // A length of 12 puts the end portal at half of it, z 6.
  EXPECT_TRUE(Near(part->portalEnd->GetTransform()->GetLocalPosition(), Vector3(0, 0, 6)));
}

TEST_F(SpawnerItemsTest, SpawnerTemplatesLackingAPieceAreOneErrorAndNoPreview) {
  BeginAuthoring();
  struct Case {
    const char* what;
    bool objectSpawner;
    // Takes the piece away from the item's template copy.
    std::function<void(LevelItem&)> breakIt;
    const char* piece;
  };
  // A piece can be missing in two ways: the component or object is destroyed, or the part merely
  // loses its reference while the portal object still exists. Both must be reported under the
  // piece's name.
  const std::vector<Case> cases = {
      {"object spawner without its part", true,
       [](LevelItem& item) {
         engine::DestroyImmediate(item.levelObject()->GetComponent<ObjectSpawner>());
       },
       "ObjectSpawner part"},
      {"object spawner without its portal", true,
       [](LevelItem& item) { item.levelObject()->GetComponent<ObjectSpawner>()->portal = {}; },
       "portal of the ObjectSpawner part"},
      {"projectile spawner without its end", false,
       [](LevelItem& item) {
         item.levelObject()->GetComponent<ProjectileSpawner>()->portalEnd = {};
       },
       "portalEnd of the ProjectileSpawner part"},
      {"projectile spawner without its level object", false,
       [](LevelItem& item) { engine::DestroyImmediate(item.levelObject()); },
       "level object \"LevelObject\""},
  };
  for (const Case& c : cases) {
    // The casts give both branches the common base type, which the conditional operator needs
    // since the two item classes are unrelated pointer types.
    LevelItem* item = c.objectSpawner ? static_cast<LevelItem*>(ObjectSpawnerItem())
                                      : static_cast<LevelItem*>(ProjectileSpawnerItem());
    ASSERT_NE(item, nullptr) << c.what;
    c.breakIt(*item);
    if (auto* spawner = dynamic_cast<LevelObjectSpawner*>(item)) {
      // Removes a preview built before the template was broken. Otherwise it could be mistaken
      // below for one made by the failing refreshes.
      engine::DestroyImmediate(spawner->spawningObject.Get());
    }
    {
      LogCapture log;
      item->Refresh();
      // The second refresh meets the same missing piece and must stay silent, so an item refreshed
      // over and over does not flood the log.
      item->Refresh();
      EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.what << ": said once";
      EXPECT_TRUE(log.Contains(LogLevel::Error, c.piece)) << c.what;
      EXPECT_TRUE(log.Contains(LogLevel::Error, "no preview")) << c.what;
    }
    // The case that destroys the level object has nothing left to search, so the check is skipped
    // there.
    if (GameObject* object = item->levelObject()) {
      EXPECT_TRUE(ChildrenNamed(*object, "SpawingObject").empty()) << c.what;
    }
    const engine::Ref<GameObject> itemObject(item->GetGameObject());
    // A new capture counts the bake by itself. The bake reports the missing piece once more, even
    // though the refresh has already done so, because the consequence differs: the item is left
    // out of the level.
    LogCapture log;
    item->PrepareForGame();
    ASSERT_EQ(log.Count(LogLevel::Error), 1u) << c.what;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.piece)) << c.what;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "left out of the baked level")) << c.what;
    // The item is destroyed even when its bake fails, so no authoring object stays behind in the
    // level.
    EXPECT_FALSE(itemObject) << c.what;
  }
}

// A level file names the object type by value; an unknown name is the file's error.
TEST(SpawnerFileTest, TheObjectTypeIsSpelledByName) {
  // This test does not use the fixture, so it resets the singles and registers the component types
  // itself before reading, then resets again at the end to leave nothing for later tests.
  Singles::ResetForTests();
  LevelComponents::Register();
  AuthoringComponents::Register();
  const std::string text = R"({"format": 1, "name": "009_v01", "items": [
    {"id": 3001, "type": "LevelObjectSpawner", "name": "Boxes",
     "template": "Prefabs/_Authoring/LevelObjectSpawner",
     "settings": {"objectType": "box", "objectSize": [1, 2, 1], "interval": 3}}]})";
  LevelFile::ReadResult read = LevelFile::Read(text, "t.level.json");
  ASSERT_TRUE(read.document) << read.error;
  const nlohmann::ordered_json settings = read.document->items.at(0).settings;
  // The document keeps the setting as the name written in the file, not as a number.
  EXPECT_EQ(settings.at("objectType"), "box");

  std::string broken = text;
  // The search includes the quotation marks, which makes the match 5 characters long and keeps it
  // to the objectType value.
  broken.replace(broken.find("\"box\""), 5, "\"crate\"");
  LevelFile::ReadResult bad = LevelFile::Read(broken, "t.level.json");
  // One bad name rejects the whole file: there is no document, and the error gives both the value
  // and the enum it failed to match.
  EXPECT_FALSE(bad.document);
  EXPECT_NE(bad.error.find("unknown value 'crate' of ObjectSpawner::ObjectType"), std::string::npos)
      << bad.error;
  Singles::ResetForTests();
}

}  // namespace
}  // namespace game::testing
