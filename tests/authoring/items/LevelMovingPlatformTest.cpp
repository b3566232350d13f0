// The moving platform in the level tools' pass: the objects its refresh keeps and makes, the
// chained path and where the slab starts on it, the five surfaces, the bake into a kinematic
// MovingPlatform with world path poses, its alternative setup, and the faults (invalid segments,
// a path with no segments).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "src/authoring/LevelBaker.h"
#include "src/authoring/LevelFile.h"
#include "src/authoring/SelectParent.h"
#include "src/authoring/items/LevelMovingPlatform.h"
#include "src/foundation/Layers.h"
#include "src/foundation/Single.h"
#include "src/level/MovingPlatform.h"
#include "src/level/SoundEmitter.h"
#include "tests/authoring/items/ObstacleItemScene.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Quat;
using engine::Space;
using engine::Vec3;
using engine::Vector2;
using engine::Vector3;

// Drives a moving platform item through its authoring refresh, its surface queries and its bake,
// and checks the objects, path nodes and error texts that result. The fixture tests open with
// BeginAuthoring(), get a refreshed item from Platform(), change its fields and refresh again,
// since shape and path edits reach the scene objects at the next Refresh(). Bake tests then call
// PrepareForGame(), on the item itself or on the parent level, which returns the collected
// problems as text. The item is destroyed by that call, so whatever is compared afterwards has to
// be saved before it. The last test needs no fixture and sends level file text through the reader
// and the baker.
class LevelMovingPlatformTest : public ObstacleItemScene {
 public:
  // The name is read before the id is set, because the refresh below renames the item to "Moving
  // Platform " plus the id while the mesh keeps the earlier name. A second call overwrites
  // firstName, so it belongs to the item made last.
  LevelMovingPlatform* Platform(int id = 7) {
    auto* item = Make<LevelMovingPlatform>();
    firstName = item->GetName();
    item->instanceId = id;
    item->Refresh();
    return item;
  }

  // Where the pose's forward axis points.
  static Vector3 Forward(const OrientedPoint& pose) { return pose.rotation * Vec3::FORWARD; }

  // The item's name at its first refresh, which names its mesh for good.
  std::string firstName;
};

