#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "src/ball/input/TouchInfo.h"

namespace game {

// What a touch source raises, shared by every source so the input processor hears a finger the
// same way whichever device it came from.
class TouchEvents {
 public:
  using TouchBeginHandler = std::function<void(const TouchInfo&)>;
  using TouchDragHandler = std::function<void(const TouchInfo&)>;
  using TouchEndHandler = std::function<void(const TouchInfo&)>;
  using DoubleTouchBeginHandler = std::function<void(const TouchInfo&, const TouchInfo&)>;
  using DoubleTouchDragHandler = std::function<void(const TouchInfo&, const TouchInfo&)>;
  // The finger that stayed, or null when neither did.
  using DoubleTouchEndHandler = std::function<void(const TouchInfo*)>;
  using TouchTapHandler = std::function<void(const TouchInfo&)>;

  engine::Event<const TouchInfo&> OnTouchBegin;
  engine::Event<const TouchInfo&> OnTouchDrag;
  engine::Event<const TouchInfo&> OnTouchEnd;
  engine::Event<const TouchInfo&, const TouchInfo&> OnDoubleTouchBegin;
  engine::Event<const TouchInfo&, const TouchInfo&> OnDoubleTouchDrag;
  engine::Event<const TouchInfo*> OnDoubleTouchEnd;
  engine::Event<const TouchInfo&> OnTouchTap;

  void FireTouchBegin(const TouchInfo& info);
  void FireTouchDrag(const TouchInfo& info);
  void FireTouchEnd(const TouchInfo& info);
  void FireTouchTap(const TouchInfo& info);
  void FireDoubleTouchBegin(const TouchInfo& first, const TouchInfo& second);
  void FireDoubleTouchDrag(const TouchInfo& first, const TouchInfo& second);
  void FireDoubleTouchEnd(const TouchInfo* remaining);
};

}  // namespace game
