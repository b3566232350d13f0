#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/UiChanges.h"
#include "engine/ui/UiRenderPass.h"

namespace engine {

UiSystem::UiSystem(Engine& engine) {
  RenderSystem& render = engine.GetOrAddSystem<RenderSystem>();
  pass = std::make_unique<UiRenderPass>(*this, render);
  render.AddPass(pass.get(), PASS_ORDER);
}

// The render system was created before this system, so the engine has already destroyed it:
// there is no pass list left to leave.
UiSystem::~UiSystem() = default;

void UiSystem::OnAnimate(float deltaTime, float unscaledDeltaTime) {
  CanvasUpdate::StepFades(deltaTime, unscaledDeltaTime);
}

void UiSystem::OnRender() { PrepareFrame(); }

void UiSystem::PrepareFrame() {
  uint64_t frame = Time::FrameCount();
  if (preparedFrame == frame) return;
  preparedFrame = frame;
  std::vector<Canvas*> roots = Canvas::ActiveRootCanvases();
  CanvasUpdate::PlaceRoots(roots);
  CanvasGroup::MarkWrittenFields();
  std::vector<RootState> state;
  state.reserve(roots.size());
  for (const Canvas* canvas : roots) {
    state.push_back({canvas, static_cast<int>(canvas->renderMode), canvas->worldCamera.Get(),
                     canvas->sortingOrder, canvas->overrideSorting, canvas->planeDistance,
                     canvas->GetScaleFactor(), CanvasUpdate::ScreenSize(*canvas)});
  }
  const uint64_t changes = UiChanges::Count();
  if (laidOut && changes == seenChanges && state == seenRoots) {
    // Batches are in their canvas's space; only where the canvas is may have moved.
    for (Canvas* canvas : roots) {
      lists[canvas].canvasToWorld = canvas->GetTransform()->GetLocalToWorldMatrix();
    }
    return;
  }
  // Counted before the pass: a pass that moves elements itself (a layout settling over two
  // frames) runs again in the next frame, and the one after finds nothing changed.
  laidOut = true;
  seenChanges = changes;
  seenRoots = std::move(state);
  ++layoutPasses;
  CanvasUpdate::LayOut(roots);
  // Lists of canvases that still draw keep their buffers from frame to frame.
  std::erase_if(lists, [&roots](const auto& entry) {
    return std::find(roots.begin(), roots.end(), entry.first) == roots.end();
  });
  for (Canvas* canvas : roots) CanvasBatcher::Build(*canvas, lists[canvas]);
}

const UiBatchList* UiSystem::BatchesOf(const Canvas& canvas) const {
  auto it = lists.find(&canvas);
  return it == lists.end() ? nullptr : &it->second;
}

}  // namespace engine
