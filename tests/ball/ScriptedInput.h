/*
 * Builds single input events and plays them into the running engine, so a test can act as the
 * player without a device. The helper functions each return one event stamped with its frame, and
 * Play gathers such events into a script and hands it to the input system.
 */
#pragma once

#include <initializer_list>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"

namespace game::testing {

// Scripted input for the running engine, event by event; frames count from the next poll.
inline engine::InputEvent Touch(int frame, engine::InputEventType type, int finger, float x,
                                float y, float radius = 0, float variance = 0) {
  engine::InputEvent event = engine::InputEvent::Touch(frame, type, finger, {x, y}, radius);
  // The event factory is not given the variance, so it is filled in afterwards.
  event.radiusVariance = variance;
  return event;
}

inline engine::InputEvent Mouse(int frame, engine::InputEventType type, int button, float x,
                                float y) {
  engine::InputEvent event;
  event.frame = frame;
  event.type = type;
  event.button = button;
  event.hasPosition = true;
  event.position = {x, y};
  return event;
}

inline engine::InputEvent MousePresence(int frame, bool present) {
  engine::InputEvent event;
  event.frame = frame;
  event.type = engine::InputEventType::MousePresence;
  event.present = present;
  return event;
}

inline engine::InputEvent Key(int frame, engine::InputEventType type, engine::KeyCode key) {
  engine::InputEvent event;
  event.frame = frame;
  event.type = type;
  event.key = key;
  return event;
}

inline void Play(std::initializer_list<engine::InputEvent> events) {
  engine::InputScript script;
  // The elements of an initializer list are const, so they are copied into the script; the script
  // itself is then moved.
  script.events.assign(events.begin(), events.end());
  engine::Input::System().PlayScript(std::move(script));
}

}  // namespace game::testing
