#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace game {

// An object that finishes loading after it was created (the interface registry, the gameplay
// hub): its OnLoaded is raised once, when loading is done. The start-up sequence waits on it.
class ILoadable {
 public:
  virtual ~ILoadable() = default;
  virtual engine::EventToken AddOnLoaded(std::function<void()> handler) = 0;
  virtual void RemoveOnLoaded(engine::EventToken token) = 0;
};

}  // namespace game
