/*
 * Sends the batch lists that UiSystem builds to OpenGL, one canvas at a time. The hooks first call
 * PrepareFrame, which does its work once per frame; then AfterCamera picks the root canvases its
 * camera shows and AfterCameras picks the overlays, and both pass their lists to Draw. A single
 * vertex array with one vertex and one index buffer serves all canvases and is refilled by each
 * Draw. EnsureBuffers creates these objects on demand and again when the graphics context has been
 * replaced.
 */
#include "engine/ui/UiRenderPass.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuResources.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Overlay elements may sit in front of or behind the canvas plane; none is cut off.
constexpr float OVERLAY_DEPTH = 100000.0f;

// Records one UiVertex field in the bound vertex array. The buffer bound to GL_ARRAY_BUFFER at
// this moment is recorded with it, so both must be bound before the call.
void Attribute(GLuint index, GLint components, GLenum type, GLboolean normalized, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, components, type, normalized, sizeof(UiVertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

UiRenderPass::UiRenderPass(UiSystem& owner, RenderSystem& renderSystem)
    : system(owner), render(renderSystem) {}

// The names are deleted only if GraphicsContext still owns the generation they were made in; in
// another context the same numbers could belong to other objects.
UiRenderPass::~UiRenderPass() {
  if (GraphicsContext::Owns(contextGeneration)) {
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
  }
}

bool UiRenderPass::EnsureBuffers() {
  if (!GraphicsContext::IsCurrent()) return false;
  if (vao && contextGeneration == GraphicsContext::Generation()) return true;
  contextGeneration = GraphicsContext::Generation();
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  // The vertex array remembers the index buffer binding, so Draw gets it back by binding the
  // vertex array alone. It does not remember GL_ARRAY_BUFFER, which Draw therefore binds again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  Attribute(GpuResources::POSITION, 3, GL_FLOAT, GL_FALSE, offsetof(UiVertex, position));
  Attribute(GpuResources::NORMAL, 3, GL_FLOAT, GL_FALSE, offsetof(UiVertex, normal));
  Attribute(GpuResources::TANGENT, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, tangent));
  // Normalised bytes: a channel of 255 reaches the shader as 1.0.
  Attribute(GpuResources::COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, color));
  Attribute(GpuResources::UV0, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, uv0));
  Attribute(GpuResources::UV1, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, uv1));
  Attribute(GpuResources::UV2, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, uv2));
  glBindVertexArray(0);
  return true;
}

void UiRenderPass::AfterCamera(Camera& camera) {
  system.PrepareFrame();
  Matrix4x4 viewProj = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
  for (Canvas* canvas : Canvas::ActiveRootCanvases()) {
    if (canvas->IsOverlay()) continue;
    // The top canvas decides the mode. In ScreenSpaceCamera mode only its own worldCamera draws
    // the canvas; otherwise the camera's culling mask must contain the layer of the canvas's
    // object.
    const Canvas* top = canvas->GetTopCanvas();
    bool drawn = top->renderMode == RenderMode::ScreenSpaceCamera
                     ? top->worldCamera.Get() == &camera
                     : LayerMask::Contains(camera.cullingMask, canvas->GetGameObject()->GetLayer());
    if (!drawn) continue;
    if (const UiBatchList* list = system.BatchesOf(*canvas)) Draw(*list, viewProj, true);
  }
}

void UiRenderPass::AfterCameras(int width, int height) {
  system.PrepareFrame();
  // One unit is one pixel with the origin at the lower left: on a 1920 by 1080 screen the point
  // (960, 540) lands in the centre.
  Matrix4x4 viewProj = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height),
                                  -OVERLAY_DEPTH, OVERLAY_DEPTH);
  for (Canvas* canvas : Canvas::ActiveRootCanvases()) {
    if (!canvas->IsOverlay()) continue;
    if (const UiBatchList* list = system.BatchesOf(*canvas)) Draw(*list, viewProj, false);
  }
}

void UiRenderPass::FrameNotDrawn(int width, int height) {
  (void)width;
  (void)height;
  system.PrepareFrame();
}

