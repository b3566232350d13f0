// The push box, the stack of small boxes and the push ball in the level tools' pass: the objects
// they make or look up, the generated box and its refused settings, the small boxes' counts
// (halves to even, fractional counts), child reuse and centring, the surfaces, and each bake's
// bodies, parts, tags, layers and sound emitters; a push-ball template missing its body.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "src/authoring/AuthoringComponents.h"
#include "src/authoring/items/LevelPushBall.h"
#include "src/authoring/items/LevelPushBox.h"
#include "src/authoring/items/LevelPushSmallBoxes.h"
#include "src/foundation/Layers.h"
#include "src/level/LevelComponents.h"
#include "src/level/PushObject.h"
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

// Builds push items, refreshes them and bakes each one by calling its own PrepareForGame, not the
// whole level's. Problems therefore arrive as logged errors, and the tests put a LogCapture around
// the step they count. After a bake the item is gone, so level objects, cubes and positions are
// collected first and the baked parts are then checked on those objects.
class PushObjectItemsTest : public ObstacleItemScene {
 public:
  // Returns a copy of the child list in sibling order, so a caller can destroy or move the
  // children while it walks the result.
  static std::vector<GameObject*> Children(const GameObject& parent) {
    std::vector<GameObject*> children;
    const engine::Transform* t = parent.GetTransform();
    for (int i = 0; i < t->GetChildCount(); ++i)
      children.push_back(t->GetChild(i)->GetGameObject());
    return children;
  }

  // The pose's forward and up axes.
  static ::testing::AssertionResult Looks(const OrientedPoint& pose, const Vector3& forward,
                                          const Vector3& up) {
    ::testing::AssertionResult f = Near(pose.forward(), forward);
    // Reports the first axis that differs and names it. Forward and up together fix the whole
    // rotation, so the third axis needs no check.
    if (!f) return f << " (forward)";
    ::testing::AssertionResult u = Near(pose.up(), up);
    if (!u) return u << " (up)";
    return ::testing::AssertionSuccess();
  }
};

float Length(const Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

TEST_F(PushObjectItemsTest, APushBoxMakesItsGeneratedBoxWithColliderAndSurface) {
  BeginAuthoring();
  auto* box = Make<LevelPushBox>();
  // Three different sides, so a mix-up of axes shows in the bounds, the collider and the surfaces.
  box->size = Vector3(2, 1, 3);
  box->Refresh();
  GameObject* object = box->levelObject();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetName(), "LevelObject");
  EXPECT_EQ(object->GetLayer(), Layers::Obstacle);
  EXPECT_EQ(box->GetName(), "Push Box " + std::to_string(box->instanceId));
  EXPECT_EQ(box->meshStats, (MeshStats{288, 420}));

  const auto& mesh = object->GetComponent<engine::MeshFilter>()->GetSharedMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->GetName(), box->GetName() + "_renderer");
  EXPECT_TRUE(Near(mesh->GetBounds().Size(), Vector3(2, 1, 3)));
  // The bevel strips keep their summed normals: nothing renormalises the generated mesh.
  int bevelNormals = 0;
  for (const Vector3& n : mesh->GetNormals()) {
    // The sum of two perpendicular unit normals, such as (1, 0, 0) + (0, 1, 0), has length √2,
    // about 1.414, while a renormalised one would have length 1 and not be counted. With 12 edges
    // of 4 vertices the count is 48.
    if (std::abs(Length(n) - std::sqrt(2.0f)) < 1e-4f) ++bevelNormals;
  }
  EXPECT_EQ(bevelNormals, 12 * 4) << "one strip of four vertices along each edge";

  auto* renderer = object->GetComponent<engine::MeshRenderer>();
  ASSERT_EQ(renderer->GetSharedMaterials().size(), 2u);
  // Both slots stay empty while authoring. The bake fills those that are still empty, as the bake
  // test below shows.
  EXPECT_EQ(renderer->GetSharedMaterials()[0], nullptr);
  EXPECT_EQ(renderer->GetSharedMaterials()[1], nullptr);
  EXPECT_TRUE(renderer->castShadows && renderer->receiveShadows);

  auto* collider = object->GetComponent<engine::BoxCollider>();
  // The collider is a plain box over the full size and does not follow the bevel.
  EXPECT_TRUE(Near(collider->GetSize(), Vector3(2, 1, 3)));
  EXPECT_TRUE(Near(collider->GetCenter(), Vector3(0, 0, 0)));
  EXPECT_EQ(collider->GetSharedMaterial(),
            engine::Resources::LoadPhysicsMaterial("PhysicsMaterials/PushBox"));
  EXPECT_EQ(box->GetSurfacesCount(), 6);
}

