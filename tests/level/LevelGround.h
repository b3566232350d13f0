#pragma once

// The running surface of a loaded level, for the content checks that lay levels and sections out.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/MathTypes.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "src/foundation/Layers.h"
#include "src/level/Level.h"

namespace game::testing {

// The tops of the terrain: every upward face of a static ground mesh, sampled on a grid. The
// authoring placeholders at the ends are left out: every loader destroys them.
inline std::vector<engine::Vector3> SampleGround(const Level& level, float step = 1.0f) {
  std::vector<engine::Vector3> points;
  const engine::Matrix4x4 toLevel = glm::inverse(level.GetTransform()->GetLocalToWorldMatrix());
  auto placeholder = [&](const engine::Transform* t) {
    for (const engine::GameObject* dummy :
         {level.platformStart.Get(), level.platformFinish.Get()}) {
      if (dummy && t->IsChildOf(dummy->GetTransform())) return true;
    }
    return false;
  };
  for (const engine::MeshFilter* filter :
       level.GetGameObject()->GetComponentsInChildren<engine::MeshFilter>(true)) {
    // The ground, and the pipes the course runs through.
    const engine::GameObject* object = filter->GetGameObject();
    if (object->GetLayer() != Layers::TerrainStatic && !object->CompareTag("Pipe")) continue;
    if (placeholder(filter->GetGameObject()->GetTransform())) continue;
    const auto& mesh = filter->GetSharedMesh();
    if (!mesh) continue;
    const engine::Matrix4x4 m =
        toLevel * filter->GetGameObject()->GetTransform()->GetLocalToWorldMatrix();
    const auto& vertices = mesh->GetVertices();
    for (int sub = 0; sub < mesh->GetSubMeshCount(); ++sub) {
      const std::vector<uint32_t> indices = mesh->GetIndices(sub, true);
      for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const engine::Vector3 a = m * engine::Vector4(vertices[indices[i]], 1);
        const engine::Vector3 b = m * engine::Vector4(vertices[indices[i + 1]], 1);
        const engine::Vector3 c = m * engine::Vector4(vertices[indices[i + 2]], 1);
        const engine::Vector3 normal = glm::cross(b - a, c - a);
        if (glm::length(normal) < 1e-6f || glm::normalize(normal).y < 0.3f) continue;
        const float longest =
            std::max({glm::length(b - a), glm::length(c - a), glm::length(c - b)});
        const int steps = std::max(1, static_cast<int>(std::ceil(longest / step)));
        for (int u = 0; u <= steps; ++u) {
          for (int v = 0; u + v <= steps; ++v) {
            const float fu = static_cast<float>(u) / steps;
            const float fv = static_cast<float>(v) / steps;
            points.push_back(a + (b - a) * fu + (c - a) * fv);
          }
        }
      }
    }
  }
  return points;
}

}  // namespace game::testing
