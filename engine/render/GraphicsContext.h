#pragma once

#include <cstdint>

namespace engine {

// Whether a GL context is current, and which one: GL names made under an earlier context are
// dropped, never deleted, once it is gone.
class GraphicsContext {
 public:
  static bool IsCurrent() { return current; }
  static uint64_t Generation() { return generation; }
  static void Began() {
    current = true;
    ++generation;
  }
  static void Ended() { current = false; }
  static bool Owns(uint64_t madeIn) { return current && madeIn == generation; }

 private:
  static inline bool current = false;
  static inline uint64_t generation = 0;
};

}  // namespace engine
