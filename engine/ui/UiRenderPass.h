#pragma once

#include <cstdint>

#include "engine/math/MathTypes.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderPass.h"

namespace engine {

class Camera;
class RenderSystem;
class UiSystem;
struct UiBatchList;

// Draws the canvases: camera canvases after their camera and world canvases after every camera
// that sees their layer (both depth-tested against the scene, never writing depth), overlays
// over the finished screen, each list in canvas drawing order.
class UiRenderPass : public RenderPass {
 public:
  UiRenderPass(UiSystem& system, RenderSystem& render);
  ~UiRenderPass() override;
  UiRenderPass(const UiRenderPass&) = delete;
  UiRenderPass& operator=(const UiRenderPass&) = delete;

  void AfterCamera(Camera& camera) override;
  void AfterCameras(int width, int height) override;
  // Lays the canvases out all the same: the event system aims at what would have been drawn.
  void FrameNotDrawn(int width, int height) override;

 private:
  bool EnsureBuffers();
  void Draw(const UiBatchList& list, const Matrix4x4& viewProj, bool depthTest);

  UiSystem& system;
  RenderSystem& render;
  GLuint vao = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  uint64_t contextGeneration = 0;
};

}  // namespace engine
