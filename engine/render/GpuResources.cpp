/*
 * Keeps GL copies of meshes and textures in step with their CPU sources. BindMesh and TextureOf
 * look an entry up by the source's address, upload it when the recorded state differs from the
 * source, and stamp it with the current frame number. EndFrame frees entries whose stamp has grown
 * too old and then advances that number, so it has to run once per drawn frame, after the drawing.
 * Construction needs a current GL context, and the destructor deletes names only while that same
 * context is still current.
 */
#include "engine/render/GpuResources.h"

#include <cstring>
#include <vector>

#include "engine/render/GraphicsContext.h"

namespace engine {
namespace {

// An entry last used in frame 10 survives the EndFrame calls of frames 10 to 13 and is freed in
// that of frame 14, where 14 - 10 exceeds 3.
constexpr uint64_t KEEP_UNUSED_FRAMES = 3;

GLuint SolidTexture(const uint8_t rgba[4]) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // GL's default minifying filter reads mipmaps, and without them this one-level texture would be
  // incomplete and could not be sampled properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return name;
}

// Floats per vertex of each attribute as uploaded.
constexpr int COMPONENTS[GpuResources::ATTRIBUTE_COUNT] = {3, 3, 4, 4, 4, 4, 4};

}  // namespace

GpuResources::GpuResources() : contextGeneration(GraphicsContext::Generation()) {
  const uint8_t whitePixel[4] = {255, 255, 255, 255};
  const uint8_t clearPixel[4] = {0, 0, 0, 0};
  white = SolidTexture(whitePixel);
  clear = SolidTexture(clearPixel);
  // Shadow samplers must always see a depth texture, even with shadows off.
  glGenTextures(1, &depthPlaceholder);
  glBindTexture(GL_TEXTURE_2D, depthPlaceholder);
  // Depth 1 is the far end, and GL's default comparison is less-or-equal, so any reference up to 1
  // passes and reads as unshadowed.
  float one = 1.0f;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, 1, 1, 0, GL_DEPTH_COMPONENT, GL_FLOAT, &one);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindTexture(GL_TEXTURE_2D, 0);
}

GpuResources::~GpuResources() {
  // Once the context has ended or been replaced, these numbers may name objects of the new one, so
  // they are dropped without a delete call.
  if (!GraphicsContext::Owns(contextGeneration)) return;
  for (auto& [mesh, gpu] : meshes) Free(gpu);
  for (auto& [texture, gpu] : textures) glDeleteTextures(1, &gpu.name);
  glDeleteTextures(1, &white);
  glDeleteTextures(1, &clear);
  glDeleteTextures(1, &depthPlaceholder);
}

void GpuResources::Free(GpuMesh& gpu) {
  glDeleteVertexArrays(1, &gpu.vao);
  glDeleteBuffers(1, &gpu.vertexBuffer);
  glDeleteBuffers(1, &gpu.indexBuffer);
  // Zeroed names make a later BindMesh treat the entry as never uploaded.
  gpu = GpuMesh{};
}

// Leaves the vertex array bound and ready to draw. The returned reference points into the map and
// holds until EndFrame erases the entry; adding other meshes does not move it.
const GpuResources::GpuMesh& GpuResources::BindMesh(const Mesh& mesh) {
  GpuMesh& gpu = meshes[&mesh];
  // A new entry has vao 0 and so takes the upload path. The two sizes are compared besides the
  // change count, so a mesh of another size under the same key is uploaded again even if the
  // change counts agree.
  if (gpu.vao == 0 || gpu.changeCount != mesh.GetChangeCount() ||
      gpu.vertexCount != mesh.GetVertexCount() || gpu.indexCount != mesh.GetIndexBuffer().size()) {
    Upload(mesh, gpu);
  } else {
    glBindVertexArray(gpu.vao);
  }
  gpu.lastUsed = frame;
  // Generic attribute values are context state, so they are set again for every mesh.
  if (!(gpu.attributes & (1u << NORMAL))) glVertexAttrib3f(NORMAL, 0, 0, 0);
  if (!(gpu.attributes & (1u << TANGENT))) glVertexAttrib4f(TANGENT, 0, 0, 0, 0);
  // White, unlike the zeros of the other channels, leaves a colour unchanged when multiplied with
  // it.
  if (!(gpu.attributes & (1u << COLOR))) glVertexAttrib4f(COLOR, 1, 1, 1, 1);
  for (int uv = UV0; uv <= UV2; ++uv) {
    if (!(gpu.attributes & (1u << uv))) glVertexAttrib4f(static_cast<GLuint>(uv), 0, 0, 0, 0);
  }
  return gpu;
}

