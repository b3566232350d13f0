#pragma once

namespace engine {

// Which frames the render system draws. Drawing is the only part of a frame that may be left
// out: the simulation, the interface's layout and its events run the same in every mode.
enum class DrawMode {
  // Every frame: a window someone watches.
  All,
  // Only the frames something reads: a screenshot's, or one asked for with DrawNextFrame.
  Read,
  // None at all, not even those.
  None,
};

}  // namespace engine
