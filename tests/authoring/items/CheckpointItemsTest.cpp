// Checkpoints and spawnpoints: the second-style gate's fitting and bake, the names, and the
// root's numbering of the example course in levels/examples/markers-demo.level.json.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SourceDir.h"
#include "engine/base/LogCapture.h"
#include "engine/effects/EffectComponents.h"
#include "engine/math/Quat.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "src/authoring/AuthoringComponents.h"
#include "src/authoring/LevelController.h"
#include "src/authoring/LevelFile.h"
#include "src/authoring/items/LevelCheckpoint.h"
#include "src/authoring/items/LevelCheckpointV2.h"
#include "src/authoring/items/LevelSpawnpoint.h"
#include "src/foundation/Layers.h"
#include "src/foundation/Single.h"
#include "src/level/Level.h"
#include "src/level/LevelComponents.h"
#include "tests/authoring/ItemScene.h"

namespace game {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;

// Puts every vertex on the x axis, because the gate's fitting is checked by x alone. Sub-mesh s
// uses vertices 3s to 3s + 2, so xs needs three entries per sub-mesh: six values with subMeshes 2
// give the triangles 0-2 and 3-5. No uvs are set here.
std::shared_ptr<engine::Mesh> Triangle(const std::vector<float>& xs, int subMeshes) {
  auto mesh = std::make_shared<engine::Mesh>("source");
  std::vector<Vector3> vertices;
  for (float x : xs) vertices.emplace_back(x, 0, 0);
  mesh->SetVertices(vertices);
  mesh->SetSubMeshCount(subMeshes);
  for (int s = 0; s < subMeshes; ++s) {
    const auto b = static_cast<uint32_t>(3 * s);
    mesh->SetTriangles(std::vector<uint32_t>{b, b + 1, b + 2}, s);
  }
  return mesh;
}

std::vector<Vector2> Uvs(const engine::Mesh& mesh) {
  std::vector<Vector2> uvs;
  mesh.GetUVs(0, uvs);
  return uvs;
}

// Tests build a gate by hand with Gate and then call Refresh themselves. The log member is built
// before the constructor's body runs, so errors logged by BeginAuthoring count as well.
class CheckpointItemsTest : public testing::ItemScene {
 protected:
  CheckpointItemsTest() { BeginAuthoring(); }

  static GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* child = GameObject::Create(name);
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
  }

  // Set up before its creation hook, as an instance of its template would be.
  LevelCheckpointV2* Gate(float size, bool isSpawnpoint) {
    GameObject* go = GameObject::Create("Gate");
    go->SetActive(false);
    go->GetTransform()->SetParent(root->GetTransform());
    auto* item = go->AddComponent<LevelCheckpointV2>();
    item->size = size;
    item->isSpawnpoint = isSpawnpoint;
    GameObject* object = Child(item->GetGameObject(), "CheckpointV2");
    auto* part = object->AddComponent<CheckpointV2>();
    for (auto* body : {&part->bobyMiddle, &part->bobyEndLeft, &part->bobyEndRight}) {
      *body = Child(object, "Body");
      (*body)->AddComponent<engine::MeshFilter>();
    }
    part->bobySpawnpoint = Child(object, "Pad");
    part->triggerCollider = Child(object, "Trigger")->AddComponent<engine::BoxCollider>();
    // Sets the arrow apart from the gate's own origin, so a spawnpoint recorded from the arrow
    // can't be mistaken for the gate's position.
    Child(object, "Arrow")->GetTransform()->SetLocalPosition(Vector3(0, 0.5f, 1));
    // The vertices at -0.3 and 2 lie at unequal distances from the centre, yet each must land on
    // an edge; the one at 0 shows which half the centre belongs to.
    item->originalMeshMiddle = Triangle({0, -0.3f, 2}, 1);
    // Both sub-meshes hold the same x values, so a difference between vertices 0-2 and 3-5 after
    // the fit comes from the sub-mesh alone.
    item->originalMeshSide = Triangle({0, -0.2f, 0.1f, 0, -0.2f, 0.1f}, 2);
    // Activating the object lets the creation hook run, so the part, its pieces and both source
    // meshes have to be in place above this line.
    go->SetActive(true);
    return item;
  }

  engine::LogCapture log;
};

