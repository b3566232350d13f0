#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/mesh/Mesh.h"

namespace engine {
class RenderSystem;
class Texture2D;
}  // namespace engine

namespace vantu {

// A lit scene of generated meshes drawn once off-screen into a PNG: a quick look at what the
// generators make without opening the game.
class MeshPreview {
 public:
  MeshPreview();

  // Each sub-mesh gets its own colour (the last one repeats); a checker texture shows the uvs.
  void Add(engine::Mesh mesh, const engine::Vector3& position, float yawDegrees,
           const std::vector<engine::Color>& subMeshColors);
  // False (logged) when no GL context can be had or the image cannot be written.
  bool Render(const std::filesystem::path& path, const engine::Vector3& cameraPosition,
              const engine::Vector3& target, int width, int height);

 private:
  engine::Engine engine;
  std::shared_ptr<engine::Texture2D> checker;
};

}  // namespace vantu
