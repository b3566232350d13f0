// The conveyor, roadblock and trampoline items from their shipped templates: the conveyor's
// layout, stretched step and belt meshes and surfaces, the roadblock's stretched barrier and
// collider, the trampoline's pad and trigger sizes, each bake (names, layers, tags, clamped speed,
// the sound emitter, the alternative setup), the templates missing a source mesh or a piece, and
// the three baked from a level file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/math/Quat.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "src/authoring/LevelBaker.h"
#include "src/authoring/LevelFile.h"
#include "src/authoring/items/LevelConveyor.h"
#include "src/authoring/items/LevelRoadblock.h"
#include "src/authoring/items/LevelTrampoline.h"
#include "src/foundation/Layers.h"
#include "src/level/Conveyor.h"
#include "src/level/SoundEmitter.h"
#include "src/level/Trampoline.h"
#include "tests/authoring/items/PickupItemScene.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Quat;
using engine::Space;
using engine::Vector2;
using engine::Vector3;

// Absolute tolerance for stretched coordinates and uvs, which come from float arithmetic and need
// not match the decimal literals exactly.
constexpr float EPS = 1e-5f;

// One vertex per entry, one triangle per three; normals only where given.
std::shared_ptr<engine::Mesh> SourceMesh(const std::vector<Vector3>& vertices,
                                         const std::vector<Vector3>& normals = {}) {
  auto mesh = std::make_shared<engine::Mesh>("source");
  mesh->SetVertices(vertices);
  if (!normals.empty()) mesh->SetNormals(normals);
  // Every uv starts at (9, 0.5). No fit in these tests yields a u of 9, so a 9 found later proves
  // that a vertex's u was left alone; the v of 0.5 does the same for v.
  mesh->SetUVs(0, std::vector<Vector2>(vertices.size(), Vector2(9, 0.5f)));
  std::vector<uint32_t> indices;
  // Vertices left over after the last full triple get no triangle. The bound is written as i + 2
  // rather than size() - 2, which would wrap around for an empty list.
  for (uint32_t i = 0; i + 2 < vertices.size(); i += 3)
    indices.insert(indices.end(), {i, i + 1, i + 2});
  mesh->SetTriangles(indices, 0);
  return mesh;
}

std::vector<Vector2> Uvs(const engine::Mesh& mesh) {
  std::vector<Vector2> uvs;
  mesh.GetUVs(0, uvs);
  return uvs;
}

class ConveyorRoadblockTrampolineTest : public PickupItemScene {
 protected:
  // Its creation hook gave it an id and refreshed it.
  LevelConveyor* Conveyor() { return Place<LevelConveyor>("LevelConveyor"); }

  static engine::Transform* Of(const engine::Ref<GameObject>& object) {
    return object->GetTransform();
  }

  // Collects messages from the whole test. Tests that expect errors from one refresh open a
  // LogCapture of their own just before it.
  LogCapture log;
};

// --- conveyor ---

