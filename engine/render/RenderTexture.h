#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Gl.h"
#include "engine/resources/Texture2D.h"

namespace engine {

// An off-screen colour target (RGBA8) with a depth and stencil buffer, for cameras to draw into
// and materials to show. GL objects are made on first use in the current context.
class RenderTexture {
 public:
  // depthBits 0 leaves out the depth buffer (and the stencil with it).
  RenderTexture(int width, int height, int depthBits = 24);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int Width() const { return width; }
  int Height() const { return height; }
  int DepthBits() const { return depthBits; }

  // What to put into a material's texture slot to show this target. Its pixels are not this
  // target's (a 1x1 stand-in); use ReadPixels for those.
  const std::shared_ptr<Texture2D>& AsTexture() const { return handle; }
  // The target behind a texture handle, or null for an ordinary texture.
  static RenderTexture* FromTexture(const Texture2D* texture);
  // Keeps a target at a size that can change (a window's): none, or one of another size, is
  // made again at width x height with these depth bits and the old one's filter, the old one
  // released. True when a new target was made: whatever draws into it or shows it must take the
  // new one. Sizes below 1 count as 1, as the constructor makes them.
  static bool MatchSize(std::shared_ptr<RenderTexture>& texture, int width, int height,
                        int depthBits);

  FilterMode filterMode = FilterMode::Bilinear;

  // Makes the GL objects; false (logged) when the driver refuses the target.
  bool Create();
  bool IsCreated() const;
  void Release();
  GLuint Framebuffer();
  GLuint ColorTexture();

  // The colour target's pixels, bottom row first; null without a GL context.
  std::shared_ptr<Texture2D> ReadPixels();

 private:
  int width;
  int height;
  int depthBits;
  std::shared_ptr<Texture2D> handle;
  GLuint framebuffer = 0;
  GLuint color = 0;
  GLuint depthStencil = 0;
  uint64_t contextGeneration = 0;
};

}  // namespace engine
