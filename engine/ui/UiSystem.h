#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/CanvasBatcher.h"

namespace engine {

class Canvas;
class Engine;
class RenderSystem;
class UiRenderPass;

// Keeps the canvases of an engine up to date and drawn. The first enabled canvas creates it
// (with the render system, when there is none yet). Once per frame, before the first canvas is
// drawn (or in the render hook when nothing draws), the root canvases are placed, and when
// anything the passes read changed since (UiChanges, the roots and their settings, the screen)
// canvases are laid out, meshes rebuilt and batches made; a frame where nothing changed keeps
// the last batches. The cross-fades of graphics advance with the other animation.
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
  // Frames whose PrepareFrame laid out and batched the canvases.
  uint64_t LayoutPasses() const { return layoutPasses; }
  // As of the last PrepareFrame; null for a canvas that does not draw on its own.
  const UiBatchList* BatchesOf(const Canvas& canvas) const;

 private:
  std::unique_ptr<UiRenderPass> pass;
  // What decides whether the last batches still hold, besides the count of changes.
  struct RootState {
    const Canvas* canvas;
    int renderMode;
    const void* worldCamera;
    int sortingOrder;
    bool overrideSorting;
    float planeDistance;
    float scaleFactor;
    Vector2 screen;
    bool operator==(const RootState&) const = default;
  };

  std::map<const Canvas*, UiBatchList> lists;
  uint64_t preparedFrame = UINT64_MAX;
  bool laidOut = false;
  uint64_t seenChanges = 0;
  std::vector<RootState> seenRoots;
  uint64_t layoutPasses = 0;
};

}  // namespace engine