// The object pointers are taken after the first refresh and compared after later ones, so an
// object that was destroyed and made again would show up as a different pointer.
TEST_F(LevelMovingPlatformTest, RefreshKeepsThePlatformObjectAndShapesTheSlab) {
  BeginAuthoring();
  LevelMovingPlatform* item = Platform();
  GameObject* object = item->levelObject();
  GameObject* platform = item->platformObject();
  EXPECT_EQ(item->GetName(), "Moving Platform 7");
  EXPECT_EQ(object->GetName(), "LevelObject");
  EXPECT_EQ(object->GetTransform()->GetParent(), item->GetTransform());
  EXPECT_NE(object->GetComponent<SelectParent>(), nullptr);
  EXPECT_EQ(platform->GetName(), "PlatformObject");
  EXPECT_EQ(platform->GetLayer(), Layers::TerrainDynamic);

  // Strays on both sides of the platform object go; the platform object itself stays.
  GameObject::Create("stray before")->GetTransform()->SetParent(object->GetTransform(), false);
  // Moves the platform behind the first stray, so the children read stray, platform, stray, stray.
  // The two neighbouring strays at the end catch a removal loop that skips the child after the one
  // it has just removed.
  platform->GetTransform()->SetAsLastSibling();
  GameObject::Create("stray after")->GetTransform()->SetParent(object->GetTransform(), false);
  GameObject::Create("stray last")->GetTransform()->SetParent(object->GetTransform(), false);
  // A scale of 3 has to be reset to 1 by the refresh, which shows that it restores the kept object
  // as well as sparing it.
  platform->GetTransform()->SetLocalScale(Vector3(3, 3, 3));
  item->Refresh();
  // Must hold before GetChild(0) is followed on the next line.
  ASSERT_EQ(object->GetTransform()->GetChildCount(), 1);
  EXPECT_EQ(object->GetTransform()->GetChild(0)->GetGameObject(), platform);
  EXPECT_TRUE(Near(platform->GetTransform()->GetLocalScale(), Vector3(1, 1, 1)));

  // A 4 x 4 slab: the generated mesh with three empty theme slots, the box inset by 0.03.
  const auto& mesh = platform->GetComponent<engine::MeshFilter>()->GetSharedMesh();
  ASSERT_NE(mesh, nullptr);
  // rfind with position 0 can match only at the start of the string, so this is a prefix test. The
  // name's ending is left open because the item had not yet been given id 7.
  EXPECT_EQ(firstName.rfind("Moving Platform ", 0), 0u);
  EXPECT_EQ(mesh->GetName(), firstName + "_renderer");
  EXPECT_EQ(mesh->GetSubMeshCount(), 3);
  EXPECT_EQ(item->meshStats.vertices, mesh->GetVertexCount());
  EXPECT_GT(item->meshStats.vertices, 0);
  const auto* renderer = platform->GetComponent<engine::MeshRenderer>();
  // One material slot for each of the mesh's three submeshes; the count is asserted before the
  // slots are walked.
  ASSERT_EQ(renderer->GetSharedMaterials().size(), 3u);
  for (const auto& slot : renderer->GetSharedMaterials()) EXPECT_EQ(slot, nullptr);
  EXPECT_TRUE(renderer->castShadows);
  EXPECT_TRUE(renderer->receiveShadows);
  const auto* box = platform->GetComponent<engine::BoxCollider>();
  // Width and length lose 0.03 on both sides: 4 - 2 * 0.03 = 3.94. The height of 1.2 is centred at
  // -0.6, which puts the top of the box at y = 0, level with the platform object's origin.
  EXPECT_TRUE(Near(box->GetSize(), Vector3(3.94f, 1.2f, 3.94f)));
  EXPECT_TRUE(Near(box->GetCenter(), Vector3(0, -0.6f, 0)));
  EXPECT_EQ(box->GetSharedMaterial(),
            engine::Resources::LoadPhysicsMaterial("PhysicsMaterials/MovingPlatform"));
  // The comparison above would also hold if the material failed to load and both sides were null,
  // so the loaded material is checked by itself.
  EXPECT_NE(box->GetSharedMaterial(), nullptr);

  // Regenerated in place, not replaced.
  item->platformWidth = 6;
  item->Refresh();
  EXPECT_EQ(platform->GetComponent<engine::MeshFilter>()->GetSharedMesh(), mesh);
  // The box pointer was taken before this refresh, so the collider is resized in place too: 6 -
  // 0.06 = 5.94 across, with the length left at 3.94.
  EXPECT_TRUE(Near(box->GetSize(), Vector3(5.94f, 1.2f, 3.94f)));
}

// Follows one item from a single segment to two, then bends the first, to pin down which segment
// owns the node where they meet.
TEST_F(LevelMovingPlatformTest, SegmentsChainIntoOnePathOfHalfMetreNodes) {
  BeginAuthoring();
  LevelMovingPlatform* item = Platform();
  // One default segment: a straight 4 m run, nine nodes of segment 0.
  ASSERT_EQ(item->allNodes.size(), 9u);
  EXPECT_EQ(item->editorNodesBackbones, std::vector<int32_t>(9, 0));
  EXPECT_TRUE(Near(item->allNodes.back().position, Vector3(0, 0, 4)));

  // A second straight segment carries on in the same line: twice as long, its first node where
  // the first segment ended.
  item->AddPathSegment();
  item->Refresh();
  // Each segment gives nine nodes, but the joint is stored once: 9 + 9 - 1 = 17.
  ASSERT_EQ(item->allNodes.size(), 17u);
  std::vector<int32_t> owners(8, 0);
  // resize keeps the eight zeros and fills the new entries with 1, so nodes 0 to 7 belong to
  // segment 0 and nodes 8 to 16 to segment 1.
  owners.resize(17, 1);
  EXPECT_EQ(item->editorNodesBackbones, owners);
  EXPECT_TRUE(Near(item->allNodes[8].position, Vector3(0, 0, 4)));
  EXPECT_TRUE(Near(item->allNodes.back().position, Vector3(0, 0, 8)));

  // A climbing first segment: the second starts where it ends, turned as it ends.
  Backbone& first = (*item->backbones)[0];
  first.SetYWave(WaveType::Linear);
  first.SetYScale(2);
  item->Refresh();
  // Samples the first segment by itself at the same half metre spacing as the item's path, so its
  // nodes line up index for index with the start of the chained list.
  const std::vector<BackboneNode> alone = first.GetNodes(0.5f, -1, -1);
  // With an empty list, size() - 1 below would wrap around to a huge index.
  ASSERT_FALSE(alone.empty());
  // The chain drops the first segment's last node in favour of the second's first, so the joint
  // sits at the index the dropped node would have had.
  const size_t joint = alone.size() - 1;
  EXPECT_TRUE(Near(item->allNodes[joint].position, alone.back().position));
  EXPECT_TRUE(Same(item->allNodes[joint].rotation, alone.back().rotation));
  // The joint counts as part of the segment that begins there; the node before it is the last one
  // owned by the first segment.
  EXPECT_EQ(item->editorNodesBackbones[joint], 1);
  EXPECT_EQ(item->editorNodesBackbones[joint - 1], 0);
}

