#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace game {

// An object that finishes loading some frames after it was made (the interface registry, the
// gameplay hub). The start-up waits on OnLoaded, then removes its handler again.
class ILoadable {
 public:
  virtual ~ILoadable() = default;
  virtual engine::EventToken AddOnLoaded(std::function<void()> handler) = 0;
  // False when the token is not (or no longer) subscribed.
  virtual bool RemoveOnLoaded(engine::EventToken token) = 0;
};

}  // namespace game
