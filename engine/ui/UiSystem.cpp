#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"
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
  CanvasUpdate::Run();
  std::vector<Canvas*> roots = Canvas::ActiveRootCanvases();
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