// Rebuilds the buffers from scratch, reusing the GL names if the entry has them, and leaves the
// vertex array bound just as BindMesh's other branch does.
void GpuResources::Upload(const Mesh& mesh, GpuMesh& gpu) {
  if (gpu.vao == 0) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
  }
  // Bound before anything else, because the attribute pointers and the index buffer binding below
  // are recorded in whichever vertex array is current.
  glBindVertexArray(gpu.vao);
  size_t n = static_cast<size_t>(mesh.GetVertexCount());

  // One buffer, one block per channel: channels come and go independently.
  std::vector<const float*> sources(ATTRIBUTE_COUNT, nullptr);
  // Holds the converted UVs until the end of the upload; `sources` points into these vectors, so
  // they must outlive the copy loop.
  std::vector<Vector4> uvs[3];
  sources[POSITION] = n ? &mesh.GetVertices()[0].x : nullptr;
  if (!mesh.GetNormals().empty()) sources[NORMAL] = &mesh.GetNormals()[0].x;
  if (!mesh.GetTangents().empty()) sources[TANGENT] = &mesh.GetTangents()[0].x;
  if (!mesh.GetColors().empty()) sources[COLOR] = &mesh.GetColors()[0].r;
  for (int channel = 0; channel < 3; ++channel) {
    if (mesh.GetUVDimension(channel) == 0) continue;
    mesh.GetUVs(channel, uvs[channel]);
    sources[UV0 + channel] = &uvs[channel][0].x;
  }
  // With 100 vertices that have positions, normals and UV0, the total is 100 * (3 + 3 + 4) * 4 =
  // 4000 bytes: positions at 0, normals at 1200, UV0 at 2400.
  size_t total = 0;
  for (int a = 0; a < ATTRIBUTE_COUNT; ++a) {
    if (sources[a]) total += n * static_cast<size_t>(COMPONENTS[a]) * sizeof(float);
  }
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  // Null data only reserves the storage; the loop below fills it block by block.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total), nullptr, GL_STATIC_DRAW);
  size_t offset = 0;
  gpu.attributes = 0;
  for (int a = 0; a < ATTRIBUTE_COUNT; ++a) {
    auto index = static_cast<GLuint>(a);
    if (!sources[a] || n == 0) {
      // The vertex array remembers an earlier upload, so a channel that has since vanished must be
      // switched off or it would go on reading at its old offset.
      glDisableVertexAttribArray(index);
      continue;
    }
    size_t bytes = n * static_cast<size_t>(COMPONENTS[a]) * sizeof(float);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes),
                    sources[a]);
    glEnableVertexAttribArray(index);
    // Stride 0 means tightly packed, and the last argument is a byte offset into the buffer bound
    // above, not a memory address.
    glVertexAttribPointer(index, COMPONENTS[a], GL_FLOAT, GL_FALSE, 0,
                          reinterpret_cast<const void*>(offset));
    offset += bytes;
    gpu.attributes |= 1u << a;
  }
  const auto& indices = mesh.GetIndexBuffer();
  // This binding is part of the vertex array, so binding the array alone is enough for later
  // indexed draws.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  gpu.changeCount = mesh.GetChangeCount();
  gpu.vertexCount = mesh.GetVertexCount();
  gpu.indexCount = indices.size();
}

// Returns the GL name for a non-null handle, uploading first if the pixels, size or sampling
// settings changed. An upload binds the texture on the active unit and a cache hit binds nothing,
// so callers bind the result themselves.
GLuint GpuResources::TextureOf(const std::shared_ptr<Texture2D>& handle) {
  const Texture2D& texture = *handle;
  GpuTexture& gpu = textures[&texture];
  gpu.lastUsed = frame;
  // Another texture may now live at this address. The version recorded for the old one must not
  // vouch for the new one.
  if (gpu.source.lock() != handle) {
    gpu.source = handle;
    gpu.version = 0;
  }
  // With an unchanged size the pixels can be replaced inside the existing storage; a new entry has
  // no name and therefore counts as a different shape.
  bool sameShape = gpu.name && gpu.width == texture.Width() && gpu.height == texture.Height();
  bool sameSampling = gpu.filter == texture.filterMode && gpu.wrap == texture.wrapMode &&
                      gpu.mipmaps == texture.mipmaps;
  if (sameShape && sameSampling && gpu.version == texture.Version()) return gpu.name;
  if (!gpu.name) glGenTextures(1, &gpu.name);
  glBindTexture(GL_TEXTURE_2D, gpu.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (sameShape) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, texture.Data().data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.Data().data());
  }
  // Runs after level 0 is in place, since the smaller levels are computed from it.
  if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  GLint mag = texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  // Magnifying has no mipmap modes, and a mipmap filter for minifying is valid only when the
  // levels exist, so both start out the same.
  GLint min = mag;
  if (texture.mipmaps) {
    min = texture.filterMode == FilterMode::Point      ? GL_NEAREST_MIPMAP_NEAREST
          : texture.filterMode == FilterMode::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                                       : GL_LINEAR_MIPMAP_LINEAR;
  }
  GLint wrap = texture.wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  gpu.version = texture.Version();
  gpu.width = texture.Width();
  gpu.height = texture.Height();
  gpu.filter = texture.filterMode;
  gpu.wrap = texture.wrapMode;
  gpu.mipmaps = texture.mipmaps;
  return gpu.name;
}

// Compares against the number of the frame just drawn, then advances it. Anything touched since
// the last call has a difference of 0 and stays.
void GpuResources::EndFrame() {
  for (auto it = meshes.begin(); it != meshes.end();) {
    if (frame - it->second.lastUsed > KEEP_UNUSED_FRAMES) {
      Free(it->second);
      it = meshes.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures.begin(); it != textures.end();) {
    if (frame - it->second.lastUsed > KEEP_UNUSED_FRAMES) {
      glDeleteTextures(1, &it->second.name);
      it = textures.erase(it);
    } else {
      ++it;
    }
  }
  ++frame;
}

}  // namespace engine
