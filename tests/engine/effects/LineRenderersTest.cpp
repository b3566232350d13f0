/*
 * Checks the strips and lines that the line, trail and debug renderers build for a camera, by
 * reading the draw items from CollectDrawItems instead of rendered pixels. The fixture supplies an
 * engine, a tilted camera and a shared check that a strip faces that camera with the right end
 * widths. Line points are set directly, while trail points and the ageing of debug lines need
 * Engine::RunFrame. The items vector is cleared before it is collected into again, because
 * collecting appends to it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/DebugDraw.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

class Strips : public ::testing::Test {
 protected:
  // Declared first, so the engine exists before the initialisers below create objects.
  Engine engine;
  GameObject* eye = GameObject::Create("camera");
  Camera* camera = eye->AddComponent<Camera>();

  void SetUp() override {
    // Off to one side and turned on two axes, so a strip lying in a fixed plane would not pass as
    // facing the camera by chance.
    eye->GetTransform()->SetPositionAndRotation(Vector3(2, 5, -10), Quat::Euler(15, -10, 0));
  }

  // Every triangle faces the camera and the strip is as wide as asked at each end.
  void ExpectFacingStrip(const DrawItem& item, float startWidth, float endWidth) {
    const Mesh& mesh = *item.mesh;
    const auto& v = mesh.GetVertices();
    const std::vector<uint32_t> t = mesh.GetTriangles(0);
    ASSERT_FALSE(t.empty());
    const Vector3 at = eye->GetTransform()->GetPosition();
    for (size_t i = 0; i < t.size(); i += 3) {
      // The cross product of two edges follows the winding order. A positive dot product with the
      // direction to the eye means the front of the triangle is towards the camera.
      const Vector3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
      if (glm::length(face) < 1e-9f) continue;  // a strip narrowing to nothing
      EXPECT_GT(glm::dot(face, at - v[t[i]]), 0);
    }
    // Each point of the line gives two neighbouring vertices, one per edge of the strip, so the
    // first and last pairs span its two ends.
    const size_t n = v.size();
    EXPECT_NEAR(glm::distance(v[0], v[1]), startWidth, 1e-4f);
    EXPECT_NEAR(glm::distance(v[n - 2], v[n - 1]), endWidth, 1e-4f);
  }
};

TEST_F(Strips, LineThroughItsPointsInWorldOrOwnSpace) {
  GameObject* go = GameObject::Create("ray");
  auto* line = go->AddComponent<LineRenderer>();
  // The move and the scale must not show in the first half of the test, where the points are taken
  // as world positions.
  go->GetTransform()->SetPosition(Vector3(0, 0, 5));
  go->GetTransform()->SetLocalScale(Vector3(2, 2, 2));
  line->SetPositionCount(3);
  line->SetPosition(0, Vector3(0, 0, 0));
  line->SetPosition(1, Vector3(1, 0, 0));
  line->SetPosition(2, Vector3(1, 1, 0));
  line->SetWidth(0.2f, 0.4f);
  line->startColor = Color::RED;
  line->endColor = Color::BLUE;

  std::vector<DrawItem> items;
  line->CollectDrawItems(*camera, items);
  ASSERT_EQ(items.size(), 1u);
  ExpectFacingStrip(items[0], 0.2f, 0.4f);
  const Mesh& mesh = *items[0].mesh;
  EXPECT_EQ(mesh.GetColors()[0], Color::RED);
  // The segments are both 1 long, so the second point, with vertices 2 and 3, lies at 0.5 between
  // red and blue.
  EXPECT_EQ(mesh.GetColors()[2], Color(0.5f, 0, 0.5f, 1));  // half-way along
  EXPECT_NEAR(
      glm::length((mesh.GetVertices()[4] + mesh.GetVertices()[5]) * 0.5f - Vector3(1, 1, 0)), 0,
      1e-5f);

  // The vertices still come out in world coordinates: (1, 1, 0) scaled by 2 and moved by (0, 0, 5)
  // is (2, 2, 5).
  line->useWorldSpace = false;  // the end point is set in the object's space
  items.clear();
  line->CollectDrawItems(*camera, items);
  EXPECT_NEAR(
      glm::length((items[0].mesh->GetVertices()[4] + items[0].mesh->GetVertices()[5]) * 0.5f -
                  Vector3(2, 2, 5)),
      0, 1e-5f);
  EXPECT_TRUE(line->GetBounds().Contains(Vector3(2, 2, 5)));

  // One point has no direction to draw along, so no item is added at all, not even one with an
  // empty mesh.
  line->SetPositionCount(1);
  items.clear();
  line->CollectDrawItems(*camera, items);
  EXPECT_TRUE(items.empty());

  LogCapture log;
  line->SetPosition(4, Vector3(1));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no point 4 of 1"));
}

TEST_F(Strips, TrailFollowsForgetsAndClears) {
  GameObject* go = GameObject::Create("hand");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->minVertexDistance = 0.1f;
  for (int i = 0; i < 20; ++i) {
    // One step of 0.06 is below the minimum distance of 0.1 and two steps, 0.12, are above it. The
    // 20 frames last 0.33 s, so no point has yet reached the age of 0.5 s.
    go->GetTransform()->Translate(Vector3(0.06f, 0, 0));  // a point every second frame
    engine.RunFrame();
  }
  EXPECT_EQ(trail->GetPositionCount(), 10);
  std::vector<DrawItem> items;
  trail->CollectDrawItems(*camera, items);
  ASSERT_EQ(items.size(), 1u);
  ExpectFacingStrip(items[0], trail->startWidth, trail->endWidth);
  EXPECT_EQ(items[0].mesh->GetColors().back().a, 0);

  // 40 frames last 0.67 s, longer than the trail's time, so the points of the first loop are gone
  // by the end.
  for (int i = 0; i < 40; ++i) {
    go->GetTransform()->Translate(Vector3(0.06f, 0, 0));
    engine.RunFrame();
  }
  // Half a second of points at one per 1/30 s.
  EXPECT_NEAR(trail->GetPositionCount(), 15, 1);

  trail->Clear();
  EXPECT_EQ(trail->GetPositionCount(), 0);
  items.clear();
  trail->CollectDrawItems(*camera, items);
  EXPECT_TRUE(items.empty());

  trail->emitting = false;
  // Each step is ten times the minimum distance, so the switch alone keeps points from being
  // added.
  for (int i = 0; i < 5; ++i) {
    go->GetTransform()->Translate(Vector3(1, 0, 0));
    engine.RunFrame();
  }
  EXPECT_EQ(trail->GetPositionCount(), 0);
}

TEST_F(Strips, DebugLinesShowForTheirTimeOnlyWhenSwitchedOn) {
  // A line drawn while the display is off is dropped, not kept for later: switching on below does
  // not bring it back.
  DebugDraw::DrawLine(Vector3(0), Vector3(1, 0, 0));
  EXPECT_EQ(DebugDraw::GetLineCount(), 0);
  DebugDraw::SetVisible(true);
  // Without a duration a line lasts for one drawn frame.
  DebugDraw::DrawLine(Vector3(0), Vector3(1, 0, 0), Color::RED);
  DebugDraw::DrawRay(Vector3(0), Vector3(0, 10, 0), Color::BLUE, 0.2f);
  EXPECT_EQ(DebugDraw::GetLineCount(), 2);
  engine.RunFrame();  // drawn this frame, both still there
  EXPECT_EQ(DebugDraw::GetLineCount(), 2);

  // The lines hang on an ordinary object with a Renderer, found here by its name.
  auto* holder = GameObject::Find("[DebugDraw]");
  ASSERT_NE(holder, nullptr);
  std::vector<DrawItem> items;
  holder->GetComponent<Renderer>()->CollectDrawItems(*camera, items);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].mesh->GetTopology(0), MeshTopology::Lines);
  // Two indices per line. Vertex 3 is the far end of the ray, its origin plus its direction.
  EXPECT_EQ(items[0].mesh->GetIndices(0).size(), 4u);
  EXPECT_EQ(items[0].mesh->GetVertices()[3], Vector3(0, 10, 0));

  engine.RunFrame();
  EXPECT_EQ(DebugDraw::GetLineCount(), 1);  // the one-frame line went
  for (int i = 0; i < 8; ++i) engine.RunFrame();
  EXPECT_EQ(DebugDraw::GetLineCount(), 1);  // 10 frames: 0.17 s
  for (int i = 0; i < 6; ++i) engine.RunFrame();
  EXPECT_EQ(DebugDraw::GetLineCount(), 0);  // 16 frames: 0.27 s

  // Five seconds are left on this line, yet switching off discards it at once.
  DebugDraw::DrawLine(Vector3(0), Vector3(1), Color::WHITE, 5);
  DebugDraw::SetVisible(false);
  EXPECT_EQ(DebugDraw::GetLineCount(), 0);
}

}  // namespace
}  // namespace engine