TEST_F(PushObjectItemsTest, BoxSurfacesLookIntoTheBody) {
  BeginAuthoring();
  auto* box = Make<LevelPushBox>();
  box->size = Vector3(2, 1, 3);
  box->Refresh();
  struct Case {
    int surface;
    // Position on the face as fractions of its width and height, with (0.5, 0.5) at the centre.
    Vector2 at;
    Vector3 position;
    Vector3 forward;
    Vector3 up;
  };
  // Faces run bottom, top, +z, -z, +x, -x, and forward points inward from each. An offset is the
  // fraction minus 0.5 times the side: on face 2, (1.5, 1) gives 1 x 2 along the face's right,
  // which is -x, and 0.5 x 1 up, hence (-2, 0.5, 1.5). Index 7 is no face and yields the origin
  // with the identity rotation.
  const Case cases[] = {
      {0, {0.5f, 0.5f}, {0, -0.5f, 0}, {0, 1, 0}, {0, 0, -1}},
      {1, {0.5f, 0.5f}, {0, 0.5f, 0}, {0, -1, 0}, {0, 0, 1}},
      {2, {0.5f, 0.5f}, {0, 0, 1.5f}, {0, 0, -1}, {0, 1, 0}},
      {3, {0.5f, 0.5f}, {0, 0, -1.5f}, {0, 0, 1}, {0, 1, 0}},
      {4, {0.5f, 0.5f}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}},
      {5, {0.5f, 0.5f}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}},
      // Rectangle points: width then height of each face, not clamped past the edge.
      {0, {1, 1}, {1, -0.5f, -1.5f}, {0, 1, 0}, {0, 0, -1}},
      {2, {1.5f, 1}, {-2, 0.5f, 1.5f}, {0, 0, -1}, {0, 1, 0}},
      {4, {0, 0}, {1, -0.5f, -1.5f}, {-1, 0, 0}, {0, 1, 0}},
      {7, {0.3f, 0.3f}, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    const OrientedPoint pose = box->GetSurfacePoint(c.surface, c.at, Space::Self);
    EXPECT_TRUE(Near(pose.position, c.position)) << "surface " << c.surface;
    EXPECT_TRUE(Looks(pose, c.forward, c.up)) << "surface " << c.surface;
  }
  // World space: the level object's position and turn, without its scale.
  box->levelObject()->GetTransform()->SetPositionAndRotation(Vector3(4, 0, 0),
                                                             Quat::Euler(0, 90, 0));
  // The quarter turn takes the face centre (0, 0, 1.5) to (1.5, 0, 0), and the object's x of 4
  // makes it 5.5. The inward direction turns with it from -z to -x.
  const OrientedPoint world = box->GetSurfacePoint(2, Vector2(0.5f, 0.5f), Space::World);
  EXPECT_TRUE(Near(world.position, Vector3(5.5f, 0, 0)));
  EXPECT_TRUE(Looks(world, Vector3(-1, 0, 0), Vector3(0, 1, 0)));
}

