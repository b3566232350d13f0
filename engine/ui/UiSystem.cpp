#include "engine/ui/UiSystem.h"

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
  std::map<const Canvas*, UiBatchList> next;
  for (Canvas* canvas : roots) {
    UiBatchList& list = next[canvas];
    if (auto old = lists.find(canvas); old != lists.end()) list = std::move(old->second);
    CanvasBatcher::Build(*canvas, list);
  }
  lists = std::move(next);
}

const UiBatchList* UiSystem::BatchesOf(const Canvas& canvas) const {
  auto it = lists.find(&canvas);
  return it == lists.end() ? nullptr : &it->second;
}

}  // namespace engine
