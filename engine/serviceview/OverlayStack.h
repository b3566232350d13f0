#pragma once

#include <vector>

namespace engine {

class OverlayView;

// The overlays on screen, back to front. Shared with the views through a weak pointer so that a
// view outliving the engine system (its owner is a service) unregisters safely.
class OverlayStack {
 public:
  void Add(OverlayView* view) { views.push_back(view); }
  void Remove(OverlayView* view);
  const std::vector<OverlayView*>& Views() const { return views; }

 private:
  std::vector<OverlayView*> views;
};

}  // namespace engine