TEST_F(PushObjectItemsTest, APushBoxBakesIntoADynamicPushObject) {
  BeginAuthoring();
  auto* box = Make<LevelPushBox>();
  box->size = Vector3(2, 1, 3);
  box->isExplosive = true;
  box->explosionPower = 650;
  box->explosionRadius = 4;
  box->explosionUpwardsModifier = 0.75f;
  box->Refresh();
  box->GetTransform()->SetPositionAndRotation(Vector3(3, 1, -2), Quat::Euler(0, 30, 0));
  GameObject* object = box->levelObject();
  // Read after the item has been moved, so it is the placed world position that the bake has to
  // keep when it hangs the object under the root.
  const Vector3 position = object->GetTransform()->GetPosition();
  // Tells after the bake whether the item was destroyed, which the raw box pointer cannot do.
  const engine::Ref<GameObject> item(box->GetGameObject());

  LogCapture log;
  box->PrepareForGame();
  EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u);
  EXPECT_FALSE(item);
  EXPECT_EQ(object->GetName(), "Push Box");
  EXPECT_EQ(object->GetTag(), "PushBox");
  EXPECT_EQ(object->GetTransform()->GetParent(), root->GetTransform());
  EXPECT_TRUE(Near(object->GetTransform()->GetPosition(), position));
  auto* body = object->GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  // The 2 x 1 x 3 box has a volume of 6, so 9 amounts to 1.5 per cubic unit, with nothing taken
  // off for the bevel.
  EXPECT_FLOAT_EQ(body->GetMass(), 9.0f);
  EXPECT_FLOAT_EQ(body->GetMaxAngularVelocity(), 20.0f);
  EXPECT_FALSE(body->IsKinematic());
  auto* part = object->GetComponent<PushBox>();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->GetLevel(), level);
  EXPECT_EQ(part->theRenderer.Get(), object->GetComponent<engine::MeshRenderer>());
  // The explosion settings were given to the item and have to reach the part. They all differ, so
  // two swapped fields would show.
  EXPECT_TRUE(part->isExplosive);
  EXPECT_FLOAT_EQ(part->explosionPower, 650);
  EXPECT_FLOAT_EQ(part->explosionRadius, 4);
  EXPECT_FLOAT_EQ(part->explosionUpwardsModifier, 0.75f);
  EXPECT_FLOAT_EQ(part->drag, 0.25f);
  EXPECT_FLOAT_EQ(part->angularDrag, 0.25f);
  // No theme dresses it: the empty slots take the content's push-box look.
  const auto look = engine::Resources::LoadMaterial("Prefabs/_Level/Materials/PushBox");
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(object->GetComponent<engine::MeshRenderer>()->GetSharedMaterials(),
            (std::vector<std::shared_ptr<engine::Material>>{look, look}));
  // The emitter gets the level as well, in addition to the push part.
  auto* emitter = object->GetComponent<SoundEmitter>();
  ASSERT_NE(emitter, nullptr);
  EXPECT_EQ(emitter->type, SoundEmitterType::PushBox);
  EXPECT_EQ(emitter->GetLevel(), level);
}

TEST_F(PushObjectItemsTest, RefusedBoxSettingsKeepTheMeshAndLeaveTheBoxOutOfTheBake) {
  BeginAuthoring();
  struct Case {
    const char* what;
    float edgeSize;
    float cornerSize;
    const char* setting;
  };
  const Case cases[] = {{"no corner", 0.02f, 0, "cornerSize"},
                        {"negative corner", 0.02f, -0.25f, "cornerSize"}};
  for (const Case& c : cases) {
    auto* box = Make<LevelPushBox>();
    box->GetGameObject()->SetName("Broken");
    // Held by the test together with a copy of its vertices, so the later comparison shows whether
    // the refused refresh changed this mesh in place.
    const auto mesh = box->levelObject()->GetComponent<engine::MeshFilter>()->GetSharedMesh();
    ASSERT_NE(mesh, nullptr) << c.what;
    const std::vector<Vector3> before = mesh->GetVertices();
    box->edgeSize = c.edgeSize;
    box->cornerSize = c.cornerSize;
    {
      // This capture ends with its block, and the bake below is counted by a new one. The
      // refresh's errors therefore do not add to the single error expected there.
      LogCapture log;
      box->Refresh();
      EXPECT_TRUE(log.Contains(LogLevel::Error, c.setting)) << c.what;
      EXPECT_TRUE(log.Contains(LogLevel::Error, "give no mesh")) << c.what;
    }
    EXPECT_EQ(mesh->GetVertices(), before) << c.what << ": the last mesh stays";
    EXPECT_EQ(box->meshStats, (MeshStats{288, 420})) << c.what;
    // A zero or negative corner must not reach the mesh as infinite or undefined coordinates.
    for (const Vector3& v : mesh->GetVertices()) {
      ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << c.what;
    }

    const engine::Ref<GameObject> object(box->levelObject());
    const engine::Ref<GameObject> item(box->GetGameObject());
    LogCapture log;
    box->PrepareForGame();
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.what;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.setting)) << c.what;
    // The item was named "Broken" above, yet the message quotes the generated name, so the
    // renaming goes on even when the mesh is refused.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Push Box")) << c.what;
    EXPECT_FALSE(item) << c.what;
    // Unlike a box that bakes, this level object is not moved to the root, so it is destroyed with
    // its item.
    EXPECT_FALSE(object) << c.what << ": the box went with the item";
  }
}

