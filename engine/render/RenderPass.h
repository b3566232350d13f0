#pragma once

namespace engine {

class Camera;

// Drawing another module adds to each frame (the interface toolkit, the developer overlay). The
// render system calls it with the GL context current and its own state reset afterwards.
class RenderPass {
 public:
  virtual ~RenderPass() = default;
  // After a camera's own queues, into the camera's target with its viewport and depth buffer.
  virtual void AfterCamera(Camera& camera) { (void)camera; }
  // Once per frame over the finished screen (the default framebuffer, full viewport), before a
  // screenshot is taken and the window is presented.
  virtual void AfterCameras(int width, int height) {
    (void)width;
    (void)height;
  }
  // Instead of both, in a frame that is not drawn (no context, or not a frame that is read):
  // what the pass does each frame besides drawing (layout, an immediate-mode interface), so the
  // game runs the same whether or not anyone looks.
  virtual void FrameNotDrawn(int width, int height) {
    (void)width;
    (void)height;
  }
};

}  // namespace engine