TEST_F(LevelMovingPlatformTest, AnInvalidSegmentKeepsTheOldPathAndSaysWhichOne) {
  BeginAuthoring();
  LevelMovingPlatform* item = Platform();
  item->AddPathSegment();
  item->Refresh();
  // A copy, not a reference, so the failing refresh cannot change what it is compared with.
  const std::vector<BackboneNode> before = item->allNodes;
  (*item->backbones)[1].SetZScale(0);
  // Declared after the setup, so that the message looked for below comes from the refresh with the
  // invalid segment.
  LogCapture log;
  item->Refresh();
  // The message counts segments from 1, so index 1 in the backbones is reported as path 2.
  EXPECT_TRUE(
      log.Contains(LogLevel::Info,
                   "MovingPlatform->RefreshPath: Backbone not valid for 'Moving Platform 7' "
                   "and path 2"));
  // The flag outlasts the refresh that set it; the next refresh with valid segments clears it.
  EXPECT_TRUE(item->editorWarningInvalidBackbone);
  ASSERT_EQ(item->allNodes.size(), before.size());
  EXPECT_TRUE(Near(item->allNodes.back().position, before.back().position));
  (*item->backbones)[1].SetZScale(4);
  // A length of 4 makes the segment valid again, and nothing but a refresh is needed to recover.
  item->Refresh();
  EXPECT_FALSE(item->editorWarningInvalidBackbone);
}

TEST_F(LevelMovingPlatformTest, TheSlabStartsAtStartTInItsStartDirection) {
  BeginAuthoring();
  LevelMovingPlatform* item = Platform();
  // Nine nodes: t = 0.5 is node 4 itself, and any t from 1 up is the last node.
  ASSERT_EQ(item->allNodes.size(), 9u);
  // The nine nodes span eight steps, so t = 0.5 falls on 0.5 * 8 = 4 with nothing left to
  // interpolate.
  EXPECT_TRUE(Near(item->GetBackboneNodeOnPath(0.5f).position, item->allNodes[4].position));
  for (const float t : {1.0f, 1.5f}) {
    EXPECT_TRUE(Near(item->GetBackboneNodeOnPath(t).position, item->allNodes[8].position)) << t;
  }
  const engine::Quaternion tilt = Quat::Euler(0, 30, 0);
  // The tilt is combined with a climbing path below, so that "path rotation times tilt" and "tilt
  // alone" are different rotations and the follow switch can be told apart.
  item->startRotation = tilt;
  (*item->backbones)[0].SetYWave(WaveType::Linear);
  (*item->backbones)[0].SetYScale(1);
  // One start setting and the path position where the slab should then stand. A direction of 1
  // starts at startT; -1 and 0 start at 1 - startT, so 0.25 becomes 0.75.
  struct Case {
    float startT;
    int direction;
    bool follow;
    float pathT;
  };
  for (const Case& c : std::vector<Case>{
           {0.25f, 1, true, 0.25f}, {0.25f, -1, true, 0.75f}, {0.25f, 0, false, 0.75f}}) {
    // The anchoring check at the end of the loop has 0.25 written into its surface point, so a row
    // with another startT would need that value changed as well.
    item->startT = c.startT;
    item->startDirection = c.direction;
    item->followPathRotation = c.follow;
    item->Refresh();
    // Path points are in the level object's space, which is the platform's parent, so they compare
    // directly with its local position and rotation.
    const OrientedPoint expected = item->GetPointOnPath(c.pathT);
    engine::Transform* platform = item->platformObject()->GetTransform();
    EXPECT_TRUE(Near(platform->GetLocalPosition(), expected.position)) << c.direction;
    // The order of the product matters: the start rotation is applied within the frame of the path
    // node. Without following, the path's own turn is left out.
    EXPECT_TRUE(Same(platform->GetLocalRotation(), c.follow ? expected.rotation * tilt : tilt))
        << c.direction;
    // The anchoring point stays at startT whichever way the platform runs first.
    EXPECT_TRUE(Near(item->GetVisualAnchoringPoint(4).position,
                     item->GetSurfacePoint(4, Vector2(0.5f, 0.25f), Space::World).position));
  }
}