// One row of the layout table. size counts cubes along each axis and may be fractional, while
// smallBoxSize is the extent of one cube. The positions are local to the level object.
struct Layout {
  const char* what;
  Vector3 size;
  Vector3 smallBoxSize;
  // Expected cube positions in order.
  std::vector<Vector3> cubes;
};

TEST_F(PushObjectItemsTest, SmallBoxesLayOutTheKeptCubesCentredByTheUnroundedSize) {
  BeginAuthoring();
  const float q = 0.25f;
  // A cube at index i on an axis sits at (i - (size - 1) / 2) x smallBoxSize, using the unrounded
  // size. For size 2.5 and cubes of 0.5 that gives -0.75 x 0.5 = -0.375 and 0.25 x 0.5 = 0.125,
  // while the count rounds to 2. x runs fastest, then y, then z, as the eight default positions
  // show. A zero or negative size gives no cubes.
  const std::vector<Layout> cases = {
      {"defaults",
       {2, 2, 2},
       {0.5f, 0.5f, 0.5f},
       {{-q, -q, -q},
        {q, -q, -q},
        {-q, q, -q},
        {q, q, -q},
        {-q, -q, q},
        {q, -q, q},
        {-q, q, q},
        {q, q, q}}},
      {"a row of three", {3, 1, 1}, {0.5f, 0.5f, 0.5f}, {{-0.5f, 0, 0}, {0, 0, 0}, {0.5f, 0, 0}}},
      {"halves to even", {2.5f, 1, 1}, {0.5f, 0.5f, 0.5f}, {{-0.375f, 0, 0}, {0.125f, 0, 0}}},
      {"halves to even, down", {0.5f, 1, 1}, {1, 1, 1}, {}},
      // 2.25 cubes keep 2, but the grid has 2 x 2 places: only the first two are laid out.
      {"fewer cubes than places",
       {1.5f, 1.5f, 1},
       {1, 1, 1},
       {{-0.25f, -0.25f, 0}, {0.75f, -0.25f, 0}}},
      // 2.744 cubes would keep 3 on a grid of one place: one cube, nothing left unplaced.
      {"more cubes than places", {1.4f, 1.4f, 1.4f}, {1, 1, 1}, {{-0.2f, -0.2f, -0.2f}}},
      {"nothing", {0, 3, 3}, {1, 1, 1}, {}},
      {"negative", {-2, 2, 2}, {1, 1, 1}, {}},
  };
  for (const Layout& c : cases) {
    auto* boxes = Make<LevelPushSmallBoxes>();
    boxes->size = c.size;
    boxes->smallBoxSize = c.smallBoxSize;
    boxes->Refresh();
    GameObject* object = boxes->levelObject();
    const std::vector<GameObject*> cubes = Children(*object);
    // The counts are asserted because the loop below uses one index for the children, the expected
    // positions and the item's three lists, where entry i must describe the same cube.
    ASSERT_EQ(cubes.size(), c.cubes.size()) << c.what;
    ASSERT_EQ(boxes->smallBoxesTransforms.size(), c.cubes.size()) << c.what;
    ASSERT_EQ(boxes->smallBoxesRenderers.size(), c.cubes.size()) << c.what;
    ASSERT_EQ(boxes->smallBoxesColliders.size(), c.cubes.size()) << c.what;
    for (size_t i = 0; i < cubes.size(); ++i) {
      const std::string at = std::string(c.what) + ", cube " + std::to_string(i);
      EXPECT_EQ(cubes[i]->GetName(), LevelPushSmallBoxes::CubeName("box ", static_cast<int>(i)))
          << at;
      EXPECT_EQ(boxes->smallBoxesTransforms[i].Get(), cubes[i]->GetTransform()) << at;
      const engine::Transform* t = cubes[i]->GetTransform();
      EXPECT_TRUE(Near(t->GetLocalPosition(), c.cubes[i])) << at;
      // A cube gets its extent from its local scale, not from a mesh made to measure.
      EXPECT_TRUE(Near(t->GetLocalScale(), c.smallBoxSize)) << at;
      EXPECT_TRUE(Same(t->GetLocalRotation(), Quat::IDENTITY)) << at;
      ASSERT_EQ(boxes->smallBoxesRenderers[i]->GetSharedMaterials().size(), 1u) << at;
      EXPECT_EQ(boxes->smallBoxesRenderers[i]->GetSharedMaterials()[0], nullptr) << at;
      EXPECT_EQ(boxes->smallBoxesColliders[i]->GetSharedMaterial(),
                engine::Resources::LoadPhysicsMaterial("PhysicsMaterials/PushBoxBouncy"))
          << at;
    }
  }
}

