#pragma once

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/math/MathTypes.h"
#include "engine/serviceview/OverlayCanvas.h"
#include "engine/serviceview/OverlayStack.h"

namespace engine {

// What the overlays see of one frame.
struct OverlayFrame {
  double now = 0;  // the services' clock: unscaled seconds
  float width = 0;
  float height = 0;
  // A press in this frame, in framebuffer pixels from the lower left, until a view takes it.
  std::optional<Vector2> tap;
  // Set by a view that owns all of the pointer while it shows (it covers the game); the game then
  // sees no pointer input this frame. Taking the tap captures it too.
  bool modal = false;

  // Layout unit: one pixel of a 640x360 screen, so panels keep their proportions.
  float Unit() const { return std::max(0.5f, std::min(width / 640.0f, height / 360.0f)); }
};

// One overlay: updated front-most first in the input poll, before the game reads input (a view
// that handles the tap clears it), drawn back to front after the game's updates.
class OverlayView {
 public:
  virtual ~OverlayView();
  OverlayView(const OverlayView&) = delete;
  OverlayView& operator=(const OverlayView&) = delete;

  virtual void Update(OverlayFrame& frame) = 0;
  virtual void Draw(OverlayCanvas& canvas, const OverlayFrame& frame) const = 0;

 protected:
  explicit OverlayView(std::weak_ptr<OverlayStack> stack);

 private:
  std::weak_ptr<OverlayStack> stack;
};

}  // namespace engine
