#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasBatcher.h"

namespace engine {

class Canvas;
class Engine;
class RenderSystem;
class UiRenderPass;

// Keeps the canvases of an engine up to date and drawn. The first enabled canvas creates it
// (with the render system, when there is none yet). Once per frame, before the first canvas is
// drawn (or in the render hook when nothing draws), canvases are laid out, meshes rebuilt and
// batches made; the cross-fades of graphics advance with the other animation.
class UiSystem : public EngineSystem {
 public:
  // Interface canvases draw at this pass order; overlays meant to sit above them use a higher one.
  static constexpr int PASS_ORDER = 100;

  explicit UiSystem(Engine& engine);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;
  SystemOrder FrameOrder() const override { return SystemOrder::Ui; }

  void OnAnimate(float deltaTime, float unscaledDeltaTime) override;
  void OnRender() override;

  // Idempotent within a frame.
  void PrepareFrame();
  // As of the last PrepareFrame; null for a canvas that does not draw on its own.
  const UiBatchList* BatchesOf(const Canvas& canvas) const;

 private:
  std::unique_ptr<UiRenderPass> pass;
  std::map<const Canvas*, UiBatchList> lists;
  uint64_t preparedFrame = UINT64_MAX;
};

}  // namespace engine