TEST_F(PushObjectItemsTest, AStackAskingForTooManyCubesKeepsTheMostAndTheBakeSaysSo) {
  BeginAuthoring();
  auto* boxes = Make<LevelPushSmallBoxes>();
  // Two billion places: the refresh walks only the cubes it keeps.
  boxes->size = Vector3(2000, 1000, 1000);
  boxes->smallBoxSize = Vector3(0.1f, 0.1f, 0.1f);
  {
    LogCapture log;
    boxes->Refresh();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "more cubes than the 1024"));
  }
  // Cube 0 sits where it would in the full stack: -(2000 - 1) / 2 x 0.1 = -99.95 along x and
  // -(1000 - 1) / 2 x 0.1 = -49.95 along y and z. Centring on the kept 1024 would give other
  // numbers.
  ASSERT_EQ(boxes->levelObject()->GetTransform()->GetChildCount(), 1024);
  // The kept cubes are the first of the row, still centred on the whole row.
  EXPECT_TRUE(
      Near(boxes->smallBoxesTransforms[0]->GetLocalPosition(), Vector3(-99.95f, -49.95f, -49.95f)));
  // A new capture, so the one error counted here comes from the bake and not from the refresh
  // above.
  LogCapture log;
  boxes->PrepareForGame();
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "size (2000, 1000, 1000)"));
}

TEST_F(PushObjectItemsTest, SmallBoxesReuseTheLevelObjectsChildren) {
  BeginAuthoring();
  // The default stack needs 2 x 2 x 2 = 8 cubes, so 10 children leave two to destroy and 3 leave
  // five to create.
  for (const int before : {10, 3}) {
    auto* boxes = Make<LevelPushSmallBoxes>();
    GameObject* object = boxes->levelObject();
    // Start from a level object holding `before` plain children.
    for (GameObject* child : Children(*object)) engine::DestroyImmediate(child);
    // References, not pointers, because children 8 and 9 are destroyed by the refresh and have to
    // be seen to be gone.
    std::vector<engine::Ref<GameObject>> kept;
    for (int i = 0; i < before; ++i) {
      GameObject* child = GameObject::Create("old " + std::to_string(i));
      child->GetTransform()->SetParent(object->GetTransform(), false);
      kept.emplace_back(child);
    }
    boxes->Refresh();
    const std::vector<GameObject*> cubes = Children(*object);
    ASSERT_EQ(cubes.size(), 8u) << before;
    for (int i = 0; i < before; ++i) {
      // Reuse goes by position: child i becomes cube i and is renamed, and children past the
      // eighth are removed.
      if (i < 8) {
        EXPECT_EQ(kept[static_cast<size_t>(i)].Get(), cubes[static_cast<size_t>(i)])
            << before << ": child " << i << " is cube " << i;
        // A reused plain child gets the cube's look and collider.
        EXPECT_NE(cubes[static_cast<size_t>(i)]->GetComponent<engine::MeshRenderer>(), nullptr);
        EXPECT_NE(cubes[static_cast<size_t>(i)]->GetComponent<engine::BoxCollider>(), nullptr);
      } else {
        EXPECT_FALSE(kept[static_cast<size_t>(i)]) << before << ": child " << i << " destroyed";
      }
    }
    for (size_t i = 0; i < cubes.size(); ++i) {
      EXPECT_EQ(cubes[i]->GetName(), LevelPushSmallBoxes::CubeName("box ", static_cast<int>(i)));
    }
    // Spelled out because the loop above compares with the same CubeName that may have named the
    // cubes. The literal pins the three digits with leading zeros.
    EXPECT_EQ(cubes[7]->GetName(), "box 007");
  }
}

