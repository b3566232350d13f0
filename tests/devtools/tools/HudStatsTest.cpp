// The statistics panel over a fixture scene: the whole text compared, with the interface's layer
// left out, statically batched meshes counted once, faces of the first sub-mesh only, inactive
// objects counted, colliders by kind and kinematic bodies; and the first count a second after
// the start, refreshed on request, with the label set.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/ProceduralMeshes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "src/devtools/tools/HudStats.h"

namespace game {
namespace {

using engine::GameObject;

// Builds a small scene of known size and compares the panel's counts and text with it. Fixture
// creates the objects and the panel, a frame lets them start, and then the test either collects at
// once or waits for the panel's own timed count. The panel sits on the layer it skips, so it never
// counts itself. The expected numbers depend on the fixture, so a change to one object means
// tracing the whole text again.
class HudStatsTest : public ::testing::Test {
 protected:
  GameObject* Shown(const std::string& name, std::shared_ptr<engine::Mesh> mesh, bool isStatic) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<engine::MeshRenderer>();
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    object->SetStatic(isStatic);
    return object;
  }
  void Fixture() {
    // A box of 24 vertices and 12 triangles with a second sub-mesh the faces never count.
    auto box = std::make_shared<engine::Mesh>(engine::ProceduralMeshes::Box());
    auto twoParts = std::make_shared<engine::Mesh>(engine::ProceduralMeshes::Box());
    // The second sub-mesh has to exist before triangles can be set at index 1. Its one triangle
    // would make the faces 13 if it were counted.
    twoParts->SetSubMeshCount(2);
    const uint32_t extra[] = {0, 1, 2};
    twoParts->SetTriangles(extra, 1);
    GameObject* a = Shown("A", twoParts, false);
    a->AddComponent<engine::BoxCollider>();
    a->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    GameObject* child = GameObject::Create("Child");
    child->GetTransform()->SetParent(a->GetTransform(), false);
    child->AddComponent<engine::CapsuleCollider>();
    child->AddComponent<engine::Rigidbody>();
    // The inactive object still counts in full: it is the one inactive object, and its collider is
    // the one sphere in the text.
    GameObject* asleep = GameObject::Create("Asleep");
    asleep->AddComponent<engine::SphereCollider>();
    asleep->SetActive(false);
    // Of the statically batched meshes only the first one visited counts its vertices.
    auto sphere = std::make_shared<engine::Mesh>(engine::ProceduralMeshes::Sphere());
    // The order decides the result: the box comes first, so Static Vertices is 24, and the sphere
    // adds nothing.
    Shown("Static1", box, true);
    Shown("Static2", sphere, true);
    GameObject* hud = GameObject::Create("Hud");
    hud->SetLayer(HudStats::SKIPPED_LAYER);
    // This second box collider is there to be left out; the text must still say one box.
    hud->AddComponent<engine::BoxCollider>();
    stats = hud->AddComponent<HudStats>();
    stats->label = hud->AddComponent<engine::Label>();
  }

  engine::Engine engine;
  HudStats* stats = nullptr;
};

TEST_F(HudStatsTest, TheTextOfAFixtureSceneWhole) {
  Fixture();
  engine.RunFrame();
  // The capture starts after the frame, so the object list found in it comes from the CollectStats
  // call below.
  engine::LogCapture log;
  stats->CollectStats();
  // Three objects have renderers, but Vertices and Faces hold only A's 24 and 12; the two static
  // ones go to the Static Vertices line.
  EXPECT_EQ(stats->StringStats(),
            " Objects: 5"
            "\n      active: 4"
            "\n             static: 2"
            "\n    inactive: 1"
            "\n"
            "\n Renderers: 3"
            "\n      Vertices: 24"
            "\n      Faces: 12"
            "\n      Static Vertices: 24"
            "\n"
            "\n Colliders: 3"
            "\n      Box: 1"
            "\n      Sphere: 1"
            "\n      Capsule: 1"
            "\n"
            "\n Rigidbobies: 2"
            "\n      Kinematic: 1"
            "\n      Non-Kinematic: 1");
  EXPECT_TRUE(log.Contains("counted objects: A, Child, Asleep, Static1, Static2, "));
  EXPECT_EQ(stats->label->GetText(), stats->StringStats());
}

TEST_F(HudStatsTest, AnEmptyCountLeavesOutTheOptionalLines) {
  GameObject* hud = GameObject::Create("Hud");
  hud->SetLayer(HudStats::SKIPPED_LAYER);
  stats = hud->AddComponent<HudStats>();
  engine.RunFrame();
  stats->CollectStats();
  // Static Vertices and the lines per collider kind vanish at zero, while the two kinematic lines
  // stay.
  EXPECT_EQ(stats->StringStats(),
            " Objects: 0\n      active: 0\n             static: 0\n    inactive: 0\n"
            "\n Renderers: 0\n      Vertices: 0\n      Faces: 0\n"
            "\n Colliders: 0\n"
            "\n Rigidbobies: 0\n      Kinematic: 0\n      Non-Kinematic: 0");
}

TEST_F(HudStatsTest, CountsASecondAfterItStartsAndAgainOnRequest) {
  Fixture();
  engine.RunFrame();
  EXPECT_EQ(stats->label->GetText(), "") << "not yet";
  // The loop ends as soon as the label has text; the limit of 70 frames, a little over a second at
  // 60 a second, keeps a missing count from hanging the test.
  for (int i = 0; i < 70 && stats->label->GetText().empty(); ++i) engine.RunFrame();
  EXPECT_EQ(stats->Count("total"), 5);
  GameObject::Create("Late");
  engine.RunFrame();
  EXPECT_EQ(stats->Count("total"), 5) << "only on request";
  // The request is a static flag that the next frame's count uses up by setting it back to false.
  // The total then rises to 6, the five from before plus Late.
  HudStats::refresh = true;
  engine.RunFrame();
  EXPECT_FALSE(HudStats::refresh);
  EXPECT_EQ(stats->Count("total"), 6);
}

}  // namespace
}  // namespace game