TEST_F(CheckpointItemsTest, SecondStyleGateFitsItsWidth) {
  struct Case {
    float size;
    float h;
  };
  // h is (size - 0.82) / 2: 5 gives 2.09 and 8 gives 3.59. At 0.82 it is 0, so both end pieces sit
  // in the centre and the middle mesh shrinks to x = 0.
  for (const Case& c : {Case{5, 2.09f}, Case{0.82f, 0}, Case{8, 3.59f}}) {
    SCOPED_TRACE(c.size);
    LevelCheckpointV2* gate = Gate(c.size, true);
    gate->Refresh();
    CheckpointV2* part = gate->checkpointV2();
    EXPECT_TRUE(Near(part->bobyEndLeft->GetTransform()->GetLocalPosition(), Vector3(-c.h, 0, 0)));
    EXPECT_TRUE(Near(part->bobyEndRight->GetTransform()->GetLocalPosition(), Vector3(c.h, 0, 0)));
    // The trigger takes the full size, 5 in the first case, while the end pieces are only 2 * 2.09
    // = 4.18 apart.
    EXPECT_TRUE(
        Near(part->triggerCollider->GetTransform()->GetLocalScale(), Vector3(c.size, 1, 1)));
    const GateMeshes& meshes = gate->generatedMeshes();
    const std::vector<Vector2> middleUv = Uvs(*meshes.middle);
    // A vertex at 0 counts as the right half: 0 and 2 go to +h and -0.3 goes to -h, whatever their
    // source distance. The u is twice the new x, so size 5 gives 4.18 and -4.18.
    const float signs[] = {1, -1, 1};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(meshes.middle->GetVertices()[i].x, signs[i] * c.h, 1e-5f);
      EXPECT_NEAR(middleUv[i].x, 2 * signs[i] * c.h, 1e-5f);
    }
    // The side pieces tile the other way round from the finish platform's.
    const std::vector<Vector2> left = Uvs(*meshes.left);
    const std::vector<Vector2> right = Uvs(*meshes.right);
    const float sideXs[] = {0, -0.2f, 0.1f};
    // Only sub-mesh 1, vertices 3 to 5, is tiled, with opposite signs on the two sides. For size 5
    // and source x -0.2 the left piece gets 2 * (-0.2 - 2.09) = -4.58 and the right one 4.58.
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(left[i + 3].x, 2 * (sideXs[i] - c.h), 1e-5f);
      EXPECT_NEAR(right[i + 3].x, 2 * (c.h - sideXs[i]), 1e-5f);
      EXPECT_FLOAT_EQ(left[i].x, 0) << "sub-mesh 0 untouched";
    }
    EXPECT_EQ(meshes.middle->GetName(), "CP 0 V2_middle");
    engine::DestroyImmediate(gate->GetGameObject());
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// With isSpawnpoint off, the pad and arrow are hidden, but the bake still writes the arrow's
// position into the part. A filled spawnpoint therefore doesn't mean that the gate is one;
// isSpawnpoint tells that.
TEST_F(CheckpointItemsTest, GateThatIsNoSpawnpointHidesItsPadYetRecordsTheArrow) {
  LevelCheckpointV2* gate = Gate(5, false);
  gate->checkpointNumber = 4;
  gate->Refresh();
  CheckpointV2* part = gate->checkpointV2();
  GameObject* arrow = gate->arrow();
  EXPECT_FALSE(part->bobySpawnpoint->IsActiveSelf());
  EXPECT_FALSE(arrow->IsActiveSelf());
  // Read before the bake, which removes the arrow from the level object.
  const Vector3 arrowPosition = arrow->GetTransform()->GetPosition();
  GameObject* object = gate->levelObject();
  // The bake destroys the item, so the raw gate pointer is of no use afterwards; the Ref turns
  // false instead.
  const engine::Ref<LevelItem> gateRef(gate);

  engine::Application::SetAuthoringMode(false);
  EXPECT_EQ(LevelController::parentLevel()->PrepareForGame(), "");
  EXPECT_EQ(object->GetName(), "CheckpointV2");
  // The level object outlives its item: it moves up to the root and carries its own name, not the
  // item's numbered one.
  EXPECT_EQ(object->GetTransform()->GetParent(), root->GetTransform());
  EXPECT_EQ(part->GetLevel(), level);
  EXPECT_EQ(part->checkpointNumber, 4);
  EXPECT_FALSE(part->isSpawnpoint);
  EXPECT_TRUE(Near(part->spawnpoint.position, arrowPosition));
  EXPECT_EQ(object->GetTransform()->Find("Arrow"), nullptr);
  ASSERT_EQ(level->checkpointsV2.size(), 1u);
  EXPECT_EQ(level->checkpointsV2[0].Get(), part);
  EXPECT_FALSE(gateRef) << "the item is gone";
}