void UiRenderPass::Draw(const UiBatchList& list, const Matrix4x4& viewProj, bool depthTest) {
  // Emptiness is tested first, so a canvas with nothing to draw creates no GL objects.
  if (list.batches.empty() || !EnsureBuffers()) return;
  ShaderLibrary* shaders = render.Shaders();
  GpuResources* gpu = render.Gpu();
  if (!shaders || !gpu) return;

  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
               list.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)), list.indices.data(),
               GL_STREAM_DRAW);

  glDisable(GL_CULL_FACE);
  // Without depth writes canvases never hide one another through the depth buffer, so drawing
  // order alone decides which element ends up on top.
  glDepthMask(GL_FALSE);
  if (depthTest) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  if (list.usesStencil) {
    // Whatever the scene left in the stencil means nothing to the canvas's masks.
    glStencilMask(0xFF);
    // Clearing obeys the stencil write mask, which a Test batch of an earlier list may have left
    // at 0x00; that is why the mask is opened first.
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
  }

  Shader* bound = nullptr;
  for (const UiBatch& batch : list.batches) {
    Shader* shader = shaders->Find(batch.material->ShaderName());
    if (!shader) continue;
    // Both matrices hold for the whole list, so they are set again only when the shader changes.
    if (shader != bound) {
      glUseProgram(shader->Program());
      glUniformMatrix4fv(shader->Location("u_ViewProj"), 1, GL_FALSE, &viewProj[0][0]);
      glUniformMatrix4fv(shader->Location("u_Model"), 1, GL_FALSE, &list.canvasToWorld[0][0]);
      bound = shader;
    }
    render.ApplyMaterial(*shader, *batch.material);
    const auto& uniforms = shader->MaterialUniforms();
    // Comes after ApplyMaterial so that the batch's own texture wins on this unit; a batch without
    // one leaves the unit as the material set it.
    if (auto it = uniforms.find("_MainTex"); it != uniforms.end() && batch.texture) {
      glActiveTexture(GL_TEXTURE0 + static_cast<GLuint>(it->second.textureUnit));
      GLuint texture = 0;
      if (RenderTexture* target = RenderTexture::FromTexture(batch.texture.get())) {
        texture = target->ColorTexture();
      } else {
        texture = gpu->TextureOf(batch.texture);
      }
      glBindTexture(GL_TEXTURE_2D, texture ? texture : gpu->White());
    }
    // A batch without clipping gets an enormous rectangle, so the uniform is always set and no
    // value from the previous batch lingers.
    Vector4 clip = batch.clip ? batch.clipRect : Vector4(-1e30f, -1e30f, 1e30f, 1e30f);
    glUniform4fv(shader->Location("u_ClipRect"), 1, &clip.x);

    Shader::ApplyBlend(shader->State().blend);
    GLboolean color = batch.colorWrite ? GL_TRUE : GL_FALSE;
    glColorMask(color, color, color, color);
    // The stencil value counts nested masks. Push at level 1 passes where the value is 0 and
    // raises it to 1, and Test at level 1 then draws where it is 1. A nested Push at level 2
    // passes only where it is already 1, which keeps the inner mask inside the outer one, and Pop
    // at level 2 lowers 2 to 1 again.
    switch (batch.stencil) {
      case UiBatch::Stencil::None:
        glDisable(GL_STENCIL_TEST);
        break;
      case UiBatch::Stencil::Test:
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0x00);
        glStencilFunc(GL_EQUAL, batch.stencilLevel, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        break;
      case UiBatch::Stencil::Push:
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0xFF);
        glStencilFunc(GL_EQUAL, batch.stencilLevel - 1, 0xFF);
        // The value rises only where the depth test passes too, so where the scene covers a mask
        // its content fails the stencil test as well.
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        break;
      case UiBatch::Stencil::Pop:
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0xFF);
        glStencilFunc(GL_EQUAL, batch.stencilLevel, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        break;
    }
    // The start counts indices while GL wants bytes: indexStart 6 becomes offset 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(batch.indexStart) * 4));
    render.CountDrawCall();
  }
  // The last batch may have left the stencil test on or colour writes off, and a closed colour
  // mask would also block later clears.
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace engine
