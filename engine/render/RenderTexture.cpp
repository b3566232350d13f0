/*
 * Draws off screen through a GL framebuffer whose objects are built on demand and tied to the
 * context that made them. Construction only clamps the size and registers a 1x1 handle texture in
 * a map, which is how a material's texture leads back to its target. The accessors and the pixel
 * read-back go through Create, so a target whose context was replaced is rebuilt on its next use,
 * with its old contents gone.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/render/GraphicsContext.h"

namespace engine {
namespace {

// The map owns nothing: a target adds itself when constructed and must remove itself before it
// dies, or FromTexture would hand out a dangling pointer.
std::unordered_map<const Texture2D*, RenderTexture*>& Targets() {
  static std::unordered_map<const Texture2D*, RenderTexture*> targets;
  return targets;
}

}  // namespace

RenderTexture::RenderTexture(int targetWidth, int targetHeight, int depth)
    : width(std::max(1, targetWidth)),
      height(std::max(1, targetHeight)),
      depthBits(depth),
      handle(std::make_shared<Texture2D>(1, 1)) {
  handle->name = "RenderTexture";
  Targets()[handle.get()] = this;
}

RenderTexture::~RenderTexture() {
  Release();
  // The handle is shared and can outlive the target; from here on FromTexture treats it as an
  // ordinary texture.
  Targets().erase(handle.get());
}

RenderTexture* RenderTexture::FromTexture(const Texture2D* texture) {
  auto it = Targets().find(texture);
  return it == Targets().end() ? nullptr : it->second;
}

bool RenderTexture::MatchSize(std::shared_ptr<RenderTexture>& texture, int width, int height,
                              int depthBits) {
  width = std::max(1, width);
  height = std::max(1, height);
  // Clamping comes first so that a request for 0x600 matches the 1x600 target it made earlier.
  // Only size is compared, so different depth bits alone keep the old target.
  if (texture && texture->width == width && texture->height == height) return false;
  FilterMode filter = FilterMode::Bilinear;
  if (texture) {
    filter = texture->filterMode;
    // Other holders may keep the old object alive, so its GL memory is freed now, not when the
    // last of them lets go.
    texture->Release();
  }
  texture = std::make_shared<RenderTexture>(width, height, depthBits);
  texture->filterMode = filter;
  return true;
}

bool RenderTexture::IsCreated() const {
  return framebuffer != 0 && GraphicsContext::Owns(contextGeneration);
}

bool RenderTexture::Create() {
  if (IsCreated()) return true;
  if (!GraphicsContext::IsCurrent()) return false;
  // Names from a context that is gone are not ours to delete.
  framebuffer = color = depthStencil = 0;
  // Recorded before any name is generated, because Release deletes names only when this generation
  // is the live one.
  contextGeneration = GraphicsContext::Generation();
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glGenTextures(1, &color);
  glBindTexture(GL_TEXTURE_2D, color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Read only here, which lets MatchSize set the filter after construction. GL's default minifying
  // filter expects mipmaps, and this texture has only level 0.
  GLint filter = filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  if (depthBits > 0) {
    glGenRenderbuffers(1, &depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
    // The format is fixed: 16 or 24 depth bits both give 24-bit depth with 8-bit stencil.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depthStencil);
  }
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // Framebuffer 0 stays bound after creation, so bind a target after asking for its name, not
  // before.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("Render texture " + std::to_string(width) + "x" + std::to_string(height) +
               " is not usable (framebuffer status " + std::to_string(status) + ")");
    Release();
    return false;
  }
  return true;
}

void RenderTexture::Release() {
  // GL ignores name 0 in these deletes, so releasing twice, or without a depth buffer, does
  // nothing more.
  if (GraphicsContext::Owns(contextGeneration)) {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &color);
    glDeleteRenderbuffers(1, &depthStencil);
  }
  framebuffer = color = depthStencil = 0;
}

GLuint RenderTexture::Framebuffer() { return Create() ? framebuffer : 0; }

GLuint RenderTexture::ColorTexture() { return Create() ? color : 0; }

std::shared_ptr<Texture2D> RenderTexture::ReadPixels() {
  if (!Create()) return nullptr;
  auto image = std::make_shared<Texture2D>(width, height);
  GLint previous = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image->MutableData().data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
  image->Apply();
  return image;
}

}  // namespace engine