TEST_F(CheckpointItemsTest, GateWithoutItsArrowOrSourceMeshIsReported) {
  LevelCheckpointV2* gate = Gate(5, true);
  engine::DestroyImmediate(gate->arrow());
  gate->Refresh();
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "[LevelCheckpointV2] 'CP 0 V2': the template has no "
                           "child \"Arrow\" of the level object; no preview"));
  // Both gates are called CP 0 V2, so the log is emptied to make sure the next message comes from
  // the second one.
  log.Clear();
  LevelCheckpointV2* bare = Gate(5, true);
  bare->originalMeshSide.reset();
  bare->Refresh();
  EXPECT_EQ(bare->levelObject(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "CP 0 V2  LevelObject not created"));
}

TEST_F(CheckpointItemsTest, NamesCarryTheNumberWithItsSign) {
  struct Case {
    int number;
    const char* checkpoint;
    const char* checkpointV2;
    const char* spawnpoint;
  };
  const Case cases[] = {{12, "CP 12", "CP 12 V2", "SP 12"},
                        {-1, "CP -1", "CP -1 V2", "SP -1"},
                        {0, "CP 0", "CP 0 V2", "SP 0"}};
  // No Refresh is called here, so each setter has to bring the name up to date itself. Numbers
  // appear unpadded, and 0 and negative ones are accepted.
  for (const Case& c : cases) {
    auto* checkpoint = Make<LevelCheckpoint>();
    auto* checkpointV2 = Make<LevelCheckpointV2>();
    auto* spawnpoint = Make<LevelSpawnpoint>();
    checkpoint->SetCheckpointNumber(c.number);
    checkpointV2->SetCheckpointNumber(c.number);
    spawnpoint->SetSpawnpointNumber(c.number);
    EXPECT_EQ(checkpoint->GetName(), c.checkpoint);
    EXPECT_EQ(checkpointV2->GetName(), c.checkpointV2);
    EXPECT_EQ(spawnpoint->GetName(), c.spawnpoint);
  }
}

// The demo course holds the numbering example: a first root item carrying a spawnpoint, a
// terrain piece (with a spawnpoint of its own) and a second-style checkpoint; a second root item
// carrying a first-style checkpoint and a spawnpoint.
TEST(CheckpointNumbering, TheRootNumbersTheDemoCourseInAnchorOrder) {
  // This test has no fixture, so it sets up the engine and the component types itself. The singles
  // are shared with other tests in the same program and are reset at both ends.
  Singles::ResetForTests();
  engine::Engine engine;
  engine::Resources::RegisterComponent<engine::MeshRenderer>();
  engine::Resources::RegisterComponent<engine::Light>();
  engine::Resources::RegisterComponent<engine::Camera>();
  engine::PhysicsComponents::Register();
  LevelComponents::Register();
  engine::EffectComponents::Register();
  AuthoringComponents::Register();
  Layers::RegisterNames();
  engine.RequestQuit();

  LevelFile::ReadResult read = LevelFile::ReadFile(std::string(VANTU_SOURCE_DIR) +
                                                   "/levels/examples/markers-demo.level.json");
  ASSERT_TRUE(read.document) << read.error;
  LevelFile::Loaded loaded = LevelFile::Build(*read.document);
  ASSERT_TRUE(loaded.controller) << loaded.error;
  std::map<int32_t, std::string> names;
  for (LevelItem* item :
       loaded.controller->GetGameObject()->GetComponentsInChildren<LevelItem>(true)) {
    names[item->instanceId] = item->GetName();
  }
  // Spawnpoints count from 1 to 3 across both root items, while each checkpoint style has its own
  // count, so CP 1 V2 and CP 1 both carry the number 1.
  const std::map<int32_t, std::string> expected = {
      {20, "SP 1"}, {21, "CP 1 V2"}, {22, "SP 2"}, {23, "CP 1"}, {24, "SP 3"}};
  // For an id the course lacks, names[id] inserts an empty string, so the check fails and shows
  // that id.
  for (const auto& [id, name] : expected) EXPECT_EQ(names[id], name) << "id " << id;
  LevelFile::End();
  Singles::ResetForTests();
}

}  // namespace
}  // namespace game