TEST_F(LevelMovingPlatformTest, SurfacesLookIntoTheSlabAlongThePath) {
  BeginAuthoring();
  LevelMovingPlatform* item = Platform();
  // Half extents of 2 and 1 differ from each other, so swapping width and length would move the
  // expected points.
  item->platformWidth = 4;
  item->platformLength = 2;
  item->Refresh();
  // Straight path along +z, 4 m: node at v is at z = 4 v.
  struct Case {
    int surface;
    // x runs across the surface and y along the path; the point need not lie within 0 to 1.
    Vector2 at;
    Vector3 position;
    Vector3 forward;
  };
  // Surface 0 at (1, 0.5) gives x = (1 - 0.5) * 4 = 2 and z = 4 * 0.5 - 1 = 1. Surface 1 looks
  // back, so its x is mirrored and its edge lies 1 m past the node: z = 4 + 1 = 5. The sides, 2
  // and 3, use the first coordinate along the slab's length. Surface 4 ignores it and stays on the
  // path, where 2.0 is held at the end, z = 4. Index 7 is no surface and gives the unturned
  // origin.
  for (const Case& c : std::vector<Case>{
           {0, {0, 0}, {-2, 0, -1}, {0, 0, 1}},
           {0, {1, 0.5f}, {2, 0, 1}, {0, 0, 1}},
           {1, {0, 1}, {2, 0, 5}, {0, 0, -1}},
           {2, {0, 0.5f}, {-2, 0, 3}, {1, 0, 0}},
           {3, {0, 0.5f}, {2, 0, 1}, {-1, 0, 0}},
           {4, {0.3f, 0.5f}, {0, 0, 2}, {0, -1, 0}},
           {4, {0.9f, 2.0f}, {0, 0, 4}, {0, -1, 0}},
           {7, {0.3f, 0.5f}, {0, 0, 0}, {0, 0, 1}},
       }) {
    const OrientedPoint p = item->GetSurfacePoint(c.surface, c.at, Space::Self);
    EXPECT_TRUE(Near(p.position, c.position)) << "surface " << c.surface;
    EXPECT_TRUE(Near(Forward(p), c.forward)) << "surface " << c.surface;
  }
  EXPECT_EQ(item->GetSurfacesCount(), 5);
  // Five surfaces plus index 5, one past the last, which falls back to the middle.
  const float defaults[] = {0, 1, 0.5f, 0.5f, 0.5f, 0.5f};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(item->GetSurfaceDefaultRelativePosition(i), Vector2(0.5f, defaults[i])) << i;
  }
  // World space: the level object's position and rotation, not its scale.
  engine::Transform* object = item->levelObject()->GetTransform();
  // The quarter turn takes +z to +x, so the path's end at z = 4 should appear 4 m along x from the
  // object, at (14, 1, 0). If the scale of 2 counted, it would be at x = 18.
  object->SetPositionAndRotation(Vector3(10, 1, 0), Quat::Euler(0, 90, 0));
  object->SetLocalScale(Vector3(2, 2, 2));
  // Index 7 gives the plain origin pose, so the result shows the object's position and heading
  // alone.
  const OrientedPoint world = item->GetSurfacePoint(7, Vector2(0.5f, 0.5f), Space::World);
  EXPECT_TRUE(Near(world.position, Vector3(10, 1, 0)));
  EXPECT_TRUE(Near(Forward(world), Vector3(1, 0, 0)));
  const OrientedPoint top = item->GetSurfacePoint(4, Vector2(0.5f, 1), Space::World);
  EXPECT_TRUE(Near(top.position, Vector3(14, 1, 0)));
}

