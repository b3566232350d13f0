#pragma once

namespace game {

// What the fall watcher tells when the player's ball has fallen for good. The gameplay hub
// implements it (raising its death event) and registers itself as the watcher's listener.
class ISphereFallListener {
 public:
  virtual ~ISphereFallListener() = default;
  virtual void SphereIsFallingForQuiteSomeTime() = 0;
};

}  // namespace game
