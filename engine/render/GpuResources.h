#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/mesh/Mesh.h"
#include "engine/render/Gl.h"
#include "engine/resources/Texture2D.h"

namespace engine {

// GL copies of meshes and textures, uploaded on first use and again whenever the source changed.
// Entries unused for a few frames are freed, which also keeps a freed source's address from
// being mistaken for a new one.
class GpuResources {
 public:
  enum Attribute { POSITION, NORMAL, TANGENT, COLOR, UV0, UV1, UV2, ATTRIBUTE_COUNT };

  struct GpuMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    uint64_t changeCount = 0;
    int vertexCount = 0;
    size_t indexCount = 0;
    uint32_t attributes = 0;  // bit per Attribute present
    uint64_t lastUsed = 0;
  };

  GpuResources();
  ~GpuResources();
  GpuResources(const GpuResources&) = delete;
  GpuResources& operator=(const GpuResources&) = delete;

  // Binds the mesh's vertex array, with generic values for the channels it lacks.
  const GpuMesh& BindMesh(const Mesh& mesh);
  GLuint TextureOf(const std::shared_ptr<Texture2D>& texture);
  GLuint White() const { return white; }
  GLuint Clear() const { return clear; }
  GLuint DepthPlaceholder() const { return depthPlaceholder; }

  void EndFrame();

 private:
  struct GpuTexture {
    GLuint name = 0;
    std::weak_ptr<Texture2D> source;  // tells a new texture at a freed one's address apart
    uint64_t version = 0;
    int width = 0;
    int height = 0;
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;
    bool mipmaps = false;
    uint64_t lastUsed = 0;
  };

  void Upload(const Mesh& mesh, GpuMesh& gpu);
  static void Free(GpuMesh& gpu);

  std::unordered_map<const Mesh*, GpuMesh> meshes;
  std::unordered_map<const Texture2D*, GpuTexture> textures;
  GLuint white = 0;
  GLuint clear = 0;
  GLuint depthPlaceholder = 0;
  uint64_t frame = 1;
  uint64_t contextGeneration = 0;
};

}  // namespace engine