TEST_F(LevelMovingPlatformTest, BakeMakesAKinematicPlatformWithWorldPathPoses) {
  BeginAuthoring();
  const engine::Quaternion start = Quat::Euler(0, 0, 20);
  // Both passes run in one scene and differ in whether the path's rotation is followed. The first
  // pass leaves its baked platform behind, but its item has to be gone before the second begins.
  for (const bool follow : {true, false}) {
    LevelMovingPlatform* item = Platform(follow ? 11 : 12);
    (*item->backbones)[0].SetXWave(WaveType::Sine);
    (*item->backbones)[0].SetXScale(1);
    item->startRotation = start;
    item->followPathRotation = follow;
    item->startDelay = 0.5f;
    item->startT = 0.2f;
    // Neither 1 nor -1, to show that the bake copies the number as it stands instead of reducing
    // it to a sign.
    item->startDirection = -3;
    item->loopType = MovingObject::LoopType::rewind;
    // The forward and backward settings all differ, so a bake that swapped two of them would fail
    // below.
    item->forwardDuration = 2;
    item->forwardPause = 0.1f;
    item->forwardCurve = CurveType::EaseInQuad;
    item->backwardsDuration = 3;
    item->backwardsPause = 0.4f;
    item->backwardsCurve = CurveType::EaseOutQuad;
    item->Refresh();
    engine::Transform* object = item->levelObject()->GetTransform();
    // The item is moved and the level object scaled after the last refresh, so the bake has to
    // read the transforms as they are when it runs.
    item->GetTransform()->SetPositionAndRotation(Vector3(1, 2, 3), Quat::Euler(0, 90, 0));
    object->SetLocalScale(Vector3(2, 2, 2));
    // Copied because the bake destroys the item and its node list with it. The object's pose and
    // the platform's position are saved for the same reason.
    const std::vector<BackboneNode> nodes = item->allNodes;
    const Vector3 objectAt = object->GetPosition();
    const engine::Quaternion objectTurn = object->GetRotation();
    // These two pointers stay usable after the bake, because the platform object itself is moved
    // into the level and becomes the runtime platform.
    GameObject* platform = item->platformObject();
    engine::MeshRenderer* renderer = item->meshRenderer();
    const Vector3 platformAt = platform->GetTransform()->GetPosition();

    item->PrepareForGame();
    EXPECT_EQ(GameObject::FindObjectOfType<LevelMovingPlatform>(true), nullptr);
    EXPECT_EQ(platform->GetName(), "Moving Platform");
    // The platform changes parent from the level object to the root, yet must not move in the
    // world.
    EXPECT_EQ(platform->GetTransform()->GetParent(), root->GetTransform());
    EXPECT_TRUE(Near(platform->GetTransform()->GetPosition(), platformAt));
    auto* body = platform->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->IsKinematic());
    auto* emitter = platform->GetComponent<SoundEmitter>();
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->type, SoundEmitterType::MovingPlatform);
    EXPECT_EQ(emitter->level.Get(), level);
    auto* part = platform->GetComponent<MovingPlatform>();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->level.Get(), level);
    EXPECT_EQ(part->rigidbody.Get(), body);
    EXPECT_EQ(part->theRenderer.Get(), renderer);
    // Asserted first, so that the loop below cannot index past the baked path.
    ASSERT_EQ(part->path.size(), nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
      // Here the object's scale does count, unlike in GetSurfacePoint: a node 0.5 m along the path
      // ends up 1 m from the object's position.
      EXPECT_TRUE(Near(part->path[i].position, objectAt + objectTurn * (2.0f * nodes[i].position)))
          << i;
      // Without following, the poses share one rotation, the object's turn times the start
      // rotation, however the sine path bends.
      EXPECT_TRUE(
          Same(part->path[i].rotation, objectTurn * (follow ? nodes[i].rotation * start : start)))
          << i;
    }
    EXPECT_FLOAT_EQ(part->startDelay, 0.5f);
    EXPECT_FLOAT_EQ(part->startT, 0.2f);
    EXPECT_EQ(part->startDirection, -3);
    EXPECT_EQ(part->loopType, MovingObject::LoopType::rewind);
    EXPECT_FLOAT_EQ(part->forwardDuration, 2);
    EXPECT_FLOAT_EQ(part->forwardPause, 0.1f);
    EXPECT_EQ(part->forwardCurve, CurveType::EaseInQuad);
    EXPECT_FLOAT_EQ(part->backwardsDuration, 3);
    EXPECT_FLOAT_EQ(part->backwardsPause, 0.4f);
    EXPECT_EQ(part->backwardsCurve, CurveType::EaseOutQuad);
  }
}

