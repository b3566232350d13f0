#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws the overlay mesh for its own camera only: game cameras see every layer by default and
// must not pick the overlay up as scenery.
class OverlayRenderer : public Renderer {
 public:
  static constexpr std::string_view TYPE_NAME = "OverlayRenderer";

  OverlayRenderer();

  Mesh& GetMesh() { return mesh; }
  void SetViewer(Camera* camera) { viewer = camera; }
  // Mesh units to world units.
  void SetScale(float value) { localToWorld = glm::scale(Matrix4x4(1.0f), Vector3(value)); }

  Bounds GetBounds() const override;
  void CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) override;

 private:
  Mesh mesh;
  Ref<Camera> viewer;
  Matrix4x4 localToWorld{1.0f};
};

}  // namespace engine