TEST_F(PushObjectItemsTest, SmallBoxesBakeEveryCubeIntoItsSetup) {
  BeginAuthoring();
  auto* boxes = Make<LevelPushSmallBoxes>();
  // Picks the level's list in which the baked cubes are looked up below.
  boxes->levelSetup = LevelSetup::Setup_2;
  boxes->isExplosive = true;
  boxes->explosionPower = 300;
  boxes->Refresh();
  // No space stands before the id here, unlike in the names of the push box and the push ball.
  EXPECT_EQ(boxes->GetName(), "Push Small Boxes" + std::to_string(boxes->instanceId));
  EXPECT_EQ(boxes->GetSurfacesCount(), 6);
  // The faces lie on the stack's outside: 2 cubes of 0.5 a side.
  EXPECT_TRUE(Near(boxes->GetSurfacePoint(1, Vector2(0.5f, 0.5f), Space::Self).position,
                   Vector3(0, 0.5f, 0)));
  // Half the stack is 2 x 0.5 / 2 = 0.5 on each axis, so the far corner of the +x face has 0.5 in
  // all three coordinates.
  EXPECT_TRUE(Near(boxes->GetSurfacePoint(4, Vector2(1, 1), Space::Self).position,
                   Vector3(0.5f, 0.5f, 0.5f)));
  boxes->GetTransform()->SetPosition(Vector3(0, 2, 10));
  // Taken before the bake, after which the level object is gone. The cubes themselves live on
  // under the root, so these pointers remain good.
  const std::vector<GameObject*> cubes = Children(*boxes->levelObject());
  ASSERT_EQ(cubes.size(), 8u);
  std::vector<Vector3> positions;
  for (GameObject* cube : cubes) positions.push_back(cube->GetTransform()->GetPosition());
  const engine::Ref<GameObject> levelObject(boxes->levelObject());
  const engine::Ref<GameObject> item(boxes->GetGameObject());

  LogCapture log;
  boxes->PrepareForGame();
  EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u);
  EXPECT_FALSE(item);
  EXPECT_FALSE(levelObject) << "the emptied level object goes with the item";
  const auto* setup = level->GetSetupList(LevelSetup::Setup_2);
  ASSERT_NE(setup, nullptr);
  ASSERT_EQ(setup->size(), 8u);
  for (size_t i = 0; i < cubes.size(); ++i) {
    const std::string at = "cube " + std::to_string(i);
    GameObject* cube = cubes[i];
    // The setup's list keeps the cubes in their layout order.
    EXPECT_EQ((*setup)[i].Get(), cube) << at;
    EXPECT_EQ(cube->GetName(),
              LevelPushSmallBoxes::CubeName("Push Small Box ", static_cast<int>(i)))
        << at;
    EXPECT_EQ(cube->GetTag(), "PushBox") << at;
    EXPECT_EQ(cube->GetLayer(), Layers::Obstacle) << at;
    EXPECT_EQ(cube->GetTransform()->GetParent(), root->GetTransform()) << at;
    EXPECT_TRUE(Near(cube->GetTransform()->GetPosition(), positions[i])) << at;
    auto* body = cube->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr) << at;
    // A cube of 0.5 has a volume of 0.125, so its mass is 1 per cubic unit, against 1.5 for the
    // push box.
    EXPECT_FLOAT_EQ(body->GetMass(), 0.125f) << at;
    EXPECT_FLOAT_EQ(body->GetMaxAngularVelocity(), 20.0f) << at;
    auto* part = cube->GetComponent<PushSmallBox>();
    ASSERT_NE(part, nullptr) << at;
    EXPECT_EQ(part->GetLevel(), level) << at;
    EXPECT_EQ(part->theRenderer.Get(), cube->GetComponent<engine::MeshRenderer>()) << at;
    EXPECT_EQ(part->theRenderer->GetSharedMaterials(),
              (std::vector<std::shared_ptr<engine::Material>>{
                  engine::Resources::LoadMaterial("Prefabs/_Level/Materials/PushSmallBox")}))
        << at;
    // The small cubes carry no drag, where the baked push box has 0.25 for both values.
    EXPECT_FLOAT_EQ(part->drag, 0) << at;
    EXPECT_FLOAT_EQ(part->angularDrag, 0) << at;
    EXPECT_TRUE(part->isExplosive) << at;
    EXPECT_FLOAT_EQ(part->explosionPower, 300) << at;
    auto* emitter = cube->GetComponent<SoundEmitter>();
    ASSERT_NE(emitter, nullptr) << at;
    EXPECT_EQ(emitter->type, SoundEmitterType::PushSmallBox) << at;
    EXPECT_EQ(emitter->GetLevel(), level) << at;
  }
  EXPECT_EQ(cubes[7]->GetName(), "Push Small Box 007");
}