TEST_F(LevelMovingPlatformTest, AnAlternativeSetupGetsThePlatformObject) {
  BeginAuthoring();
  LevelMovingPlatform* item = Platform();
  // No refresh follows, so the bake has to read the setup from the item itself.
  item->levelSetup = LevelSetup::Setup_2;
  GameObject* platform = item->platformObject();
  LogCapture log;
  // Baking through the parent level gathers the items' problems into one text, which stays empty
  // when nothing went wrong.
  const std::string problems = LevelController::parentLevel()->PrepareForGame();
  EXPECT_EQ(problems, "");
  const auto* second = level->GetSetupList(LevelSetup::Setup_2);
  ASSERT_EQ(second->size(), 1u);
  // The list holds the platform object that survives the bake, not the item, which does not.
  EXPECT_EQ((*second)[0].Get(), platform);
  EXPECT_NE(platform->GetComponent<MovingPlatform>(), nullptr);
}

TEST_F(LevelMovingPlatformTest, ACopyReshapesItsOwnSlab) {
  BeginAuthoring();
  LevelMovingPlatform* original = Platform();
  // The bounds are held by value, so they still describe the old shape if the original's mesh were
  // rebuilt.
  const engine::Bounds before = original->meshForRenderer->GetBounds();
  GameObject* copied = engine::Instantiate(original->GetGameObject(), root->GetTransform(), true);
  auto* copy = copied->GetComponent<LevelMovingPlatform>();
  ASSERT_NE(copy, nullptr);
  copy->platformWidth = 9;
  copy->Refresh();
  // A refresh rebuilds a mesh in place, so a copy that still shared the original's mesh would
  // reshape both slabs at once.
  EXPECT_NE(copy->meshForRenderer, original->meshForRenderer);
  EXPECT_NEAR(copy->meshForRenderer->GetBounds().Size().x, 9, 1e-4f);
  EXPECT_TRUE(Near(original->meshForRenderer->GetBounds().Size(), before.Size()))
      << "the original keeps its slab";
  GameObject* copyPlatform = copy->platformObject();
  // The copy's references have to lead to its own children; if they still led to the original's,
  // the refresh would have resized the wrong platform.
  EXPECT_EQ(copyPlatform->GetTransform()->GetParent(), copy->levelObject()->GetTransform());
  EXPECT_EQ(copy->levelObject()->GetTransform()->GetParent(), copied->GetTransform());
  EXPECT_EQ(copyPlatform->GetComponent<engine::MeshFilter>()->GetSharedMesh(),
            copy->meshForRenderer);
  EXPECT_EQ(original->platformObject()->GetComponent<engine::MeshFilter>()->GetSharedMesh(),
            original->meshForRenderer);
  // 9 - 0.06 = 8.94 for the copy, while the original's box keeps its 3.94.
  EXPECT_NEAR(copyPlatform->GetComponent<engine::BoxCollider>()->GetSize().x, 8.94f, 1e-4f);
  EXPECT_NEAR(original->collider()->GetSize().x, 3.94f, 1e-4f);
}

// --- faults ---

TEST_F(LevelMovingPlatformTest, APathWithNoSegmentsIsRefusedAndDoesNotBake) {
  BeginAuthoring();
  LevelMovingPlatform* item = Platform(30);
  LogCapture log;
  // Index 0 exists, so the refusal comes from it being the last segment and not from a bad index.
  EXPECT_FALSE(item->RemovePathSegment(0));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "keeps its last path segment"));
  ASSERT_EQ(item->backbones->size(), 1u);

  // As a file that lists no segments loads it, its old nodes still stored.
  engine::Transform* platform = item->platformObject()->GetTransform();
  // Nodes stand every half metre, so 1.25 lies between two of them and shows whether the refresh
  // moved the platform.
  platform->SetLocalPosition(Vector3(0, 0, 1.25f));
  item->backbones = std::vector<Backbone>{};
  item->Refresh();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'Moving Platform 30' has no path segments"));
  EXPECT_TRUE(Near(platform->GetLocalPosition(), Vector3(0, 0, 1.25f)));
  // The stored nodes would put this point at z = 0.7 * 4 = 2.8. With no segments they are not
  // used, and the level object's origin is returned.
  const OrientedPoint surface = item->GetSurfacePoint(4, Vector2(0.5f, 0.7f), Space::Self);
  EXPECT_TRUE(Near(surface.position, Vector3(0, 0, 0)));
  EXPECT_TRUE(Near(item->GetVisualAnchoringPoint(4).position,
                   item->levelObject()->GetTransform()->GetPosition()));

  const std::string problems = LevelController::parentLevel()->PrepareForGame();
  // The bake tells of the same state in its own words, "has no path nodes", even though old nodes
  // are still stored.
  EXPECT_NE(problems.find("'Moving Platform 30': has no path nodes"), std::string::npos)
      << problems;
  EXPECT_EQ(GameObject::FindObjectOfType<MovingPlatform>(true), nullptr);
  // A failed item is removed like a baked one, and no runtime platform is left in its place.
  EXPECT_EQ(GameObject::FindObjectOfType<LevelMovingPlatform>(true), nullptr);
}

