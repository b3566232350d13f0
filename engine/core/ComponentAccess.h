#pragma once

#include "engine/core/Component.h"

namespace engine {

// The engine's own access to a component's bookkeeping; not for game code.
struct ComponentAccess {
  static void AddRoutine(Component& c, int delta) { c.routineCount += delta; }
  static int RoutineCount(const Component& c) { return c.routineCount; }
  static void AddInvoke(Component& c, int delta) { c.invokeCount += delta; }
  static int InvokeCount(const Component& c) { return c.invokeCount; }
};

}  // namespace engine
