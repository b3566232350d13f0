#pragma once

#include <string>
#include <tuple>

#include "engine/animation/AnimationJson.h"
#include "engine/core/MessageArg.h"
#include "engine/json/Field.h"

namespace engine {

// A named operation called on the animated object's components when playback passes `time`
// (seconds into the clip).
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  MessageArg argument;

  static constexpr auto Fields() {
    return std::make_tuple(Field("time", &AnimationEvent::time),
                           Field("functionName", &AnimationEvent::functionName),
                           Field("argument", &AnimationEvent::argument));
  }
};

}  // namespace engine