TEST_F(ConveyorRoadblockTrampolineTest, ConveyorLaysOutItsPiecesForItsWidthAndLength) {
  // Width and length differ in the second case, so a layout that swaps the two can't pass.
  struct Case {
    float w, l;
  };
  for (const Case& c : {Case{4, 4}, Case{6, 9}}) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.l));
    LevelConveyor* item = Conveyor();
    item->width = c.w;
    item->length = c.l;
    // A scale left on the level object would also scale every piece below it; Refresh has to set
    // it back to 1.
    item->levelObject()->GetTransform()->SetLocalScale(Vector3(2, 2, 2));
    item->Refresh();
    const std::string name = "Conveyor" + std::to_string(item->instanceId);
    EXPECT_EQ(item->GetName(), name) << "no blank before the id";
    EXPECT_TRUE(Near(item->levelObject()->GetTransform()->GetLocalScale(), Vector3(1, 1, 1)));
    game::Conveyor* part = item->conveyor();
    ASSERT_NE(part, nullptr);
    const float w = c.w, l = c.l;
    struct Piece {
      const char* name;
      engine::Ref<GameObject> object;
      Vector3 position, scale;
      float yaw;  // NaN: the template's angles stay
    };
    // NaN is unequal even to itself, so the loop below has to test for it with isnan and not with
    // ==.
    const float keep = std::nanf("");
    // For a length of 4 the step's centre is at 2 - 0.275 = 1.725 and its depth 0.55, so its outer
    // face lies at 2, the conveyor's end. The main body ends at 1.67 and reaches into the step,
    // whose inner face is at 1.45. The body's top is at y 0, the steps' at -0.36 + 0.375 = 0.015.
    // The front lids are turned by 180 degrees, which swaps left and right, so the mirrored lids
    // (x scale -1) are front right and back left.
    const Piece pieces[] = {
        {"mainBody", part->mainBody, {0, -0.36f, 0}, {w, 0.72f, l - 0.66f}, keep},
        {"frontStep",
         part->frontStep,
         {0, -0.36f, l / 2 - 0.275f},
         {w + 0.06f, 0.75f, 0.55f},
         keep},
        {"backStep", part->backStep, {0, -0.36f, -l / 2 + 0.275f}, {w + 0.06f, 0.75f, 0.55f}, keep},
        {"visualBelt", part->visualBelt, {0, 0, 0}, {1, 1, 1}, 0},
        {"visualStepFront", part->visualStepFront, {0, 0, l / 2 - 0.5f}, {1, 1, 1}, 180},
        {"visualStepBack", part->visualStepBack, {0, 0, 0.5f - l / 2}, {1, 1, 1}, 0},
        {"visualLidFrontLeft", part->visualLidFrontLeft, {-w / 2, 0, l / 2 - 0.5f}, {1, 1, 1}, 180},
        {"visualLidFrontRight",
         part->visualLidFrontRight,
         {w / 2, 0, l / 2 - 0.5f},
         {-1, 1, 1},
         180},
        {"visualLidBackLeft", part->visualLidBackLeft, {-w / 2, 0, 0.5f - l / 2}, {-1, 1, 1}, 0},
        {"visualLidBackRight", part->visualLidBackRight, {w / 2, 0, 0.5f - l / 2}, {1, 1, 1}, 0},
    };
    for (const Piece& p : pieces) {
      SCOPED_TRACE(p.name);
      EXPECT_TRUE(Near(Of(p.object)->GetLocalPosition(), p.position));
      EXPECT_TRUE(Near(Of(p.object)->GetLocalScale(), p.scale));
      if (!std::isnan(p.yaw)) {
        EXPECT_TRUE(Same(Of(p.object)->GetLocalRotation(), Quat::Euler(0, p.yaw, 0)));
      }
    }
    // Both visual steps show the one stretched step mesh; the belt its own.
    const std::shared_ptr<engine::Mesh> step = item->stepMesh();
    ASSERT_TRUE(step && item->beltMesh());
    EXPECT_EQ(step->GetName(), name + "_step");
    EXPECT_EQ(item->beltMesh()->GetName(), name + "_belt");
    EXPECT_EQ(item->stepFrontFilter()->GetSharedMesh(), step);
    EXPECT_EQ(item->stepBackFilter()->GetSharedMesh(), step);
    EXPECT_EQ(item->beltFilter()->GetSharedMesh(), item->beltMesh());
    // A second refresh must refill the same mesh object, so that the filters which share it stay
    // valid without being set again.
    item->Refresh();
    EXPECT_EQ(item->stepMesh(), step) << "made once, refilled";
    // Removes this conveyor before the next size is placed, so the cases don't share a scene.
    engine::DestroyImmediate(item->GetGameObject());
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ConveyorRoadblockTrampolineTest, ConveyorStretchesItsStepAndBeltSources) {
  LevelConveyor* item = Conveyor();
  // One vertex in each half and one exactly at x = 0; the small y and z values differ, so a change
  // to them would show.
  item->originalMeshVisualStep = SourceMesh({{0.3f, 0, -0.2f}, {0, 0.01f, 0}, {-0.3f, 0, -0.5f}});
  item->originalMeshVisualBelt =
      SourceMesh({{0.5f, 0.05f, 0.5f}, {0.5f, -0.2f, 0.5f}, {-0.5f, -0.1f, -0.5f}});
  struct Case {
    float w, l;
    // Step: x of the three vertices, then u.
    float stepX[3], stepU[3];
    // Belt: positions and uvs.
    Vector3 belt[3];
    Vector2 beltUv[3];
  };
  // The step's halves move apart by (w - 1) / 2 without being scaled: for w = 4, 0.3 becomes 1.8
  // and -0.3 becomes -1.8. Its u is measured from the left edge, (x + w / 2) / 4, so 1.8 gives
  // 0.95 and, for w = 6, 2.8 gives 1.45. The belt's u is x / 4 + 0.5. Its ends lie at l / 2 - 0.5;
  // the back end has v 0 and the front end (l - 1) / 4, positive for the vertex at y 0.05 and
  // negative for the one at -0.2.
  const Case cases[] = {
      // x = 0 counts as the left half.
      {4,
       4,
       {1.8f, -1.5f, -1.8f},
       {0.95f, 0.125f, 0.05f},
       {{2, 0.05f, 1.5f}, {2, -0.2f, 1.5f}, {-2, -0.1f, -1.5f}},
       {{1, 0.75f}, {1, -0.75f}, {0, 0}}},
      // u stays anchored for a 4 m belt: a wider belt runs past 0 and 1.
      {6,
       9,
       {2.8f, -2.5f, -2.8f},
       {1.45f, 0.125f, 0.05f},
       {{3, 0.05f, 4}, {3, -0.2f, 4}, {-3, -0.1f, -4}},
       {{1.25f, 2}, {1.25f, -2}, {-0.25f, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.l));
    // The same item is refitted for each case. Each refresh has to start from the source meshes
    // again, because stretching the previous result would add up the offsets.
    item->width = c.w;
    item->length = c.l;
    item->Refresh();
    const std::vector<Vector3> step = item->stepMesh()->GetVertices();
    const std::vector<Vector2> stepUv = Uvs(*item->stepMesh());
    const std::vector<Vector3> belt = item->beltMesh()->GetVertices();
    const std::vector<Vector2> beltUv = Uvs(*item->beltMesh());
    ASSERT_EQ(step.size(), 3u);
    ASSERT_EQ(belt.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(step[i].x, c.stepX[i], EPS);
      EXPECT_NEAR(stepUv[i].x, c.stepU[i], EPS);
      EXPECT_FLOAT_EQ(stepUv[i].y, 0.5f) << "v stays";
      EXPECT_TRUE(Near(belt[i], c.belt[i]));
      EXPECT_NEAR(beltUv[i].x, c.beltUv[i].x, EPS);
      EXPECT_NEAR(beltUv[i].y, c.beltUv[i].y, EPS);
    }
    // Only x and u of the step change with the width; y and z stay as in the source, and the
    // length plays no part in this mesh.
    EXPECT_NEAR(step[1].y, 0.01f, EPS);
    EXPECT_NEAR(step[2].z, -0.5f, EPS);
  }
  // The item still has the 6 x 9 size of the last case, so equality with the source shows that the
  // flag undoes the stretch and the uv change, not that the size happens to fit.
  item->revertToOriginal = true;
  item->Refresh();
  for (const auto& [made, source] : {std::pair{item->stepMesh(), item->originalMeshVisualStep},
                                     std::pair{item->beltMesh(), item->originalMeshVisualBelt}}) {
    EXPECT_EQ(made->GetVertices(), source->GetVertices());
    EXPECT_EQ(Uvs(*made), Uvs(*source));
    EXPECT_EQ(made->GetTriangles(0), source->GetTriangles(0));
  }
}

TEST_F(ConveyorRoadblockTrampolineTest, ConveyorSurfacesLookIntoItsBody) {
  LevelConveyor* item = Conveyor();
  // Differs from the template's 0.015, so the end surfaces must take their height from this field.
  item->physicalStepHeight = 0.02f;
  item->Refresh();
  const float h = 0.02f;
  struct Case {
    int surface;
    Vector2 at;
    Vector3 position;
    Vector3 forward;
  };
  // Surfaces 0 and 1 are the ends, 2 and 3 the sides and 4 the top; each forward points into the
  // body. The template's conveyor is 4 x 4, so u 0 on surface 0 gives x = (0 - 0.5) * 4 = -2,
  // while surface 1 faces the other way and gives +2. The ends lie at the step height, the sides
  // and top at y 0. On the top, v 1 gives z = 0.5 * 3 = 1.5. An index outside the five, such as 7,
  // gives the origin without a rotation.
  const Case cases[] = {
      {0, {0.5f, 0.5f}, {0, h, -2}, {0, 0, 1}},
      {0, {0, 0.9f}, {-2, h, -2}, {0, 0, 1}},  // only u moves an end point
      {1, {0, 0.5f}, {2, h, 2}, {0, 0, -1}},
      {2, {0, 0.5f}, {2, 0, -2}, {-1, 0, 0}},
      {3, {0, 0.5f}, {-2, 0, 2}, {1, 0, 0}},
      {4, {0.5f, 1}, {0, 0, 1.5f}, {0, -1, 0}},    // the top runs L - 1 long
      {4, {1.5f, -1}, {4, 0, -4.5f}, {0, -1, 0}},  // not clamped
      {7, {0.3f, 0.3f}, {0, 0, 0}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("surface " + std::to_string(c.surface));
    const OrientedPoint p = item->GetSurfacePoint(c.surface, c.at, Space::Self);
    EXPECT_TRUE(Near(p.position, c.position));
    EXPECT_TRUE(Near(p.rotation * Vector3(0, 0, 1), c.forward));
    // Up can be the world's up only where forward is level. The top looks straight down, so its up
    // is checked separately below.
    if (c.forward.y == 0) {
      EXPECT_TRUE(Near(p.rotation * Vector3(0, 1, 0), Vector3(0, 1, 0)));
    }
  }
  EXPECT_EQ(item->GetSurfacesCount(), 5);
  // The top's turn is the shortest one: its up is the body's forward.
  EXPECT_TRUE(Near(item->GetSurfacePoint(4, {0.5f, 0.5f}, Space::Self).rotation * Vector3(0, 1, 0),
                   Vector3(0, 0, 1)));
  // World space: by the level object's position and rotation.
  item->GetTransform()->SetPositionAndRotation(Vector3(10, 1, 0), Quat::Euler(0, 90, 0));
  // Clears any offset inside the item, so that the level object's world pose equals the pose just
  // given to the item.
  item->levelObject()->GetTransform()->SetLocalPosition(Vector3(0, 0, 0));
  item->levelObject()->GetTransform()->SetLocalRotation(Quat::IDENTITY);
  // The local point is (0, h, -2). A yaw of 90 degrees turns +z into +x, so it becomes (-2, h, 0),
  // and adding (10, 1, 0) gives (8, 1 + h, 0).
  const OrientedPoint world = item->GetSurfacePoint(0, {0.5f, 0.5f}, Space::World);
  EXPECT_TRUE(Near(world.position, Vector3(8, 1 + h, 0)));
  EXPECT_TRUE(Near(world.rotation * Vector3(0, 0, 1), Vector3(1, 0, 0)));
}

TEST_F(ConveyorRoadblockTrampolineTest, ConveyorBakesItsPartWithTheSpeedClampedAndItsSolidsMarked) {
  struct Case {
    float speed, baked;
  };
  // The part's speed is held between 0 and 20: 25 becomes 20, -3 becomes 0, and the limit 20
  // itself passes unchanged. The item's own field accepts any of them until the bake.
  for (const Case& c : {Case{25, 20}, Case{-3, 0}, Case{7.5f, 7.5f}, Case{20, 20}}) {
    SCOPED_TRACE(c.speed);
    LevelConveyor* item = Conveyor();
    item->speed = c.speed;
    // Fetched before the bake, which destroys the item; afterwards these can't be asked of it any
    // more.
    GameObject* self = item->GetGameObject();
    GameObject* object = item->levelObject();
    game::Conveyor* part = item->conveyor();
    // Whatever the template gave them, the bake marks them.
    for (const engine::Ref<GameObject>* solid :
         {&part->mainBody, &part->frontStep, &part->backStep}) {
      (*solid)->SetLayer(Layers::Default);
      (*solid)->SetTag("");
    }
    // Bake returns the problems as text, so an empty string means that nothing was reported.
    EXPECT_EQ(Bake(), "");
    EXPECT_FALSE(self->IsAlive());
    ASSERT_TRUE(object->IsAlive());
    EXPECT_EQ(object->GetName(), "Conveyor");
    EXPECT_EQ(object->GetTransform()->GetParent(), root->GetTransform());
    EXPECT_EQ(part->GetLevel(), level);
    EXPECT_FLOAT_EQ(part->speed, c.baked);
    for (const engine::Ref<GameObject>* solid :
         {&part->mainBody, &part->frontStep, &part->backStep}) {
      EXPECT_EQ((*solid)->GetLayer(), Layers::TerrainDynamic);
      EXPECT_EQ((*solid)->GetTag(), "LowCollision");
    }
    EXPECT_NE(part->visualBelt->GetTag(), "LowCollision") << "only the solids";
    // The baked object now hangs below the root and no longer goes with its item, so it has to be
    // destroyed by itself before the next case.
    engine::DestroyImmediate(object);
  }
}

// --- roadblock ---

TEST_F(ConveyorRoadblockTrampolineTest, RoadblockStretchesItsBarrierAndSizesItsCollider) {
  auto* item = Place<LevelRoadblock>("LevelRoadblock");
  // The normals decide which uvs change. The second vertex has its normal along x and marks an end
  // face; the third has a slanted normal without any x part and must tile like the first.
  item->originalMeshSerialized = SourceMesh({{-0.3f, 0.2f, 0.35f}, {0.7f, 1.5f, -0.35f}, {0, 0, 0}},
                                            {{0, 0, 1}, {1, 0, 0}, {0, 0.6f, 0.8f}});
  struct Case {
    float size;
    float x[3];
    float u[3];
  };
  // The end face (normal along x) keeps its uv; the others tile by half the new x.
  const Case cases[] = {{2, {-1, 1, 1}, {-0.5f, 9, 0.5f}},
                        {3, {-1.5f, 1.5f, 1.5f}, {-0.75f, 9, 0.75f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    item->size = c.size;
    item->Refresh();
    const std::shared_ptr<engine::Mesh>& mesh = item->generatedMesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->GetName(), "roadblock " + std::to_string(item->instanceId));
    EXPECT_EQ(item->barrierFilter()->GetSharedMesh(), mesh);
    const std::vector<Vector3> vertices = mesh->GetVertices();
    const std::vector<Vector2> uvs = Uvs(*mesh);
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(vertices[i].x, c.x[i], EPS);
      EXPECT_NEAR(uvs[i].x, c.u[i], EPS);
      EXPECT_FLOAT_EQ(uvs[i].y, 0.5f);
    }
    EXPECT_NEAR(vertices[1].y, 1.5f, EPS) << "y and z stay";
    engine::BoxCollider* box = item->collider();
    ASSERT_NE(box, nullptr);
    // The box is 1.5 high with its centre at 0.75, so it stands on y = 0. Only its width follows
    // the size.
    EXPECT_TRUE(Near(box->GetCenter(), Vector3(0, 0.75f, 0)));
    EXPECT_TRUE(Near(box->GetSize(), Vector3(c.size, 1.5f, 0.7f)));
  }
  EXPECT_EQ(item->GetName(), "item") << "the roadblock keeps its name";
  EXPECT_EQ(item->GetSurfacesCount(), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ConveyorRoadblockTrampolineTest, RoadblockBakesIntoAStaticObstacleInItsSetup) {
  // Default runs first and must leave the Setup_2 list empty; the second run must then add exactly
  // its own barrier.
  for (const LevelSetup setup : {LevelSetup::Default, LevelSetup::Setup_2}) {
    SCOPED_TRACE(static_cast<int>(setup));
    auto* item = Place<LevelRoadblock>("LevelRoadblock");
    item->instanceId = 4002;
    item->levelSetup = setup;
    item->Refresh();
    GameObject* object = item->levelObject();
    GameObject* barrier = item->barrier();
    ASSERT_NE(barrier, nullptr);
    // Moves the barrier off its layer first, so that the Obstacle layer found later can only come
    // from the bake.
    barrier->SetLayer(Layers::Default);
    EXPECT_EQ(Bake(), "");
    ASSERT_TRUE(barrier->IsAlive());
    EXPECT_EQ(barrier->GetName(), "Roadblock 4002");
    // Unlike the conveyor and trampoline, whose whole level object moves to the root, the
    // roadblock hands over only its barrier.
    EXPECT_EQ(barrier->GetTransform()->GetParent(), root->GetTransform());
    EXPECT_TRUE(barrier->IsStatic());
    EXPECT_EQ(barrier->GetLayer(), Layers::Obstacle);
    EXPECT_FALSE(object->IsAlive()) << "the rest of the template goes with the item";
    const auto* list = level->GetSetupList(LevelSetup::Setup_2);
    if (setup == LevelSetup::Setup_2) {
      ASSERT_EQ(list->size(), 1u);
      EXPECT_EQ((*list)[0].Get(), barrier);
    } else {
      EXPECT_TRUE(list->empty());
    }
    engine::DestroyImmediate(barrier);
  }
}

// --- trampoline ---

TEST_F(ConveyorRoadblockTrampolineTest, TrampolineScalesItsPadButNotItsHeight) {
  struct Case {
    float size;
    Vector3 body, trigger;
  };
  // The size sets x and z of the body, while y stays 1.9. The trigger is 0.63 of the size wide, so
  // 1.9 gives 1.197 and 3 gives 1.89, and its height stays 0.1.
  const Case cases[] = {{1.9f, {1.9f, 1.9f, 1.9f}, {1.197f, 0.1f, 1.197f}},
                        {3, {3, 1.9f, 3}, {1.89f, 0.1f, 1.89f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    auto* item = Place<LevelTrampoline>("LevelTrampoline");
    item->size = c.size;
    item->Refresh();
    ASSERT_NE(item->trampolineBody(), nullptr);
    // The node that gets scaled is the parent of the part's trampoline object, not that object
    // itself.
    EXPECT_EQ(item->trampolineBody(), item->trampoline()->trampoline->GetTransform()->GetParent());
    EXPECT_TRUE(Near(item->trampolineBody()->GetLocalScale(), c.body));
    EXPECT_TRUE(Near(item->trampolineTrigger()->GetLocalScale(), c.trigger));
    EXPECT_EQ(item->GetName(), "item");
    engine::DestroyImmediate(item->GetGameObject());
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ConveyorRoadblockTrampolineTest, TrampolineBakesWithItsForceAndATrampolineSoundEmitter) {
  auto* item = Place<LevelTrampoline>("LevelTrampoline");
  // Set on the item only; the bake is what carries it over to the part, checked below.
  item->force = 14;
  item->Refresh();
  GameObject* self = item->GetGameObject();
  GameObject* object = item->levelObject();
  Trampoline* part = item->trampoline();
  EXPECT_EQ(Bake(), "");
  EXPECT_FALSE(self->IsAlive());
  EXPECT_EQ(object->GetName(), "Trampoline");
  EXPECT_EQ(object->GetTransform()->GetParent(), root->GetTransform());
  EXPECT_EQ(part->GetLevel(), level);
  EXPECT_FLOAT_EQ(part->force, 14);
  // The emitter sits on the level object itself and the part refers to it, so both have to stay on
  // the same baked object.
  auto* emitter = object->GetComponent<SoundEmitter>();
  ASSERT_NE(emitter, nullptr);
  EXPECT_EQ(part->soundEmitter.Get(), emitter);
  EXPECT_EQ(emitter->type, SoundEmitterType::Trampoline);
  EXPECT_EQ(emitter->GetLevel(), level);
}

// --- the shipped sources ---

// The layouts place the pieces for sources of these sizes: a step 1 m wide behind its origin and
// level with the end surfaces, a belt whose top is the belt plane, a barrier 1.5 m high and
// 0.7 m deep about x = 0.
TEST_F(ConveyorRoadblockTrampolineTest, TheShippedSourcesHaveTheSizesTheLayoutsAssume) {
  struct Case {
    std::string mesh;
    Vector3 min, max;
  };
  // The layouts add fixed offsets to these bounds, so a resized source would leave gaps. With a
  // step from -0.5 to 0.5, moving the halves by (4 - 1) / 2 = 1.5 puts the edges at 2, exactly
  // half the width.
  const Case cases[] = {
      {"Meshes/ConveyorSourceStep", {-0.5f, -0.735f, -0.5f}, {0.5f, 0.015f, 0}},
      {"Meshes/ConveyorSourceBelt", {-0.5f, -0.72f, -0.5f}, {0.5f, 0, 0.5f}},
      {"Meshes/RoadblockSource", {-0.5f, 0, -0.35f}, {0.5f, 1.5f, 0.35f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mesh);
    const std::shared_ptr<engine::Mesh> mesh = engine::Resources::LoadMesh(c.mesh);
    ASSERT_NE(mesh, nullptr);
    // Starts inside out, so the first vertex replaces both values. A mesh without vertices keeps
    // the huge values and fails the comparison.
    Vector3 min(1e9f), max(-1e9f);
    for (const Vector3& v : mesh->GetVertices()) {
      min = glm::min(min, v);
      max = glm::max(max, v);
    }
    EXPECT_TRUE(Near(min, c.min));
    EXPECT_TRUE(Near(max, c.max));
  }
  auto* conveyor = Conveyor();
  EXPECT_FLOAT_EQ(conveyor->physicalStepHeight, 0.015f) << "the step's top is the end surface";
  // Compares pointers, not contents: loading the same path must give the very mesh that the
  // template refers to.
  EXPECT_EQ(conveyor->originalMeshVisualStep, engine::Resources::LoadMesh(cases[0].mesh));
  EXPECT_EQ(conveyor->conveyor()->visualBelt->GetName(), "Conveyor Belt")
      << "the name the root's mesh step knows";
  EXPECT_EQ(conveyor->conveyor()->visualStepFront->GetName(), "Conveyor Step Front");
  auto* roadblock = Place<LevelRoadblock>("LevelRoadblock");
  // The barrier is expected to be the level object's first child, so the order of children in the
  // template matters.
  EXPECT_EQ(roadblock->barrier(),
            roadblock->levelObject()->GetTransform()->GetChild(0)->GetGameObject());
}

// --- templates lacking what the items need ---

TEST_F(ConveyorRoadblockTrampolineTest, AMissingSourceMeshCostsTheLevelObjectAndTheBakeSaysWhich) {
  struct Case {
    std::string item;
    std::string line;  // the refresh's own line
    std::string piece;
  };
  const Case cases[] = {
      {"LevelConveyor", "Conveyor4001  LevelObject not created",
       "source mesh originalMeshVisualBelt"},
      {"LevelRoadblock", "item  LevelObject not created", "source mesh originalMeshSerialized"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    LevelItem* item = Place<LevelItem>(c.item);
    // The conveyor builds its name from the id, so a fixed id makes the expected line predictable;
    // the roadblock stays "item".
    item->instanceId = 4001;
    if (auto* conveyor = dynamic_cast<LevelConveyor*>(item))
      conveyor->originalMeshVisualBelt.reset();
    if (auto* roadblock = dynamic_cast<LevelRoadblock*>(item))
      roadblock->originalMeshSerialized.reset();
    // Kept before the refresh, because that destroys the level object and levelObject() then
    // returns null.
    GameObject* object = item->levelObject();
    LogCapture refreshLog;
    item->Refresh();
    EXPECT_FALSE(object->IsAlive());
    EXPECT_EQ(item->levelObject(), nullptr);
    EXPECT_TRUE(refreshLog.Contains(LogLevel::Error, c.line));
    GameObject* self = item->GetGameObject();
    // The item is removed even when its bake reports a problem, so a level is left with neither
    // the item nor a half-made part.
    const std::string problems = Bake();
    EXPECT_NE(problems.find(c.piece), std::string::npos) << problems;
    EXPECT_FALSE(self->IsAlive());
  }
  EXPECT_EQ(root->GetTransform()->Find("Conveyor"), nullptr);
}

TEST_F(ConveyorRoadblockTrampolineTest, ATemplateWithoutAPieceIsOneErrorNoPreviewAndLeftOut) {
  struct Case {
    std::string item;
    std::string strip;  // a child path of the level object to destroy, or a component type
    std::string piece;
  };
  // The strip text is first looked up as a child. "Conveyor" and "Trampoline" are meant as
  // component types and rely on no direct child having that name; an empty text removes the whole
  // level object.
  const Case cases[] = {
      {"LevelConveyor", "Conveyor Lid Back Right", "visualLidBackRight object"},
      {"LevelConveyor", "Conveyor", "Conveyor part"},
      {"LevelRoadblock", "Barrier", "barrier"},
      {"LevelTrampoline", "Trampoline", "Trampoline part"},
      {"LevelTrampoline", "Trigger", "triggerCollider"},
      {"LevelTrampoline", "", "level object \"LevelObject\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item + " without " + c.strip);
    LevelItem* item = Place<LevelItem>(c.item);
    item->instanceId = 4001;
    GameObject* object = item->levelObject();
    ASSERT_NE(object, nullptr);
    if (c.strip.empty()) {
      engine::DestroyImmediate(object);
    } else if (engine::Transform* child = object->GetTransform()->Find(c.strip)) {
      engine::DestroyImmediate(child->GetGameObject());
    } else {
      for (engine::Component* component : object->GetComponents<engine::Component>()) {
        if (component->GetType().name == c.strip) engine::DestroyImmediate(component);
      }
    }
    LogCapture refreshLog;
    // Refreshed twice, because an item may be refreshed many times while it is edited; the second
    // call must not repeat the error.
    item->Refresh();
    item->Refresh();
    EXPECT_EQ(refreshLog.Count(LogLevel::Error), 1u) << "one error, however often refreshed";
    EXPECT_TRUE(refreshLog.Contains(LogLevel::Error, c.piece));
    EXPECT_TRUE(refreshLog.Contains(LogLevel::Error, "no preview"));
    GameObject* self = item->GetGameObject();
    // Built after the refresh, which may rename the item, and before the bake, which destroys it.
    const std::string head = "[" + c.item + "] '" + item->GetName() + "'";
    const std::string problems = Bake();
    EXPECT_NE(problems.find(head), std::string::npos) << problems;
    EXPECT_NE(problems.find(c.piece), std::string::npos) << problems;
    EXPECT_FALSE(self->IsAlive());
  }
  // Checked over all cases, with inactive objects included: a template that lacks a piece must not
  // leave a part behind.
  EXPECT_TRUE(root->GetComponentsInChildren<game::Conveyor>(true).empty());
  EXPECT_TRUE(root->GetComponentsInChildren<Trampoline>(true).empty());
}

// --- from a level file, as the level tool bakes ---

TEST_F(ConveyorRoadblockTrampolineTest, TheThreeBakeFromALevelFile) {
  engine::Engine tool;
  tool.RequestQuit();
  // The speed of 30 lies above the limit of 20, and the items' names differ from the baked ones,
  // so the checks below can tell baked values from copied ones.
  const std::string text =
      R"({"format": 1, "name": "040_v01", "level": {"prefix": "conv"}, "items": [
    {"id": 4001, "type": "LevelConveyor", "name": "Belt", "template": "Prefabs/_Authoring/LevelConveyor",
     "settings": {"width": 3, "length": 8, "speed": 30}},
    {"id": 4002, "type": "LevelRoadblock", "name": "Block", "template": "Prefabs/_Authoring/LevelRoadblock",
     "offsetPosition": [0, 0, 8], "settings": {"size": 5}},
    {"id": 4003, "type": "LevelTrampoline", "name": "Pad", "template": "Prefabs/_Authoring/LevelTrampoline",
     "offsetPosition": [0, 0, 14], "offsetRotation": [-0.7071068, 0, 0, 0.7071068], "settings": {"force": 12}}
  ]})";
  LevelFile::ReadResult read = LevelFile::Read(text, "conv.level.json");
  ASSERT_TRUE(read.document) << read.error;
  const LevelBakeOutput output = LevelBaker::Bake(*read.document);
  // errors[0] is read only when the assertion fails, since gtest evaluates the streamed message
  // only then; with ok() true the list may be empty.
  ASSERT_TRUE(output.ok()) << output.errors[0];
  const nlohmann::ordered_json& parts = output.description["parts"];
  // value() falls back to 0 when the key is absent, so a part that wasn't baked shows up as a
  // count mismatch and not as an exception.
  EXPECT_EQ(parts.value("Conveyor", 0), 1);
  EXPECT_EQ(parts.value("Trampoline", 0), 1);
  EXPECT_EQ(parts.value("SoundEmitter", 0), 1);
  const std::string& baked = output.templateText;
  // The quotes are part of the search, so "Conveyor" must be a complete string and is not found
  // inside a longer name.
  for (const char* name :
       {"\"Conveyor\"", "\"Roadblock 4002\"", "\"Trampoline\"", "\"LowCollision\""}) {
    EXPECT_NE(baked.find(name), std::string::npos) << name;
  }
  EXPECT_EQ(baked.find("LevelConveyor"), std::string::npos) << "no authoring item is left";
  EXPECT_EQ(baked.find("\"LevelObject\""), std::string::npos);
  std::vector<double> speeds;
  // A std::function, because the lambda has to call itself by name. It gathers each numeric
  // "speed" at any depth, in objects and arrays alike, without noting which component owns it.
  const std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& node) {
    if (node.is_object() && node.contains("speed") && node["speed"].is_number()) {
      speeds.push_back(node["speed"].get<double>());
    }
    if (node.is_structured()) {
      for (const auto& child : node) collect(child);
    }
  };
  collect(nlohmann::json::parse(baked));
  // An exact comparison works here because 20 has an exact binary representation.
  EXPECT_NE(std::find(speeds.begin(), speeds.end(), 20.0), speeds.end()) << "clamped";
}

// Placed without their templates: nothing to fit or bake, and the tool is told which piece.
TEST_F(ConveyorRoadblockTrampolineTest, ItemsWithoutTheirTemplatesDoNotBake) {
  engine::Engine tool;
  tool.RequestQuit();
  struct Case {
    std::string type;
    std::string error;
  };
  // The conveyor lacks both meshes here, but only the step is named, as the check stops at the
  // first one missing. Its error says Conveyor4001 and not Bare, so the item takes its own name
  // even without a template.
  const Case cases[] = {
      {"LevelConveyor",
       "[LevelConveyor] 'Conveyor4001': the template has no source mesh originalMeshVisualStep"},
      {"LevelRoadblock",
       "[LevelRoadblock] 'Bare': the template has no source mesh originalMeshSerialized"},
      {"LevelTrampoline", "[LevelTrampoline] 'Bare': the template has no level object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const std::string text = R"({"format": 1, "name": "041_v01", "level": {"prefix": "conv"},
      "items": [{"id": 4001, "type": ")" +
                             c.type + R"(", "name": "Bare"}]})";
    LevelFile::ReadResult read = LevelFile::Read(text, "bare.level.json");
    ASSERT_TRUE(read.document) << read.error;
    const LevelBakeOutput output = LevelBaker::Bake(*read.document);
    // Exactly one error per item; the assertion also guards the access to errors[0] below.
    ASSERT_EQ(output.errors.size(), 1u);
    EXPECT_NE(output.errors[0].find(c.error), std::string::npos) << output.errors[0];
  }
}

}  // namespace
}  // namespace game::testing
