// The pipe item in the level tools' pass: a new pipe's meshes and name, chaining (the texture
// continued from the parent's end, the direction flag following the parent's unlike terrain),
// pipes that do not chain, the end and top surfaces with a sideways backbone, the shrink flags,
// an invalid backbone, and the bake into a runtime Pipe.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/base/Text.h"
#include "engine/resources/Resources.h"
#include "src/authoring/LevelPipe.h"
#include "src/authoring/LevelTerrain.h"
#include "src/authoring/SelectParent.h"
#include "src/authoring/WaveType.h"
#include "src/foundation/Layers.h"
#include "src/level/Pipe.h"
#include "tests/authoring/ItemScene.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Quat;
using engine::Space;
using engine::Vector2;
using engine::Vector3;

class LevelPipeTest : public ItemScene {};

TEST_F(LevelPipeTest, ANewPipeIsATubeAlongTheDefaultBackbone) {
  BeginAuthoring();
  auto* pipe = Make<LevelPipe>();
  EXPECT_EQ(pipe->GetName(), "Pipe " + engine::Text::ToString(pipe->instanceId));
  EXPECT_EQ(pipe->type, LevelItem::ItemType::pipe);
  ASSERT_EQ(pipe->colliderNodes.size(), 5u) << "frames at 0, 1, 2, 3 and 4 m";
  // Eight points round, a ninth closing the ring; the collider's loop adds a quad per row.
  EXPECT_EQ(pipe->meshStats, (MeshStats{45, 192}));
  EXPECT_EQ(pipe->colliderStats, (MeshStats{45, 216}));
  EXPECT_EQ(pipe->GetSurfacesCount(), 3);

  GameObject* object = pipe->levelObject();
  EXPECT_EQ(object->GetLayer(), Layers::Obstacle);
  EXPECT_NE(object->GetComponent<SelectParent>(), nullptr);
  const auto* renderer = object->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->GetSharedMaterials().size(), 1u) << "one slot for the theme's pipe look";
  EXPECT_TRUE(renderer->castShadows);
  EXPECT_TRUE(renderer->receiveShadows);
  const auto* collider = object->GetComponent<engine::MeshCollider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_EQ(collider->GetSharedMesh(), pipe->meshForCollider);
  EXPECT_EQ(collider->GetSharedMesh()->GetName(), pipe->GetName() + "_collider");
  EXPECT_EQ(object->GetComponent<engine::MeshFilter>()->GetSharedMesh()->GetName(),
            pipe->GetName());
  EXPECT_EQ(collider->GetSharedMaterial(),
            engine::Resources::LoadPhysicsMaterial("PhysicsMaterials/Pipe"));

  pipe->GetGameObject()->SetName("error: kinked");
  pipe->Refresh();
  EXPECT_EQ(pipe->GetName(), "error: kinked");
}

TEST_F(LevelPipeTest, PipesChainAndPassTheirDirectionOn) {
  BeginAuthoring();
  auto* first = Make<LevelPipe>();
  ASSERT_NE(first->GetSurfaceSlice(1), nullptr);

  // On the end by its start: the texture runs straight on.
  auto* onward = Hang<LevelPipe>(first, 1, 0);
  EXPECT_FALSE(onward->terrainInversConnect);
  EXPECT_TRUE(SameV(onward->GetSurfaceSlice(0), first->GetSurfaceSlice(1)));

  // By its own end on the parent's start: worked from its end backwards, flag turned.
  auto* behind = Hang<LevelPipe>(first, 0, 1);
  EXPECT_TRUE(behind->terrainInversConnect);
  EXPECT_TRUE(SameV(behind->GetSurfaceSlice(1), first->GetSurfaceSlice(0)));
  // Both run the same way in the world, so v keeps growing the same way.
  EXPECT_EQ(behind->GetSurfaceSlice(1)->GetEdge(0).textureDirection,
            first->GetSurfaceSlice(0)->GetEdge(0).textureDirection);
  EXPECT_FALSE(StartsFresh(behind->GetSurfaceSlice(0))) << "v runs on to its start";

  // Hanging each piece on its parent's start: a pipe's flag alternates along the chain, a
  // terrain's stays set.
  auto* second = Hang<LevelPipe>(first, 0, 0);
  auto* third = Hang<LevelPipe>(second, 0, 0);
  EXPECT_TRUE(second->terrainInversConnect);
  EXPECT_FALSE(third->terrainInversConnect);
  auto* ground = Make<LevelTerrain>();
  auto* groundSecond = Hang<LevelTerrain>(ground, 0, 0);
  auto* groundThird = Hang<LevelTerrain>(groundSecond, 0, 0);
  EXPECT_TRUE(groundSecond->terrainInversConnect);
  EXPECT_TRUE(groundThird->terrainInversConnect);
}

