#pragma once

namespace engine {

// Sets rectangle sizes and positions during a layout rebuild, parents before children;
// horizontal for the whole tree first, so heights can depend on the widths given.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  // Controllers of their own rectangle run before those of the children on the same object.
  virtual bool ControlsSelf() const { return false; }
};

}  // namespace engine