// Compares the two loaded physics materials directly. No item takes part, so authoring is not
// begun.
TEST_F(PushObjectItemsTest, TheSmallBoxesSurfaceIsLivelierThanThePushBoxes) {
  const auto box = engine::Resources::LoadPhysicsMaterial("PhysicsMaterials/PushBox");
  const auto bouncy = engine::Resources::LoadPhysicsMaterial("PhysicsMaterials/PushBoxBouncy");
  ASSERT_NE(box, nullptr);
  ASSERT_NE(bouncy, nullptr);
  EXPECT_GT(bouncy->bounciness, box->bounciness);
  // With Maximum the higher bounciness of the two touching surfaces counts, so the cubes keep
  // their bounce on a duller floor.
  EXPECT_EQ(bouncy->bounceCombine, engine::PhysicsCombine::Maximum);
}

TEST_F(PushObjectItemsTest, APushBallIsItsTemplatesBallAtItsSize) {
  BeginAuthoring();
  auto* ball = FromTemplate<LevelPushBall>("Prefabs/_Authoring/LevelPushBall");
  ASSERT_NE(ball, nullptr);
  ball->size = 1;
  ball->Refresh();
  EXPECT_EQ(ball->GetName(), "Push Ball " + std::to_string(ball->instanceId));
  EXPECT_EQ(ball->GetSurfacesCount(), 1);
  EXPECT_EQ(ball->GetSurfaceDefaultRelativePosition(0), Vector2(0, 0));
  // Index 3 answers like index 0. The default (0, 0) is the ball's lowest point, as the first row
  // of the table below shows.
  EXPECT_EQ(ball->GetSurfaceDefaultRelativePosition(3), Vector2(0, 0));
  struct Case {
    Vector2 at;
    Vector3 position;
    Vector3 forward;
  };
  // The first coordinate goes round the ball and the second runs from the bottom at 0 to the top
  // at 1. At half height, 0 is -z, 0.25 is +x and 0.5 is +z. Values past 1 wrap, so (1.25, 2.5) is
  // the same point as (0.25, 0.5). Forward points at the centre.
  const Case cases[] = {
      {{0, 0}, {0, -0.5f, 0}, {0, 1, 0}},        {{0.25f, 0.5f}, {0.5f, 0, 0}, {-1, 0, 0}},
      {{0.5f, 0.5f}, {0, 0, 0.5f}, {0, 0, -1}},  {{0, 0.5f}, {0, 0, -0.5f}, {0, 0, 1}},
      {{1.25f, 2.5f}, {0.5f, 0, 0}, {-1, 0, 0}}, {{0.5f, 0.999f}, {0, 0.5f, 0.0016f}, {0, -1, 0}},
  };
  for (const Case& c : cases) {
    const OrientedPoint pose = ball->GetSurfacePoint(0, c.at, Space::Self);
    EXPECT_TRUE(Near(pose.position, c.position)) << c.at.x << ", " << c.at.y;
    // At 0.999 the direction is tilted slightly away from straight down, while the table holds the
    // plain (0, -1, 0), so only the position is compared there.
    if (c.at.y < 0.99f) {
      EXPECT_TRUE(Near(pose.forward(), c.forward)) << c.at.x << ", " << c.at.y;
    }
  }
  // The size is the diameter: 3 becomes the level object's scale and puts the surface 1.5 from the
  // centre. Self space therefore gives real distances, not ones divided by the scale.
  ball->size = 3;
  ball->Refresh();
  EXPECT_TRUE(Near(ball->levelObject()->GetTransform()->GetLocalScale(), Vector3(3, 3, 3)));
  EXPECT_TRUE(Near(ball->GetSurfacePoint(0, Vector2(0.25f, 0.5f), Space::Self).position,
                   Vector3(1.5f, 0, 0)));
}

