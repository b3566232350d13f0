/*
 * Turns the engine's touches into begin, move, end and tap events, keyed by finger id so that
 * fingers are told apart whatever their index. Began stores the payload and sets the flag that
 * later moves and the end depend on. Ended or Canceled removes both, so a touch whose begin was
 * not processed raises nothing.
 */
#include "src/ball/input/VantuTouchInput.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "src/ball/input/PointerOverUI.h"
#include "src/ball/input/TouchInput.h"

namespace game {

void VantuTouchInput::ProcessInput() {
  using engine::TouchPhase;
  const int count = engine::Input::TouchCount();
  for (int i = 0; i < count; ++i) {
    const engine::Touch touch = engine::Input::GetTouch(i);
    // The check comes before the phase is looked at, so an end over the interface leaves its
    // stored press and flag in place until a touch with the same id begins or ends outside.
    if (PointerOverUI::IsOver(touch.fingerId)) return;
    const int32_t id = touch.fingerId;
    const engine::Vector2 p = touch.position;
    const int64_t f = static_cast<int64_t>(engine::Time::FrameCount());
    const bool cancelled = touch.phase == TouchPhase::Canceled;
    if (touch.phase == TouchPhase::Ended || cancelled) {
      auto press = mousePressedDetailsDictionary.find(id);
      if (press != mousePressedDetailsDictionary.end()) {
        // The tolerance widens with the uncertainty of the touch size: radius 20 with variance 5
        // allows 30.
        const float radius = touch.radius + 2 * touch.radiusVariance;
        // The limit is inclusive: with the default of 10, a press stored at frame 50 can tap up to
        // frame 60.
        if (!cancelled && f - press->second.frame <= tapMaxFrameDuration &&
            FingerRemainedStationary(press->second.Position, touch, radius)) {
          DispatchTap(InputPayload(InputType::TOUCH, id, p));
        }
        engine::Log::Info(
            "touch.radius:" + engine::Text::ToString(touch.radius) +
            " - touch.radiusVariance:" + engine::Text::ToString(touch.radiusVariance));
        mousePressedDetailsDictionary.erase(press);
      }
      auto flag = inputBeginOutsideUIDictionary.find(id);
      if (flag != inputBeginOutsideUIDictionary.end() && flag->second) {
        inputBeginOutsideUIDictionary.erase(flag);
        DispatchInputEnd(InputPayload(InputType::TOUCH, id, p));
      }
    } else if (touch.phase == TouchPhase::Began) {
      InputPayload payload(InputType::TOUCH, id, p);
      // Replaces a leftover record under a reused id, so the tap time counts from this touch.
      mousePressedDetailsDictionary.insert_or_assign(id, payload);
      inputBeginOutsideUIDictionary[id] = true;
      DispatchInputBegin(payload);
    } else if (touch.phase == TouchPhase::Moved) {
      auto flag = inputBeginOutsideUIDictionary.find(id);
      if (flag != inputBeginOutsideUIDictionary.end() && flag->second) {
        DispatchInputMove(InputPayload(InputType::TOUCH, id, p));
      }
    }
  }
}

bool VantuTouchInput::FingerRemainedStationary(const engine::Vector2& startPosition,
                                               const engine::Touch& touch, float radius) {
  return TouchInput::FingerRemainedStationary(startPosition, touch, radius);
}

}  // namespace game
