#pragma once

#include <cstdint>

#include "engine/core/Transform.h"

namespace engine {

// Counts the changes to what the interface passes read, so that the layout, meshes and batches
// are redone only in frames after something changed. Transforms of interface elements count
// themselves (Transform::TrackForInterface); the components count the rest: meshes, tints and
// materials of graphics, and elements enabled, disabled or destroyed. Code that writes a public
// layout field at run time marks it.
class UiChanges {
 public:
  static void Mark() { ++marks; }
  // Changes so far; equal counts mean nothing the passes read changed in between.
  static uint64_t Count() { return marks + Transform::InterfaceChangeCount(); }

 private:
  static inline uint64_t marks = 0;
};

}  // namespace engine