TEST_F(PushObjectItemsTest, APushBallBakesWithTheMassOfItsVolume) {
  BeginAuthoring();
  auto* ball = FromTemplate<LevelPushBall>("Prefabs/_Authoring/LevelPushBall");
  ASSERT_NE(ball, nullptr);
  // The first pass uses the ball made above. Its bake uses that item up, so the second pass makes
  // a fresh one from the template.
  for (const float size : {1.0f, 2.0f}) {
    LevelPushBall* item =
        size == 1 ? ball : FromTemplate<LevelPushBall>("Prefabs/_Authoring/LevelPushBall");
    item->size = size;
    item->Refresh();
    GameObject* object = item->levelObject();
    // The body comes with the template and is fetched before the bake. The bake has to set the
    // mass on this one and not add another, which is why the bodies are counted below.
    auto* body = object->GetComponent<engine::Rigidbody>();
    LogCapture log;
    item->PrepareForGame();
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u) << size;
    EXPECT_EQ(object->GetName(), "Push Ball") << size;
    EXPECT_EQ(object->GetTag(), "PushBall") << size;
    EXPECT_EQ(object->GetTransform()->GetParent(), root->GetTransform()) << size;
    EXPECT_EQ(object->GetComponents<engine::Rigidbody>().size(), 1u) << size;
    // A ball of diameter 1 has a volume of π / 6, about 0.5236, and 1.309 is 2.5 times that. The
    // mass grows with the cube of the size, so size 2 gives 8 x 1.309 = 10.472.
    EXPECT_NEAR(body->GetMass(), 1.309f * size * size * size, 1e-3f) << size;
    EXPECT_FLOAT_EQ(body->GetMaxAngularVelocity(), 20.0f) << size;
    auto* part = object->GetComponent<PushBall>();
    ASSERT_NE(part, nullptr) << size;
    EXPECT_EQ(part->GetLevel(), level) << size;
    EXPECT_EQ(part->theRenderer.Get(), object->GetComponent<engine::MeshRenderer>()) << size;
    auto* emitter = object->GetComponent<SoundEmitter>();
    ASSERT_NE(emitter, nullptr) << size;
    EXPECT_EQ(emitter->type, SoundEmitterType::PushBall) << size;
    EXPECT_EQ(emitter->GetLevel(), level) << size;
  }
}

TEST_F(PushObjectItemsTest, APushBallTemplateLackingAPieceIsOneErrorAndNoBake) {
  BeginAuthoring();
  struct Case {
    const char* what;
    bool levelObject;
    bool body;
    const char* piece;
  };
  // Each row gets one stage further than the one before: no object, an object without a body, then
  // a body without a renderer. The error names the first piece that is lacking, so the first row
  // does not mention the body.
  const Case cases[] = {
      {"no level object", false, false, "level object \"LevelObject\""},
      {"no body", true, false, "Rigidbody on the level object"},
      {"no renderer", true, true, "renderer on the level object"},
  };
  for (const Case& c : cases) {
    // Made bare and not from the template, so the item has just the pieces that the row adds
    // below.
    auto* ball = Make<LevelPushBall>("Broken");
    if (c.levelObject) {
      GameObject* object = GameObject::Create("LevelObject");
      object->GetTransform()->SetParent(ball->GetTransform(), false);
      if (c.body) object->AddComponent<engine::Rigidbody>();
    }
    {
      LogCapture log;
      ball->Refresh();
      ball->Refresh();
      EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.what << ": said once, no preview";
      EXPECT_TRUE(log.Contains(LogLevel::Error, c.piece)) << c.what;
    }
    // Shows that a refused item is removed from the scene as well, just like one that bakes.
    const engine::Ref<GameObject> item(ball->GetGameObject());
    LogCapture log;
    ball->PrepareForGame();
    ASSERT_EQ(log.Count(LogLevel::Error), 1u) << c.what;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.piece)) << c.what;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "left out of the baked level")) << c.what;
    EXPECT_FALSE(item) << c.what;
  }
  // Asked once after the three rows, so a PushBall added by any of the refused bakes and left in
  // the scene would show up here.
  EXPECT_EQ(engine::GameObject::FindObjectOfType<PushBall>(), nullptr) << "nothing was added";
}

}  // namespace
}  // namespace game::testing
