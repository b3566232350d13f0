/*
 * Keeps a view on the shared stack for its own lifetime, or does nothing once the stack is gone.
 */
#include "engine/serviceview/OverlayView.h"

namespace engine {

OverlayView::OverlayView(std::weak_ptr<OverlayStack> overlays) : stack(std::move(overlays)) {
  if (auto shared = stack.lock()) shared->Add(this);
}

OverlayView::~OverlayView() {
  if (auto shared = stack.lock()) shared->Remove(this);
}

}  // namespace engine
