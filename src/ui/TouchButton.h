#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "src/ui/UIItem.h"

namespace game {

// A bare tap area, such as the home screen's full-screen start area. It acts when the finger goes
// down, so a swipe that starts on it starts the run at once; it makes no click sound.
class TouchButton : public UIItem, public engine::IPointerDownHandler {
 public:
  static constexpr std::string_view TYPE_NAME = "TouchButton";

  std::function<void()> action;

  TouchButton() = default;
  // A copy starts without the original's owner callback.
  TouchButton(const TouchButton& other) : UIItem(other) {}

  void SetAction(std::function<void()> callback) { action = std::move(callback); }
  void OnPointerDown(engine::PointerEventData& eventData) override;
};

}  // namespace game