TEST_F(LevelPipeTest, WhatDoesNotChain) {
  BeginAuthoring();
  auto* first = Make<LevelPipe>();
  first->terrainInversConnect = true;
  auto* ground = Make<LevelTerrain>();
  struct Case {
    const char* what;
    LevelItem* parent;
    int pivot;
    Vector3 offset;
  };
  const std::vector<Case> cases = {
      {"on a terrain", ground, 0, {0, 0, 0}},
      {"stepped up", first, 0, {0, 0.1f, 0}},
      {"a gap along", first, 0, {0, 0, 0.11f}},  // 4.1 - 4 in floats is just short of 0.1
      {"by its top", first, 2, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* pipe = Hang<LevelPipe>(c.parent, 1, c.pivot, c.offset);
    EXPECT_FALSE(pipe->terrainInversConnect);
    EXPECT_TRUE(StartsFresh(pipe->GetSurfaceSlice(0)));
  }
}

TEST_F(LevelPipeTest, EndsArePointsAndTheTubeStaysCentred) {
  BeginAuthoring();
  auto* pipe = Make<LevelPipe>();
  struct Case {
    const char* what;
    HorizontalAlign align;
    int surface;
    Vector2 at;
    Vector3 position;
  };
  const std::vector<Case> cases = {
      {"start", HorizontalAlign::Center, 0, {0.5f, 0.5f}, {0, 0, 0}},
      {"start, any point", HorizontalAlign::Center, 0, {0, 1}, {0, 0, 0}},
      {"end", HorizontalAlign::Center, 1, {0, 1}, {0, 0, 4}},
      {"start, backbone on the right", HorizontalAlign::Right, 0, {0.5f, 0.5f}, {-2, 0, 0}},
      {"end, backbone on the right", HorizontalAlign::Right, 1, {0.5f, 0.5f}, {-2, 0, 4}},
      {"along the middle, backbone on the left",
       HorizontalAlign::Left,
       2,
       {0.5f, 0.25f},
       {2, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pipe->backboneHAlign = c.align;
    pipe->Refresh();
    EXPECT_TRUE(Near(pipe->GetSurfacePoint(c.surface, c.at, Space::Self).position, c.position));
    const engine::Bounds bounds = pipe->meshForRenderer->GetBounds();
    EXPECT_NEAR(bounds.Min().x, -2.0f, 1e-4f) << "the tube keeps its axis on the backbone";
    EXPECT_NEAR(bounds.Max().x, 2.0f, 1e-4f);
  }
  EXPECT_TRUE(
      Same(pipe->GetSurfacePoint(1, {0.5f, 0.5f}, Space::Self).rotation, LevelItem::R180()));
}

TEST_F(LevelPipeTest, ShrinkFlagsAskForFramesAndLids) {
  BeginAuthoring();
  auto* pipe = Make<LevelPipe>();
  // Frames 4 m apart: the extra frame 1 m from an end shows in the counts.
  pipe->meshLengthRezolution = 4;
  struct Case {
    const char* what;
    bool rearMarginLeft;
    bool rearBottom;
    MeshStats renderer;
    MeshStats collider;
  };
  const std::vector<Case> cases = {
      {"none", false, false, {18, 48}, {18, 54}},
      {"a margin: an extra frame, renderer only", true, false, {27, 96}, {18, 54}},
      {"the bottom: the frame and a lid, both meshes", false, true, {51, 120}, {51, 132}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pipe->meshShrinkRearMarginLeft = c.rearMarginLeft;
    pipe->meshShrinkRearBottom = c.rearBottom;
    pipe->Refresh();
    EXPECT_EQ(pipe->meshStats, c.renderer);
    EXPECT_EQ(pipe->colliderStats, c.collider);
  }
}

TEST_F(LevelPipeTest, AnInvalidBackboneCancelsTheRefresh) {
  BeginAuthoring();
  auto* pipe = Make<LevelPipe>();
  const MeshStats stats = pipe->meshStats;
  pipe->colliderLengthRezolution = 0.5f;
  pipe->backbone->SetYWave(WaveType::CircleSin);  // a circle needs its partner axis
  LogCapture log;
  pipe->Refresh();
  const std::string line =
      "LevelPipe->RefreshShape:  Canceled! Backbone not valid for '" + pipe->GetName() + "'";
  EXPECT_TRUE(log.Contains(LogLevel::Warning, line)) << line;
  EXPECT_TRUE(pipe->editorWarningInvalidBackbone);
  EXPECT_EQ(pipe->meshStats, stats);
  EXPECT_EQ(pipe->colliderLengthRezolution, 0.5f) << "nothing copied over a cancelled refresh";
  EXPECT_EQ(pipe->meshForRenderer->GetVertexCount(), stats.vertices);

  pipe->backbone->SetYWave(WaveType::Zero);
  pipe->Refresh();
  EXPECT_FALSE(pipe->editorWarningInvalidBackbone);
  EXPECT_EQ(pipe->colliderLengthRezolution, pipe->meshLengthRezolution);

  // A pipe whose backbone was never valid has nothing to ship: the bake's report says so.
  GameObject* object = GameObject::Create("broken");
  object->SetActive(false);
  object->GetTransform()->SetParent(root->GetTransform());
  auto* broken = object->AddComponent<LevelPipe>();
  broken->backbone.emplace();
  broken->backbone->SetYWave(WaveType::CircleSin);
  object->SetActive(true);  // created now, as a loaded level's items are
  ASSERT_TRUE(broken->editorWarningInvalidBackbone);
  EXPECT_EQ(broken->meshStats.vertices, 0);
  const std::string name = broken->GetName();
  LogCapture bake;
  broken->PrepareForGame();
  EXPECT_TRUE(bake.Contains(
      LogLevel::Warning, "LevelPipe: '" + name + "' has no shape: its backbone was never valid"));
}

TEST_F(LevelPipeTest, TheBakeLeavesATaggedPipeUnderTheRoot) {
  BeginAuthoring();
  for (const std::string tag : {"", "BonusPortalPlatform", "HardcoreSection"}) {
    SCOPED_TRACE(tag);
    auto* item = Make<LevelPipe>();
    if (!tag.empty()) item->GetGameObject()->SetTag(tag);
    GameObject* object = item->levelObject();
    GameObject* itemObject = item->GetGameObject();
    const auto mesh = item->meshForRenderer;
    item->PrepareForGame();
    EXPECT_FALSE(itemObject->IsAlive());
    ASSERT_TRUE(object->IsAlive());
    EXPECT_EQ(object->GetName(), "Pipe");
    EXPECT_EQ(object->GetTag(), "Pipe") << "the ball rolls through what is tagged so";
    EXPECT_EQ(object->GetLayer(), Layers::Obstacle);
    EXPECT_TRUE(object->IsStatic());
    EXPECT_EQ(object->GetTransform()->GetParent(), root->GetTransform());
    EXPECT_EQ(object->GetComponent<engine::MeshFilter>()->GetSharedMesh(), mesh);
    const auto* part = object->GetComponent<Pipe>();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->level.Get(), level);
    EXPECT_EQ(part->theRenderer.Get(), object->GetComponent<engine::MeshRenderer>());
    const bool platform = tag == "BonusPortalPlatform";
    const bool entry = tag == "HardcoreSection";
    EXPECT_EQ(!level->bonusLevelPortalPlatform.empty() &&
                  level->bonusLevelPortalPlatform.back().Get() == object,
              platform);
    EXPECT_EQ(
        !level->hardcoreSectionEntry.empty() && level->hardcoreSectionEntry.back().Get() == object,
        entry);
  }
}

}  // namespace
}  // namespace game::testing