TEST_F(LevelMovingPlatformTest, ARefusedSlabKeepsTheLastMeshAndFailsTheBake) {
  BeginAuthoring();
  LevelMovingPlatform* item = Platform(31);
  // Saved by value along with the vertex count, so the refused refresh can be checked against the
  // last mesh that was accepted.
  const MeshStats good = item->meshStats;
  const int vertices = item->meshForRenderer->GetVertexCount();
  ASSERT_GT(vertices, 0);
  item->cornerSize = 0;
  LogCapture log;
  item->Refresh();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cornerSize"));
  EXPECT_EQ(item->meshStats, good);
  EXPECT_EQ(item->meshForRenderer->GetVertexCount(), vertices);
  // The last good mesh is still in place, but the bake must not pass it off as the current shape.
  const std::string problems = LevelController::parentLevel()->PrepareForGame();
  EXPECT_NE(problems.find("'Moving Platform 31': the generator refused its mesh"),
            std::string::npos)
      << problems;
  // The generator's own reason, with the refused value, is carried into the bake's text.
  EXPECT_NE(problems.find("cornerSize 0"), std::string::npos) << problems;
  EXPECT_EQ(GameObject::FindObjectOfType<MovingPlatform>(true), nullptr);
}

TEST(LevelMovingPlatformFileTest, APlatformFileBakesAndOneWithNoSegmentsFails) {
  const ObstacleFilePass pass;
  // The settings go into the file text as they are, and the error is searched for as a part of the
  // real message.
  struct Case {
    const char* settings;
    const char* error;     // none: bakes
    bool readable = true;  // false: the file itself is refused, naming the field
  };
  // The two bad numbers fail at different stages: a zScale of 0 is out of the reader's range and
  // gives no document, while a cornerSize of 0 is read and then refused by the mesh generator
  // during the bake.
  for (const Case& c : std::vector<Case>{
           {R"({"backbones": [{"zScale": 6}], "loopType": "rewind"})", nullptr},
           {R"({"backbones": []})", "'Moving Platform 5': has no path nodes"},
           {R"({"backbones": [{"zScale": 0}]})",
            "items[0] (id 5).settings.backbones[0].zScale: out of range 0.01 .. 2000", false},
           {R"({"cornerSize": 0})", "'Moving Platform 5': the generator refused its mesh"},
       }) {
    // The file calls the item "Ferry", yet the expected errors say 'Moving Platform 5', because
    // the item is named from its id.
    const std::string text = std::string(R"({"format": 1, "name": "009_v01", "items": [
      {"id": 5, "type": "LevelMovingPlatform", "name": "Ferry", "settings": )") +
                             c.settings + "}]}";
    LevelFile::ReadResult read = LevelFile::Read(text, "t.level.json");
    if (!c.readable) {
      EXPECT_FALSE(read.document) << c.settings;
      EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
      continue;
    }
    ASSERT_TRUE(read.document) << read.error;
    const LevelBakeOutput output = LevelBaker::Bake(*read.document);
    LevelFile::End();
    EXPECT_EQ(output.ok(), c.error == nullptr) << ::testing::PrintToString(output.errors);
    // The lookup falls back to 0, so a description without an entry for the part counts as no
    // platform baked.
    EXPECT_EQ(output.description["parts"].value("MovingPlatform", 0), c.error ? 0 : 1)
        << c.settings;
    if (c.error) {
      // The bake may report several lines; one of them containing the expected text is enough.
      bool named = false;
      for (const std::string& line : output.errors) {
        named = named || line.find(c.error) != std::string::npos;
      }
      EXPECT_TRUE(named) << ::testing::PrintToString(output.errors);
    }
  }
  Singles::ResetForTests();
}

}  // namespace
}  // namespace game::testing
