#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/math/MathTypes.h"
#include "engine/mesh/Mesh.h"
#include "src/authoring/Backbone.h"
#include "src/authoring/Triangulation.h"
#include "src/authoring/WaveType.h"

namespace game::testing {

// Checks that hold for every generated mesh, whatever its shape.
class GeneratedMeshChecks {
 public:
  // Index count of each submesh.
  static std::vector<size_t> IndexCounts(const engine::Mesh& mesh) {
    std::vector<size_t> counts;
    for (int i = 0; i < mesh.GetSubMeshCount(); ++i) counts.push_back(mesh.GetTriangles(i).size());
    return counts;
  }

  // Triangles whose front (cross(b - a, c - a), the engine's winding) turns away from their
  // vertex normals. Zero-area triangles are skipped, and so are faces square to their normals'
  // sum (collider walls whose up and down normals cancel). Empty when every face shows outwards.
  static std::vector<std::string> FacesTurnedAway(const engine::Mesh& mesh) {
    std::vector<std::string> wrong;
    const auto& v = mesh.GetVertices();
    const auto& n = mesh.GetNormals();
    for (int s = 0; s < mesh.GetSubMeshCount(); ++s) {
      const std::vector<uint32_t> triangles = mesh.GetTriangles(s);
      for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        const engine::Vector3 face = glm::cross(v[b] - v[a], v[c] - v[a]);
        if (glm::dot(face, face) < 1e-10f) continue;
        if (glm::dot(face, n[a] + n[b] + n[c]) < -1e-6f) {
          wrong.push_back("submesh " + std::to_string(s) + " triangle " + std::to_string(i / 3));
        }
      }
    }
    return wrong;
  }

  // A backbone that turns 90 degrees left on a circle of radius 8 m while rolling up to 30 degrees
  // and widening from 4 m to 6 m: frames that turn, roll and swell.
  static Backbone TurningBackbone() {
    Backbone backbone;
    backbone.SetXWave(WaveType::CircleCos);
    backbone.SetZWave(WaveType::CircleSin);
    backbone.SetXScale(-16.0f);
    backbone.SetZScale(16.0f);
    backbone.SetArcDegrees(90.0f);
    backbone.SetTwistWave(WaveType::Linear);
    backbone.SetTwistScale(30.0f);
    backbone.SetWidthWave(WaveType::Linear);
    backbone.SetWidthScale(2.0f);
    return backbone;
  }

  // Runs generate(backbone) on what a backbone generator must refuse: a backbone of zero length,
  // and a subdividing triangulation with a width resolution of 0 or negativeRezolution. Each must
  // fail with a logged error naming the generator and the fault; expectKept() then checks that
  // the earlier output survived.
  template <typename Generator, typename Generate, typename ExpectKept>
  static void ExpectRefused(std::string_view generator, float negativeRezolution, Generate generate,
                            ExpectKept expectKept) {
    struct Case {
      const char* name;
      float zScale;
      Triangulation triangulation;
      float widthRezolution;
      const char* message;
    };
    const std::vector<Case> cases = {
        {"zero length", 0.0f, Triangulation::None, 1.0f, "no frames"},
        {"zigzag without resolution", 4.0f, Triangulation::ZigZag, 0.0f, "width resolution"},
        {"xcross with negative resolution", 4.0f, Triangulation::XCross, negativeRezolution,
         "width resolution"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Backbone broken;
      broken.SetZScale(c.zScale);
      Generator::triangulation = c.triangulation;
      Generator::widthRezolution = c.widthRezolution;
      engine::LogCapture log;
      EXPECT_FALSE(generate(broken));
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, generator));
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message));
      expectKept();
    }
  }

  static float MinY(const engine::Mesh& mesh) {
    float y = mesh.GetVertices().at(0).y;
    for (const auto& p : mesh.GetVertices()) y = std::min(y, p.y);
    return y;
  }
  static float MaxY(const engine::Mesh& mesh) {
    float y = mesh.GetVertices().at(0).y;
    for (const auto& p : mesh.GetVertices()) y = std::max(y, p.y);
    return y;
  }
};

}  // namespace game::testing
